// The chart's layers drawn into offscreen bitmaps: pixels read at the chart points the frame
// computes, in north-up and wind-up; hulls, sails, wakes, labels, clocks, grid, coastline.
#include "tests/case_print.h"
#include "tests/png_output.h"
#include "window/chart/chart_boats.h"
#include "window/chart/chart_clock.h"
#include "window/chart/chart_coast.h"
#include "window/chart/chart_course.h"
#include "window/chart/chart_grid.h"
#include "window/chart/chart_insets.h"
#include "window/chart/chart_labels.h"
#include "window/chart/chart_wind.h"
#include "window/chart/draw_chart.h"
#include "window/chart/replay_frame.h"

#include "tests/racedata/synthetic_tracks.h"
#include "tests/window/chart_scene_groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using testing_synthetic::SetTracks;
using testing_synthetic::Track;

constexpr double Lat0 = 2070.0; // 34.5 degrees north
constexpr double Lon0 = 8208.0;
constexpr TColor Sea = 0x6EA0FF;
constexpr TColor Boat1Color = 0x804000;
constexpr TColor Boat2Color = 0x0000FF;
constexpr TColor Yellow = 0xFFFF00;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0xFF0000;

// A boat sailing north from (lat, lon), one point a second.
Track North(double lat, double lon, double perSecond, int points = 200)
{
    Track t;
    for (int i = 0; i < points; ++i) {
        t.push_back({-50.0 + i, lat + i * perSecond, lon});
    }
    return t;
}

// Two boats sailing north side by side with the wind from behind, a mark ahead and a line
// across their course, on an 800 x 600 chart of the sea colour.
struct Scene : testing_chart::ChartSceneGroups {
    QImage bitmap = MakeBitmap(800, 600);
    Canvas canvas{bitmap};
    ChartFrame frame;

    explicit Scene(std::vector<Track> tracks = {North(Lat0, Lon0, 0.004), North(Lat0, Lon0 + 0.08, 0.004)})
    {
        SetTracks(m, tracks);
        for (int b = 1; b <= m.boats.BoatCount; ++b) {
            m.tracks.SampleInterval[b] = 1;
            for (int i = 1; i <= m.tracks.TrackPointCount[b]; ++i) {
                m.tracks.TrackSpeed[b][i] = 7.2;
                m.tracks.TrackHeading[b][i] = 0;
            }
            m.boats.BoatName[b] = "Boat" + std::to_string(b);
        }
        CheckEveryBoat();
        m.boats.BoatColor[1] = Boat1Color;
        m.boats.BoatColor[2] = Boat2Color;
        view.ChartWidth = 800;
        view.ChartHeight = 600;
        view.NorthUp = 1;
        m.geometry.CosCenterLat = std::cos(Lat0 / 60 * std::numbers::pi / 180);
        m.geometry.MetresPerMinLon = 1852 * m.geometry.CosCenterLat;
        m.header.TimelineStart = -50;
        m.header.TimelineEnd = 150;
        m.header.TimelineLength = 200;
        m.header.BoatLength = 10;
        m.wind.MeanWindDirMag = 180; // from behind the boats
        m.wind.MeanWindDirTrue = 180;
        m.course.MarkCount = 1;
        m.course.MarkLat[1] = Lat0 + 0.46; // ahead of the boats at 60 s
        m.course.MarkLon[1] = Lon0 + 0.04;
        m.course.LineCount = 1;
        m.course.LineLat1[1] = Lat0 + 0.42; // behind them
        m.course.LineLon1[1] = Lon0 + 0.01;
        m.course.LineLat2[1] = Lat0 + 0.42;
        m.course.LineLon2[1] = Lon0 + 0.07;
        FillHullOutline(style, m.header.BoatLength, false);
        ui.AutoTrace = 1;
        settings.SeaColor = Sea;
        clock.StartTimeOfDay = 10 * 3600;
    }
    ChartFrame Draw(double t)
    {
        bitmap.fill(QColor(0x6E, 0xA0, 0xFF));
        clock.ReplayTime = t;
        ChartScene scene = MakeScene();
        const FrameState drawn = DrawChart(canvas, scene, controls);
        KeepFrameState(m, view, drawn); // as the chart area keeps it
        frame = drawn.Frame;
        return frame;
    }
    ChartProjection Projection() const { return ChartProjection(view, frame); }
    QPoint At(double lat, double lon) const { return ChartPointOf(view, frame, lat, lon); }
    TColor Pixel(QPoint p) const { return canvas.Pixel(p.x(), p.y()); }
    QPoint BoatAt(int b) const { return At(boats.CurLat[b], boats.CurLon[b]); }
    QPoint TrackAt(int b, int i) const { return At(m.tracks.TrackLat[b][i], m.tracks.TrackLon[b][i]); }
    // A point a share of a hull length ahead of boat b's centre (behind when negative).
    QPoint AheadOf(int b, double share) const
    {
        const ChartSpot at = ChartSpotOf(view, frame, boats.CurLat[b], boats.CurLon[b]);
        const double a = DrawnHeadingRadians(Projection(), boats.CurHeading[b], m.wind.MeanWindDirTrue);
        const double d = share * frame.HullPx;
        return QPoint(static_cast<int>(std::lround(at.X + d * std::sin(a))),
                      static_cast<int>(std::lround(at.Y - d * std::cos(a))));
    }
    bool Inside(QPoint p) const { return p.x() > 0 && p.x() < 800 && p.y() > 0 && p.y() < 600; }
};

