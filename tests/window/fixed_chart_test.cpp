// The fixed chart: its projection, sea colours, zone circles, tracks, marks, lines and coastline,
// the highlighted track, the Auto Trace switch, and the 2010 edition's still overview.
#include "tests/case_print.h"
#include "window/chart/fixed_chart.h"

#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "tests/case_names.h"
#include "tests/pages/page_pixels.h"
#include "tests/racedata/synthetic_tracks.h"
#include "window/chart/chart_boats.h"
#include "window/chart/chart_course.h"
#include "window/chart/colors.h"
#include "window/input/chart_mouse.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using testing_names::CaseName;
using testing_synthetic::SetTracks;
using testing_synthetic::Track;

// None of these three colours equals another, so one pixel comparison tells bare sea from course
// marks and from the coastline or an untouched white bitmap.
constexpr TColor Sea = RGB(10, 40, 120);
constexpr TColor Yellow = RGB(255, 255, 0);
constexpr TColor White = RGB(255, 255, 255);
constexpr int W = 400;
constexpr int H = 300;

TColor At(const QImage& img, int x, int y)
{
    return testing_pages::PixelAt(img, x, y);
}

// Used where the exact pixels depend on how text or a hull is rasterised: one pixel of exactly
// this colour anywhere in the area is enough.
bool HasColourNear(const QImage& img, QRect area, TColor colour)
{
    return testing_pages::CountInRect(img, area, colour) > 0;
}

// Yellow pixels between 8 and 12 px from a centre: the dotted zone circle of radius 10 (the dot
// is 4 px).
int ZoneRingPixels(const QImage& img, QPoint centre)
{
    int n = 0;
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y) {
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x) {
            const double d = std::hypot(x - centre.x(), y - centre.y());
            // The lower limit of 8 leaves the mark's own yellow dot out of the count, so a mark
            // without a circle gives 0. Another yellow item passing within 12 px would be counted
            // too, which matters when choosing a centre to test.
            if (d >= 8 && d <= 12 && At(img, x, y) == Yellow) {
                ++n;
            }
        }
    }
    return n;
}

// A chart of 400 x 300 centred on (2100, 8340) at 100 px per minute of latitude and 64 of
// longitude, so a position's pixel is (200 + 64 dLon, 150 - 100 dLat):
// - boat 1 (focused) sails due east along y 150 from x 194 to 238;
// - boat 2 (not focused) sails due north along x 232;
// - mark 1 at (168, 70); line 1 from (168, 190) to (232, 190); line 2 has only its first end,
//   at (264, 220);
// - the coastline: one run along y 60 (x 149 to 251), a second along y 240 starting under the
//   first's end.
// A race and the window's view of it.
struct ChartRace {
    RaceModel m;
    TChartView view;
};

// Returned by value, so each test that unpacks it with auto [m, view] owns a fresh race and can
// change it freely. The pixels quoted in the tests below all follow from the numbers set here;
// changing one of them moves those pixels.
ChartRace KnownRace(Edition edition = Edition::Current)
{
    ChartRace r;
    RaceModel& m = r.m;
    TChartView& view = r.view;
    m.edition = edition;
    SetTracks(m, {Track{{0, 2100.0, 8339.9}, {60, 2100.0, 8340.2}, {120, 2100.0, 8340.6}},
                  Track{{0, 2099.5, 8340.5}, {60, 2100.9, 8340.5}}});
    for (size_t b = 1; b <= 2; ++b) {
        // Points count from 1, so the leading 0 only fills index 0. Both boats get three values
        // although boat 2's track has two points; its last value belongs to no point.
        m.tracks.TrackHeading[b] = {0, 90, 90, 90};
        m.tracks.TrackSpeed[b] = {0, 5, 6, 7};
    }
    TDrawStyle style;
    // Fills in the boat data that the pixel checks compare with. The style is local and dropped at
    // the end, so a test that draws hulls has to make its own.
    SetupColors(m.boats, style);
    m.boats.BoatName[1] = "Alpha";
    m.boats.BoatName[2] = "Bravo";
    m.boats.BoatFocused[1] = 1;
    m.boats.BoatFocused[2] = 0;
    m.header.BoatLength = 8;
    m.geometry.RaceMaxLat = 2101;
    m.geometry.RaceMinLat = 2099;
    m.geometry.RaceMaxLon = 8341;
    m.geometry.RaceMinLon = 8339;
    m.geometry.RacePxPerMinLat = 100;
    // 64 is a power of two, so longitudes in 128ths of a minute land on exact half pixels without
    // floating-point error. The rounding cases of the projection test depend on that.
    m.geometry.RacePxPerMinLon = 64;
    view.NorthUp = 1;
    view.ChartWidth = W;
    view.ChartHeight = H;
    // Comes after the race box and the chart size, since the view is reset from the geometry:
    // centre (2100, 8340), the middle of the box, at zoom 1.
    ResetFixedChartView(view, m.geometry);
    m.course.MarkCount = 1;
    m.course.MarkLat[1] = 2100.8;
    m.course.MarkLon[1] = 8339.5;
    m.course.LineCount = 2;
    m.course.LineLat1[1] = 2099.6;
    m.course.LineLon1[1] = 8339.5;
    m.course.LineLat2[1] = 2099.6;
    m.course.LineLon2[1] = 8340.5;
    m.course.LineLat1[2] = 2099.3;
    m.course.LineLon1[2] = 8341.0;
    m.coast.CoastPointCount = 4;
    // PenUpOffset added to a latitude marks the first point of a new run; index 0 is a filler.
    // Point 2 ends the first run at (251, 60) and point 3 starts the next at (251, 240). Without
    // the offset on point 3 a line would join them down x 251, through the pixel (251, 150) that a
    // test below expects to be sea.
    m.coast.CoastLat = {0, 2100.9 + PenUpOffset, 2100.9, 2099.1 + PenUpOffset, 2099.1};
    m.coast.CoastLon = {0, 8339.2, 8340.8, 8340.8, 8339.2};
    return r;
}

