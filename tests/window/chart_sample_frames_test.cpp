// Whole chart frames of the bundled sample race, before the start, at a mark rounding and at the
// finish, with the insets: every boat in view is drawn at its chart point. With
// QARVEL_CHART_PNG_DIR set the frames are saved there to be looked at.
#include "platform/core/files.h"
#include "racedata/race_data_load.h"
#include "tests/case_print.h"
#include "tests/png_output.h"
#include "window/chart/chart_boats.h"
#include "window/chart/colors.h"
#include "window/chart/draw_chart.h"
#include "window/panels/small_map.h"

#include "tests/window/chart_scene_groups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace qarvel {
namespace {

const std::string SampleFolder = std::string(QARVEL_SAMPLE_DIR) + "/";
const std::string SampleRace = "tobacup2024.txt";

struct SampleFrame {
    const char* name;
    bool northUp;
    int nameLevel;
};
QARVEL_PRINTS_CASE(SampleFrame, name, northUp, nameLevel)

class SampleRaceFrames : public ::testing::TestWithParam<SampleFrame> {};

TEST_P(SampleRaceFrames, EveryBoatInViewIsDrawnWhereTheFramePlacesIt)
{
    ASSERT_TRUE(FileExists(SampleFolder + "raceadmin/" + SampleRace)) << "no sample race";
    testing_chart::ChartSceneGroups g;
    RaceModel& m = g.m;
    m.paths.AppDir = SampleFolder;
    LoadRaceData(m, SampleFolder + "raceadmin/" + SampleRace);
    SetupColors(m.boats, g.style);
    FillHullOutline(g.style, m.header.BoatLength, false);
    g.view.ChartWidth = 1200;
    g.view.ChartHeight = 800;
    TBoatFrame& boats = g.boats;
    g.clock.StartTimeOfDay = 11 * 3600;
    g.ui.AutoTrace = 1;
    g.ui.NameLevel = GetParam().nameLevel;
    g.ui.RedWakesOn = 1;
    g.ui.WindVanesOn = 1;
    FrameControls& controls = g.controls;
    controls.NorthUpChecked = GetParam().northUp;
    controls.LaylinesChecked = true;
    controls.LayoutHeight = 900;
    g.CheckEveryBoat();
    g.DrawInsetPictures();
    ChartScene scene = g.MakeScene();

    // Mean speeds as the one-second step would leave them.
    boats.MeanUpwindSpeed = 5.5;
    boats.MeanDownwindSpeed = 7;
    const int n = m.course.CourseCount;
    ASSERT_GE(n, 3);
    const struct {
        const char* when;
        double t;
    } times[] = {{"before_start", -60},
                 {"mark_rounding", m.results.MarkTime[1][2]},
                 {"finish", m.results.MarkTime[1][n] - 5}};
    QImage bitmap = MakeBitmap(1200, 800);
    Canvas canvas(bitmap);
    for (const auto& at : times) {
        ASSERT_LT(at.t, NotPassedLimit) << at.when;
        bitmap.fill(QColor(0x6E, 0xA0, 0xFF));
        g.clock.ReplayTime = at.t;
        // A few frames before, so that the smoothed wind settles as in a replay.
        for (int k = 0; k < 3; ++k) {
            KeepFrameState(m, g.view, DrawChart(canvas, scene, controls)); // as the chart area keeps it
        }
        bitmap.fill(QColor(0x6E, 0xA0, 0xFF));
        const FrameState state = DrawChart(canvas, scene, controls);
        KeepFrameState(m, g.view, state);
        const ChartFrame& f = state.Frame;
        ASSERT_TRUE(f.Complete) << at.when;
        EXPECT_GT(boats.VisibleBoatCount, 0) << at.when;
        testing_png::SavePngWhenAsked(bitmap, std::string("chart-") + GetParam().name + "-" + at.when);
        int drawn = 0;
        int visible = 0;
        for (int b = 1; b <= m.boats.BoatCount; ++b) {
            const QPoint p = ChartPointOf(g.view, f, boats.CurLat[b], boats.CurLon[b]);
            if (boats.BoatActive[b] != 1 || p.x() < 20 || p.y() < 20 || p.x() > 1180 || p.y() > 780) {
                continue;
            }
            ++visible;
            // Some pixel of the boat's colour within its hull's reach (others may lie over it); a
            // hull of a few pixels is mostly its dark outline, darker than any sea.
            const int r = static_cast<int>(f.HullPx / 2) + 1;
            auto hullLike = [&](TColor c) {
                const bool dark = ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
                return c == m.boats.BoatColor[b] || (f.HullPx < 12 && dark);
            };
            bool found = false;
            for (int y = p.y() - r; y <= p.y() + r && !found; ++y) {
                for (int x = p.x() - r; x <= p.x() + r && !found; ++x) {
                    found = hullLike(canvas.Pixel(x, y));
                }
            }
            drawn += found;
        }
        EXPECT_GT(visible, 0) << at.when;
        EXPECT_GE(drawn, visible * 8 / 10) << at.when; // boats close together hide each other
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleRaceFrames,
                         ::testing::Values(SampleFrame{"north_up_names_and_speeds", true, 2},
                                           SampleFrame{"wind_up_comparison", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qarvel
