// The window's replay: both ticks fired by hand on a loaded race, the replay buttons, the
// stopwatch, AutoNext and the ET/CT panel. Shots of the gun and beeps are counted through the
// window's seams.

#include "../case_names.h"
#include "platform/core/rounding.h"
#include "tests/case_print.h"
#include "window/chart/replay_step.h"
#include "window/chart_area.h"
#include "window/logo_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace qarvel {
namespace {

using namespace testing_window;

// Replay ticks as the timers would give them: a one-second tick after every 20 replay ticks.
void RunTicks(TForm1& f, int ticks)
{
    for (int i = 1; i <= ticks; ++i) {
        f.Timer1.Fire();
        if (i % 20 == 0) {
            f.Timer2.Fire();
        }
    }
}

// The splash panel's wait is over (as 6 s after the load began).
void PassSplashWait(TForm1& f, bool wait = true)
{
    f.model.load.LoadStartTime -= 10.0 / 86400;
    f.Timer2.Fire();
    if (wait) {
        WaitMs(20);
    }
}

class ReplayTicks : public WindowTest {
protected:
    TForm1& Start()
    {
        AddRace(folder, "cup.txt");
        w_ = StartWindow(folder);
        EXPECT_FALSE(w_->form->Load().LoadFailed());
        return *w_->form;
    }
    std::unique_ptr<StartedWindow> w_;
};

TEST_F(ReplayTicks, TheOneSecondTickStartsTheReplayWhichAdvancesDrawsAndShowsTheClock)
{
    TForm1& f = Start();
    EXPECT_FALSE(f.Timer1.Running());
    const double start = f.clock.ReplayTime;
    f.Timer2.Fire();
    EXPECT_TRUE(f.Timer1.Running());
    EXPECT_EQ(f.Timer1.Interval(), ReplayTickMs);
    EXPECT_DOUBLE_EQ(f.clock.TimeStep, 5.0 / FrameFloorDivisor); // PS 5, no frame drawn yet
    RunTicks(f, 30);
    EXPECT_GT(f.clock.ReplayTime, start);
    EXPECT_EQ(f.Logo().clock->Text(),
              ReplayClockText(f.model.header, static_cast<double>(Round(f.clock.ReplayTime))));
    // The frame went to the window.
    const QImage& chart = f.bitmaps.ChartBitmap;
    ASSERT_FALSE(chart.isNull());
    // (The chart may reach below the window's client area; what the window has of it.)
    const QRect area =
        QRect(0, 0, f.view.ChartWidth, f.view.ChartHeight).intersected(f.surface.Image().rect());
    EXPECT_EQ(f.surface.Image().copy(area).convertToFormat(QImage::Format_RGB32),
              chart.copy(area).convertToFormat(QImage::Format_RGB32));
    // The tick's own background is the sea.
    EXPECT_EQ(FromQColor(chart.pixelColor(area.width() / 2, area.height() - 3)), f.settings.SeaColor);
}

TEST_F(ReplayTicks, TheGunSoundsOnceWhenTheReplayCrossesTheStart)
{
    TForm1& f = Start();
    f.Timer2.Fire();
    f.clock.ReplayTime = -1;
    f.clock.PrevReplayTime = -1;
    while (f.clock.ReplayTime < 70) {
        f.Timer1.Fire();
    }
    EXPECT_EQ(w_->guns, 1);
    // The flag panel goes after the gun.
    f.Timer2.Fire();
    EXPECT_TRUE(f.Chart().startFlags->isHidden());
}

TEST_F(ReplayTicks, TheStartSequenceShowsThePFlagAndBeepsTheCountdown)
{
    TForm1& f = Start();
    f.clock.ReplayTime = -100;
    f.clock.LastBeepMinute = -1;
    int beeps = w_->beeps;
    f.Timer2.Fire();
    EXPECT_FALSE(f.Chart().startFlags->isHidden());
    // At the chart's top right, above the chart.
    EXPECT_GT(f.Chart().startFlags->width(), 0);
    EXPECT_TRUE(QRect(0, 0, f.view.ChartWidth, f.view.ChartHeight)
                    .contains(f.Chart().startFlags->geometry()));
    EXPECT_FALSE(f.Chart().pFlag->isHidden());
    EXPECT_TRUE(f.Chart().flagLogo->isHidden());
    EXPECT_EQ(w_->beeps, beeps);
    f.clock.ReplayTime = -20;
    f.Timer2.Fire();
    EXPECT_TRUE(f.Chart().pFlag->isHidden());
    EXPECT_FALSE(f.Chart().flagLogo->isHidden());
    EXPECT_EQ(w_->beeps, beeps + 2); // the countdown's and the new minute's
}

TEST_F(ReplayTicks, AtTheEndAutoNextLoadsTheNextRaceOnceTheTickHasReturned)
{
    AddRace(folder, "next.txt", RaceText().Title("Autumn Cup"));
    TForm1& f = Start();
    ASSERT_EQ(f.model.paths.RaceCount, 2);
    const std::string first = f.model.header.RaceTitle;
    const int loads = f.Load().LoadCount();
    f.Timer2.Fire();
    f.clock.ReplayTime = f.model.header.TimelineEnd - 0.01;
    f.Timer1.Fire();
    // Inside the tick the replay only went back to the start; the path names the next race.
    EXPECT_EQ(f.Load().LoadCount(), loads);
    EXPECT_EQ(f.model.header.RaceTitle, first);
    EXPECT_NE(ShownFile(f), "");
    WaitMs(50);
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
    EXPECT_NE(f.model.header.RaceTitle, first);
    EXPECT_EQ(f.model.paths.RaceAdminPath, f.model.paths.AppDir + "raceadmin/" + ShownFile(f));
    // And from the last race of the list back to the first.
    f.Timer2.Fire();
    f.clock.ReplayTime = f.model.header.TimelineEnd - 0.01;
    f.Timer1.Fire();
    WaitMs(50);
    EXPECT_EQ(f.Load().LoadCount(), loads + 2);
    EXPECT_EQ(f.model.header.RaceTitle, first);
}

TEST_F(ReplayTicks, WithoutAutoNextTheReplayStartsAgain)
{
    AddRace(folder, "next.txt");
    TForm1& f = Start();
    f.Controls().autoNextBox->setChecked(false);
    EXPECT_EQ(f.settings.AutoNext, 0);
    const int loads = f.Load().LoadCount();
    f.Timer2.Fire();
    f.clock.ReplayTime = f.model.header.TimelineEnd - 0.01;
    f.Timer1.Fire();
    EXPECT_DOUBLE_EQ(f.clock.ReplayTime, f.model.header.TimelineStart);
    EXPECT_TRUE(f.Timer1.Running());
    WaitMs(50);
    EXPECT_EQ(f.Load().LoadCount(), loads);
}

TEST_F(ReplayTicks, ARepeatSpanLoopsWithABeep)
{
    TForm1& f = Start();
    f.Timer2.Fire();
    f.clock.ReplayTime = 150; // boats sail here, so the frame leaves them active
    f.Chart().DrawReplayFrame(false);
    f.clock.RepeatSpanOn = 1;
    f.clock.RepeatSpanStart = 100;
    f.clock.RepeatSpanEnd = 200;
    f.clock.ReplayTime = 199.99;
    const int beeps = w_->beeps;
    f.Timer1.Fire();
    EXPECT_GE(f.clock.ReplayTime, 100);
    EXPECT_LT(f.clock.ReplayTime, 110);
    EXPECT_GE(w_->beeps, beeps + 1);
}

TEST_F(ReplayTicks, ReplayButtonsChooseDirectionAndStopBothTimers)
{
    TForm1& f = Start();
    f.Timer2.Fire();
    ClickOn(f.ReplayButtons().stopButton);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_FALSE(f.ReplayButtons().stopPressed->isHidden());
    EXPECT_TRUE(f.ReplayButtons().playForwardPressed->isHidden());
    ClickOn(f.ReplayButtons().playBackwardButton);
    EXPECT_EQ(f.clock.PlayDirection, -1);
    EXPECT_TRUE(f.Timer1.Running());
    EXPECT_TRUE(f.Timer2.Running());
    EXPECT_FALSE(f.ReplayButtons().playBackwardPressed->isHidden());
    EXPECT_TRUE(f.ReplayButtons().stopPressed->isHidden());
    const double t = f.clock.ReplayTime = 300;
    f.Chart().DrawReplayFrame(false);
    f.Timer1.Fire();
    EXPECT_LT(f.clock.ReplayTime, t);
    ClickOn(f.ReplayButtons().playForwardButton);
    EXPECT_EQ(f.clock.PlayDirection, 1);
    EXPECT_FALSE(f.ReplayButtons().playForwardPressed->isHidden());
}

TEST_F(ReplayTicks, OneSecondStepsStopTheReplayOnAWholeSecond)
{
    TForm1& f = Start();
    f.Timer2.Fire();
    f.clock.ReplayTime = 12.3;
    ClickOn(f.ReplayButtons().stepForwardButton);
    EXPECT_DOUBLE_EQ(f.clock.ReplayTime, 13);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_FALSE(f.ReplayButtons().stopPressed->isHidden());
    EXPECT_EQ(f.Logo().clock->Text(), ReplayClockText(f.model.header, 13));
    f.clock.ReplayTime = f.model.header.TimelineStart;
    ClickOn(f.ReplayButtons().stepBackwardButton);
    EXPECT_DOUBLE_EQ(f.clock.ReplayTime, f.model.header.TimelineEnd);
}

TEST_F(ReplayTicks, TheStopWatchRunsWithTheReplayAndFreezes)
{
    TForm1& f = Start();
    f.Timer2.Fire();
    f.clock.ReplayTime = 100;
    f.Chart().stopWatchButton->click();
    EXPECT_EQ(f.Chart().stopWatchButton->text().toStdString(), "STOP");
    EXPECT_FALSE(f.Chart().stopWatchDisplay->isHidden());
    f.clock.ReplayTime = 100 + 75;
    f.Chart().DrawReplayFrame(false); // as a time-bar jump draws it: the boats have data here
    f.Timer1.Fire();
    EXPECT_EQ(f.Chart().stopWatchDisplay->Text(), StopWatchText(f.clock.ReplayTime - 100));
    f.Chart().stopWatchButton->click();
    EXPECT_EQ(f.Chart().stopWatchButton->text().toStdString(), "TIMER/OFF");
    const std::string frozen = f.Chart().stopWatchDisplay->Text();
    f.Timer1.Fire();
    EXPECT_EQ(f.Chart().stopWatchDisplay->Text(), frozen);
    f.Chart().stopWatchButton->click();
    EXPECT_EQ(f.Chart().stopWatchButton->text().toStdString(), "TIMER/ON");
    EXPECT_TRUE(f.Chart().stopWatchDisplay->isHidden());
}

// Counts the paints of a control.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* control) { control->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The stopwatch button lets the chart show through its corners. A replay tick whose frame leaves
// the chart under it as it was does not repaint it; one that changes the chart there does, and
// the window then shows the new chart around it.
TEST_F(ReplayTicks, ATickRepaintsTheStopWatchButtonOnlyWhenTheChartUnderItChanged)
{
    TForm1& f = Start();
    f.show();
    f.Splash().panel->hide();
    f.ReplayButtons().stop_fClick(); // every tick draws the frame at the same time
    QPushButton* button = f.Chart().stopWatchButton;
    ASSERT_TRUE(button->isVisible());
    RunTicks(f, 5);
    QApplication::processEvents();
    PaintCount count(button);
    for (int i = 0; i < 5; ++i) {
        f.Timer1.Fire();
        QApplication::processEvents();
    }
    EXPECT_EQ(count.paints, 0);

    f.Controls().autoSeaColorBox->setChecked(false);
    f.settings.SeaColor = 0x204060;
    f.Timer1.Fire();
    QApplication::processEvents();
    EXPECT_GE(count.paints, 1);
    const QRect around = button->geometry().adjusted(-2, -2, 2, 2);
    const QImage shown = f.screen()->grabWindow(f.winId()).toImage().copy(around);
    const QImage fresh = f.grab(around).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(FromQColor(shown.pixelColor(0, 0)), 0x204060u);
}

// The window repaints only where a frame differs from the last one: what it shows after every
// tick is what it shows when painted anew.
TEST_F(ReplayTicks, TheWindowShowsEveryFrameItRepaintsOnlyInPart)
{
    TForm1& f = Start();
    f.show();
    f.Splash().panel->hide();
    f.Timer2.Fire(); // the replay runs
    RunTicks(f, 5);
    const QRect chart(0, 0, f.view.ChartWidth, f.view.ChartHeight);
    int movingFrames = 0;
    for (int i = 0; i < 30; ++i) {
        f.clock.TimeStep = 2; // two seconds of the race a frame: the boats move a few pixels
        const QImage before = f.bitmaps.ChartBitmap.copy();
        f.Timer1.Fire();
        QApplication::processEvents();
        movingFrames += f.bitmaps.ChartBitmap == before ? 0 : 1;
        if (i % 10 == 9) {
            WaitMs(20); // the window's repaint, which Qt may hold back a few milliseconds
            const QImage shown = f.screen()->grabWindow(f.winId()).toImage().copy(chart);
            const QImage fresh = f.grab(chart).toImage();
            ASSERT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32))
                << "tick " << i;
        }
    }
    EXPECT_EQ(movingFrames, 30);
}