// The bitmaps start out white, not sea coloured, so a test can tell a bitmap that was never drawn
// on from one that was filled.
TPageBitmaps Bitmaps()
{
    TPageBitmaps b;
    b.ChartBitmap = MakeBitmap(W, H);
    b.StaticChartBitmap = MakeBitmap(W, H);
    b.HighlightBitmap = MakeBitmap(W, H);
    b.PageBitmap = MakeBitmap(W, H);
    return b;
}

TSettings SeaSettings(TColor sea = Sea)
{
    TSettings s;
    s.SeaColor = sea;
    return s;
}

// Both values are needed for the fixed chart to be drawn: with Auto Trace on, or on another page,
// DrawFixedChart returns without drawing.
TUiState FixedChartUi()
{
    TUiState ui;
    ui.PageMode = TrackPage;
    ui.AutoTrace = 0;
    return ui;
}

// ---- Projection ----

struct ProjectionCase {
    std::string name;
    int northUp;
    int meanWind;
    double viewZoom;
    double lat;
    double lon;
    QPoint expected;
};
QARVEL_PRINTS_CASE(ProjectionCase, name, northUp, meanWind, viewZoom, lat, lon, expected)

class FixedChartProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(FixedChartProjectionTest, PutsThePositionAtItsPixel)
{
    const ProjectionCase& c = GetParam();
    auto [m, view] = KnownRace();
    view.NorthUp = c.northUp;
    view.ViewZoom = c.viewZoom;
    const ChartProjection p = FixedChartProjectionOf(view, m.geometry, c.meanWind);
    EXPECT_EQ(p.Point(c.lat, c.lon), c.expected);
    // The mouse reads the position back at that pixel, to within the half pixel of its rounding.
    const ChartPosition back =
        p.PositionAt({static_cast<double>(c.expected.x()), static_cast<double>(c.expected.y())});
    // The bound is half a pixel expressed in minutes, taken from the projection's own scale
    // because zoom changes it: 0.005 at 100 px per minute, 0.0025 at zoom 2. The half-pixel cases
    // use it up in full: 5/128 of a minute is 2.5 px, drawn at 2 px, which reads back as 4/128,
    // off by 1/128 = 0.5/64.
    EXPECT_NEAR(back.Lat, c.lat, 0.5 / p.View().DrawPxPerMinLat);
    EXPECT_NEAR(back.Lon, c.lon, 0.5 / p.View().DrawPxPerMinLon);
}

