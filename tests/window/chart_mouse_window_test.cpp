// The chart mouse and the course-edit panel through the real window: mouse events sent to the
// form, Shift through the window's key filter, the race file read back after the rewrite.
#include "../case_names.h"
#include "racedata/race_math.h"
#include "tests/case_print.h"
#include "window/chart_area.h"
#include "window/input/chart_mouse.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <fstream>
#include <iterator>

namespace qarvel {
namespace {

using namespace testing_window;

// Builds the event as Qt does: a press lists its button as held, a release no longer does, and a
// move names no button. No modifier is ever set, so Shift reaches the window only through SendKey.
// sendEvent returns after the handlers have run, so a test can check the result at once.
void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButton button, int x, int y)
{
    const QPointF p(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, p, control->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

// The move comes first because it sets the hovered mark or line that a course press or a right
// press acts on. Tests that want a press without a fresh hover call SendMouse directly.
void Click(QWidget* control, int x, int y, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(control, QEvent::MouseMove, Qt::NoButton, x, y);
    SendMouse(control, QEvent::MouseButtonPress, button, x, y);
    SendMouse(control, QEvent::MouseButtonRelease, button, x, y);
}

// The tests send the press of Shift and no release, so Shift counts as held until the end of the
// test or until the window forgets it.
void SendKey(QWidget* control, QEvent::Type type, Qt::Key key)
{
    QKeyEvent event(type, key, key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

// A race opened in edit mode (ctrl/editfile.edt names it): MK1 and the course "MK1", MG -7.
class EditModeWindow : public WindowTest {
protected:
    // The race and the edit file are written before StartWindow so that the window finds them
    // while it starts. A failed ASSERT here keeps the test body from running on a window in
    // another mode.
    void SetUp() override
    {
        WindowTest::SetUp();
        AddRace(folder, "cup.txt");
        folder.Write("ctrl/editfile.edt", "cup.txt\r\n");
        w = StartWindow(folder);
        f = w->form.get();
        ASSERT_EQ(f->ui.EditMode, 1);
        ASSERT_EQ(f->ui.AutoTrace, 0);
        ASSERT_EQ(f->ui.PageMode, TrackPage);
        // The fixed chart of the whole race at zoom 1.
        f->view.ViewCenterLat = f->model.geometry.RaceCenterLat;
        f->view.ViewCenterLon = f->model.geometry.RaceCenterLon;
        f->view.ViewZoom = 1;
        // Whole-number division: with an odd chart size this pixel is half a pixel short of the
        // true centre, which the tolerances of the tests have to allow for.
        cx = f->view.ChartWidth / 2;
        cy = f->view.ChartHeight / 2;
    }
    // Opened in binary so that the \r\n line ends the tests search for come through unchanged. The
    // file is read anew on each call, so a text kept from before a click can be compared with one
    // read after it.
    std::string RaceFileText() const
    {
        std::ifstream in(folder.Path("raceadmin/cup.txt"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Uses the view as it is at the call, so the pixel is good only until the next zoom or
    // recentring. Marks count from 1.
    QPoint PixelOfMark(int mark) const
    {
        const ChartSpot p =
            FixedChartSpotOf(f->model, f->view, f->model.course.MarkLat[mark], f->model.course.MarkLon[mark]);
        return {static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y))};
    }
    std::string Text(QLineEdit* box) const { return box->text().toStdString(); }
    std::unique_ptr<StartedWindow> w;
    // Points into the form that w owns, so it is valid only as long as w is.
    TForm1* f = nullptr;
    int cx = 0;
    int cy = 0;
};

// MK1 comes from the race file, so the two clicks add MK2 and MK3. With Shift held no click zooms,
// and the pixel offsets from the centre keep their meaning through the whole test.
TEST_F(EditModeWindow, ShiftClicksPlaceMarksLinesAndTheCourseAndAShiftRightClickRemoves)
{
    EXPECT_EQ(Text(f->CourseEdit().marksList), "MK1  ");
    EXPECT_EQ(Text(f->CourseEdit().courseList), "MK1  ");
    SendKey(f, QEvent::KeyPress, Qt::Key_Shift);
    f->CourseEdit().placeMarksButton->setChecked(true);
    Click(f, cx + 60, cy - 40);
    Click(f, cx - 60, cy + 40);
    ASSERT_EQ(f->model.course.MarkCount, 3);
    EXPECT_EQ(Text(f->CourseEdit().marksList), "MK1  MK2  MK3  ");
    EXPECT_EQ(f->CourseEdit().marksList->toolTip().toStdString(), "MK1  MK2  MK3  ");

    f->CourseEdit().placeLineEndsButton->setChecked(true);
    Click(f, cx - 100, cy + 100);
    EXPECT_EQ(f->ui.EditState, EditLineSecondEnd);
    Click(f, cx + 100, cy + 100);
    EXPECT_EQ(f->ui.EditState, EditLineFirstEnd);
    ASSERT_EQ(f->model.course.LineCount, 1);
    // A latitude of 0 would mean that the second end is still open.
    EXPECT_NE(f->model.course.LineLat2[1], 0);
    EXPECT_EQ(Text(f->CourseEdit().linesList), "line1  ");

    // The course: a press within 30 pixels of MK2, then near the line's second end.
    f->CourseEdit().buildCourseButton->setChecked(true);
    const QPoint mk2 = PixelOfMark(2);
    // 10 pixels each way is about 14 pixels from MK2, near enough for the label as well as for the
    // course.
    Click(f, mk2.x() + 10, mk2.y() + 10);
    EXPECT_TRUE(f->Chart().rulerReadout->isVisibleTo(f));
    EXPECT_EQ(f->Chart().rulerReadout->Text(), "MK2");
    // About 7 pixels from the line's second end and some 149 from MK2, so either end of a line can
    // be used to take it.
    Click(f, cx + 95, cy + 105);
    EXPECT_EQ(Text(f->CourseEdit().courseList), "MK1  MK2  L1  ");

    // Shift and the right button on MK2 of 3: the marks renumber, the course keeps its names.
    f->CourseEdit().placeMarksButton->setChecked(true);
    // Click moves the mouse first, which hovers MK2, so the press has something to remove.
    Click(f, mk2.x(), mk2.y(), Qt::RightButton);
    EXPECT_EQ(f->model.course.MarkCount, 2);
    EXPECT_EQ(Text(f->CourseEdit().marksList), "MK1  MK2  ");
    EXPECT_EQ(Text(f->CourseEdit().courseList), "MK1  MK2  L1  ");
    // A press alone, with no move. The former MK3 is in slot 2 now and would be lost if the old
    // hover were still in force.
    SendMouse(f, QEvent::MouseButtonPress, Qt::RightButton, mk2.x(), mk2.y());
    EXPECT_EQ(f->model.course.MarkCount, 2); // the hover went with the removed mark
}

TEST_F(EditModeWindow, LosingTheApplicationFocusForgetsShiftSoAPressZoomsAgain)
{
    // The key goes to a child control, not to the form: the window's key filter has to catch Shift
    // wherever the focus is.
    SendKey(f->Controls().raceBox, QEvent::KeyPress, Qt::Key_Shift);
    f->CourseEdit().placeMarksButton->setChecked(true);
    // Set by hand so that the reset can be seen; no ruler point was placed in this test.
    f->ui.RulerLat = 2100;
    QEvent deactivate(QEvent::ApplicationDeactivate);
    // Once another application has the focus the release of Shift goes there, so without this
    // reset the window would take Shift as held for good.
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_EQ(f->ui.ShiftHeld, 0);
    EXPECT_EQ(f->ui.RulerLat, RulerUnsetLat);
    Click(f, cx + 30, cy);
    // The marks step is still chosen, so the click would place a second mark if Shift were
    // remembered.
    EXPECT_EQ(f->model.course.MarkCount, 1);
    EXPECT_DOUBLE_EQ(f->view.ViewZoom, 1.5);
}

TEST_F(EditModeWindow, ZoomAtItsBoundBeepsAndTheSmallMapRecentres)
{
    const int before = w->beeps;
    // Each click multiplies the zoom by 1.5. It stops at the 18th step and the remaining 7 clicks
    // only beep. The count is taken as a difference, so beeps from before the loop do not matter.
    for (int i = 0; i < 25; ++i) {
        Click(f, cx, cy);
    }
    EXPECT_GT(w->beeps, before);
    EXPECT_DOUBLE_EQ(f->view.ViewZoom, std::pow(1.5, 18));

    const TChartGeometry& g = f->model.geometry;
    // The middle of the small map stands for the race centre.
    SendMouse(f->Logo().smallMap, QEvent::MouseButtonPress, Qt::LeftButton, g.SmallMapWidth / 2,
              g.SmallMapHeight / 2);
    EXPECT_NEAR(f->view.ViewCenterLat, g.RaceCenterLat, 1e-9);
    EXPECT_NEAR(f->view.ViewCenterLon, g.RaceCenterLon, 1e-9);
    const double lat = f->view.ViewCenterLat;
    // The corner is far from the map's middle, so a press that was accepted would change the
    // latitude.
    SendMouse(f->Logo().smallMap, QEvent::MouseButtonPress, Qt::RightButton, 0,
              0); // edit mode: no right press
    EXPECT_EQ(f->view.ViewCenterLat, lat);
}

// What is typed into the box and the line the race file must then hold; the stored line also names
// the test.
struct WindCase {
    const char* typed;
    const char* stored;
};
QARVEL_PRINTS_CASE(WindCase, typed, stored)

class WindDirectionOk : public EditModeWindow, public ::testing::WithParamInterface<WindCase> {};

TEST_P(WindDirectionOk, RewritesTheRaceFileWithTheWrappedDirection)
{
    f->CourseEdit().windDirectionBox->setText(GetParam().typed);
    f->CourseEdit().windDirectionOkButton->click();
    // The line end is part of the search, so WD, 10 cannot be found inside a line such as WD, 100.
    EXPECT_NE(RaceFileText().find(std::string(GetParam().stored) + "\r\n"), std::string::npos)
        << RaceFileText();
    EXPECT_EQ(w->boxes.Count("error"), 0);
}

// Whole turns are added or taken away: 370 - 360 = 10, -10 + 360 = 350, 800 - 720 = 80. 360 stays
// 360 and does not become 0, and blanks around the number are ignored.
INSTANTIATE_TEST_SUITE_P(Directions, WindDirectionOk,
                         ::testing::Values(WindCase{"370", "WD, 10"}, WindCase{"-10", "WD, 350"},
                                           WindCase{"360", "WD, 360"}, WindCase{"800", "WD, 80"},
                                           WindCase{" 45 ", "WD, 45"}),
                         [](const auto& info) { return testing_names::CaseName(info.param.stored); });

// True is magnetic plus variation, wrapped into the circle: 3 - 7 = -4, which is 356. The wind-up
// chart must turn by the true value, which the placed mark then proves.
TEST_F(EditModeWindow, AWindOfThreeMagneticWithVariationMinusSevenTurnsTheChartTo356True)
{
    ASSERT_EQ(f->view.NorthUp, 0);
    f->CourseEdit().windDirectionBox->setText("3");
    f->CourseEdit().windDirectionOkButton->click();
    EXPECT_EQ(f->model.wind.MeanWindDirMag, 3);
    EXPECT_EQ(f->model.wind.MeanWindDirTrue, 356);
    // Straight up the wind-up chart lies the wind: a mark placed there bears 356 true.
    SendKey(f, QEvent::KeyPress, Qt::Key_Shift);
    f->CourseEdit().placeMarksButton->setChecked(true);
    // The new mark is number 2, after the file's MK1. At 100 pixels from the centre, half a pixel
    // sideways is about 0.3 degrees, which the tolerance of 0.5 covers.
    Click(f, cx, cy - 100);
    ASSERT_EQ(f->model.course.MarkCount, 2);
    const RangeAndBearing rb =
        CalcDistanceAndBearing(f->view.ViewCenterLat, f->view.ViewCenterLon,
                               f->model.course.MarkLat[2], f->model.course.MarkLon[2], f->model.geometry, 0);
    EXPECT_NEAR(rb.RbBearing, 356, 0.5);
}

TEST_F(EditModeWindow, ResetCourseThenExitLeavesNoCourseLine)
{
    // Proves that the course line is there to begin with; otherwise its absence at the end would
    // show nothing.
    ASSERT_NE(RaceFileText().find("CRS,MK1"), std::string::npos);
    f->CourseEdit().resetCourseButton->click();
    EXPECT_EQ(f->model.course.CourseCount, 0);
    EXPECT_EQ(Text(f->CourseEdit().courseList), "");
    // The answer must be set before the click, because the question is asked while the click is
    // being handled.
    w->boxes.answer = true; // "Rewrite File?"
    f->Controls().exitButton->click(); // "EXIT"
    const std::string text = RaceFileText();
    EXPECT_EQ(text.find("CRS"), std::string::npos) << text;
    // The marks are still in the file, so the rewrite dropped the course and not the whole race.
    EXPECT_NE(text.find("MK,"), std::string::npos) << text;
}

TEST_F(EditModeWindow, AnEmptyWindBoxIsIgnoredWhileTypingAndOkTellsAndChangesNothing)
{
    const std::string before = RaceFileText();
    // setText runs the box's change handler at once with the empty text, as if the user had
    // cleared the box to type a new number.
    f->CourseEdit().windDirectionBox->setText("");
    EXPECT_EQ(w->boxes.Count("error"), 0);
    f->CourseEdit().windDirectionOkButton->click();
    // OK tells the user with an ordinary message, counted apart from the error boxes, and leaves
    // both the file and the wind of 180 as they were.
    EXPECT_EQ(w->boxes.Count("message"), 1);
    EXPECT_EQ(w->boxes.Count("error"), 0);
    EXPECT_EQ(RaceFileText(), before);
    EXPECT_EQ(f->model.wind.MeanWindDirMag, 180);
    // Still working: a number typed now goes through.
    f->CourseEdit().windDirectionBox->setText("90");
    f->CourseEdit().windDirectionOkButton->click();
    EXPECT_NE(RaceFileText().find("WD, 90\r\n"), std::string::npos);
}

// The box drives the up-down on each change and the up-down writes back to the box only when it is
// stepped, so a number being typed is not replaced under the user's hands.
TEST_F(EditModeWindow, TheUpDownFollowsTheBoxLimitedAndTheBoxShowsThePositionAfterEachStep)
{
    EXPECT_EQ(f->CourseEdit().windDirectionUpDown->value(), 180);
    EXPECT_EQ(Text(f->CourseEdit().windDirectionBox), "180");
    f->CourseEdit().windDirectionBox->setText("400");
    EXPECT_EQ(f->CourseEdit().windDirectionUpDown->value(), 360);
    EXPECT_EQ(Text(f->CourseEdit().windDirectionBox), "400");
    // The step starts from the up-down's limited 360, not from the typed 400, so the box goes to
    // 359.
    f->CourseEdit().windDirectionUpDown->stepBy(-1);
    EXPECT_EQ(Text(f->CourseEdit().windDirectionBox), "359");
    f->CourseEdit().windDirectionUpDown->stepBy(1); // the reversal moves the number with the arrow
    EXPECT_EQ(Text(f->CourseEdit().windDirectionBox), "360");
    // Text that is not a number leaves the last position alone.
    f->CourseEdit().windDirectionBox->setText("abc");
    EXPECT_EQ(f->CourseEdit().windDirectionUpDown->value(), 360);
}

// Both the race file and the button ask for north up first, so the turn to wind up must come from
// ShowCourseEditLists.
TEST_F(WindowTest, The2010EditionEditsWindUpWithoutAnUpDownAndShowsThePausedClockOnAMove)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    folder.Write("ctrl/editfile.edt", "cup.txt\r\n");
    auto w = StartWindow(folder, Edition::Edition2010);
    TForm1& f = *w->form;
    ASSERT_EQ(f.ui.EditMode, 1);
    f.Controls().northUp->setChecked(true);
    f.ShowCourseEditLists();
    EXPECT_TRUE(f.Controls().windUp->isChecked());
    EXPECT_EQ(f.view.NorthUp, 0);
    // Visibility is asked relative to the panel, so the answer does not depend on whether the
    // panel itself is on the screen.
    EXPECT_FALSE(f.CourseEdit().windDirectionUpDown->isVisibleTo(f.CourseEdit().panel));
    const int position = f.CourseEdit().windDirectionUpDown->value();
    f.CourseEdit().windDirectionBox->setText("12");
    EXPECT_EQ(f.CourseEdit().windDirectionUpDown->value(), position); // the box's change does nothing

    f.ui.AutoTrace = 0;
    f.clock.ReplayTime = 100.4;
    // Emptied so that the text checked below can only come from the mouse move. The replay time of
    // 100.4 is shown as whole second 100.
    f.Logo().clock->SetText("");
    SendMouse(&f, QEvent::MouseMove, Qt::NoButton, 50, 50);
    EXPECT_EQ(f.Logo().clock->Text(), ReplayClockText(f.model.header, 100));
}

// Minutes of arc of the caption's "N35:00.126" (hemisphere 'N') or "E139:00.174" ('E').
double CaptionMinutes(const std::string& caption, char hemisphere)
{
    const std::size_t at = caption.find(std::string(" ") + hemisphere);
    const std::size_t colon = caption.find(':', at);
    if (at == std::string::npos || colon == std::string::npos) {
        return std::nan("");
    }
    const double degrees = std::stod(caption.substr(at + 2, colon - at - 2));
    return degrees * 60 + std::stod(caption.substr(colon + 1, 6));
}

// The caption over the following chart reads the position under the cursor from the view the
// window kept of the last frame: at the chart's centre, the centre of the two boats' box then
// (to within the half pixel between the chart's centre and the pixel under the cursor).
TEST_F(WindowTest, TheCaptionOverTheReplayReadsTheViewOfTheLastFrame)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.ui.AutoTrace, 1);
    f.ui.PageMode = TrackPage;
    // Two times, so that a view kept from the first frame would give a wrong position at the
    // second. Both boats must be active, because the expected centre is the mean of their two
    // positions.
    for (double t : {300.0, 600.0}) {
        f.clock.ReplayTime = t;
        f.Chart().DrawReplayFrame(false);
        ASSERT_EQ(f.frame.ActiveCount, 2) << t;
        SendMouse(&f, QEvent::MouseMove, Qt::NoButton, f.view.ChartWidth / 2, f.view.ChartHeight / 2);
        const std::string caption = f.windowTitle().toStdString();
        EXPECT_NEAR(CaptionMinutes(caption, 'N'), (f.frame.CurLat[1] + f.frame.CurLat[2]) / 2, 0.003)
            << t << ": " << caption;
        EXPECT_NEAR(CaptionMinutes(caption, 'E'), (f.frame.CurLon[1] + f.frame.CurLon[2]) / 2, 0.003)
            << t << ": " << caption;
    }
}

TEST_F(WindowTest, TheRulerWorksOutsideEditModeAndTheCaptionReadsTheCursor)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.Controls().autoTraceBox->setChecked(false);
    f.ui.AutoTrace = 0;
    f.ui.PageMode = TrackPage;
    f.view.ViewCenterLat = 2100;
    f.view.ViewCenterLon = 8340;
    f.view.ViewZoom = 1;
    f.view.NorthUp = 1;
    const int cx = f.view.ChartWidth / 2;
    const int cy = f.view.ChartHeight / 2;
    // The last chart drawn: 100 px a minute of latitude, 80 of longitude, (cx, cy) on N35 E139.
    f.view.DrawPxPerMinLat = 100;
    f.view.DrawPxPerMinLon = 80;
    // For an odd height of 601, cy is 300 and the true centre 300.5, so the drawn centre is set
    // half a pixel, 0.005 minutes, further south. That puts pixel (cx, cy) exactly on N35 E139,
    // and the caption below has no rounding error.
    f.view.DrawCenterLat = 2100 - (f.view.ChartHeight / 2.0 - cy) / 100;
    f.view.DrawCenterLon = 8340 + (f.view.ChartWidth / 2.0 - cx) / 80;
    f.model.header.RaceNote = "Race 1";
    SendMouse(&f, QEvent::MouseMove, Qt::NoButton, cx + 40, cy + 25);
    EXPECT_EQ(f.windowTitle().toStdString(), "Spring Cup       N34:59.75    E139:00.5      Race 1");

    SendKey(&f, QEvent::KeyPress, Qt::Key_Shift);
    SendMouse(&f, QEvent::MouseMove, Qt::NoButton, cx, cy);
    EXPECT_EQ(f.Chart().rulerReadout->Text(), "Click to set base point");
    Click(&f, cx, cy);
    EXPECT_DOUBLE_EQ(f.view.ViewZoom, 1); // the base point, no zoom
    // The base point follows the race's own scale and the view, not the drawn scale set by hand
    // above; the caption is what reads that one.
    const ChartPosition base = FixedChartPositionAt(f.model, f.view, cx, cy);
    SendMouse(&f, QEvent::MouseMove, Qt::NoButton, cx, cy - 100);
    // Due north on the chart: 7 degrees magnetic with a variation of -7.
    const RangeAndBearing rb = CalcDistanceAndBearing(
        base.Lat, base.Lon, base.Lat + 100 / f.model.geometry.RacePxPerMinLat, base.Lon, f.model.geometry, 0);
    EXPECT_EQ(f.Chart().rulerReadout->Text(),
              "RNG= " + std::to_string(std::lround(rb.RbRange)) + "m / BRG= 7deg(M)");
    // The mouse is at (cx, cy - 100), and the readout stands 10 pixels to its right and 20 above
    // it.
    EXPECT_EQ(f.Chart().rulerReadout->geometry(), QRect(cx + 10, cy - 120, 200, 17));
    // The red line from the base point is on the window.
    EXPECT_EQ(f.surface.Image().pixelColor(cx, cy - 50), QColor(255, 0, 0));
}

// The mouse leaving the still chart onto a panel puts the chart back over what was drawn on it
// (a ruler line, a tip's mark).
TEST_F(EditModeWindow, TheLeaveHandlersPutTheStillChartBack)
{
    f->Chart().DrawReplayFrame(false);
    // A running timer would draw the next frame itself and could hide a leave handler that does
    // nothing.
    ASSERT_FALSE(f->Timer1.Enabled());
    ASSERT_TRUE(f->CourseEdit().panel->isVisible());
    const QRect mark(cx - 20, cy - 20, 40, 40);
    // The block is painted again for each panel, so each panel's own handler has to put the chart
    // back; the work of the one before does not count.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{f->BoatList().panel, f->TimeBar().column, f->Logo().panel,
                                         f->Controls().panel, f->CourseEdit().panel}) {
        {
            // The inner braces end the canvas before the event is sent, so it is no longer open on
            // the window's image when the handler draws there.
            Canvas window = f->surface.WindowCanvas();
            window.BrushColor = 0xFF00FF;
            window.FillRect(mark.left(), mark.top(), mark.right(), mark.bottom());
        }
        SendMouse(panel, QEvent::MouseMove, Qt::NoButton, 2, 2);
        // The window must again show what the chart bitmap holds at the middle of the painted
        // block. The panel's name in the message tells which handler failed.
        EXPECT_EQ(f->surface.Image().pixelColor(cx, cy), f->bitmaps.ChartBitmap.pixelColor(cx, cy))
            << panel->objectName().toStdString();
    }
}

} // namespace
} // namespace qarvel
