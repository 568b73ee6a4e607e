// The window on the large race (81 boats of about 10,800 points each, from tools/race-sim "large"),
// driven through its own handlers at 1600 x 1000: a replay frame, the frame after a jump on the
// time bar, the fixed chart with every track, the Graph and Analysis pages, and the whole-race
// KML. The race is made once into the build folder (QARVEL_LARGE_RACE names another folder that
// race_sim.py wrote).
#include "bench/gui_benchmark_main.h"
#include "platform/core/files.h"
#include "platform/gui/dialogs.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/form1.h"
#include "window/page_area.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window/race_exports.h"

#include <QCheckBox>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace qarvel;
namespace fs = std::filesystem;

const fs::path SampleFolder = fs::path(QARVEL_SOURCE_DIR) / "sample";

// The folder race_sim.py wrote: raceadmin/large.txt, gpsdat/, winddat/.
fs::path LargeRaceFolder()
{
    if (const char* given = std::getenv("QARVEL_LARGE_RACE"); given != nullptr && *given != '\0') {
        return given;
    }
    const fs::path made = fs::path(QARVEL_BINARY_DIR) / "large-race";
    if (!fs::exists(made / "raceadmin" / "large.txt")) {
        const std::string command = "python3 '" + std::string(QARVEL_SOURCE_DIR) +
                                    "/tools/race-sim/race_sim.py' large '" + made.string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) {
            return {};
        }
    }
    return made;
}

// A program folder: the sample's coastline, icons and help, and the large race as the one to load.
fs::path MakeProgramFolder(const fs::path& race)
{
    const fs::path root = fs::temp_directory_path() / ("qarvel-large-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* folder : {"coastline", "ya", "help", "attachment"}) {
        fs::copy(SampleFolder / folder, root / folder, fs::copy_options::recursive);
    }
    for (const char* folder : {"raceadmin", "gpsdat", "winddat"}) {
        fs::create_directories(root / folder);
        for (const auto& f : fs::directory_iterator(race / folder)) {
            fs::create_symlink(fs::absolute(f.path()), root / folder / f.path().filename());
        }
    }
    std::ofstream(root / "raceadmin" / "racefile.st", std::ios::binary) << "large.txt\r\n";
    fs::create_directories(root / "docs");
    return root;
}

struct LargeRaceWindow {
    RecordingMessageBoxes boxes;
    RecordingShell shell;
    fs::path root;
    std::unique_ptr<TForm1> form;

    LargeRaceWindow()
    {
        const fs::path race = LargeRaceFolder();
        if (race.empty() || !fs::exists(race / "raceadmin" / "large.txt")) {
            return;
        }
        root = MakeProgramFolder(race);
        FormOptions o;
        o.programFolder = root.string() + "/";
        o.messageBoxes = &boxes;
        o.shell = &shell;
        o.documentsDir = (root / "docs").string();
        o.localeId = 1033;
        o.workArea = QRect(0, 0, 1600, 1000);
        o.beep = [] {};
        o.playGunSound = [] {};
        form = std::make_unique<TForm1>(o);
        form->ReplayButtons().stop_fClick();
    }
    ~LargeRaceWindow()
    {
        form.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    bool Ready() const { return form != nullptr && form->model.boats.BoatCount == 81; }
};

// One window for every benchmark: the load takes seconds.
LargeRaceWindow& Window()
{
    static auto* w = new LargeRaceWindow();
    return *w;
}

#define REQUIRE_WINDOW(state)                                                                                \
    TForm1* f = Window().Ready() ? Window().form.get() : nullptr;                                            \
    if (f == nullptr) {                                                                                      \
        (state).SkipWithError("the large race could not be made or loaded");                                 \
        return;                                                                                              \
    }

// A replay frame with Auto Trace, every boat's wake and label, half way through the race.
void BM_LargeRaceReplayFrame(benchmark::State& state)
{
    REQUIRE_WINDOW(state)
    f->Controls().autoTraceBox->setChecked(true);
    double t = 0.5 * f->model.header.TimelineEnd;
    for (auto _ : state) {
        f->clock.ReplayTime = t;
        f->Chart().DrawReplayFrame(true);
        t += 0.25 * 20; // a tick at the race's replay speed
    }
}
BENCHMARK(BM_LargeRaceReplayFrame)->Unit(benchmark::kMillisecond);

// A click on the time bar, a quarter and three quarters down in turn: the replay jumps and the
// frame at the new time is drawn.
void BM_LargeRaceTimeBarJump(benchmark::State& state)
{
    REQUIRE_WINDOW(state)
    f->Controls().autoTraceBox->setChecked(true);
    MouseArgs click;
    click.button = MouseButton::Left;
    click.leftDown = true;
    click.x = 5;
    bool upper = true;
    for (auto _ : state) {
        click.y = f->TimeBar().bar->height() * (upper ? 1 : 3) / 4;
        upper = !upper;
        f->TimeBar().BarMouseDown(click);
        MouseArgs release = click;
        release.leftDown = false;
        f->TimeBar().BarMouseUp(release);
    }
}
BENCHMARK(BM_LargeRaceTimeBarJump)->Unit(benchmark::kMillisecond);

// The fixed chart (Auto Trace off): every boat's whole track, the marks and the coastline.
void BM_LargeRaceFixedChart(benchmark::State& state)
{
    REQUIRE_WINDOW(state)
    f->Controls().autoTraceBox->setChecked(false);
    for (auto _ : state) {
        f->Chart().DrawFixedChart();
    }
    f->Controls().autoTraceBox->setChecked(true);
}
BENCHMARK(BM_LargeRaceFixedChart)->Unit(benchmark::kMillisecond);

// A page drawn and shown, as after its button: the Graph page (every boat's course and speed
// over the whole race) and the Analysis page.
void BM_LargeRacePage(benchmark::State& state, QRadioButton* ControlPanel::*button)
{
    REQUIRE_WINDOW(state)
    (f->Controls().*button)->setChecked(true);
    for (auto _ : state) {
        f->Pages().RedrawShown();
    }
    f->Controls().pageTrack->setChecked(true);
}
BENCHMARK_CAPTURE(BM_LargeRacePage, GraphPage, &ControlPanel::pageGraph)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeRacePage, AnalysisPage, &ControlPanel::pageAnalysis)->Unit(benchmark::kMillisecond);

// The whole-race KML document, written to Documents and handed to the shell.
void BM_LargeRaceKml(benchmark::State& state)
{
    REQUIRE_WINDOW(state)
    for (auto _ : state) {
        f->Exports().ExportKml(true);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(f->exports.KmlPath));
}
BENCHMARK(BM_LargeRaceKml)->Unit(benchmark::kMillisecond);

} // namespace

QARVEL_GUI_BENCHMARK_MAIN()
