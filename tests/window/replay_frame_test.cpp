// The replay frame's background: the still fixed chart, its highlighted copy or the sea colour,
// by Auto Trace, the hovered boat and the edition. Read as the colour most of the frame shows.
#include "tests/case_print.h"
#include "window/chart/replay_frame.h"

#include "tests/window/chart_scene_groups.h"

#include "tests/case_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qarvel {
namespace {

// Draws one replay frame per table row through DrawReplayFrame and checks which background it
// stands on. Each picture is filled with a colour of its own, so the colour that covers most of
// the canvas tells which picture, or the plain sea, was used. The scene's settings, the pictures
// and the hover flag must all be in place before the draw, because the frame is drawn once and
// then only read.
constexpr int Width = 200;
constexpr int Height = 150;
constexpr TColor Sea = 0x6EA0FF;
constexpr TColor Still = 0x20C040;
constexpr TColor Highlighted = 0xC04020;
constexpr TColor Unset = 0x000000;

enum class Picture { None, StillOnly, Both };

struct BackgroundCase {
    const char* name;
    Edition edition;
    int autoTrace;
    Picture pictures;
    bool hoverHighlight;
    int hoverBoat;
    TColor expected;
};
QARVEL_PRINTS_CASE(BackgroundCase, name, edition, autoTrace, pictures, hoverHighlight, hoverBoat, expected)

class ReplayFrameBackground : public ::testing::TestWithParam<BackgroundCase> {};

QImage Filled(TColor color)
{
    // One pixel more each way than the chart's width and height, the same size as ChartRect in the
    // test.
    QImage picture = MakeBitmap(Width + 1, Height + 1);
    picture.fill(QColor::fromRgb(static_cast<QRgb>(color)));
    return picture;
}

// Counts the pixels of the Width by Height area and returns the most frequent colour. On a tie the
// lower colour value stays, since only a larger count replaces it.
TColor MostCommonColor(const Canvas& canvas)
{
    std::map<TColor, int> counts;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            ++counts[canvas.Pixel(x, y)];
        }
    }
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        most = it->second > most->second ? it : most;
    }
    return most->first;
}

TEST_P(ReplayFrameBackground, TheFrameStandsOnTheBackgroundTheViewCallsFor)
{
    const BackgroundCase& c = GetParam();
    testing_chart::ChartSceneGroups g;
    g.m.edition = c.edition;
    g.view.ChartWidth = Width;
    g.view.ChartHeight = Height;
    g.view.ChartRect = {0, 0, Width + 1, Height + 1};
    g.m.header.TimelineStart = -60;
    g.m.header.TimelineEnd = 600;
    g.ui.AutoTrace = c.autoTrace;
    g.ui.HoverBoat = c.hoverBoat;
    g.settings.SeaColor = Sea;
    TPageBitmaps bitmaps;
    // Black is expected by no row, so a frame that left its background unpainted would fail.
    bitmaps.ChartBitmap = Filled(Unset);
    // With None both pictures stay as TPageBitmaps makes them, as before a still chart has been
    // drawn.
    if (c.pictures != Picture::None) {
        bitmaps.StaticChartBitmap = Filled(Still);
    }
    if (c.pictures == Picture::Both) {
        bitmaps.HighlightBitmap = Filled(Highlighted);
    }
    Canvas canvas(bitmaps.ChartBitmap);
    ChartScene scene = g.MakeScene();
    const FrameState drawn = DrawReplayFrame(canvas, scene, bitmaps, g.controls, c.hoverHighlight);
    EXPECT_FALSE(drawn.Frame.Skipped);
    EXPECT_EQ(MostCommonColor(canvas), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, ReplayFrameBackground,
    ::testing::Values(
        BackgroundCase{"auto_trace_on_is_sea", Edition::Current, 1, Picture::Both, true, 1, Sea},
        BackgroundCase{"auto_trace_off_is_the_still_chart", Edition::Current, 0, Picture::Both, true, 0,
                       Still},
        BackgroundCase{"a_hovered_boat_is_highlighted", Edition::Current, 0, Picture::Both, true, 2,
                       Highlighted},
        BackgroundCase{"no_highlight_asked_keeps_the_still_chart", Edition::Current, 0, Picture::Both, false,
                       2, Still},
        BackgroundCase{"no_still_chart_yet_is_sea", Edition::Current, 0, Picture::None, true, 0, Sea},
        BackgroundCase{"the_2010_edition_is_always_sea", Edition::Edition2010, 0, Picture::Both, true, 2,
                       Sea}),
    testing_names::ByCaseName{});

} // namespace
} // namespace qarvel
