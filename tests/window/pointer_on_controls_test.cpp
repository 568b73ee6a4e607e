// The mouse on the window's small controls as the platform delivers it: moves and clicks go to
// the shown window at a point, and whatever control lies there gets them (or lets them through).
#include "platform/core/color.h"
#include "window/chart_area.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/compass.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"
#include "window_test_support.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>

namespace qarvel {
namespace {

using namespace testing_window;

int CountOf(const QImage& img, QRect area, TColor colour)
{
    int n = 0;
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += FromQColor(QColor(img.pixel(x, y))) == colour ? 1 : 0;
        }
    }
    return n;
}

// A loaded race on the shown window, its splash gone and its timers still, so that only the
// test's own steps draw.
class ShownWindowTest : public WindowTest {
protected:
    TForm1& Start(Edition edition = Edition::Current, const RaceText& race = RaceText())
    {
        AddRace(folder, "cup.txt", race);
        w = StartWindow(folder, edition);
        TForm1& f = *w->form;
        f.show();
        f.Splash().panel->hide(); // as the one-second tick does once the splash time is over
        f.Timer1.SetEnabled(false);
        f.Timer2.SetEnabled(false);
        QApplication::processEvents();
        return f;
    }
    // The mouse moves onto a point of the window.
    void MoveTo(QPoint p) { QTest::mouseMove(w->form.get(), p); }
    std::unique_ptr<StartedWindow> w;
};

TEST_F(ShownWindowTest, TheWholeCompassTurnsTheWindVanesOnAndItsMiddleHidesTheNames)
{
    TForm1& f = Start();
    f.Controls().boatNameBox->setChecked(true);
    const QPoint compass = f.Chart().compassPanel->pos();
    // The middle of the rose, where the wind box stands, and a point near its rim.
    f.clock.ReplayTime = 0; // both boats sail
    for (const QPoint at : {QPoint(50, 52), QPoint(50, 6)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        MoveTo(QPoint(f.view.ChartWidth - 20, f.view.ChartHeight / 2)); // vanes off
        ASSERT_EQ(f.ui.WindVanesOn, 0);
        f.Chart().DrawReplayFrame(false);
        const int yellowBefore = CountOf(f.surface.Image(), QRect(110, 0, 2000, 2000), YellowColor);
        MoveTo(compass + at);
        EXPECT_EQ(f.ui.WindVanesOn, 1);
        // Within 0.4 of the picture's width of the rose's centre the names go, also with "Boat
        // Name" ticked; further out they come back.
        EXPECT_EQ(f.ui.NameLevel, at.y() == 52 ? 0 : 1);
        f.Chart().DrawReplayFrame(false);
        EXPECT_GT(CountOf(f.surface.Image(), QRect(110, 0, 2000, 2000), YellowColor), yellowBefore)
            << "a yellow wind vane on each boat";
    }
}

TEST_F(ShownWindowTest, AClickOnABoatBoxsBarBesideItsShortNameTogglesTheFocus)
{
    TForm1& f = Start();
    QCheckBox* box = f.BoatList().BoatBox(1);
    ASSERT_TRUE(box->isChecked());
    ASSERT_EQ(box->size(), QSize(120, 12));
    // Far right on the bar, well clear of the mark and of the name "BoatA".
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(115, 6));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(f.model.boats.BoatFocused[1], 0);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(f.model.boats.BoatFocused[1], 1);
}

// The tooltip the platform shows when the mouse rests on a control.
std::string ToolTipShownFor(QWidget* control)
{
    if (control->toolTip().isEmpty()) {
        return {}; // the platform has nothing to show
    }
    QToolTip::hideText();
    const QPoint p(control->width() / 2, control->height() / 2);
    QHelpEvent rest(QEvent::ToolTip, p, control->mapToGlobal(p));
    QApplication::sendEvent(control, &rest);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

TEST_F(ShownWindowTest, HelpAndTheTimeModeButtonsCarryThePlatformsTooltips)
{
    std::filesystem::create_directories(folder.Path("help"));
    folder.Write("help/index.html", "<html></html>");
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        SCOPED_TRACE(edition == Edition::Current ? "current" : "2010");
        TForm1& f = Start(edition);
        EXPECT_EQ(ToolTipShownFor(f.Controls().helpLabel), "HELP");
        const bool current = edition == Edition::Current;
        EXPECT_EQ(ToolTipShownFor(f.CorrectedTime().elapsedTimeButton), current ? "Elapse Time Mode" : "");
        EXPECT_EQ(ToolTipShownFor(f.CorrectedTime().correctedTimeButton),
                  current ? "Corrected Time Mode" : "");
        QToolTip::hideText();
        w.reset();
    }
}

