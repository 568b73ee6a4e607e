// The small overview map: projection, tracks, coastline and lights, the view frame and the dots.
#include "tests/case_print.h"
#include "window/panels/small_map.h"

#include "platform/core/rounding.h"
#include "racedata/race_extent.h"
#include "racedata/race_model.h"
#include "tests/racedata/synthetic_tracks.h"
#include "window/chart/colors.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

using testing_synthetic::SetTracks;
using testing_synthetic::Track;

constexpr TColor Sea = SmallMapSeaColor;
constexpr TColor Red = 0xFF0000;
constexpr TColor Blue = 0x0000FF;

// A known race off 35 N 139 E: boat 1 sails one minute due north through the centre, boat 2 a
// short way due east across it. The latitude extent (1') sets the scale: 170 px for 1.2'.
RaceModel KnownRace()
{
    RaceModel m;
    m.header.TimelineStart = -190;
    m.header.TimelineEnd = 3600;
    SetTracks(m, {Track{{0, 2100.0, 8340.0}, {600, 2100.5, 8340.0}, {1200, 2101.0, 8340.0}},
                  Track{{0, 2100.5, 8339.8}, {600, 2100.5, 8340.2}}});
    ComputeRaceExtent(m, 800, 600);
    TDrawStyle style;
    SetupColors(m.boats, style);
    return m;
}

// The small map of a north-up chart.
ChartProjection ProjectionOf(const RaceModel& m)
{
    TChartView northUp;
    northUp.NorthUp = 1;
    return SmallMapProjectionOf(m.geometry, northUp, m.wind.MeanWindDirTrue);
}

QImage DrawnMap(const RaceModel& m)
{
    QImage img = MakeBitmap(m.geometry.SmallMapWidth, m.geometry.SmallMapHeight);
    Canvas c(img);
    DrawSmallMap(c, ProjectionOf(m), m.boats, m.tracks, m.coast, m.lights);
    return img;
}

// A small map about (2100, 8340) at the same scale both ways.
TChartGeometry MapAt(double pxPerMin)
{
    TChartGeometry g;
    g.RaceCenterLat = 2100;
    g.RaceCenterLon = 8340;
    g.SmallMapPxPerMinLat = pxPerMin;
    g.SmallMapPxPerMinLon = pxPerMin;
    return g;
}

// A 400 x 300 chart centred on (lat, lon) at drawPxPerMinLon.
TChartView ChartView(int northUp, double lat = 2100, double lon = 8340, double drawPxPerMinLon = 100)
{
    TChartView v;
    v.NorthUp = northUp;
    v.ChartWidth = 400;
    v.ChartHeight = 300;
    v.DrawCenterLat = lat;
    v.DrawCenterLon = lon;
    v.DrawPxPerMinLon = drawPxPerMinLon;
    return v;
}

TEST(SmallMapProjection, KnownRaceScaleAndCentre)
{
    const RaceModel m = KnownRace();
    EXPECT_DOUBLE_EQ(m.geometry.SmallMapPxPerMinLat, 170 / 1.2);
    const ChartProjection p = ProjectionOf(m);
    // 85 -/+ 0.5' x 141.67 px = 14.17 and 155.83
    EXPECT_EQ(p.Point(2101.0, 8340.0), QPoint(85, 14));
    EXPECT_EQ(p.Point(2100.0, 8340.0), QPoint(85, 156));
    EXPECT_EQ(p.Point(2100.5, 8340.0), QPoint(85, 85));
    // East: 0.2' x 170 / (1.2 / cos 35.008) px
    const double pxPerMinLon = 170 / (1.2 / m.geometry.CosCenterLat);
    EXPECT_DOUBLE_EQ(m.geometry.SmallMapPxPerMinLon, pxPerMinLon);
    EXPECT_EQ(p.Point(2100.5, 8340.2), QPoint(RoundToInt(85 + 0.2 * pxPerMinLon), 85));
}

TEST(SmallMapProjection, HalfPixelsRoundToEven)
{
    const ChartProjection p = SmallMapProjectionOf(MapAt(1), ChartView(1), 0);
    EXPECT_EQ(p.Point(2100, 8340.5), QPoint(86, 85)); // 85.5 -> 86
    EXPECT_EQ(p.Point(2100, 8341.5), QPoint(86, 85)); // 86.5 -> 86
    EXPECT_EQ(p.Point(2099.5, 8340), QPoint(85, 86)); // 85.5 -> 86
    EXPECT_EQ(p.Point(2098.5, 8340), QPoint(85, 86)); // 86.5 -> 86
}

