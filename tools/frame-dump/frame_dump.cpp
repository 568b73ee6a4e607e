// frame-dump <program folder> <out folder> [width height]
// Starts the window offscreen on the race of the folder's racefile.st, then saves the chart
// area after the window's own drawing steps: replay frames at a few replay times (at each name
// level), the logo panel with the small map's dots at those times, the fixed chart, and the Graph
// and Analysis pages. Each file is named for what it holds; two builds' folders compare file by
// file (cmp). The time each step took goes to stdout.
#include "platform/gui/dialogs.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/form1.h"
#include "window/panels/replay_buttons_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace qarvel;

// A time in milliseconds with one decimal, padded to 8 places: to_chars, so the C library's locale
// (a comma under de_DE once the QApplication is up) never decides the separator.
std::string Milliseconds(double ms)
{
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, ms, std::chars_format::fixed, 1);
    std::string s(text, r.ptr);
    return std::string(s.size() < 8 ? 8 - s.size() : 0, ' ') + s + " ms";
}

// One line of the timing list: the step's name padded to 28 places, then its time.
void PrintStep(const std::string& name, double ms, const std::string& more = "")
{
    std::string line = name;
    line.resize(std::max<size_t>(line.size(), 28), ' ');
    line += " " + Milliseconds(ms) + more + "\n";
    std::fputs(line.c_str(), stdout);
}

class Saver {
public:
    Saver(TForm1& form, std::string out) : form_(form), out_(std::move(out)) {}
    void Save(const std::string& name, double ms)
    {
        const QRect chart = QRect(0, 0, form_.view.ChartWidth, form_.view.ChartHeight)
                                .intersected(form_.surface.Image().rect());
        form_.surface.Image().copy(chart).save(QString::fromStdString(out_ + "/" + name + ".png"));
        PrintStep(name, ms);
    }
    // The logo panel as the window shows it: the small map with the boats' dots and the view's
    // frame, the clock.
    void SaveLogoPanel(const std::string& name)
    {
        if (auto* logo = form_.findChild<QWidget*>("pnlLOGO")) {
            logo->grab().toImage().save(QString::fromStdString(out_ + "/" + name + ".png"));
        }
    }

private:
    TForm1& form_;
    std::string out_;
};

template <class Step> double Timed(Step step)
{
    QElapsedTimer t;
    t.start();
    step();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame-dump <program folder> <out folder> [width height]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int width = argc >= 5 ? std::atoi(argv[3]) : 1600;
    const int height = argc >= 5 ? std::atoi(argv[4]) : 1000;
    RecordingMessageBoxes boxes;
    RecordingShell shell;
    FormOptions o;
    o.programFolder = std::string(argv[1]) + "/";
    o.messageBoxes = &boxes;
    o.shell = &shell;
    o.documentsDir = std::string(argv[2]) + "/docs";
    o.localeId = 1033;
    o.workArea = QRect(0, 0, width, height);
    o.beep = [] {};
    o.playGunSound = [] {};
    TForm1* form = nullptr;
    const double loadMs = Timed([&] { form = new TForm1(o); });
    Saver saver(*form, argv[2]);
    PrintStep("load", loadMs, "  (" + std::to_string(form->model.boats.BoatCount) + " boats)");
    form->ReplayButtons().stop_fClick();

    const double end = form->model.header.TimelineEnd;
    const double times[] = {-60, 300, 0.25 * end, 0.5 * end, 0.9 * end};
    for (int level = 0; level <= 3; ++level) {
        form->ui.NameLevel = level;
        for (double t : times) {
            // A few frames before, so that the smoothed wind settles as in a replay.
            for (int k = 3; k >= 1; --k) {
                form->clock.ReplayTime = t - 0.25 * k;
                form->Chart().DrawReplayFrame(true);
            }
            form->clock.ReplayTime = t;
            const double ms = Timed([&] { form->Chart().DrawReplayFrame(true); });
            const std::string at = "_t" + std::to_string(static_cast<int>(t));
            saver.Save("frame_level" + std::to_string(level) + at, ms);
            if (level == 0) {
                saver.SaveLogoPanel("logo_panel" + at);
            }
        }
    }
    form->clock.ReplayTime = 0.5 * end;
    saver.Save("fixed_chart", Timed([&] { form->Controls().autoTraceBox->setChecked(false); }));
    form->Chart().DrawReplayFrame(true);
    saver.Save("fixed_chart_frame", 0);
    form->Controls().autoTraceBox->setChecked(true);
    saver.Save("graph_page", Timed([&] { form->Controls().pageGraph->setChecked(true); }));
    saver.Save("analysis_page", Timed([&] { form->Controls().pageAnalysis->setChecked(true); }));
    delete form;
    return 0;
}