// Traced by hand, zoom two gives x = 200 + 2 * 0.5 * 64 = 264 and y = 150 - 2 * 0.5 * 100 = 50. In
// the rounding cases 5/128 * 64 = 2.5 goes down to 2 and 7/128 * 64 = 3.5 goes up to 4, so plain
// rounding up or cutting off would fail one of them. The north-up case carries a wind of 45
// degrees to show that the wind does not turn a north-up chart.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedChartProjectionTest,
    ::testing::Values(
        ProjectionCase{"centre_at_the_chart_middle", 1, 0, 1, 2100, 8340, {200, 150}},
        ProjectionCase{"north_up_half_a_minute_north", 1, 45, 1, 2100.5, 8340, {200, 100}},
        ProjectionCase{"zoom_two_doubles_the_offset", 1, 0, 2, 2100.5, 8340.5, {264, 50}},
        ProjectionCase{"half_pixel_rounds_to_even_down", 1, 0, 1, 2100, 8340 + 5.0 / 128, {202, 150}},
        ProjectionCase{"half_pixel_rounds_to_even_up", 1, 0, 1, 2100, 8340 + 7.0 / 128, {204, 150}},
        // Wind from the east at the top: north lies to the left.
        ProjectionCase{"wind_up_east_wind_turns_north_left", 0, 90, 1, 2100.5, 8340, {150, 150}},
        ProjectionCase{"wind_up_south_wind_turns_north_down", 0, 180, 1, 2100.5, 8340, {200, 200}}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(FixedChartPointerTest, NearestMarkSearchFindsTheMarkAndTheLineEndAsDrawn)
{
    auto [m, view] = KnownRace();
    const ChartProjection project = FixedChartProjectionOf(view, m.geometry, 0);
    // The pointer is 3 px right of and 2 px below mark 1 at (168, 70), close but not on it. The
    // search gets the same projection as the drawing, so what is found matches what is seen.
    const NearestEditItem mark = FindNearestEditItem(m.course, 171, 72, project);
    EXPECT_EQ(mark.HoverMark, 1);
    EXPECT_EQ(mark.HoverLine, 0);
    const NearestEditItem line = FindNearestEditItem(m.course, 262, 223, project);
    EXPECT_EQ(line.HoverLine, 2);
}

// ---- The whole race at zoom 1, north up and turned by the wind ----

// A race box of 2 x 2 minutes (200 x 200 px at zoom 1) on a chart of 300 x 240, so north up the
// box fills the chart's height less a tenth of its span above and below; a mark at each corner.
constexpr int SquareW = 300;
// With the 1.2 used in SquareRace the scale is 240 / (2 * 1.2) = 100 px per minute, so the box is
// 200 px high with 20 px free above and below.
constexpr int SquareH = 240;

// Latitude and longitude get the same scale, unlike in KnownRace, so the box is a true square on
// the chart and its reach after a turn can be worked out by hand.
ChartRace SquareRace(int northUp, int meanWind)
{
    ChartRace r;
    RaceModel& m = r.m;
    TChartView& view = r.view;
    m.geometry.RaceMaxLat = 2101;
    m.geometry.RaceMinLat = 2099;
    m.geometry.RaceMaxLon = 8341;
    m.geometry.RaceMinLon = 8339;
    m.geometry.RacePxPerMinLat = SquareH / (2 * 1.2);
    m.geometry.RacePxPerMinLon = SquareH / (2 * 1.2);
    m.header.BoatLength = 8;
    // Stored in the model as well as in the case, because DrawFixedChart is given no wind of its
    // own and has to find it there.
    m.wind.MeanWindDirTrue = meanWind;
    view.NorthUp = northUp;
    view.ChartWidth = SquareW;
    view.ChartHeight = SquareH;
    ResetFixedChartView(view, m.geometry);
    m.course.MarkCount = 4;
    // Clockwise from the north-west corner. Marks count from 1, hence the i + 1 below.
    const double corners[4][2] = {{2101, 8339}, {2101, 8341}, {2099, 8341}, {2099, 8339}};
    for (int i = 0; i < 4; ++i) {
        m.course.MarkLat[i + 1] = corners[i][0];
        m.course.MarkLon[i + 1] = corners[i][1];
    }
    return r;
}

struct TurnedRaceCase {
    std::string name;
    int northUp;
    int meanWind;
};
QARVEL_PRINTS_CASE(TurnedRaceCase, name, northUp, meanWind)

class WholeRaceAtZoomOne : public ::testing::TestWithParam<TurnedRaceCase> {};

// Every corner of the race box lies on the chart with the margin north up has, and the chart is
// made no smaller than that needs: one corner reaches the margin.
TEST_P(WholeRaceAtZoomOne, EveryCornerOfTheRaceBoxIsOnTheChartWithItsMargin)
{
    const TurnedRaceCase& c = GetParam();
    auto [m, view] = SquareRace(c.northUp, c.meanWind);
    const ChartProjection p = FixedChartProjectionOf(view, m.geometry, m.wind.MeanWindDirTrue);
    // Half the chart divided by 1.2: 300 / 2.4 = 125 px sideways and 240 / 2.4 = 100 px up and
    // down. These are the farthest distances from the middle that still leave the margin.
    const double roomX = SquareW / 2.4;
    const double roomY = SquareH / 2.4;
    double reach = 0;
    for (int i = 1; i <= 4; ++i) {
        // Spot and not Point, because the limits are checked to a millionth of a pixel and Point
        // rounds to whole pixels.
        const ChartSpot at = p.Spot(m.course.MarkLat[i], m.course.MarkLon[i]);
        const double dx = std::fabs(at.X - SquareW / 2.0);
        const double dy = std::fabs(at.Y - SquareH / 2.0);
        EXPECT_LE(dx, roomX + 1e-6) << "mark " << i;
        EXPECT_LE(dy, roomY + 1e-6) << "mark " << i;
        // The largest share of the room that a corner uses. North up, a corner is 100 px from the
        // middle both ways, so the shares are 100 / 125 = 0.8 and 100 / 100 = 1. The check for 1
        // after the loop fails a scale that is smaller than needed, which the two limits above
        // would let through.
        reach = std::max({reach, dx / roomX, dy / roomY});
    }
    EXPECT_NEAR(reach, 1.0, 1e-6);

    // Drawn, each corner's mark dot is on the picture; the mouse reads the corner back there.
    TPageBitmaps bitmaps;
    bitmaps.ChartBitmap = MakeBitmap(SquareW, SquareH);
    bitmaps.StaticChartBitmap = MakeBitmap(SquareW, SquareH);
    const FixedChartDrawn drawn = DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    ASSERT_TRUE(drawn.Drawn);
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = p.Point(m.course.MarkLat[i], m.course.MarkLon[i]);
        // An ASSERT, since reading a pixel outside the picture in the next check would mean
        // nothing.
        ASSERT_TRUE(bitmaps.StaticChartBitmap.rect().contains(at)) << "mark " << i;
        EXPECT_EQ(At(bitmaps.StaticChartBitmap, at.x(), at.y()), Yellow) << "mark " << i;
        const ChartPosition back = FixedChartPositionAt(m, view, at.x(), at.y());
        // 0.01 minute covers the worst turn. At 45 degrees the scale drops to about 70.7 px per
        // minute, and half a pixel lost on both axes can add up to 0.707 px along one of them:
        // 0.707 / 70.7 = 0.01.
        EXPECT_NEAR(back.Lat, m.course.MarkLat[i], 0.01) << "mark " << i;
        EXPECT_NEAR(back.Lon, m.course.MarkLon[i], 0.01) << "mark " << i;
    }
    // The chart drawn over it takes the same scale.
    EXPECT_DOUBLE_EQ(drawn.View.DrawPxPerMinLat, p.View().DrawPxPerMinLat);
    EXPECT_DOUBLE_EQ(drawn.View.DrawPxPerMinLon, p.View().DrawPxPerMinLon);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeRaceAtZoomOne,
                         ::testing::Values(TurnedRaceCase{"north_up", 1, 45},
                                           TurnedRaceCase{"wind_up_from_the_north", 0, 0},
                                           TurnedRaceCase{"wind_up_from_the_east", 0, 90},
                                           TurnedRaceCase{"wind_up_from_the_north_east", 0, 45},
                                           TurnedRaceCase{"wind_up_from_the_north_west", 0, 321},
                                           TurnedRaceCase{"wind_up_from_the_south_south_west", 0, 200}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(WholeRaceAtZoomOneTest, ZoomMultipliesTheTurnedScale)
{
    auto [m, view] = SquareRace(0, 45);
    const FixedChartScale one = FixedChartScaleOf(view, m.geometry, 45);
    // Turned by 45 degrees, a corner lies 100 * sqrt(2) = 141.4 px above the middle where only 100
    // px are free, so the scale shrinks to 0.707.
    EXPECT_NEAR(one.TurnFit, 100.0 / (100 * std::sqrt(2.0)), 1e-9) << "the box's diagonal fills the height";
    view.ViewZoom = 4;
    const FixedChartScale four = FixedChartScaleOf(view, m.geometry, 45);
    // The fit depends on the turn alone and the zoom is multiplied in afterwards: 70.7 px per
    // minute becomes 282.8 at zoom 4. If the zoom went into the fit, zooming in would be cancelled
    // out again.
    EXPECT_DOUBLE_EQ(four.TurnFit, one.TurnFit);
    EXPECT_DOUBLE_EQ(four.PxPerMinLat, 4 * one.PxPerMinLat);
    // A race before its extent is known keeps the plain scale.
    RaceModel none;
    TChartView noneView;
    noneView.NorthUp = 0;
    none.geometry.RacePxPerMinLat = 100;
    EXPECT_EQ(FixedChartScaleOf(noneView, none.geometry, 45).TurnFit, 1.0);
}

// ---- Sea colours and zone radius ----

struct SeaCase {
    int position;
    TColor sea;
    TColor grid;
};
QARVEL_PRINTS_CASE(SeaCase, position, sea, grid)

class SeaColorsTest : public ::testing::TestWithParam<SeaCase> {};

TEST_P(SeaColorsTest, SliderGivesTheSeaAndItsContrastColour)
{
    const SeaColors s = SeaColorsAt(GetParam().position);
    EXPECT_EQ(s.SeaColor, GetParam().sea);
    EXPECT_EQ(s.GridColor, GetParam().grid);
}

// Up to position 50 the grid is the sea with 80 added to each part, capped at 255: (55, 80, 232)
// gives (135, 160, 255). From 51 on it is darker instead, with 50 taken from red and green and
// blue kept: (56, 82, 236) gives (6, 32, 236). Positions outside 0 to 100 count as the nearer end,
// so -7 equals 0 and 250 equals 100.
INSTANTIATE_TEST_SUITE_P(Positions, SeaColorsTest,
                         ::testing::Values(SeaCase{0, RGB(0, 0, 70), RGB(80, 80, 150)},
                                           SeaCase{50, RGB(55, 80, 232), RGB(135, 160, 255)},
                                           SeaCase{51, RGB(56, 82, 236), RGB(6, 32, 236)},
                                           SeaCase{100, RGB(110, 160, 255), RGB(60, 110, 255)},
                                           SeaCase{-7, RGB(0, 0, 70), RGB(80, 80, 150)},
                                           SeaCase{250, RGB(110, 160, 255), RGB(60, 110, 255)}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign has to be spelled out.
                             const int p = info.param.position;
                             return (p < 0 ? "minus_" + std::to_string(-p) : "at_" + std::to_string(p));
                         });

struct ZoneCase {
    std::string name;
    double pxPerMinLat;
    double boatLength;
    double zoom;
    int expected;
};
QARVEL_PRINTS_CASE(ZoneCase, name, pxPerMinLat, boatLength, zoom, expected)

class ZoneRadiusTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneRadiusTest, TwoHullLengthsAtLeastTenPixels)
{
    const ZoneCase& c = GetParam();
    EXPECT_EQ(ZoneRadiusPx(c.boatLength, c.pxPerMinLat * c.zoom), c.expected);
}

// A minute of latitude is 1852 m. A 20 m boat at 1000 px per minute gives 2 * 20 * 1000 / 1852 =
// 21.6, so 22 px; an 8 m boat at 100 px and zoom 100 gives 86.4, so 86. At zoom 1 the same boat
// would get 0.86 px and is raised to 10. A scale that is not a number must also end at 10, not
// reach a conversion to int.
INSTANTIATE_TEST_SUITE_P(Cases, ZoneRadiusTest,
                         ::testing::Values(ZoneCase{"small_boat_raised_to_ten", 100, 8, 1, 10},
                                           ZoneCase{"long_boat_at_a_large_scale", 1000, 20, 1, 22},
                                           ZoneCase{"zoomed_in", 100, 8, 100, 86},
                                           ZoneCase{"zoomed_out", 1000, 20, 0.2, 10},
                                           ZoneCase{"no_scale_yet", std::nan(""), 8, 1, 10}),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- The fixed chart ----

TEST(FixedChartTest, DrawsSeaFocusedTracksMarksLinesAndCoastOnly)
{
    auto [m, view] = KnownRace();
    TPageBitmaps bitmaps = Bitmaps();
    const FixedChartDrawn drawn = DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    ASSERT_TRUE(drawn.Drawn);
    const QImage& img = bitmaps.StaticChartBitmap;
    EXPECT_EQ(At(img, 5, 5), Sea);
    // Boat 1's track runs along y 150 from x 194 to 238, and x 215 is clear of boat 2's track at x
    // 232.
    EXPECT_EQ(At(img, 215, 150), m.boats.BoatColor[1]) << "the focused boat's track";
    EXPECT_EQ(At(img, 232, 120), Sea) << "no track of a boat out of focus";
    EXPECT_EQ(At(img, 168, 70), Yellow) << "mark dot";
    EXPECT_GT(ZoneRingPixels(img, {168, 70}), 0) << "mark zone circle";
    // A label starts 8 px to the right of its dot: 168 + 8 = 176. The other label areas in these
    // tests are placed by the same offset.
    EXPECT_TRUE(HasColourNear(img, QRect(176, 64, 24, 14), RedColor)) << "MK1";
    EXPECT_EQ(At(img, 200, 190), Yellow) << "line between its ends";
    EXPECT_GT(ZoneRingPixels(img, {232, 190}), 0) << "zone circle at the second end";
    EXPECT_EQ(At(img, 200, 60), White) << "coastline";
    EXPECT_EQ(At(img, 251, 150), Sea) << "a pen-up point starts a new coastline run";
    // What the fixed chart hands back for the mouse and the replay drawn over it, and what the
    // window keeps of it.
    EXPECT_EQ(drawn.View.DrawnHalfWidth, 200);
    EXPECT_EQ(drawn.View.DrawnHalfHeight, 150);
    EXPECT_EQ(drawn.View.DrawCenterLat, 2100);
    EXPECT_EQ(drawn.View.DrawCenterLon, 8340);
    EXPECT_EQ(drawn.View.DrawPxPerMinLat, 100);
    EXPECT_EQ(drawn.View.DrawPxPerMinLon, 64);
    EXPECT_EQ(view.DrawPxPerMinLat, 0) << "the drawing leaves the window's view alone";
    // Drawing and keeping are two steps: DrawFixedChart returns the view it used, and only this
    // call copies it into the window's view. Until then the mouse would still work with the
    // earlier scale and centre.
    KeepFixedChartView(view, drawn);
    EXPECT_EQ(view.DrawnHalfWidth, 200);
    EXPECT_EQ(view.DrawPxPerMinLon, 64);
    EXPECT_EQ(view.ViewZoom, drawn.View.ViewZoom);
    EXPECT_EQ(bitmaps.ChartBitmap, bitmaps.StaticChartBitmap) << "the frame buffer starts from it";
}

// Ends so close that the second end's dot lies under the first end's label: as on the replay's
// chart, every label is drawn after the dots and circles of both ends, so no dot covers a name.
TEST(FixedChartTest, ALineEndsLabelLiesOverTheOtherEndsDot)
{
    auto [m, view] = KnownRace();
    // The first end's label starts at x 168 + 8 = 176, so a second dot at x 180 falls beneath its
    // letters.
    m.course.LineLon2[1] = m.course.LineLon1[1] + 12.0 / 64; // (180, 190): 12 px east of the first end
    TPageBitmaps bitmaps = Bitmaps();
    ASSERT_TRUE(DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi()).Drawn);
    const QImage& img = bitmaps.StaticChartBitmap;
    EXPECT_EQ(At(img, 168, 190), Yellow) << "the first end's dot";
    EXPECT_NE(At(img, 180, 190), Yellow) << "the first end's label over the second end's dot";
    // The area ends at x 185, short of the second end's label at 180 + 8 = 188, so red found here
    // can come only from the first label.
    EXPECT_TRUE(HasColourNear(img, QRect(176, 184, 10, 12), RedColor)) << "L1";
    EXPECT_TRUE(HasColourNear(img, QRect(188, 184, 10, 12), RedColor)) << "the second end's L1";
}

TEST(FixedChartTest, LineWithOneEndShowsThatEndAndBeepsAtEveryDrawing)
{
    auto [m, view] = KnownRace();
    TPageBitmaps bitmaps = Bitmaps();
    // Drawn twice because the beep belongs to every drawing; a count remembered from the first one
    // would give 0 or 2 the second time.
    for (int drawing = 0; drawing < 2; ++drawing) {
        EXPECT_EQ(DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi()).Beeps, 1);
    }
    const QImage& img = bitmaps.StaticChartBitmap;
    EXPECT_EQ(At(img, 264, 220), Yellow) << "its first end";
    EXPECT_GT(ZoneRingPixels(img, {264, 220}), 0);
    EXPECT_TRUE(HasColourNear(img, QRect(272, 214, 20, 14), RedColor)) << "L2";
    // No line runs from the end towards an unset second end at (0, 0).
    EXPECT_EQ(At(img, 250, 209), Sea);
    // Halfway along the straight path from (264, 220) to pixel (0, 0); the pixel checked before it
    // lies near the start of that path.
    EXPECT_EQ(At(img, 132, 110), Sea);
}