TEST_F(ShownWindowTest, TheCompassInventsNoAddressAndTheLogoOpensTheHelpPage)
{
    std::filesystem::create_directories(folder.Path("help"));
    std::filesystem::create_directories(folder.Path("help-e"));
    folder.Write("help/index.html", "<html></html>");
    folder.Write("help-e/index.html", "<html></html>");
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        SCOPED_TRACE(edition == Edition::Current ? "current" : "2010");
        TForm1& f = Start(edition);
        // No address is set: the band under the rose stays black.
        const QImage& compass = f.Chart().compassPicture->Picture();
        EXPECT_EQ(CountOf(compass, QRect(0, 101, CompassWidth, CompassHeight - 101), WhiteColor), 0);
        QTest::mouseClick(f.Logo().logoPicture, Qt::LeftButton);
        const std::string help = edition == Edition::Current ? "help/index.html" : "help-e/index.html";
        EXPECT_EQ(w->shell.opened, std::vector<std::string>{folder.Path(help)});
        EXPECT_TRUE(w->shell.webPages.empty());
        w.reset();
    }
}

TEST_F(ShownWindowTest, EveryTipBoxStaysInsideTheWindow)
{
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        SCOPED_TRACE(edition == Edition::Current ? "current" : "2010");
        TForm1& f = Start(edition);
        f.resize(1024, 600); // a small screen
        QApplication::processEvents();
        const QRect window = f.rect();
        // The boat list's tip, 280 pixels wide, from the boat list's left edge, 265 from the
        // window's right edge.
        QTest::mouseMove(f.BoatList().BoatBox(2), QPoint(60, 6));
        ASSERT_TRUE(f.Tips().box->isVisibleTo(&f));
        EXPECT_EQ(f.Tips().box->width(), 280);
        EXPECT_TRUE(window.contains(f.Tips().box->geometry())) << f.Tips().box->geometry().right();
        // The time bar's tip at the mouse's height, near the bar's foot.
        const QPoint foot =
            f.TimeBar().bar->mapTo(&f, QPoint(f.TimeBar().bar->width() / 2, f.TimeBar().bar->height() - 2));
        QTest::mouseMove(f.TimeBar().bar,
                         QPoint(f.TimeBar().bar->width() / 2, f.TimeBar().bar->height() - 2));
        ASSERT_TRUE(f.Tips().box->isVisibleTo(&f));
        EXPECT_TRUE(window.contains(f.Tips().box->geometry())) << f.Tips().box->geometry().bottom();
        // The box keeps clear of the mouse: it stands left of the time bar.
        EXPECT_LT(f.Tips().box->geometry().right(), foot.x());
        w.reset();
    }
}

// Whether a control lies above another of the same parent.
bool Above(const QWidget* upper, const QWidget* lower)
{
    const QObjectList& order = upper->parentWidget()->children();
    return order.indexOf(upper) > order.indexOf(lower);
}

TEST_F(ShownWindowTest, TheOneSecondTickKeepsATipOnViewAboveTheTimeModePanel)
{
    RaceText race;
    race.tracks = {};
    race.extra = "BN,a.gpx,Aoi,1.05\r\nBN,b.gpx,Beni,0.95\r\n";
    folder.Write("gpsdat/a.gpx", GpxTrack(200));
    folder.Write("gpsdat/b.gpx", GpxTrack(200, 0.001));
    TForm1& f = Start(Edition::Current, race);
    ASSERT_EQ(f.model.boats.HasHandicaps, 1);
    f.resize(1024, 600);
    QApplication::processEvents();
    QTest::mouseMove(f.TimeBar().bar, QPoint(f.TimeBar().bar->width() / 2, f.TimeBar().bar->height() / 2));
    ASSERT_TRUE(f.Tips().box->isVisibleTo(&f));
    f.Timer2Timer();
    EXPECT_TRUE(f.CorrectedTime().panel->isVisibleTo(&f));
    EXPECT_TRUE(Above(f.Tips().box, f.CorrectedTime().panel));
}

} // namespace
} // namespace qarvel