TEST_F(ReplayTicks, TheEtCtPanelShowsOnceTheSplashIsGoneForARaceWithHandicaps)
{
    RaceText race;
    race.tracks = {};
    folder.Write("gpsdat/a.gpx", GpxTrack(200));
    folder.Write("gpsdat/b.gpx", GpxTrack(200, 0.001));
    folder.Write("raceadmin/ct.txt", RaceFile(race) + "BN,a.gpx,Aoi,1.05\r\nBN,b.gpx,Beni,0.95\r\n");
    w_ = StartWindow(folder);
    TForm1& f = *w_->form;
    ASSERT_EQ(f.model.boats.HasHandicaps, 1);
    PassSplashWait(f, false);
    // While the splash still covers the window the panel waits.
    EXPECT_FALSE(f.Splash().panel->isHidden());
    EXPECT_TRUE(f.CorrectedTime().panel->isHidden());
    WaitMs(20);
    ASSERT_TRUE(f.Splash().panel->isHidden());
    f.Timer2.Fire();
    EXPECT_FALSE(f.CorrectedTime().panel->isHidden());
    // Off the Track page the one-second tick only hides it.
    f.Controls().pageGraph->setChecked(true);
    f.Timer2.Fire();
    EXPECT_TRUE(f.CorrectedTime().panel->isHidden());
}