TEST(FixedChartTest, WithoutFocusOnlySeaCourseAndCoast)
{
    auto [m, view] = KnownRace();
    // Boat 2 is already out of focus in KnownRace, so this leaves no track to draw.
    m.boats.BoatFocused[1] = 0;
    TPageBitmaps bitmaps = Bitmaps();
    DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 215, 150), Sea);
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 168, 70), Yellow);
}

TEST(FixedChartTest, DeepZoomStillDrawsTheTrackThroughTheChart)
{
    auto [m, view] = KnownRace();
    view.ViewCenterLon = 8340.1;
    // At 64 * 2000 = 128000 px per minute the track runs from 25600 px left of the middle to 64000
    // px right of it. Neither end is near the chart, yet the line between them has to cross it
    // from edge to edge, hence the checks at x 5 and x 395.
    view.ViewZoom = 2000; // the track's ends lie tens of thousands of pixels outside
    TPageBitmaps bitmaps = Bitmaps();
    DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 5, 150), m.boats.BoatColor[1]);
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 395, 150), m.boats.BoatColor[1]);
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 200, 100), Sea);
}

struct NotDrawnCase {
    std::string name;
    int autoTrace;
    int pageMode;
};
QARVEL_PRINTS_CASE(NotDrawnCase, name, autoTrace, pageMode)

