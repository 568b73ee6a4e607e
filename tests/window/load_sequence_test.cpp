// The window loads a race through the same sequence as the windowless load: the bundled sample
// race, loaded both ways, gives the same model.
#include "pages/graph_page.h"
#include "racedata/race_data_load.h"
#include "tests/case_print.h"
#include "tools/race-dump/dump_sections.h"
#include "window_test_support.h"

#include <sstream>

namespace qarvel {
namespace {

using namespace testing_window;

struct SampleLoadCase {
    const char* name;
    Edition edition;
    const char* race; // nullptr: the race the program starts with
};
QARVEL_PRINTS_CASE(SampleLoadCase, name, edition, race)

class SampleLoad : public WindowTest, public ::testing::WithParamInterface<SampleLoadCase> {};

std::string DumpOf(const RaceModel& model)
{
    std::ostringstream out;
    DumpOptions options;
    options.points = true;
    dump_model(out, model, options);
    return out.str();
}

TEST_P(SampleLoad, TheWindowAndTheWindowlessLoadGiveTheSameModel)
{
    const std::string sample = std::string(QARVEL_SAMPLE_DIR) + "/";
    ASSERT_TRUE(FileExists(sample + "raceadmin/racefile.st")) << "no bundled sample race";
    const SampleLoadCase& c = GetParam();
    StartedWindow w;
    FormOptions o = OptionsFor(folder, w, c.edition);
    o.programFolder = sample;
    w.form = std::make_unique<TForm1>(o);
    TForm1& f = *w.form;
    if (c.race != nullptr) {
        f.ShowRace(c.race, 0);
        ASSERT_EQ(ShownFile(f), c.race);
    }
    ASSERT_FALSE(f.Load().LoadFailed());
    ASSERT_GT(f.model.boats.BoatCount, 0);

    RaceModel alone;
    alone.edition = c.edition;
    alone.paths.AppDir = f.model.paths.AppDir;
    alone.load.HasCover = f.model.load.HasCover; // the window looks for the cover before the race file
    RaceDataLoadOptions options;
    options.ChartWidth = f.view.ChartWidth;
    options.ChartHeight = f.view.ChartHeight;
    LoadRaceData(alone, f.model.paths.RaceAdminPath, options);
    // The window's load ends by drawing the Graph page, which scales its speed axis.
    alone.graphScale = ScaleSpeedAxis(alone);

    EXPECT_EQ(DumpOf(alone), DumpOf(f.model));
    EXPECT_EQ(alone.paths.RaceAdminName, f.model.paths.RaceAdminName);
    EXPECT_EQ(alone.wind.WindFileName, f.model.wind.WindFileName);
    EXPECT_DOUBLE_EQ(alone.geometry.RacePxPerMinLat, f.model.geometry.RacePxPerMinLat);
    EXPECT_DOUBLE_EQ(alone.geometry.RacePxPerMinLon, f.model.geometry.RacePxPerMinLon);
    EXPECT_DOUBLE_EQ(alone.geometry.MetresPerMinLon, f.model.geometry.MetresPerMinLon);
    EXPECT_DOUBLE_EQ(f.view.TraceZoom, 1.0); // the window's load sets its zoom back
    const ReplaySunTimes sun = CalcReplaySunTimes(alone);
    EXPECT_DOUBLE_EQ(f.clock.Sunrise, sun.Sunrise);
    EXPECT_DOUBLE_EQ(f.clock.StartTimeOfDay, sun.StartTimeOfDay);
}

INSTANTIATE_TEST_SUITE_P(
    BundledSample, SampleLoad,
    ::testing::Values(SampleLoadCase{"CurrentEditionFirstRace", Edition::Current, nullptr},
                      SampleLoadCase{"CurrentEditionEveningRace", Edition::Current, "eveningrace.txt"},
                      SampleLoadCase{"Edition2010FirstRace", Edition::Edition2010, nullptr}),
    [](const ::testing::TestParamInfo<SampleLoadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qarvel