TEST_F(ReplayTicks, TheEtCtPanelStaysHiddenWithoutHandicaps)
{
    TForm1& f = Start();
    PassSplashWait(f);
    f.Timer2.Fire();
    EXPECT_TRUE(f.CorrectedTime().panel->isHidden());
}

TEST_F(ReplayTicks, TheTrackPageButtonRestartsTheReplayTimer)
{
    TForm1& f = Start();
    f.Timer2.Fire();
    f.Controls().pageGraph->setChecked(true);
    f.Timer1.SetEnabled(false);
    f.Controls().pageTrack->setChecked(true);
    EXPECT_EQ(f.ui.PageMode, TrackPage);
    EXPECT_TRUE(f.Timer1.Running());
    EXPECT_FALSE(f.Chart().stopWatchButton->isHidden());
    EXPECT_TRUE(f.Controls().autoTraceBox->isChecked());
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

// The 2010 edition replays with Auto Trace only: its play and stop buttons switch it on.
class ReplayButtonsByEdition : public WindowTest, public ::testing::WithParamInterface<Edition> {};
TEST_P(ReplayButtonsByEdition, PlayAndStopSwitchAutoTraceOnOnlyIn2010)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, GetParam());
    TForm1& f = *w->form;
    const bool is2010 = GetParam() == Edition::Edition2010;
    for (ImageBox* button : {f.ReplayButtons().playForwardButton, f.ReplayButtons().stopButton,
                             f.ReplayButtons().playBackwardButton}) {
        f.Controls().autoTraceBox->setChecked(false);
        f.ui.AutoTrace = 0;
        ClickOn(button);
        EXPECT_EQ(f.Controls().autoTraceBox->isChecked(), is2010) << button->objectName().toStdString();
        EXPECT_EQ(f.ui.AutoTrace, is2010 ? 1 : 0);
    }
}
INSTANTIATE_TEST_SUITE_P(Editions, ReplayButtonsByEdition,
                         ::testing::Values(Edition::Current, Edition::Edition2010),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return testing_names::EditionName(info.param);
                         });

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