class FixedChartNotDrawnTest : public ::testing::TestWithParam<NotDrawnCase> {};

TEST_P(FixedChartNotDrawnTest, LeavesEveryBitmapAndTheViewAlone)
{
    auto [m, view] = KnownRace();
    TPageBitmaps bitmaps = Bitmaps();
    TUiState ui = FixedChartUi();
    ui.AutoTrace = GetParam().autoTrace;
    ui.PageMode = GetParam().pageMode;
    const FixedChartDrawn drawn = DrawFixedChart(bitmaps, m, view, SeaSettings(), ui);
    EXPECT_FALSE(drawn.Drawn);
    EXPECT_EQ(drawn.Beeps, 0);
    // A drawing of any kind would have filled this corner with the sea colour, so white proves
    // that the bitmap was not touched.
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 5, 5), White);
    EXPECT_EQ(At(bitmaps.ChartBitmap, 5, 5), White);
    KeepFixedChartView(view, drawn); // nothing drawn, nothing kept
    // Still the initial 0; a chart that had been drawn and kept would have put 200 here.
    EXPECT_EQ(view.DrawnHalfWidth, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedChartNotDrawnTest,
                         ::testing::Values(NotDrawnCase{"auto_trace_on", 1, TrackPage},
                                           NotDrawnCase{"graph_page", 0, GraphPage},
                                           NotDrawnCase{"analysis_page", 0, AnalysisPage}),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- The highlighted track ----

TEST(HighlightBoatTrackTest, HoveredTrackIsThickWhiteWithItsColourInside)
{
    auto [m, view] = KnownRace();
    TPageBitmaps bitmaps = Bitmaps();
    DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    // A snapshot with its own pixels, compared at the end to show that the highlight went into its
    // own bitmap and not into the fixed chart.
    const QImage still = bitmaps.StaticChartBitmap.copy();
    HighlightBoatTrack(bitmaps, m, view, 2); // also a boat out of focus
    const QImage& img = bitmaps.HighlightBitmap;
    EXPECT_EQ(At(img, 232, 100), m.boats.BoatColor[2]);
    // Boat 2 sails along x 232, so the white rim is checked 2 px to either side of it and must
    // have ended 6 px away.
    EXPECT_EQ(At(img, 230, 100), White);
    EXPECT_EQ(At(img, 234, 100), White);
    EXPECT_EQ(At(img, 238, 100), Sea);
    EXPECT_EQ(At(img, 168, 70), Yellow) << "over the fixed chart";
    EXPECT_EQ(bitmaps.StaticChartBitmap, still) << "the fixed chart itself stays";
}

TEST(HighlightBoatTrackTest, NoBoatOrOneOutsideTheRaceGivesThePlainFixedChart)
{
    auto [m, view] = KnownRace();
    TPageBitmaps bitmaps = Bitmaps();
    DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    // No boat, the first number after the race's two boats, a negative number, and one past the
    // largest boat number: none of them may be used as an index into the tracks.
    for (int b : {0, 3, -1, MaxBoats + 5}) {
        // Blackened first, so that a highlight bitmap left over from the previous number cannot
        // pass for a fresh copy.
        bitmaps.HighlightBitmap.fill(Qt::black);
        HighlightBoatTrack(bitmaps, m, view, b);
        EXPECT_EQ(bitmaps.HighlightBitmap, bitmaps.StaticChartBitmap) << b;
    }
}

TEST(HighlightBoatTrackTest, RedrawnFixedChartRenewsTheHighlightWhileABoatIsHovered)
{
    auto [m, view] = KnownRace();
    TPageBitmaps bitmaps = Bitmaps();
    TUiState ui = FixedChartUi();
    DrawFixedChart(bitmaps, m, view, SeaSettings(), ui);
    // The hovered boat has to be in the UI state as well: the highlight call takes the number
    // directly, but the redraw below learns of the hover only from here.
    ui.HoverBoat = 1;
    HighlightBoatTrack(bitmaps, m, view, 1);
    // The automatic sea colour changes the sea while the mouse rests on the boat.
    const TColor evening = RGB(20, 30, 90);
    DrawFixedChart(bitmaps, m, view, SeaSettings(evening), ui);
    EXPECT_EQ(At(bitmaps.HighlightBitmap, 5, 5), evening);
    // Boat 1's track lies at y 150, so 2 px below it is inside the white rim of the highlight; on
    // the plain fixed chart this pixel would be sea.
    EXPECT_EQ(At(bitmaps.HighlightBitmap, 215, 152), White);
    EXPECT_EQ(At(bitmaps.ChartBitmap, 215, 152), White) << "the frame buffer shows the hovered boat";
}

// ---- Auto Trace ----

TEST(SwitchAutoTraceTest, UntickedShowsTheWholeRaceAtZoomOneAndTickedPlaysOn)
{
    auto [m, view] = KnownRace();
    // Zoom, centre and edge are put off their whole-race values first, so that the reset below is
    // seen to do something.
    view.ViewZoom = 3.375;
    view.ViewCenterLat = 2100.7;
    view.ViewMaxLat = 2100.8;
    TUiState ui;
    ui.PageMode = TrackPage;
    ui.AutoTrace = 1;
    TReplayClock clock;
    // A replay running backwards. Switching Auto Trace off has to keep this direction, and
    // switching it on has to turn it forwards.
    clock.PlayDirection = -1;

    // The call changes the UI state, the view and the clock itself. What concerns timers, panels
    // and drawing comes back as flags for the caller to act on, which is why both kinds of result
    // are checked.
    AutoTraceChange off = SwitchAutoTrace(false, ui, view, m.geometry, clock, Edition::Current);
    EXPECT_EQ(ui.AutoTrace, 0);
    EXPECT_EQ(view.ViewZoom, 1.0);
    EXPECT_EQ(view.ViewMaxLat, 2101);
    EXPECT_EQ(view.ViewMinLon, 8339);
    EXPECT_EQ(view.ViewCenterLat, 2100);
    EXPECT_EQ(view.ViewCenterLon, 8340);
    EXPECT_EQ(view.DrawCenterLat, 2100);
    EXPECT_TRUE(off.DrawFixedChart);
    EXPECT_TRUE(off.HideStopWatch);
    EXPECT_FALSE(off.StopReplay) << "a running replay goes on over the fixed chart";
    EXPECT_FALSE(off.StartReplay);
    EXPECT_EQ(clock.PlayDirection, -1);

    AutoTraceChange on = SwitchAutoTrace(true, ui, view, m.geometry, clock, Edition::Current);
    EXPECT_EQ(ui.AutoTrace, 1);
    EXPECT_EQ(clock.PlayDirection, 1);
    EXPECT_TRUE(on.StartReplay);
    EXPECT_TRUE(on.HideEditPanel);
    EXPECT_FALSE(on.DrawFixedChart);
}

TEST(SwitchAutoTraceTest, EditModeShowsTheEditPanelAndThe2010EditionStopsTheReplay)
{
    auto [m, view] = KnownRace();
    TReplayClock clock;
    TUiState ui;
    ui.PageMode = TrackPage;
    ui.EditMode = 1;
    EXPECT_TRUE(SwitchAutoTrace(false, ui, view, m.geometry, clock, Edition::Current).ShowEditPanel);
    ui.PageMode = GraphPage;
    // Edit mode is still on here; the panel stays away only because the Graph page is open.
    EXPECT_FALSE(SwitchAutoTrace(false, ui, view, m.geometry, clock, Edition::Current).ShowEditPanel);
    ui.EditMode = 0;
    ui.PageMode = TrackPage;
    // Edit mode is off again by now, so the panel must stay hidden even though the Track page is
    // back.
    const AutoTraceChange off2010 =
        SwitchAutoTrace(false, ui, view, m.geometry, clock, Edition::Edition2010);
    EXPECT_TRUE(off2010.StopReplay);
    EXPECT_TRUE(off2010.DrawFixedChart);
    EXPECT_FALSE(off2010.ShowEditPanel);
}

// ---- The 2010 edition's still overview ----

struct PlaceCase {
    std::string name;
    double t;
    double lat;
    double lon;
    double heading;
    double speed;
};
QARVEL_PRINTS_CASE(PlaceCase, name, t, lat, lon, heading, speed)

class PlaceBoatsAtTimeTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBoatsAtTimeTest, LinearBetweenTheBracketWithTheEarlierPointsHeadingAndSpeed)
{
    const PlaceCase& c = GetParam();
    auto [m, view] = KnownRace();
    // Three different headings in place of KnownRace's equal ones, so the result shows which point
    // it was taken from.
    m.tracks.TrackHeading[1] = {0, 80, 100, 120};
    TBoatFrame boats;
    // Outside the track the position must be set back to 0. Had these stale values survived, the
    // boat would still be drawn at a place from an earlier time.
    boats.CurLat[1] = 1234; // left from another time
    boats.CurLon[1] = 5678;
    PlaceBoatsAtTime(boats, m.tracks, m.boats.BoatCount, c.t);
    EXPECT_NEAR(boats.CurLat[1], c.lat, 1e-9);
    EXPECT_NEAR(boats.CurLon[1], c.lon, 1e-9);
    // Latitude 0 stands for a boat without a position at this time; its heading and speed are left
    // open, so the zeros in those rows of the table are not checked.
    if (c.lat != 0) {
        EXPECT_EQ(boats.CurHeading[1], c.heading);
        EXPECT_EQ(boats.CurSpeed[1], c.speed);
    }
}

