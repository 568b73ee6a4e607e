/*
 * Checks how a mouse position over the chart becomes text, switches, tips, measurements and a new
 * view centre. Latitudes and longitudes are held in minutes of arc, positive to the north and
 * east, so the recurring position (2070, 8214) is 34 degrees 30 minutes north, 136 degrees 54
 * minutes east. No window is opened: each test fills plain structs and checks what the functions
 * return or, for zooming and recentring, what they write into the view. Projections link the
 * groups, turning pixels into positions and back, so several tests work out a pixel by hand or
 * make the round trip.
 */
#include "window/input/chart_pointer.h"

#include "platform/core/regional.h"
#include "window/chart/chart_small_map.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qarvel {
namespace {

TEST(ChartPointer, CursorReadoutWritesHemisphereDegreesAndMinutes)
{
    struct Case {
        double minutes;
        bool latitude;
        Edition edition;
        const char* text;
    };
    // 2068.5123 is 34 x 60 + 28.5123, hence 34:28.512. Zero takes the S or W side, since only
    // values above zero read as N or E. The current edition pads whole minutes to two digits and
    // keeps at most three decimals, without trailing zeros; the 2010 edition leaves 5.1234
    // unpadded with four.
    const Case cases[] = {
        {2068.5123, true, Edition::Current, "N34:28.512"},
        {0, true, Edition::Current, "S0:00"},
        {-0.5, false, Edition::Current, "W0:00.5"},
        {8225.1234, false, Edition::Current, "E137:05.123"},
        {8225.1234, false, Edition::Edition2010, "E137:5.1234"},
        {-2068.5, true, Edition::Current, "S34:28.5"},
    };
    for (const Case& c : cases) {
        const std::string text =
            c.latitude ? LatitudeText(c.minutes, c.edition) : LongitudeText(c.minutes, c.edition);
        EXPECT_EQ(text, c.text) << c.minutes;
    }
}

TEST(ChartPointer, CaptionFollowsThePageAndTheLayout)
{
    // The runs of spaces are part of the expected caption. A fourth argument of 2 cuts it to the
    // name alone, while a third argument of 2 drops the coordinates but keeps the note.
    EXPECT_EQ(PointerCaption("Toba", "note", 1, 0, "N1", "E2"), "Toba       N1    E2      note");
    EXPECT_EQ(PointerCaption("Toba", "note", 1, 2, "N1", "E2"), "Toba");
    EXPECT_EQ(PointerCaption("Toba", "note", 2, 0, "N1", "E2"), "Toba     note");
}

// A chart of 800 x 600 drawn from (2070, 8214) at the given scale.
TChartView DrawnView(int northUp, double pxPerMinLat, double pxPerMinLon)
{
    TChartView view;
    view.ChartWidth = 800;
    view.ChartHeight = 600;
    view.NorthUp = northUp;
    // This position falls on the middle pixel of the chart, (400, 300), which the expected values
    // below are counted from.
    view.DrawCenterLat = 2070;
    view.DrawCenterLon = 8214;
    view.DrawPxPerMinLat = pxPerMinLat;
    view.DrawPxPerMinLon = pxPerMinLon;
    return view;
}

TEST(ChartPointer, InverseProjectionUndoesTheWindUpTurn)
{
    // 100 px right of the centre at 8 px a minute is 12.5 minutes east. The wind of 90 degrees
    // must not matter here, because north is up.
    ChartPosition p = DrawnChartProjection(DrawnView(1, 10, 8), 90).PositionAt({500, 300});
    EXPECT_DOUBLE_EQ(p.Lat, 2070);
    EXPECT_DOUBLE_EQ(p.Lon, 8214 + 100.0 / 8);
    // Wind from the east, wind up: the top of the screen is east, so a point above the centre lies east.
    const ChartProjection windUp = DrawnChartProjection(DrawnView(0, 10, 10), 90);
    p = windUp.PositionAt({400, 200});
    EXPECT_NEAR(p.Lat, 2070, 1e-9);
    EXPECT_NEAR(p.Lon, 8224, 1e-9);
    // Back and forth: the spot of the position read is the spot it was read at.
    const ChartSpot back = windUp.Spot(p.Lat, p.Lon);
    EXPECT_NEAR(back.X, 400, 1e-9);
    EXPECT_NEAR(back.Y, 200, 1e-9);
    // A chart that was never drawn (scale 0) reads as its centre, not as infinity.
    p = DrawnChartProjection(DrawnView(0, 0, 0), 0).PositionAt({10, 10});
    EXPECT_TRUE(std::isfinite(p.Lat) && std::isfinite(p.Lon));
}

TEST(ChartPointer, MouseZonesChooseLabelLevelsAndSwitches)
{
    struct Case {
        int x, y;
        int page, autoTrace;
        bool showName;
        Edition edition;
        int nameLevel, hulls, vanes, redWakes, blink;
    };
    // Rows after the fourth repeat an earlier point with one input changed: showing names lifts
    // level 0 to 1 and stops the blinking, page 2 has no zones in the current edition but keeps
    // them in the 2010 one, and red wakes also need autoTrace.
    const Case cases[] = {
        {50, 50, 1, 1, false, Edition::Current, 3, 1, 1, 0, 0},
        {300, 500, 1, 1, false, Edition::Current, 2, 1, 0, 0, 0},
        {700, 550, 1, 1, false, Edition::Current, 1, 1, 0, 1, 0},
        {900, 100, 1, 1, false, Edition::Current, 0, 0, 0, 0, 1},
        {900, 100, 1, 1, true, Edition::Current, 1, 0, 0, 0, 0},
        {50, 50, 2, 1, false, Edition::Current, 0, 0, 0, 0, 1},
        {50, 50, 2, 1, false, Edition::Edition2010, 3, 1, 1, 0, 0},
        {700, 550, 1, 0, false, Edition::Current, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PointerSwitches s = SwitchesAt(c.x, c.y, 1000, 600, c.page, c.autoTrace, c.showName, c.edition);
        EXPECT_EQ(s.NameLevel, c.nameLevel) << c.x << "," << c.y;
        EXPECT_EQ(s.UnfocusedHullsOn, c.hulls) << c.x << "," << c.y;
        EXPECT_EQ(s.WindVanesOn, c.vanes) << c.x << "," << c.y;
        EXPECT_EQ(s.RedWakesOn, c.redWakes) << c.x << "," << c.y;
        EXPECT_EQ(s.BlinkNamesOn, c.blink) << c.x << "," << c.y;
    }
    EXPECT_EQ(CompassHoverNameLevel(50, 50, 100), 0);
    EXPECT_EQ(CompassHoverNameLevel(95, 50, 100), 1);
}

TEST(ChartPointer, TipsAndTheirPlace)
{
    PointerTip tip = FixedChartTip(1, 0, 1, Edition::Current);
    EXPECT_EQ(tip.Text, "Shifr + Click(L) at Mark Point");
    EXPECT_EQ(tip.Width, 170);
    tip = FixedChartTip(0, 1, 1, Edition::Current);
    EXPECT_EQ(tip.Height, 50);
    tip = FixedChartTip(0, 1, 1, Edition::Edition2010);
    EXPECT_EQ(tip.Height, 100);
    EXPECT_NE(tip.Text.find("\r\nShift Key to be Range & Bearing Measuring Mode\r\n"), std::string::npos);
    EXPECT_EQ(FixedChartTip(0, 0, 0, Edition::Current).Width, 270);
    // The tip is centred on the mouse and its bottom edge sits 100 px above it. Here 100 - 290 / 2
    // is negative, so x is held at 0, and y is 300 - 100 - 100 = 100.
    TipPlace place = PlaceFixedChartTip(100, 300, 290, 100);
    EXPECT_EQ(place.HintX, 0);
    EXPECT_EQ(place.HintY, 100);
    // With room on both sides nothing is clamped: 400 - 210 / 2 = 295 and 150 - 100 - 17 = 33.
    place = PlaceFixedChartTip(400, 150, 210, 17);
    EXPECT_EQ(place.HintX, 295);
    EXPECT_EQ(place.HintY, 33);
    place = PlaceFixedChartTip(400, 100, 210, 17); // no room above: below the mouse
    EXPECT_EQ(place.HintY, 200);
}

TEST(ChartPointer, RulerTextOnceTheBaseIsSet)
{
    EXPECT_EQ(MakeRulerText(false, 0, 0, 1).Text, "Click to set base point");
    EXPECT_EQ(MakeRulerText(false, 0, 0, 1).Width, 180);
    RulerText r = MakeRulerText(true, 926.4, 44.6, 1);
    EXPECT_EQ(r.Text, "RNG= 926m / BRG= 45deg(M)");
    EXPECT_EQ(r.Width, 200);
    // Both the unset marker and 0 count as no base, so a base exactly on the equator can't be told
    // from none.
    EXPECT_FALSE(RulerBaseSet(RulerUnsetLat));
    EXPECT_FALSE(RulerBaseSet(0));
    EXPECT_TRUE(RulerBaseSet(2070));
}

TEST(ChartPointer, NearestMarkOrLineEndWithinAHundredPixels)
{
    TCourse course;
    // One pixel a minute, north up, the chart's top left at (0, 0): x is the longitude, y the
    // latitude south of 0.
    TChartView view;
    view.NorthUp = 1;
    view.DrawPxPerMinLat = 1;
    view.DrawPxPerMinLon = 1;
    const ChartProjection identity = DrawnChartProjection(view, 0);
    // Marks and lines are counted from 1; slot 0 is not used, which lets a hover value of 0 mean
    // nothing is near.
    course.MarkCount = 2;
    course.MarkLat[1] = -10;
    course.MarkLon[1] = 10; // projected at (10, 10)
    course.MarkLat[2] = -200;
    course.MarkLon[2] = 200;
    course.LineCount = 1;
    course.LineLat1[1] = -10;
    course.LineLon1[1] = 60; // (60, 10)
    course.LineLat2[1] = 0;  // second end not set: never a candidate
    // The line end is 10 px away and the first mark 40 px, so the line wins and is close enough
    // for its label.
    NearestEditItem n = FindNearestEditItem(course, 50, 10, identity);
    EXPECT_EQ(n.HoverLine, 1);
    EXPECT_EQ(n.HoverMark, 0);
    EXPECT_TRUE(n.ShowLabel);
    EXPECT_EQ(n.Label, "L1");
    n = FindNearestEditItem(course, 150, 200, identity); // 50 px from MK2: hovered, no label
    EXPECT_EQ(n.HoverMark, 2);
    EXPECT_FALSE(n.ShowLabel);
    n = FindNearestEditItem(course, 500, 500, identity);
    EXPECT_EQ(n.HoverMark + n.HoverLine, 0);
    // Mark 1 and the line end are both 25 px away. Marks must therefore be tried before lines, and
    // a later candidate must be strictly nearer to replace one.
    n = FindNearestEditItem(course, 35, 10, identity); // equal distances: the earlier candidate stays
    EXPECT_EQ(n.HoverMark, 1);
}

TEST(ChartPointer, ZoomIsCentredOnThePressAndBounded)
{
    TChartView view;
    ASSERT_TRUE(ZoomFixedChart(view, {2070, 8214}, true));
    ASSERT_TRUE(ZoomFixedChart(view, {2071, 8215}, true));
    ASSERT_TRUE(ZoomFixedChart(view, {2072, 8216}, false));
    EXPECT_DOUBLE_EQ(view.ViewZoom, 1.5);
    // The centre follows the latest press, when zooming out as well as in.
    EXPECT_EQ(view.ViewCenterLat, 2072);
    int steps = 0;
    // A false return means the limit is reached. The step count stops the test if that never
    // happens, and it runs on into the second loop, hence the higher bound there.
    while (ZoomFixedChart(view, {2072, 8216}, true)) {
        ASSERT_LT(++steps, 100);
    }
    EXPECT_LE(view.ViewZoom, MaxViewZoom);
    while (ZoomFixedChart(view, {2072, 8216}, false)) {
        ASSERT_LT(++steps, 200);
    }
    EXPECT_GE(view.ViewZoom, MinViewZoom);
    EXPECT_GT(view.ViewZoom, 0);
    // The view is at its lower limit now, so there is room to zoom in, and the refusal can only
    // come from the NaN latitude.
    EXPECT_FALSE(ZoomFixedChart(view, {NAN, 8216}, true));
}

// A small map about (2070, 8214), 85 px a minute of latitude and 70 of longitude.
TChartGeometry SmallMapOf2070()
{
    TChartGeometry g;
    g.RaceCenterLat = 2070;
    g.RaceCenterLon = 8214;
    // The two scales differ so that a mix-up of the axes changes the results.
    g.SmallMapPxPerMinLat = 85;
    g.SmallMapPxPerMinLon = 70;
    return g;
}

TEST(ChartPointer, SmallMapPressRecentresTheFixedChart)
{
    const TChartGeometry g = SmallMapOf2070();
    TChartView view;
    view.NorthUp = 1;
    view.ViewZoom = 3;
    // The race centre lies at pixel (85, 85). The press is 85 px right and 85 px up from it,
    // giving 85 / 70 minutes east and 85 / 85 = 1 minute north; the zoom stays as it was.
    RecentreFromSmallMap(view, g, 0, 85 + 85, 85 - 85);
    EXPECT_DOUBLE_EQ(view.ViewCenterLat, 2071);
    EXPECT_DOUBLE_EQ(view.ViewCenterLon, 8214 + 85.0 / 70);
    EXPECT_EQ(view.ViewZoom, 3);
}

// A press where the small map draws a position puts the fixed chart's centre on that position,
// within the half pixel the press is rounded to, however the map is turned.
TEST(ChartPointer, SmallMapPressLandsOnWhatTheMapDrawsThere)
{
    const TChartGeometry g = SmallMapOf2070();
    struct Turn {
        int northUp;
        int meanWindDirTrue;
    };
    for (const Turn t : {Turn{1, 225}, Turn{0, 0}, Turn{0, 90}, Turn{0, 225}, Turn{0, 300}}) {
        // A fresh view for each turn keeps the centre set by the previous one from satisfying the
        // checks.
        TChartView view;
        view.NorthUp = t.northUp;
        const double lat = 2070.4;
        const double lon = 8213.5;
        const QPoint drawn = SmallMapProjectionOf(g, view, t.meanWindDirTrue).Point(lat, lon);
        RecentreFromSmallMap(view, g, t.meanWindDirTrue, drawn.x(), drawn.y());
        // Rounding moves the point by up to half a pixel in both x and y, a diagonal of about 0.71
        // px. On a turned map that whole error can fall along latitude or longitude alone, so each
        // tolerance allows for it, about 0.0083 minutes of latitude at 85 px a minute.
        const double halfPixel = std::sqrt(0.5);
        EXPECT_NEAR(view.ViewCenterLat, lat, halfPixel / g.SmallMapPxPerMinLat)
            << t.northUp << " " << t.meanWindDirTrue;
        EXPECT_NEAR(view.ViewCenterLon, lon, halfPixel / g.SmallMapPxPerMinLon)
            << t.northUp << " " << t.meanWindDirTrue;
    }
}

} // namespace
} // namespace qarvel