// The window paints its surface where it is asked to, also when what is asked is several
// rectangles (the controls over the chart cut the chart's part in pieces), and white outside it.
TEST_F(WindowTest, ThePaintShowsTheSurfaceInEveryRectangleAskedFor)
{
    AddRace(folder, "r.txt");
    folder.Write("raceadmin/racefile.st", "r.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.ReplayButtons().stop_fClick();
    f.Chart().DrawReplayFrame(false);
    QImage& surface = f.surface.Image();
    ASSERT_GE(surface.width(), 300);
    ASSERT_GE(surface.height(), 200);
    Canvas c(surface);
    c.BrushColor = 0x123456;
    c.FillRect(10, 10, 60, 40);
    c.BrushColor = 0x654321;
    c.FillRect(200, 150, 260, 190);
    const QRegion asked = QRegion(0, 0, 100, 60) + QRegion(180, 140, 100, 60);
    QImage shown(f.size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    f.render(&shown, QPoint(), asked, QWidget::DrawWindowBackground);
    for (const QRect& r : asked) {
        for (const QPoint p : {r.topLeft(), r.bottomRight(), r.center()}) {
            if (f.childAt(p) == nullptr) {
                EXPECT_EQ(shown.pixel(p), surface.pixel(p)) << p.x() << ", " << p.y();
            }
        }
    }
    EXPECT_EQ(FromQColor(QColor(shown.pixel(20, 20))), 0x123456u);
    EXPECT_EQ(FromQColor(QColor(shown.pixel(230, 170))), 0x654321u);
    EXPECT_EQ(FromQColor(QColor(shown.pixel(150, 100))), 0u) << "not asked for, not painted";
}

} // namespace
} // namespace qarvel