struct TurnCase {
    int windDir;
    double lat, lon; // offset from the centre, minutes
    double x, y;     // expected offset, px
    const char* name;
};
QARVEL_PRINTS_CASE(TurnCase, windDir, lat, lon, x, y, name)

class SmallMapWindUp : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SmallMapWindUp, TheWindsDirectionPointsUp)
{
    const TurnCase c = GetParam();
    const ScreenOffset o =
        SmallMapProjectionOf(MapAt(10), ChartView(0), c.windDir).Offset(2100 + c.lat, 8340 + c.lon);
    EXPECT_NEAR(o.RotX, c.x, 1e-9);
    EXPECT_NEAR(o.RotY, c.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Winds, SmallMapWindUp,
                         ::testing::Values(TurnCase{0, 1, 0, 0, -10, "NorthWindLeavesNorthUp"},
                                           TurnCase{90, 0, 1, 0, -10, "EastWindPutsEastUp"},
                                           TurnCase{90, 1, 0, -10, 0, "EastWindPutsNorthLeft"},
                                           TurnCase{180, 1, 0, 0, 10, "SouthWindPutsNorthDown"},
                                           TurnCase{270, 0, 1, 0, 10, "WestWindPutsEastDown"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmallMap, TracksOverTheSeaWithBoatOneOnTop)
{
    const RaceModel m = KnownRace();
    const QImage img = DrawnMap(m);
    QImage copy = img;
    Canvas c(copy);
    EXPECT_EQ(c.Pixel(20, 150), Sea);
    EXPECT_EQ(c.Pixel(85, 40), Red);  // boat 1's track
    EXPECT_EQ(c.Pixel(85, 150), Red); // every point, whatever the replay time
    EXPECT_EQ(c.Pixel(70, 85), Blue); // boat 2's track
    EXPECT_EQ(c.Pixel(85, 85), Red);  // where they cross, boat 1 lies over boat 2
    // A race without coastline or lights: nothing but sea and the two track colours (and the
    // rectangle's rim).
    for (int y = 1; y < img.height() - 1; ++y) {
        for (int x = 1; x < img.width() - 1; ++x) {
            const TColor p = c.Pixel(x, y);
            ASSERT_TRUE(p == Sea || p == Red || p == Blue) << x << "," << y;
        }
    }
}

TEST(SmallMap, CoastlinePolylinesStartAtEveryPenUpAndLightsAreYellowDots)
{
    RaceModel m = KnownRace();
    // Two coastline pieces: a line along the northern edge, then one down the western side.
    m.coast.CoastLat = {0, 2100.9 + PenUpOffset, 2100.9, 2100.8 + PenUpOffset, 2100.2};
    m.coast.CoastLon = {0, 8339.5, 8340.4, 8339.6, 8339.6};
    m.coast.CoastPointCount = 4;
    m.lights.LightCount = 1;
    m.lights.LightLat = {0, 2100.2};
    m.lights.LightLon = {0, 8340.4};
    QImage img = DrawnMap(m);
    Canvas c(img);
    const ChartProjection p = ProjectionOf(m);
    const QPoint north = p.Point(2100.9, 8340.0);
    const QPoint west = p.Point(2100.5, 8339.6);
    EXPECT_EQ(c.Pixel(north.x() + 5, north.y()), 0xFFFFFFu);
    EXPECT_EQ(c.Pixel(west.x(), west.y()), 0xFFFFFFu);
    // No line joins the end of the first piece to the start of the second.
    const QPoint between = p.Point(2100.85, 8340.0);
    EXPECT_EQ(c.Pixel(between.x(), between.y()), Red); // only boat 1's track is there
    const QPoint light = p.Point(2100.2, 8340.4);
    EXPECT_EQ(c.Pixel(light.x(), light.y()), 0xFFFF00u);
    EXPECT_EQ(c.Pixel(light.x() - 2, light.y()), Red);
}

TEST(SmallMap, CountsBeyondTheTablesAreNotReadPast)
{
    RaceModel m = KnownRace();
    m.tracks.TrackPointCount[1] = 5000;
    m.coast.CoastPointCount = 10;
    m.coast.CoastLat = {0, 2100 + PenUpOffset, 2101};
    m.coast.CoastLon = {0, 8340, 8340};
    m.lights.LightCount = 7;
    m.boats.BoatCount = 3; // one more than the track tables hold
    const QImage img = DrawnMap(m);
    QImage copy = img;
    EXPECT_EQ(Canvas(copy).Pixel(85, 40), 0xFFFFFFu); // the coastline drawn over boat 1
}

TEST(SmallMapCompass, TurnedByTheVariationAndByTheMeanWindWhenWindUp)
{
    TChartView v;
    v.NorthUp = 1;
    EXPECT_DOUBLE_EQ(SmallMapCompassAngle(v, -7.5, 200), -7.5);
    v.NorthUp = 0;
    EXPECT_DOUBLE_EQ(SmallMapCompassAngle(v, -7.5, 200), -207.5);
    EXPECT_DOUBLE_EQ(SmallMapCompassAngle(v, 0, 0), 0);
}

// ---------------------------------------------------------------------------------------------
// View frame

struct FrameCase {
    double centreLat, centreLon;
    double drawPxPerMinLon; // chart scale
    QRect top, left, bottom, right;
    const char* name;
};
QARVEL_PRINTS_CASE(FrameCase, centreLat, centreLon, drawPxPerMinLon, top, left, bottom, right, name)

class SmallMapViewFrameOf : public ::testing::TestWithParam<FrameCase> {};

// Small map at 10 px per minute about (2100, 8340); chart 400 x 300.
TEST_P(SmallMapViewFrameOf, EdgesInLogoPanelCoordinatesClippedToTheMap)
{
    const FrameCase c = GetParam();
    const TChartView v = ChartView(1, c.centreLat, c.centreLon, c.drawPxPerMinLon);
    const SmallMapViewFrame f =
        DrawSmallMapViewFrame(SmallMapProjectionOf(MapAt(10), v, 0), v, Edition::Current);
    EXPECT_EQ(f.Top, c.top);
    EXPECT_EQ(f.Left, c.left);
    EXPECT_EQ(f.Bottom, c.bottom);
    EXPECT_EQ(f.Right, c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SmallMapViewFrameOf,
    ::testing::Values(
        // 400 x 300 px at 100 px/' is 40 x 30 px on the map: left 85 - 20 + 3, top 85 - 15 + 3.
        FrameCase{2100, 8340, 100, QRect(68, 73, 40, 1), QRect(68, 73, 1, 30), QRect(68, 103, 40, 1),
                  QRect(108, 73, 1, 30), "CentredFrameInsideTheMap"},
        // Centred 7' east: left 85 + 70 - 20 + 3 = 138; the right edge at 178 lies past the map.
        FrameCase{2100, 8347, 100, QRect(138, 73, 35, 1), QRect(138, 73, 1, 30), QRect(138, 103, 35, 1),
                  QRect(), "FramePastTheRightSideLosesItsRightEdge"},
        // Zoomed out to 10 px/': 400 x 300 px on the map, larger than the map: only the top and
        // bottom edges cross it, cut to its width.
        FrameCase{2100, 8340, 10, QRect(), QRect(), QRect(), QRect(), "FrameAroundTheWholeMapShowsNone"},
        FrameCase{2100, 8340, 20, QRect(3, 13, 170, 1), QRect(), QRect(3, 163, 170, 1), QRect(),
                  "WideFrameShowsOnlyTopAndBottomOnTheMap"},
        FrameCase{2150, 8340, 100, QRect(), QRect(), QRect(), QRect(), "FrameOffTheMapShowsNone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmallMapViewFrame, CentreTurnsWithAWindUpChartButNotTheFrame)
{
    // 30 px east of the centre; with an east wind that is 30 px up.
    const TChartView v = ChartView(0, 2100, 8343);
    const SmallMapViewFrame f =
        DrawSmallMapViewFrame(SmallMapProjectionOf(MapAt(10), v, 90), v, Edition::Current);
    EXPECT_EQ(f.Top, QRect(68, 43, 40, 1));
    EXPECT_EQ(f.Left, QRect(68, 43, 1, 30));
}

TEST(SmallMapViewFrame, NoFrameInThe2010EditionNorBeforeTheChartHasAScale)
{
    TChartView v = ChartView(1);
    const ChartProjection p = SmallMapProjectionOf(MapAt(10), v, 0);
    EXPECT_TRUE(DrawSmallMapViewFrame(p, v, Edition::Edition2010).Top.isEmpty());
    EXPECT_FALSE(DrawSmallMapViewFrame(p, v, Edition::Current).Top.isEmpty());
    v.DrawPxPerMinLon = 0;
    const SmallMapViewFrame none = DrawSmallMapViewFrame(p, v, Edition::Current);
    EXPECT_TRUE(none.Top.isEmpty() && none.Left.isEmpty() && none.Bottom.isEmpty() && none.Right.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Boat dots

constexpr TColor ChartSea = 0x6EA0FF;

struct DotsFixture {
    RaceModel m = KnownRace();
    TBoatFrame frame;
    TUiState ui;
    TFinishAnnouncements announced;
    QImage chart = MakeBitmap(400, 300);
    DotsFixture()
    {
        chart.fill(ToQColor(ChartSea));
        frame.CurLat[1] = 2101.0;
        frame.CurLon[1] = 8340.0;
        frame.CurLat[2] = 2100.5;
        frame.CurLon[2] = 8340.0;
    }
    SmallMapDots Place()
    {
        Canvas c(chart);
        return PlaceSmallMapBoatDots(c, ProjectionOf(m), m.boats, frame, announced, ui, 400);
    }
};

TEST(SmallMapDots, DotsTopLeftPutTheirCentreOnTheBoat)
{
    DotsFixture f;
    const SmallMapDots d = f.Place();
    EXPECT_TRUE(d.Move);
    EXPECT_EQ(d.Count, 2);
    // Boat 1 at map pixel (85, 14): the 7-px dot at (85, 14) in the panel has its centre at
    // (88, 17), which is (85, 14) on the map at (3, 3).
    EXPECT_EQ(d.TopLeft[1], QPoint(85, 14));
    EXPECT_EQ(d.TopLeft[2], QPoint(85, 85));
    Canvas c(f.chart);
    EXPECT_EQ(c.Pixel(400 - 85, 14), ChartSea); // no inset: the chart is untouched
    EXPECT_EQ(c.Pixel(315, 85), ChartSea);
}

TEST(SmallMapDots, HoveredTimeBarWithoutInsetLeavesEverything)
{
    DotsFixture f;
    f.ui.TimeBarHover = 1;
    EXPECT_FALSE(f.Place().Move);
}

TEST(SmallMapDots, InsetGetsTheDotsOfBoatsNotYetAnnouncedAsFinished)
{
    for (int hover : {0, 1}) {
        DotsFixture f;
        f.ui.SmallMapOn = 1;
        f.ui.TimeBarHover = hover;
        f.announced.FinishShown[2] = 1;
        f.frame.CurLat[2] = 2100.0; // boat 2 put where only its dot would be
        const SmallMapDots d = f.Place();
        EXPECT_EQ(d.Move, hover == 0);
        Canvas c(f.chart);
        // Boat 1 at x = 400 - 85 + 0, y = 14: a dot in its colour with a white rim.
        EXPECT_EQ(c.Pixel(315, 14), Red) << "hover " << hover;
        EXPECT_EQ(c.Pixel(312, 14), 0xFFFFFFu);
        EXPECT_EQ(c.Pixel(315, 156), ChartSea) << "finished boat 2 gets no dot";
    }
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// Before the race is drawn the small map's area shows the chart's sea; the picture beyond it is
// left as it was.
TEST(SmallMapPicture, ClearedToTheSeaOverTheMapsAreaOnly)
{
    ImageBox picture(nullptr);
    picture.resize(170, 170);
    picture.FitPicture();
    picture.Picture().fill(Qt::white);
    TChartGeometry g;
    g.SmallMapWidth = 120;
    g.SmallMapHeight = 90;
    const TColor sea = RGB(20, 60, 200);
    ClearSmallMapPicture(&picture, g, sea);
    const QImage& p = picture.Picture();
    EXPECT_EQ(p.pixelColor(60, 45), ToQColor(sea));
    EXPECT_EQ(p.pixelColor(118, 88), ToQColor(sea));
    EXPECT_EQ(p.pixelColor(150, 45), QColor(Qt::white));
    EXPECT_EQ(p.pixelColor(60, 150), QColor(Qt::white));
}

} // namespace
} // namespace qarvel