// At t 90 the boat is halfway between its points at 60 and 120: 8340.2 + 0.5 * 0.4 = 8340.4.
// Heading and speed are not blended: it keeps 100 and 6 from the point at 60, where a blend would
// give 110 and 6.5.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceBoatsAtTimeTest,
                         ::testing::Values(PlaceCase{"first_point", 0, 2100, 8339.9, 80, 5},
                                           PlaceCase{"a_third_into_the_first_leg", 20, 2100, 8340.0, 80, 5},
                                           PlaceCase{"in_the_second_leg", 90, 2100, 8340.4, 100, 6},
                                           PlaceCase{"before_the_track", -5, 0, 0, 0, 0},
                                           PlaceCase{"after_the_track", 500, 0, 0, 0, 0}),
                         [](const auto& info) { return CaseName(info.param.name); });

// Clock texts in the Japanese regional format, whatever the machine says.
class OverviewClockTest : public testing_window::WindowTest {};

TEST_F(OverviewClockTest, GunTimeOfDayPlusTheRoundedReplayTime)
{
    TRaceHeader h;
    h.RaceStartLocal = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    // 65.4 s rounds to 65, so 10:00:00 becomes 10:01:05. The expected value lies on 1899-12-30,
    // day zero of this date format, so it holds a time of day and no date.
    EXPECT_EQ(OverviewClockText(h, 65.4), TimeToText(EncodeDateTime(1899, 12, 30, 10, 1, 5)));
    EXPECT_EQ(OverviewClockText(h, -30), TimeToText(EncodeDateTime(1899, 12, 30, 9, 59, 30)));
    h.RaceStartLocal = EncodeDateTime(2009, 6, 21, 0, 0, 30);
    // 00:00:30 less 90 s is a minute before midnight. The time has to wrap round to 23:59:00 and
    // not turn into a negative time of day.
    EXPECT_EQ(OverviewClockText(h, -90), TimeToText(EncodeDateTime(1899, 12, 30, 23, 59, 0)))
        << "a countdown before midnight shows the evening";
}

