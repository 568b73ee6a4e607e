// The chart mouse without a window: what a move and a press change in TUiState, the view and the
// course, on a fixed chart of known scale.
#include "../case_names.h"
#include "racedata/course_edit.h"
#include "tests/case_print.h"
#include "window/input/chart_mouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qarvel {
namespace {

// A fixed chart 800 x 600 centred on (N35:00, E139:00), 100 px per minute of latitude and 80 per
// minute of longitude; edit mode on the Track page.
class ChartMouse : public ::testing::Test {
protected:
    // Positions are in minutes of arc: 35 x 60 = 2100 and 139 x 60 = 8340. The chart's centre is
    // pixel (400, 300), so pixel (480, 200) is 80/80 = 1 minute east and 100/100 = 1 minute north,
    // which is (2101, 8341). The expected numbers in the tests below come from this sum.
    void SetUp() override
    {
        view.ChartWidth = 800;
        view.ChartHeight = 600;
        view.NorthUp = 1;
        view.ViewCenterLat = 2100;
        view.ViewCenterLon = 8340;
        view.ViewZoom = 1;
        // The drawn centre and scale repeat the view's centre and the race scale at zoom 1, so a
        // pixel means the same position whichever set a function reads.
        view.DrawCenterLat = 2100;
        view.DrawCenterLon = 8340;
        view.DrawPxPerMinLat = 100;
        view.DrawPxPerMinLon = 80;
        model.geometry.RacePxPerMinLat = 100;
        model.geometry.RacePxPerMinLon = 80;
        // Metres per minute differ from pixels per minute in their ratio, so a ruler that mixed
        // the two scales would give a wrong range or bearing.
        model.geometry.MetresPerMinLat = 1852;
        model.geometry.MetresPerMinLon = 1517;
        model.header.RaceTitle = "Spring Cup";
        model.header.RaceNote = "Race 1";
        ui.PageMode = TrackPage;
        ui.AutoTrace = 0;
        ui.EditMode = 1;
        // Shift decides what a press does: with it a press edits or sets the ruler's base, without
        // it a press zooms. The zoom and caption tests therefore clear it first.
        ui.ShiftHeld = 1;
        ui.RulerLat = RulerUnsetLat;
        ui.RulerLon = RulerUnsetLon;
    }
    // Sends the press alone, with no move before it. A press that depends on a hovered mark or
    // line uses what the last Move left in ui, so the order of Move and Press matters in these
    // tests.
    WindowPressResult Press(int x, int y, MouseButton button = MouseButton::Left)
    {
        return PressOnWindow(ui, model, view, button, x, y, 1);
    }
    WindowMoveResult Move(int x, int y) { return MoveOverWindow(ui, model, view, x, y, false, 1); }
    RaceModel model;
    TChartView view;
    TUiState ui;
};

// The centre pixel stays put under any turn of the chart, so the two pixels near the edges are the
// ones that prove the rotation. A round trip would also pass if both conversions turned the same
// wrong way, which is why absolute positions are checked after it.
TEST_F(ChartMouse, ThePixelOfAPressedPositionIsThePressedPixelNorthUpAndWindUp)
{
    for (int northUp : {1, 0}) {
        view.NorthUp = northUp;
        model.wind.MeanWindDirTrue = 250;
        for (auto [x, y] : {std::pair{400, 300}, {10, 590}, {777, 23}}) {
            const ChartPosition at = FixedChartPositionAt(model, view, x, y);
            const ChartSpot back = FixedChartSpotOf(model, view, at.Lat, at.Lon);
            EXPECT_NEAR(back.X, x, 1e-6) << northUp << " " << x;
            EXPECT_NEAR(back.Y, y, 1e-6) << northUp << " " << y;
        }
    }
    // Wind up from 90 true: the wind's side (east) is at the top of the chart.
    view.NorthUp = 0;
    model.wind.MeanWindDirTrue = 90;
    const ChartPosition top = FixedChartPositionAt(model, view, 400, 200);
    // 100 pixels above the centre is 100 pixels towards east once the chart is turned, so the
    // longitude scale applies: 100/80 = 1.25 minutes, with no change of latitude.
    EXPECT_NEAR(top.Lon, 8340 + 100.0 / 80, 1e-9);
    EXPECT_NEAR(top.Lat, 2100, 1e-9);
}

// The course tables count from 1, so the first mark is MarkLat[1]. A line takes two presses, and
// EditState alone remembers which end comes next.
TEST_F(ChartMouse, EachEditStepPlacesWhatItShouldAndTheLineStepsAlternate)
{
    ui.EditState = EditPlacingMarks;
    WindowPressResult r = Press(480, 200);
    EXPECT_TRUE(r.RedrawFixedChart);
    EXPECT_TRUE(r.RefreshEditLists);
    ASSERT_EQ(model.course.MarkCount, 1);
    EXPECT_DOUBLE_EQ(model.course.MarkLat[1], 2101);
    EXPECT_DOUBLE_EQ(model.course.MarkLon[1], 8341);

    ui.EditState = EditLineFirstEnd;
    // 100 pixels below the centre is one minute south, 2099. The second end, at x = 560, is 160/80
    // = 2 minutes east, 8342.
    Press(400, 400);
    ASSERT_EQ(model.course.LineCount, 1);
    EXPECT_DOUBLE_EQ(model.course.LineLat1[1], 2099);
    // A latitude of 0 stands for a second end that is not placed yet.
    EXPECT_EQ(model.course.LineLat2[1], 0);
    EXPECT_EQ(ui.EditState, EditLineSecondEnd);
    Press(560, 400);
    EXPECT_DOUBLE_EQ(model.course.LineLat2[1], 2099);
    EXPECT_DOUBLE_EQ(model.course.LineLon2[1], 8342);
    EXPECT_EQ(ui.EditState, EditLineFirstEnd);
    Press(400, 300); // the next press starts a new line
    EXPECT_EQ(model.course.LineCount, 2);
    EXPECT_DOUBLE_EQ(model.course.LineLat2[1], 2099);

    // Without Shift the same press zooms and places nothing.
    ui.ShiftHeld = 0;
    ui.EditState = EditPlacingMarks;
    Press(400, 300);
    EXPECT_EQ(model.course.MarkCount, 1);
    // One left press multiplies the zoom by 1.5. The mark count is still 1 although the marks step
    // is chosen, because Shift is up.
    EXPECT_DOUBLE_EQ(view.ViewZoom, 1.5);
}

// Two distances are at work: within 100 pixels the nearest item can be taken into the course, and
// under 30 it is also labelled. The move finds the item and the press at the same pixel appends
// its name.
TEST_F(ChartMouse, TheCourseTakesTheMarkOrLineWithinAHundredPixelsLabelledUnderThirty)
{
    AddMark(model.course, 2101, 8341);         // pixel (480, 200)
    // The line has only its first end, and that is enough for it to be found and taken.
    AddLineFirstEnd(model.course, 2098, 8339); // pixel (320, 500)
    ui.EditState = EditBuildingCourse;

    WindowMoveResult m = Move(480 + 18, 200 + 18); // 25 px away
    EXPECT_EQ(ui.HoverMark, 1);
    EXPECT_TRUE(m.Memo.Shown);
    EXPECT_EQ(m.Memo.Text, "MK1");
    Press(498, 218);
    ASSERT_EQ(model.course.CourseCount, 1);
    EXPECT_EQ(model.course.Course[1], "MK1");

    // sqrt(30 x 30 + 40 x 40) = 50, between the two limits. The mark at (480, 200) is about 364
    // pixels away, so its hover has to be dropped when the line is found.
    m = Move(320 + 30, 500 + 40); // 50 px: no label, still taken
    EXPECT_EQ(ui.HoverLine, 1);
    EXPECT_EQ(ui.HoverMark, 0);
    EXPECT_FALSE(m.Memo.Shown);
    Press(350, 540);
    EXPECT_EQ(model.course.Course[2], "L1");

    Move(700, 20); // nothing within 100 px
    Press(700, 20);
    // The count stays at 2: the line found by the earlier move is not taken a second time from far
    // away.
    EXPECT_EQ(model.course.CourseCount, 2);

    // Without Shift a move finds nothing, so a Shift press before any Shift move adds nothing.
    ui.ShiftHeld = 0;
    // The pixel lies exactly on MK1, so only the missing Shift can explain that nothing is found.
    Move(480, 200);
    EXPECT_EQ(ui.HoverMark, 0);
}

// The three marks stand at y = 300, 200 and 100 on x = 400. A move to y = 200 is at distance 0
// from MK2 and 100 from its neighbours, so the nearest one is chosen.
TEST_F(ChartMouse, ARightPressRemovesTheHoveredMarkOnceAndRenumbers)
{
    for (int i = 0; i < 3; ++i) {
        AddMark(model.course, 2100 + i, 8340);
    }
    AppendCourseItem(model.course, "MK3");
    ui.EditState = EditPlacingMarks;
    Move(400, 200); // MK2
    ASSERT_EQ(ui.HoverMark, 2);
    WindowPressResult r = Press(400, 200, MouseButton::Right);
    EXPECT_TRUE(r.RedrawFixedChart);
    ASSERT_EQ(model.course.MarkCount, 2);
    // The third mark, latitude 2102, has moved down into slot 2, so the table has no gap.
    EXPECT_DOUBLE_EQ(model.course.MarkLat[2], 2102);
    EXPECT_EQ(model.course.Course[1], "MK3"); // the course keeps its names
    EXPECT_EQ(ui.HoverMark, 0);
    // A second press without a move removes nothing more.
    Press(400, 200, MouseButton::Right);
    Press(400, 200, MouseButton::Right);
    EXPECT_EQ(model.course.MarkCount, 2);
    EXPECT_EQ(MakeCourseEditTexts(model.course).Marks, "MK1  MK2  ");
}

// The second end is written to the last line in the table. If the last line is removed while its
// second end is awaited, the step must go back, or the next press would move the finished line
// before it.
TEST_F(ChartMouse, RemovingTheLineBeingFinishedGoesBackToItsFirstEnd)
{
    AddLineFirstEnd(model.course, 2100, 8340);
    SetLastLineSecondEnd(model.course, 2100, 8341);
    ui.EditState = EditLineFirstEnd;
    Press(400, 100); // line 2's first end at (2102, 8340)
    ASSERT_EQ(ui.EditState, EditLineSecondEnd);
    Move(400, 100);
    ASSERT_EQ(ui.HoverLine, 2);
    Press(400, 100, MouseButton::Right);
    EXPECT_EQ(model.course.LineCount, 1);
    EXPECT_EQ(ui.EditState, EditLineFirstEnd);
    // The next press starts a line; line 1 keeps its ends.
    Press(600, 100);
    EXPECT_EQ(model.course.LineCount, 2);
    EXPECT_DOUBLE_EQ(model.course.LineLon2[1], 8341);
    EXPECT_EQ(model.course.LineLat2[2], 0);

    // Removing another line while one is being finished keeps the step.
    ASSERT_EQ(ui.EditState, EditLineSecondEnd);
    Move(400, 300);
    ASSERT_EQ(ui.HoverLine, 1);
    Press(400, 300, MouseButton::Right);
    EXPECT_EQ(ui.EditState, EditLineSecondEnd);
    Press(560, 300);
    EXPECT_DOUBLE_EQ(model.course.LineLon2[1], 8342); // the moved-down line got its end
}

// One full table for each edit step. The fill is the number of entries added after the one mark
// that each case starts with, and the tip is the exact text expected.
struct RefusalCase {
    const char* name;
    int editState;
    int fill;
    const char* tip;
};
QARVEL_PRINTS_CASE(RefusalCase, name, editState, fill, tip)

class ChartMouseRefusal : public ChartMouse, public ::testing::WithParamInterface<RefusalCase> {};

// All the entries lie at the chart's centre, pixel (400, 300), where the press goes. The mark
// placed first gives the course step something to take; without it or the move before the press,
// that step would add nothing for want of a hover and would not reach the limit.
TEST_P(ChartMouseRefusal, AFullTableBeepsWithATipAndWritesNothing)
{
    const RefusalCase c = GetParam();
    AddMark(model.course, 2100, 8340);
    for (int i = 0; i < c.fill; ++i) {
        if (c.editState == EditPlacingMarks) {
            AddMark(model.course, 2100, 8340);
        } else if (c.editState == EditLineFirstEnd) {
            AddLineFirstEnd(model.course, 2100, 8340);
        } else {
            AppendCourseItem(model.course, "MK1");
        }
    }
    // Copied after the filling, so the counts below show what the refused press alone changed.
    const TCourse before = model.course;
    ui.EditState = c.editState;
    Move(400, 300);
    const WindowPressResult r = Press(400, 300);
    EXPECT_TRUE(r.Beep);
    EXPECT_TRUE(r.ShowTip);
    EXPECT_EQ(r.Tip.Text, c.tip);
    EXPECT_FALSE(r.RedrawFixedChart);
    EXPECT_EQ(model.course.MarkCount, before.MarkCount);
    EXPECT_EQ(model.course.LineCount, before.LineCount);
    EXPECT_EQ(model.course.CourseCount, before.CourseCount);
    // The step must stay as it was: for lines, going on to the second end would let the next press
    // alter the last stored line.
    EXPECT_EQ(ui.EditState, c.editState);
}

// Marks are filled with MaxMarks - 1 because one is already there, giving MaxMarks in all. Lines
// and course items start from none, so their fill is the full limit.
INSTANTIATE_TEST_SUITE_P(Tables, ChartMouseRefusal,
                         ::testing::Values(RefusalCase{"mark21", EditPlacingMarks, MaxMarks - 1,
                                                       "No more marks: a race holds 20 marks."},
                                           RefusalCase{"line11", EditLineFirstEnd, MaxLines,
                                                       "No more lines: a race holds 10 lines."},
                                           RefusalCase{"courseItem13", EditBuildingCourse, 12,
                                                       "No more course items: only 12 can be timed."}),
                         [](const auto& info) { return testing_names::CaseName(info.param.name); });

// The first press moves the centre to (2101, 8341) and zooms to 1.5. The next two are on the
// chart's centre pixel, so they change only the zoom: 2.25, then back to 1.5.
TEST_F(ChartMouse, ZoomCentresOnThePressAndStopsAtItsBoundWithABeep)
{
    ui.ShiftHeld = 0;
    Press(480, 200);
    Press(400, 300);
    WindowPressResult r = Press(400, 300, MouseButton::Right);
    EXPECT_TRUE(r.RedrawFixedChart);
    EXPECT_TRUE(r.DrawFrameIfStopped);
    EXPECT_DOUBLE_EQ(view.ViewZoom, 1.5);
    EXPECT_DOUBLE_EQ(view.ViewCenterLat, 2101);
    EXPECT_DOUBLE_EQ(view.ViewCenterLon, 8341);

    int beeps = 0;
    // Far more presses than the zoom has steps, so the later ones meet the bound. Each is off
    // centre, so the view centre keeps being recomputed and must stay finite.
    for (int i = 0; i < 60; ++i) {
        beeps += Press(700, 500).Beep ? 1 : 0;
    }
    EXPECT_GT(beeps, 0);
    EXPECT_LE(view.ViewZoom, MaxViewZoom);
    EXPECT_TRUE(std::isfinite(view.ViewCenterLat));
    for (int i = 0; i < 80; ++i) {
        Press(10, 10, MouseButton::Right);
    }
    EXPECT_GE(view.ViewZoom, MinViewZoom);
    EXPECT_TRUE(Press(10, 10, MouseButton::Right).Beep);
    // Still a working chart: a mark placed now has a finite position.
    ui.ShiftHeld = 1;
    ui.EditState = EditPlacingMarks;
    Press(10, 10);
    ASSERT_EQ(model.course.MarkCount, 1);
    EXPECT_TRUE(std::isfinite(model.course.MarkLat[1]) && std::isfinite(model.course.MarkLon[1]));
}

// Outside edit mode Shift is for the ruler. Until a base point is set a move shows only the
// prompt; after it, a move gives range, bearing and the wish for a line.
TEST_F(ChartMouse, TheRulerMeasuresFromItsBasePoint)
{
    ui.EditMode = 0;
    WindowMoveResult m = Move(400, 300);
    EXPECT_TRUE(m.Memo.Shown);
    EXPECT_EQ(m.Memo.Text, "Click to set base point");
    EXPECT_EQ(m.Memo.Width, 180);
    EXPECT_FALSE(m.DrawRulerLine);

    Press(400, 300); // Shift: the base point, no zoom
    EXPECT_DOUBLE_EQ(view.ViewZoom, 1);
    EXPECT_EQ(ui.RulerX, 400);
    // One minute north and 0.5 minutes east: 1852 m up, 758.5 m right.
    model.header.MagVariation = -7;
    // The range is sqrt(1852 x 1852 + 758.5 x 758.5), about 2001 m. The true bearing is about 22.3
    // degrees, and magnetic is true minus the variation: 22.3 + 7 = 29.3, shown as 29. The readout
    // sits 10 pixels right of the mouse and 20 above it.
    m = Move(440, 200);
    EXPECT_TRUE(m.DrawRulerLine);
    EXPECT_EQ(m.Memo.Text, "RNG= 2001m / BRG= 29deg(M)");
    EXPECT_EQ(m.Memo.Left, 450);
    EXPECT_EQ(m.Memo.Top, 180);
    EXPECT_EQ(m.Memo.Width, 200);

    // In edit mode Shift is for the course, never the ruler.
    ui.EditMode = 1;
    // The base point is still set and Shift still held, so edit mode alone switches the line off.
    m = Move(440, 200);
    EXPECT_FALSE(m.DrawRulerLine);
}

TEST_F(ChartMouse, TheRulerLineRunsRedFromTheBasePointToTheMouse)
{
    ui.EditMode = 0;
    Press(400, 300); // Shift: the base point
    QImage window = MakeBitmap(800, 600);
    window.fill(Qt::white);
    Canvas c(window);
    DrawRulerLineTo(c, ui, 440, 200);
    // Both ends and the midpoint: the line climbs 100 rows in 40 columns, so at row 250 it is at x
    // = 420.
    for (QPoint on : {QPoint(400, 300), QPoint(420, 250), QPoint(440, 200)}) {
        EXPECT_EQ(c.Pixel(on.x(), on.y()), RulerLineColor) << on.x() << "," << on.y();
    }
    // Two pixels wide, no wider; nothing beyond the mouse.
    EXPECT_EQ(c.Pixel(425, 250), RGB(255, 255, 255));
    // This pixel is on the line's own extension, 10 rows and 4 columns past the mouse, so a line
    // drawn too long would colour it.
    EXPECT_EQ(c.Pixel(444, 190), RGB(255, 255, 255));
}

TEST_F(ChartMouse, TheCaptionReadsThePositionUnderTheCursor)
{
    ui.ShiftHeld = 0;
    // 25/100 = 0.25 minutes south of N35:00 gives N34:59.75, and 40/80 = 0.5 minutes east gives
    // E139:00.5. Trailing zeros are left out.
    const WindowMoveResult m = Move(400 + 40, 300 + 25); // 0.25 minutes south, 0.5 east
    EXPECT_EQ(m.Caption, "Spring Cup       N34:59.75    E139:00.5      Race 1");
    ui.SmallScreenMode = 1;
    EXPECT_EQ(Move(440, 325).Caption, "Spring Cup");
    ui.PageMode = GraphPage;
    // Small-screen mode is still on: the graph page decides first and shows title and note without
    // a position.
    EXPECT_EQ(Move(440, 325).Caption, "Spring Cup     Race 1");
    EXPECT_TRUE(Move(440, 325).RestorePage);
}

TEST_F(ChartMouse, TipsFollowTheEditStepAndTheRedWakeBand)
{
    ui.EditState = EditLineSecondEnd;
    WindowMoveResult m = Move(300, 400);
    EXPECT_TRUE(m.ShowTip);
    EXPECT_EQ(m.Tip.Text, "Shift + Click(L) at Line End Point");
    EXPECT_EQ(ui.HintX, 195);
    EXPECT_EQ(ui.HintY, 283);

    ui.AutoTrace = 1;
    // The edit step is unchanged, yet with AutoTrace on the tip comes from the mouse's height: y =
    // 550 is in the band and y = 300 is not. The edit tip is not shown in either place.
    m = Move(300, 550);
    EXPECT_EQ(ui.RedWakesOn, 1);
    EXPECT_TRUE(m.ShowTip);
    EXPECT_EQ(m.Tip.Text, "Red wake boats are faster than avg boats");
    EXPECT_EQ(ui.HintX, 525);
    EXPECT_FALSE(Move(300, 300).ShowTip);
}

// The small map's centre is pixel (100, 80) and stands for the race centre, not the view's. A
// press at (150, 60) is 50/8 = 6.25 minutes east and 20/10 = 2 minutes north of (2000, 8000). The
// return value tells whether the press was used.
TEST_F(ChartMouse, SmallMapPressesRecentreAndClicksToggleTheInset)
{
    model.geometry.SmallMapWidth = 200;
    model.geometry.SmallMapHeight = 160;
    model.geometry.SmallMapPxPerMinLat = 10;
    model.geometry.SmallMapPxPerMinLon = 8;
    model.geometry.RaceCenterLat = 2000;
    model.geometry.RaceCenterLon = 8000;
    view.ViewZoom = 2.25;
    EXPECT_FALSE(PressOnSmallMap(ui, model, view, MouseButton::Right, 150, 60)); // edit mode: no right press
    ASSERT_TRUE(PressOnSmallMap(ui, model, view, MouseButton::Left, 150, 60));
    EXPECT_DOUBLE_EQ(view.ViewCenterLat, 2002);
    EXPECT_DOUBLE_EQ(view.ViewCenterLon, 8006.25);
    EXPECT_DOUBLE_EQ(view.ViewZoom, 2.25);
    ui.AutoTrace = 1;
    // With AutoTrace on the left press is refused too, as the right one was in edit mode.
    EXPECT_FALSE(PressOnSmallMap(ui, model, view, MouseButton::Left, 0, 0));

    ClickOnSmallMap(ui);
    EXPECT_EQ(ui.SmallMapOn, 0); // not in small-screen mode
    ui.SmallScreenMode = 2;
    ClickOnSmallMap(ui);
    EXPECT_EQ(ui.SmallMapOn, 1);
    ClickOnSmallMap(ui);
    EXPECT_EQ(ui.SmallMapOn, 0);
}

TEST_F(ChartMouse, The2010EditionRedrawsOnlyTheOverviewAfterAZoomAndRestoresBothPages)
{
    model.edition = Edition::Edition2010;
    ui.ShiftHeld = 0;
    // The same zoom press as in the zoom test, where the other edition asks for both the redraw
    // and the frame.
    const WindowPressResult r = Press(400, 300);
    EXPECT_TRUE(r.RedrawFixedChart);
    EXPECT_FALSE(r.DrawFrameIfStopped);
    ui.PageMode = AnalysisPage;
    EXPECT_TRUE(Move(10, 10).RestorePage);
    model.edition = Edition::Current;
    // Only the edition has changed since the check above, so the page restore on the analysis page
    // depends on it alone.
    EXPECT_FALSE(Move(10, 10).RestorePage);
}

// Dots are indexed by boat and then by row, both from 1. The two drawn dots use different rows, so
// a name written only for row 1 would be noticed.
TEST(AnalysisDotNames, EachBoatsNameIsWrittenBesideEachOfItsDots)
{
    RaceModel model;
    model.boats.BoatCount = 2;
    model.boats.BoatName[1] = "Aoi";
    model.boats.BoatName[2] = "Hayate";
    AnalysisDotPlaces dots;
    dots.PlotX[1][1] = 40;
    dots.PlotY[1][1] = 40;
    dots.PlotX[2][3] = 200;
    dots.PlotY[2][3] = 120;
    dots.PlotX[2][1] = 300; // no dot: its row is not set
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    Canvas canvas(image);
    WriteAnalysisDotNames(canvas, model, dots);
    // Looks in a box 20 wide and 14 high for both white and near-black pixels. The blue background
    // counts as neither, since its blue part is 255, so a hit means a name was written there. The
    // boxes start 5 pixels right of a dot and 5 above it.
    auto whiteAndBlackNear = [&image](int x0, int y0) {
        int white = 0;
        int black = 0;
        for (int y = y0; y < y0 + 14; ++y) {
            for (int x = x0; x < x0 + 20; ++x) {
                const QColor c = image.pixelColor(x, y);
                white += c == QColor(255, 255, 255) ? 1 : 0;
                black += c.red() < 80 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
            }
        }
        return white > 0 && black > 0;
    };
    EXPECT_TRUE(whiteAndBlackNear(45, 35));
    EXPECT_TRUE(whiteAndBlackNear(205, 115));
    // The box lies where the name would fall if the dot without a row were drawn at row 0.
    EXPECT_FALSE(whiteAndBlackNear(305, 0));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 255));
}

} // namespace
} // namespace qarvel