class Orientation : public ::testing::TestWithParam<int> {};

TEST_P(Orientation, MarksLineEndsHullsAndWakesLieAtTheirChartPoints)
{
    Scene s;
    s.controls.NorthUpChecked = GetParam() != 0;
    s.Draw(60);
    testing_png::SavePngWhenAsked(s.bitmap, "chart-orientation-" + std::to_string(GetParam()));
    ASSERT_TRUE(s.frame.Complete);
    const QPoint mark = s.At(s.m.course.MarkLat[1], s.m.course.MarkLon[1]);
    const QPoint end1 = s.At(s.m.course.LineLat1[1], s.m.course.LineLon1[1]);
    const QPoint end2 = s.At(s.m.course.LineLat2[1], s.m.course.LineLon2[1]);
    for (QPoint p : {mark, end1, end2}) {
        ASSERT_TRUE(s.Inside(p)) << p.x() << "," << p.y();
        EXPECT_EQ(s.Pixel(p), Yellow) << p.x() << "," << p.y();
    }
    // The line between the ends is yellow half way along.
    EXPECT_EQ(s.Pixel((end1 + end2) / 2), Yellow);
    for (int b : {1, 2}) {
        const TColor color = b == 1 ? Boat1Color : Boat2Color;
        EXPECT_EQ(s.Pixel(s.BoatAt(b)), color) << b;
        EXPECT_EQ(s.Pixel(s.AheadOf(b, 0.2)), color) << b;
        EXPECT_NE(s.Pixel(s.AheadOf(b, 0.8)), color) << b; // the bow ends at half a length
        // Wake dots at one, two and three wake steps back.
        const int st = WakeStep(s.view.DrawPxPerMinLat, 1);
        for (int k = 1; k <= 2; ++k) {
            const QPoint wake = s.TrackAt(b, s.boats.CurPoint[b] - k * st);
            ASSERT_GT(std::hypot(wake.x() - s.BoatAt(b).x(), wake.y() - s.BoatAt(b).y()),
                      s.frame.HullPx * 0.6);
            EXPECT_EQ(s.Pixel(wake), White) << b << " " << k;
        }
    }
    EXPECT_EQ(s.boats.VisibleBoatCount, 2);
    EXPECT_EQ(s.clock.FrameCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Chart, Orientation, ::testing::Values(1, 0),
                         [](const auto& info) { return info.param ? "north_up" : "wind_up"; });

TEST(ChartBoats, AWindUpChartTurnsTheBoatsButNotTheGrid)
{
    Scene s;
    s.controls.NorthUpChecked = false;
    s.m.wind.MeanWindDirTrue = 90; // the wind from the east blows from the top
    s.Draw(60);
    // Boat 2 lies east of boat 1: with the east at the top it is above it.
    EXPECT_LT(s.BoatAt(2).y(), s.BoatAt(1).y() - 100);
    EXPECT_NEAR(s.BoatAt(2).x(), s.BoatAt(1).x(), 2);
    // Sailing north, the hull points to the left.
    EXPECT_EQ(s.Pixel(s.AheadOf(1, 0.2)), Boat1Color);
    EXPECT_LT(s.AheadOf(1, 0.2).x(), s.BoatAt(1).x());
    // Grid lines run level across the whole chart: some row is the grid colour from end to end.
    int fullRows = 0;
    for (int y = 0; y < 600; ++y) {
        int grid = 0;
        for (int x = 0; x < 800; x += 50) {
            grid += s.canvas.Pixel(x, y) == s.settings.GridColor;
        }
        fullRows += grid >= 14;
    }
    EXPECT_GT(fullRows, 0);
}

struct FloorCase {
    const char* name;
    bool bigBoat;
    double floorPx;
};
QARVEL_PRINTS_CASE(FloorCase, name, bigBoat, floorPx)

class HullFloor : public ::testing::TestWithParam<FloorCase> {};

TEST_P(HullFloor, ASmallBoatIsDrawnAtTheFloorLength)
{
    Scene s;
    s.m.header.BoatLength = 0.5; // a fraction of a pixel at this scale
    s.controls.BigBoatChecked = GetParam().bigBoat;
    s.Draw(60);
    ASSERT_EQ(s.frame.HullPx, GetParam().floorPx);
    for (int b : {1, 2}) {
        // Along the centre line (the boats sail north): the hull, then the white wake aft.
        const QPoint c = s.BoatAt(b);
        int hull = 0;
        for (int y = c.y() - 20; y <= c.y() + 20; ++y) {
            const TColor p = s.canvas.Pixel(c.x(), y);
            hull += p != Sea && p != White;
        }
        EXPECT_GE(hull, GetParam().floorPx - 1) << b;
        EXPECT_LE(hull, GetParam().floorPx + 2) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HullFloor,
                         ::testing::Values(FloorCase{"always_six_px", false, 6},
                                           FloorCase{"big_boat_fourteen_px", true, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SailCase {
    const char* name;
    double windDirTrue; // boats sail north
    int leeward;        // -1 sail to port (left), +1 to starboard (right)
};
QARVEL_PRINTS_CASE(SailCase, name, windDirTrue, leeward)

class Sail : public ::testing::TestWithParam<SailCase> {};

TEST_P(Sail, TheSailTrailsToLeeward)
{
    // One boat in focus: the view closes in and the hull is long.
    Scene s;
    s.controls.BoatChecked[2] = 0;
    s.m.wind.MeanWindDirMag = static_cast<int>(GetParam().windDirTrue);
    s.m.wind.MeanWindDirTrue = static_cast<int>(GetParam().windDirTrue);
    s.Draw(60);
    ASSERT_GT(s.frame.HullPx, 30);
    const QPoint c = s.BoatAt(1);
    const int reach = static_cast<int>(s.frame.HullPx * 0.6);
    int port = 0, starboard = 0;
    for (int y = c.y() - reach; y <= c.y() + reach; ++y) {
        for (int x = c.x() - reach; x <= c.x() + reach; ++x) {
            if (s.canvas.Pixel(x, y) == White && std::abs(x - c.x()) >= 3) {
                (x < c.x() ? port : starboard)++;
            }
        }
    }
    if (GetParam().leeward < 0) {
        EXPECT_GT(port, 20);
        EXPECT_LT(starboard, port / 10);
    } else {
        EXPECT_GT(starboard, 20);
        EXPECT_LT(port, starboard / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Sail,
                         ::testing::Values(SailCase{"wind_from_starboard_beam", 90, -1},
                                           SailCase{"wind_from_port_beam", 270, +1},
                                           SailCase{"close_hauled_on_starboard", 40, -1},
                                           SailCase{"broad_reach_on_port", 220, +1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartBoats, NoSailUpToEightPixelsOfHull)
{
    const double speed = 6;
    // Sail angle: half the apparent wind, to leeward; straight across when the apparent wind has
    // no along-boat part.
    EXPECT_NEAR(SailAngle(90, 0), -135, 1e-9);
    EXPECT_NEAR(SailAngle(-90, 0), 135, 1e-9);
    EXPECT_NEAR(SailAngle(180, 10), -135, 1e-9);
    EXPECT_TRUE(std::isfinite(SailAngle(0, 0)));
    Scene s;
    s.m.header.BoatLength = 0.5;
    s.m.wind.MeanWindDirTrue = 90; // from starboard: a sail would go to port
    for (int big : {0, 1}) {
        s.controls.BigBoatChecked = big != 0;
        s.m.tracks.TrackSpeed[1].assign(s.m.tracks.TrackSpeed[1].size(), speed);
        s.Draw(60);
        ASSERT_EQ(s.frame.HullPx, big ? 14 : 6);
        const QPoint c = s.BoatAt(1);
        int white = 0;
        for (int y = c.y() - 10; y <= c.y() + 10; ++y) {
            for (int x = c.x() - 10; x <= c.x() - 2; ++x) {
                white += s.canvas.Pixel(x, y) == White;
            }
        }
        if (big) {
            EXPECT_GT(white, 0);
        } else {
            EXPECT_EQ(white, 0);
        }
    }
}

struct RedCase {
    const char* name;
    double speed;
    double windAngle;
    TColor wake;
};
QARVEL_PRINTS_CASE(RedCase, name, speed, windAngle, wake)

class RedWake : public ::testing::TestWithParam<RedCase> {};

TEST_P(RedWake, OnlyFasterThanTheMeanOfItsPointOfSailing)
{
    Scene s;
    s.ui.RedWakesOn = 1;
    for (int b : {1, 2}) {
        s.m.tracks.TrackSpeed[b].assign(s.m.tracks.TrackSpeed[b].size(), GetParam().speed);
    }
    s.m.wind.MeanWindDirMag = static_cast<int>(GetParam().windAngle); // boats sail north
    s.m.wind.MeanWindDirTrue = static_cast<int>(GetParam().windAngle);
    s.boats.MeanUpwindSpeed = 6.0;
    s.boats.MeanDownwindSpeed = 8.0;
    s.Draw(60);
    const int st = WakeStep(s.view.DrawPxPerMinLat, 1);
    EXPECT_EQ(s.Pixel(s.TrackAt(1, s.boats.CurPoint[1] - 2 * st)), GetParam().wake);
    EXPECT_EQ(WakeIsRed(s.boats, s.m.tracks, s.ui, 1), GetParam().wake == Red);
}

INSTANTIATE_TEST_SUITE_P(Table, RedWake,
                         ::testing::Values(RedCase{"upwind_above_the_mean", 6.1, 40, Red},
                                           RedCase{"upwind_at_the_mean", 6.0, 40, White},
                                           RedCase{"downwind_above_the_upwind_mean_only", 7.0, 180, White},
                                           RedCase{"downwind_above_its_mean", 8.5, 180, Red}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartBoats, NoMeanYetMeansNoRedWake)
{
    Scene s;
    s.ui.RedWakesOn = 1;
    s.Draw(60); // no mean worked out yet: NoMeanSpeed
    EXPECT_FALSE(WakeIsRed(s.boats, s.m.tracks, s.ui, 1));
}

TEST(WakeStep, FromTheRealIntervalOfFastLoggers)
{
    EXPECT_EQ(WakeStep(500, 2), 10); // 30 points, about 60 s, back
    EXPECT_EQ(WakeStep(20000, 1), 1);
    EXPECT_EQ(WakeStep(0, 1), 1);
    // A 2 Hz logger's whole-second interval reads 0: the track's own spacing is taken.
    Scene s({North(Lat0, Lon0, 0.001)});
    for (int i = 1; i <= 200; ++i) {
        s.m.tracks.TrackTime[1][i] = -50 + 0.5 * i;
    }
    s.m.tracks.SampleInterval[1] = 0;
    EXPECT_DOUBLE_EQ(WakeSampleInterval(s.m.tracks, 1), 0.5);
    EXPECT_EQ(WakeStep(500, WakeSampleInterval(s.m.tracks, 1)), 40);
    // Points all at one time: at least a tenth of a second.
    for (int i = 1; i <= 200; ++i) {
        s.m.tracks.TrackTime[1][i] = 7;
    }
    EXPECT_DOUBLE_EQ(WakeSampleInterval(s.m.tracks, 1), MinWakeInterval);
    s.Draw(7); // and a frame draws
}

TEST(ChartBoats, ABoatJustOutsideTheChartKeepsItsWakeAndLabelButNoHull)
{
    Scene s;
    s.ui.NameLevel = 1;
    s.Draw(60);
    // Move the chart so boat 2 lies one pixel beyond the right edge.
    const ChartSpot at = ChartSpotOf(s.view, s.frame, s.boats.CurLat[2], s.boats.CurLon[2]);
    s.view.ChartWidth = static_cast<int>(std::floor(at.X)) - 1;
    s.bitmap.fill(QColor(0x6E, 0xA0, 0xFF));
    ChartFrame f = s.frame;
    f.ChartCenterX = s.frame.ChartCenterX; // same projection, narrower chart
    Canvas& c = s.canvas;
    ChartBoats boats{s.m.boats, s.m.tracks, s.boats, s.m.wind, s.m.boats.BoatFocused, 0, Edition::Current};
    const ChartProjection p(s.view, f);
    DrawHullsVanesAndSails(c, p, boats, s.ui, s.settings, s.style);
    EXPECT_EQ(s.boats.VisibleBoatCount, 1);
    EXPECT_NE(s.Pixel(s.AheadOf(2, 0.2)), Boat2Color);
    EXPECT_EQ(s.Pixel(s.AheadOf(1, 0.2)), Boat1Color);
    // The 2010 edition draws every active boat and counts none.
    boats.edition = Edition::Edition2010;
    s.boats.VisibleBoatCount = 9;
    DrawHullsVanesAndSails(c, p, boats, s.ui, s.settings, s.style);
    EXPECT_EQ(s.boats.VisibleBoatCount, 9);
    EXPECT_EQ(s.Pixel(s.AheadOf(2, 0.2)), Boat2Color);
}

TEST(ChartBoats, HoverAndHighlightCirclesLieUnderTheHulls)
{
    Scene s;
    s.ui.HoverBoat = 1;
    s.ui.HighlightBoat = 2;
    s.m.tracks.TrackSpeed[1].assign(s.m.tracks.TrackSpeed[1].size(), 6.376);
    s.Draw(60);
    const int r = static_cast<int>(std::lround(s.frame.HullPx * 0.5 + 3));
    for (int b : {1, 2}) {
        const QPoint side = s.BoatAt(b) + QPoint(r - 2, 0); // abeam, off the hull
        EXPECT_EQ(s.Pixel(side), 0xC0FFFFu) << b;
        EXPECT_EQ(s.Pixel(s.BoatAt(b)), b == 1 ? Boat1Color : Boat2Color) << b;
    }
    EXPECT_DOUBLE_EQ(s.boats.CurSpeed[1], 6.38);
    // The hovered boat's name is written in its colour on white.
    const QPoint text = s.BoatAt(1) + QPoint(static_cast<int>(std::lround(s.frame.HullPx / 2)) + 7, -6);
    int own = 0;
    for (int y = text.y(); y < text.y() + 14; ++y) {
        for (int x = text.x(); x < text.x() + 60; ++x) {
            own += s.canvas.Pixel(x, y) == Boat1Color;
        }
    }
    EXPECT_GT(own, 20);
}

TEST(BoatLabels, TextsByNameLevelAndTheComparisonOfTwoBoats)
{
    Scene s;
    s.m.tracks.TrackSpeed[1].assign(s.m.tracks.TrackSpeed[1].size(), 6.37);
    s.m.tracks.TrackSpeed[2].assign(s.m.tracks.TrackSpeed[2].size(), 6.02);
    s.Draw(60);
    ChartBoats boats{s.m.boats, s.m.tracks, s.boats, s.m.wind, s.m.boats.BoatFocused, 0, Edition::Current};
    auto label = [&](int level, int b, bool compared, double own = 0, double other = 0) {
        s.ui.NameLevel = level;
        return BoatLabelOf(boats, s.ui, b, compared, own, other);
    };
    EXPECT_EQ(label(0, 1, false).Text, "");
    EXPECT_EQ(label(1, 1, false).Text, "Boat1");
    EXPECT_EQ(label(2, 1, false).Text, "Boat1  6.37Kts");
    const BoatLabel ahead = label(3, 1, true, 6.37, 6.02);
    EXPECT_EQ(ahead.Text, "Boat1  6.37Kts (+0.35kts)");
    EXPECT_EQ(ahead.Color, Red);
    const BoatLabel behind = label(3, 2, true, 6.02, 6.37);
    EXPECT_EQ(behind.Text, "Boat2  6.02Kts (-0.35kts)");
    EXPECT_EQ(behind.Color, White);
    s.m.boats.BoatFocused[2] = 0; // out of focus: the name only, from name level 2
    EXPECT_EQ(label(1, 2, false).Text, "");
    EXPECT_EQ(label(2, 2, false).Text, "Boat2");
    EXPECT_EQ(GeneralNumber(7), "7");
    EXPECT_EQ(GeneralNumber(-0.0), "0");
}

TEST(BoatLabels, TheFasterOfTwoComparedBoatsIsLabelledInRed)
{
    Scene s;
    s.ui.NameLevel = 3;
    s.m.tracks.TrackSpeed[1].assign(s.m.tracks.TrackSpeed[1].size(), 6.37);
    s.m.tracks.TrackSpeed[2].assign(s.m.tracks.TrackSpeed[2].size(), 6.02);
    s.Draw(60);
    auto countIn = [&](int b, TColor color) {
        const QPoint at = s.BoatAt(b) + QPoint(static_cast<int>(std::lround(s.frame.HullPx / 2)) + 7, -6);
        int n = 0;
        for (int y = at.y(); y < at.y() + 14; ++y) {
            for (int x = at.x(); x < at.x() + 200; ++x) {
                n += s.canvas.Pixel(x, y) == color;
            }
        }
        return n;
    };
    EXPECT_GT(countIn(1, Red), 30);
    EXPECT_EQ(countIn(2, Red), 0);
    EXPECT_GT(countIn(2, White), 30);
}

TEST(TwoBoatDistance, AlongTheWindInDegrees)
{
    EXPECT_EQ(TwoBoatDistanceText(235.4, 120.2), "235m( 120m)");
    // Straight upwind of each other the whole range is along the wind; abeam of the wind none.
    EXPECT_NEAR(AlongWindDistance(300, 0, 0, 0), 300, 1e-9);
    EXPECT_NEAR(AlongWindDistance(300, 0, 0, 90), 0, 1e-9);
    EXPECT_NEAR(AlongWindDistance(300, 50, 10, 0), 150, 1e-9);
}

struct ClockCase {
    const char* name;
    double t;
    const char* text;
};
QARVEL_PRINTS_CASE(ClockCase, name, t, text)

class RaceClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(RaceClock, TextForms)
{
    EXPECT_EQ(RaceClockText(GetParam().t), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaceClock,
    ::testing::Values(ClockCase{"gun", 0, "0"}, ClockCase{"seconds_after", 45, "45"},
                      ClockCase{"seconds_before_no_sign", -45, "45"}, ClockCase{"minute", 60, "01:00"},
                      ClockCase{"five_minutes", -300, "05:00"}, ClockCase{"at_3000", 3000, "50:00"},
                      ClockCase{"above_3000", 3001, "0:50:01"}, ClockCase{"hour", 3661, "1:01:01"},
                      ClockCase{"hour_before", -3725, "1:02:05"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pixels of colour inside a box.
int CountColor(const Canvas& c, QRect box, TColor color)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            n += c.Pixel(x, y) == color;
        }
    }
    return n;
}

TEST(RaceClock, LargeInRedToTwentySecondsThenSmallInBlue)
{
    Scene s;
    const QRect top(300, 10, 200, 80);
    const QRect bottomRight(650, 560, 150, 40);
    struct {
        double t;
        Edition edition;
        bool large;
        TColor ground;
    } cases[] = {{0, Edition::Current, true, Red},          {20, Edition::Current, true, 0x0000FF},
                 {21, Edition::Current, false, 0x0000FF},   {-3725, Edition::Current, true, Red},
                 {-3725, Edition::Edition2010, false, Red}, {-60, Edition::Edition2010, true, Red}};
    for (const auto& c : cases) {
        s.bitmap.fill(Qt::black);
        DrawRaceClock(s.canvas, s.Projection(), c.t, c.edition);
        const QRect where = c.large ? top : bottomRight;
        const QRect other = c.large ? bottomRight : top;
        EXPECT_GT(CountColor(s.canvas, where, c.ground), 100) << c.t;
        EXPECT_EQ(CountColor(s.canvas, other, c.ground), 0) << c.t;
        EXPECT_EQ(s.canvas.FontSize, 9);
        EXPECT_EQ(s.canvas.FontColor, 0u);
    }
}

TEST(AnalogueClock, DrawnInEveryFrameFromTheReplayTime)
{
    Scene s;
    s.Draw(60);
    const QPoint centre(800 - 40, 600 - 65);
    // The face, inside its rim, off the hands (at 10:01 the hands point up and right).
    EXPECT_EQ(s.Pixel(centre + QPoint(-15, 15)), ClockFaceColor(s.settings.SeaLevel));
    // A second frame at the same time (paused) draws it again.
    s.Draw(60);
    EXPECT_EQ(s.Pixel(centre + QPoint(-15, 15)), ClockFaceColor(s.settings.SeaLevel));
    EXPECT_EQ(TimeOfDayText(32707), "9:05:07");
    EXPECT_EQ(TimeOfDayText(ClockTimeOfDay(80000, 10000)), "1:00:00"); // over midnight
    EXPECT_EQ(ClockFaceColor(100), 0xFFFFFFu);
    EXPECT_EQ(ClockFaceColor(60), RGB(175, 175, 175));
    EXPECT_EQ(ClockFaceColor(50), 0xC0C037u);
}

TEST(CompassInset, TheWindDotTurnsWithAWindUpChart)
{
    QImage compass = MakeBitmap(100, 120);
    compass.fill(Qt::black);
    struct {
        int northUp;
        int windTrue;
        int meanWind;
        QPoint dot;
    } cases[] = {{1, 90, 180, {100, 55}}, {1, 0, 180, {55, 10}}, {0, 90, 90, {55, 10}}, {0, 0, 90, {10, 55}}};
    for (const auto& c : cases) {
        Scene s;
        s.controls.NorthUpChecked = c.northUp != 0;
        s.m.wind.MeanWindDirTrue = c.meanWind;
        s.m.wind.MeanWindDirMag = c.meanWind;
        s.Draw(60);
        s.m.wind.CurWindDirTrue = c.windTrue;
        DrawCompassInset(s.canvas, s.Projection(), compass, s.m.wind);
        EXPECT_EQ(s.Pixel(c.dot), Red) << c.northUp << " " << c.windTrue;
        EXPECT_EQ(s.canvas.Pixel(50, 100), 0u); // the compass picture
    }
}

TEST(WindGraphInset, TimeLineAndWindText)
{
    Scene s;
    QImage graph = MakeBitmap(100, 120);
    graph.fill(Qt::black);
    s.m.wind.CurWindDirMag = 235;
    s.m.wind.CurWindSpeed = 8.5;
    EXPECT_EQ(WindGraphText(s.m.wind), "TWD:235 TWS:8.5");
    s.bitmap.fill(Qt::blue);
    DrawWindGraphInset(s.canvas, graph, 200, s.m.header, s.m.wind, 50, Edition::Current);
    // Half way through the timeline: 95 - 45 = 50 down the graph.
    EXPECT_EQ(s.canvas.Pixel(50, 250), Red);
    EXPECT_GT(CountColor(s.canvas, QRect(7, 302, 90, 14), 0x008000), 50);
    s.bitmap.fill(Qt::blue);
    DrawWindGraphInset(s.canvas, graph, 200, s.m.header, s.m.wind, 50, Edition::Edition2010);
    EXPECT_EQ(CountColor(s.canvas, QRect(7, 302, 90, 14), 0x008000), 0);
    s.m.header.TimelineEnd = s.m.header.TimelineStart; // no timeline: no division by zero
    DrawWindGraphInset(s.canvas, graph, 200, s.m.header, s.m.wind, 50, Edition::Current);
}

TEST(ChartGrid, StepScaleBarAndZoneRadius)
{
    EXPECT_DOUBLE_EQ(GridStepKm(800, 100), 1);
    EXPECT_EQ(ScaleBarText(GridStepKm(800, 100)), "1Km");
    EXPECT_DOUBLE_EQ(GridStepKm(800, 10000), 0.05);
    EXPECT_EQ(ScaleBarText(0.05), "50M");
    EXPECT_EQ(ScaleBarText(0.5), "500M");
    EXPECT_EQ(ScaleBarText(2), "2Km");
    EXPECT_DOUBLE_EQ(GridStepKm(800, 4), 50); // c = 50
    EXPECT_DOUBLE_EQ(GridStepKm(800, 0), 0.05);
    EXPECT_EQ(ZoneRadiusPx(10, 100), 10);
    EXPECT_EQ(ZoneRadiusPx(10, 18520), 200);
}

TEST(WindArrow, StopsGrowingAtFortyKnots)
{
    Scene s;
    s.m.wind.WindFileName = "w.csv";
    s.Draw(60);
    TWindSeries w = s.m.wind;
    w.SmoothWindSpeed = 40;
    const auto at40 = ShapeOfWindArrow(s.Projection(), w, 0).Outline;
    w.SmoothWindSpeed = 50;
    EXPECT_EQ(ShapeOfWindArrow(s.Projection(), w, 0).Outline, at40);
    w.SmoothWindSpeed = 20; // reaches the centre
    EXPECT_EQ(ShapeOfWindArrow(s.Projection(), w, 0).Outline[3], QPoint(400, 300));
    EXPECT_EQ(WindArrowText(235.4, 8.46), "235\u00B0/ 8.5");
    EXPECT_EQ(WindArrowText(235, 0), "235\u00B0");
}

TEST(Laylines, FollowThePresentWindAndTurnWithTheChart)
{
    for (int northUp : {1, 0}) {
        Scene s;
        s.controls.NorthUpChecked = northUp != 0;
        s.Draw(60);
        s.bitmap.fill(Qt::black);
        s.m.wind.CurWindDirTrue = 270; // from the west
        DrawLaylines(s.canvas, s.Projection(), s.m.wind, s.style, 45, 30, 400, 300);
        // The wind axis runs across the chart through the point: west-east on a north-up chart,
        // and so also on a chart turned for a mean wind from the south (south at the top).
        EXPECT_GT(CountColor(s.canvas, QRect(300, 299, 60, 3), s.style.WindLineColor), 10) << northUp;
        EXPECT_GT(CountColor(s.canvas, QRect(440, 299, 60, 3), s.style.WindLineColor), 10) << northUp;
        // The port upwind layline leaves 45 degrees off the downwind side: towards the south-east,
        // which lies up and to the left on the turned chart.
        const QRect port = northUp ? QRect(465, 365, 12, 12) : QRect(323, 223, 12, 12);
        EXPECT_GT(CountColor(s.canvas, port, s.style.PortLaylineColor), 2) << northUp;
        EXPECT_EQ(s.canvas.PenMode, PenStyle::Solid);
    }
}

TEST(Course, ReferenceLinesHideTheCourseAndAnUnsetEndIsNotDrawn)
{
    Scene s;
    s.ui.NameLevel = 2;
    s.m.course.CourseCount = 2;
    s.m.course.CoursePointLat[1] = Lat0 + 0.43;
    s.m.course.CoursePointLon[1] = Lon0 + 0.02;
    s.m.course.CoursePointLat[2] = Lat0 + 0.43;
    s.m.course.CoursePointLon[2] = Lon0 + 0.06;
    s.m.course.LineLat2[1] = 0; // second end not set
    s.Draw(60);
    const QPoint a = s.At(Lat0 + 0.43, Lon0 + 0.02);
    const QPoint b = s.At(Lat0 + 0.43, Lon0 + 0.06);
    EXPECT_GT(CountColor(s.canvas, QRect(a.x(), a.y() - 1, b.x() - a.x(), 3), Yellow), 5);
    const QPoint end1 = s.At(s.m.course.LineLat1[1], s.m.course.LineLon1[1]);
    EXPECT_EQ(s.Pixel(end1), Yellow);
    // No line runs from it towards the unset end (at latitude 0, far south).
    const int zr = ZoneRadiusPx(s.m.header.BoatLength, s.view.DrawPxPerMinLat);
    EXPECT_EQ(CountColor(s.canvas, QRect(end1.x() - 1, end1.y() + 8, 3, zr - 12), Yellow), 0);
    s.m.course.RefLineCount = 1;
    s.m.course.RefLineLat1[1] = Lat0 + 0.41;
    s.m.course.RefLineLon1[1] = Lon0;
    s.m.course.RefLineLat2[1] = Lat0 + 0.41;
    s.m.course.RefLineLon2[1] = Lon0 + 0.08;
    s.Draw(60);
    EXPECT_EQ(CountColor(s.canvas, QRect(a.x(), a.y() - 1, b.x() - a.x(), 3), Yellow), 0);
}

// A coastline of runs, each a list of (lat, lon).
TCoastline Coast(const std::vector<std::vector<std::pair<double, double>>>& runs)
{
    TCoastline c;
    c.CoastLat.push_back(0);
    c.CoastLon.push_back(0);
    for (const auto& run : runs) {
        for (size_t k = 0; k < run.size(); ++k) {
            c.CoastLat.push_back(run[k].first + (k == 0 ? PenUpOffset : 0));
            c.CoastLon.push_back(run[k].second);
        }
    }
    c.CoastPointCount = static_cast<int>(c.CoastLat.size()) - 1;
    return c;
}

TEST(Coastline, OnePolylinePerRunCutToTheChart)
{
    for (int northUp : {1, 0}) {
        Scene s;
        s.controls.NorthUpChecked = northUp != 0;
        s.m.wind.MeanWindDirTrue = 135;
        s.Draw(60);
        const double clat = s.view.DrawCenterLat;
        const double clon = s.view.DrawCenterLon;
        // A run across the chart from far off on both sides, one far away, one with many points
        // inside a pixel, and a run of one point.
        TCoastline coast = Coast({{{clat, clon - 500}, {clat, clon + 500}},
                                  {{clat + 50, clon + 50}, {clat + 50.1, clon + 50.1}},
                                  {{clat - 0.01, clon},
                                   {clat - 0.01, clon + 1e-7},
                                   {clat - 0.01, clon + 2e-7},
                                   {clat - 0.01, clon + 0.05}},
                                  {{clat, clon}}});
        const auto lines = CoastPolylines(s.Projection(), coast);
        ASSERT_EQ(lines.size(), 2u) << northUp;
        EXPECT_EQ(lines[1].size(), 2u); // the points inside a pixel are dropped
        for (const auto& line : lines) {
            for (QPoint p : line) {
                EXPECT_GE(p.x(), -ChartClipMargin - 1);
                EXPECT_LE(p.x(), 800 + ChartClipMargin + 1);
                EXPECT_GE(p.y(), -ChartClipMargin - 1);
                EXPECT_LE(p.y(), 600 + ChartClipMargin + 1);
            }
        }
        s.bitmap.fill(Qt::black);
        DrawCoastline(s.canvas, s.Projection(), coast);
        // The long run crosses the centre.
        EXPECT_EQ(CountColor(s.canvas, QRect(398, 298, 5, 5), White) > 0, true) << northUp;
    }
}

TEST(SpeedMemo, ShownInSmallScreenModeAlsoWithoutActiveBoats)
{
    Scene s;
    s.clock.ReplaySpeed = 60;
    s.ui.SmallScreenMode = 1;
    ChartFrame f = s.Draw(60);
    EXPECT_TRUE(f.ShowSpeedMemo);
    EXPECT_EQ(f.SpeedMemoText, "Play SPD= 60x");
    f = s.Draw(5000); // no boat active
    EXPECT_FALSE(f.Complete);
    EXPECT_TRUE(f.ShowSpeedMemo);
    s.ui.SmallScreenMode = 0;
    EXPECT_FALSE(s.Draw(60).ShowSpeedMemo);
    EXPECT_EQ(ReplaySpeedMemoText(2.5), "Play SPD= 2.5x");
}

// Frames drawn over the last one through one memory: the background laid again only where the
// last frame drew over it, and the changed area saying where the frame may differ. Each is the
// frame drawn whole on a fresh bitmap, and outside its changed area it is the frame before.
TEST(ReplayFrames, AFrameDrawnOverTheLastIsTheFrameDrawnWholeAndChangesOnlyItsChangedArea)
{
    for (int autoTrace : {1, 0}) {
        Scene s;
        s.ui.AutoTrace = autoTrace;
        s.ui.NameLevel = 2; // names and speeds, new texts as the boats speed up
        s.view.ChartRect = {0, 0, 800, 600};
        TPageBitmaps bitmaps;
        bitmaps.ChartBitmap = MakeBitmap(800, 600);
        bitmaps.StaticChartBitmap = MakeBitmap(800, 600);
        bitmaps.StaticChartBitmap.fill(QColor(0x20, 0x60, 0x90));
        Canvas over(bitmaps.ChartBitmap);
        StepMemory memory;
        int partial = 0;
        for (double t = -40; t < 140; t += 3.7) {
            s.clock.ReplayTime = t;
            const QImage before = bitmaps.ChartBitmap.copy();
            ChartScene scene = s.MakeScene();
            const FrameState drawn = DrawReplayFrame(over, memory, scene, bitmaps, s.controls, false);
            QImage fresh = MakeBitmap(800, 600);
            Canvas whole(fresh);
            ChartScene again = s.MakeScene();
            DrawReplayFrame(whole, again, bitmaps, s.controls, false);
            ASSERT_TRUE(bitmaps.ChartBitmap == fresh) << "t = " << t << ", Auto Trace " << autoTrace;
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 800; ++x) {
                    if (!drawn.ChangedArea.contains(QPoint(x, y))) {
                        ASSERT_EQ(bitmaps.ChartBitmap.pixel(x, y), before.pixel(x, y))
                            << x << ", " << y << " outside the changed area at t = " << t;
                    }
                }
            }
            partial += drawn.ChangedArea != QRegion(0, 0, 800, 600) ? 1 : 0;
            KeepFrameState(s.m, s.view, drawn);
        }
        EXPECT_GT(partial, 40) << "Auto Trace " << autoTrace; // all but the first of 49
    }
}

} // namespace
} // namespace qarvel