TEST_F(OverviewClockTest, StillOverviewShowsHullsNamesAndTheClockWithoutZoneCircles)
{
    auto [m, view] = KnownRace(Edition::Edition2010);
    // KnownRace leaves boat 2 out of focus; both are in focus here so that both hulls can be
    // looked for.
    m.boats.BoatFocused[2] = 1;
    m.header.RaceStartLocal = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    TDrawStyle style;
    // The hull shape has to be in the style before the drawing, and it depends on the boat length
    // in the header.
    FillHullOutline(style, m.header.BoatLength, false);
    TPageBitmaps bitmaps = Bitmaps();
    TBoatFrame boats;
    const FixedChartDrawn drawn =
        DrawStillOverview(bitmaps.ChartBitmap, m, view, boats, SeaSettings(), FixedChartUi(), style, 30, true);
    ASSERT_TRUE(drawn.Drawn);
    EXPECT_EQ(drawn.Beeps, 1);
    const QImage& img = bitmaps.ChartBitmap;
    // Boat 1 at t 30: (2100, 8340.05), pixel (203, 150), heading east; boat 2 at (2100.2, 8340.5).
    EXPECT_TRUE(HasColourNear(img, QRect(201, 148, 5, 5), m.boats.BoatColor[1])) << "hull 1";
    // Halfway through its 60 s leg boat 2 is at 2099.5 + 0.5 * 1.4 = 2100.2, so its pixel is (232,
    // 130), the middle of this area.
    EXPECT_TRUE(HasColourNear(img, QRect(230, 128, 5, 5), m.boats.BoatColor[2])) << "hull 2";
    EXPECT_TRUE(HasColourNear(img, QRect(213, 144, 30, 14), White)) << "Alpha";
    EXPECT_EQ(At(img, 168, 70), Yellow) << "mark dot";
    EXPECT_EQ(ZoneRingPixels(img, {168, 70}), 0) << "no zone circle in the 2010 edition";
    EXPECT_TRUE(HasColourNear(img, QRect(W - 63, H - 25, 60, 18), White)) << "the clock";

    // The track highlight goes over a copy of it.
    QImage highlight = MakeBitmap(W, H);
    // The overview passed in serves as the ground of the highlight, so the clock and the hulls
    // come along with it. It is only read; the result goes into the separate bitmap.
    HighlightTrackOver(highlight, img, m, view, 1);
    EXPECT_EQ(At(highlight, 220, 152), White);
    EXPECT_TRUE(HasColourNear(highlight, QRect(W - 63, H - 25, 60, 18), White)) << "the clock stays";

    // Without "Show Name" the names are not written.
    DrawStillOverview(bitmaps.ChartBitmap, m, view, boats, SeaSettings(), FixedChartUi(), style, 30, false);
    // The second drawing goes onto the same bitmap that showed the name before, so this also
    // proves that the old picture is painted over completely.
    EXPECT_FALSE(HasColourNear(bitmaps.ChartBitmap, QRect(215, 144, 30, 14), White));
}

TEST(FixedChart2010Test, FixedChartOfThe2010EditionHasNoZoneCircles)
{
    auto [m, view] = KnownRace(Edition::Edition2010);
    TPageBitmaps bitmaps = Bitmaps();
    DrawFixedChart(bitmaps, m, view, SeaSettings(), FixedChartUi());
    EXPECT_EQ(At(bitmaps.StaticChartBitmap, 168, 70), Yellow);
    // The same pixels around mark 1 hold a circle in the current edition, as the first fixed chart
    // test shows, so only the edition set in KnownRace makes the difference.
    EXPECT_EQ(ZoneRingPixels(bitmaps.StaticChartBitmap, {168, 70}), 0);
}

} // namespace
} // namespace qarvel
