// The replay on the Track page: the two replay ticks, the stopwatch, the "Track" page button and
// the gun. The steps themselves are chart/replay_step; here the window acts on what they return.

#include "platform/core/files.h"
#include "window/chart/replay_step.h"
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/small_map.h"
#include "window/panels/time_bar_panel.h"
#include "window/splash_panel.h"
#include "window/state/replay_clock_rules.h"
#include "window/tips_box.h"
#include "window/wind_making_panel.h"

#include <QTimer>

namespace qarvel {

void TForm1::PlayGunSound()
{
    if (options_.playGunSound) {
        options_.playGunSound();
    } else {
        gunSound.Play();
    }
}

void TForm1::Timer1Timer()
{
    // A frame never runs inside a load: the tables are being rebuilt.
    if (Loading()) {
        return;
    }
    if (ui.PageMode == TrackPage) {
        model.view.NorthUp = controls_->northUp->isChecked() ? 1 : 0;
        if (ActOnReplayStart(
                StartReplayTick(clock, model, frame, {ui.SmallScreenMode, settings.AutoNext, FileExists}))) {
            return; // the frame at the start follows once the results have stood
        }
        chartArea_->DrawReplayFrame(true);
        ActOnReplayTick(AfterReplayFrame(clock, announced, model, ReplayWindowFlagsOf(ui, settings, layout)));
    }
    clock.PrevReplayTime = clock.ReplayTime;
}

bool TForm1::ActOnReplayStart(const ReplayTickStart& r)
{
    if (r.Advance.FastForward) {
        Beep();
    }
    if (r.Advance.WriteStopWatch) {
        chartArea_->stopWatchDisplay->SetText(r.Advance.StopWatchText);
    }
    const bool resultsStand = r.Advance.Ended && ReplayEnded(r.End);
    if (r.RepeatWrapped) {
        Beep();
    }
    return resultsStand;
}

void TForm1::ActOnReplayTick(const ReplayAfterFrame& r)
{
    for (int b : r.Finished) {
        PlayGunSound();
        logo_->boatDots->SetShown(b, false);
    }
    if (r.ShowFinishList) {
        finish_->RevealResultRows(); // sizes the panel from FinisherCount and draws the announced rows
    }
    if (r.ShowClassResults) {
        finish_->DrawClassResults();
        finish_->ShowClassLists();
    }
    if (r.HideFinishPanels) {
        finish_->Hide();
    }
    if (r.WriteClock) {
        logo_->clock->SetText(ReplayClockText(model.header, r.ClockSecond));
    }
    if (r.SetSeaLevel) {
        controls_->seaColorBar->setValue(r.SeaLevel); // its handler sets the sea and grid colours
    }
    if (r.StartGun) {
        PlayGunSound();
    }
}

bool TForm1::ReplayEnded(const ReplayEndChoice& end)
{
    // In small-screen mode the full-window results stand for 10 s with both timers off first;
    // the wait is a timer, not a loop inside this tick, and the tick's frame and finish panels
    // wait with it.
    if (end.ShowResults && finish_->DrawFullScreenResults()) {
        loadNextAfterResults_ = end.LoadNext;
        fullWindowResultsTimer_.start(options_.fullWindowResultsMs);
        return true;
    }
    if (end.LoadNext) {
        // The next race loads once this tick has returned, never inside its frame.
        QTimer::singleShot(0, this, [this] { RunHandler([this] { LoadNextRace(); }); });
    }
    return false;
}

void TForm1::LoadNextRace()
{
    RunOrDefer([this] {
        Beep();
        LoadRace();
    });
}

void TForm1::EndFullWindowResults()
{
    if (loadNextAfterResults_) {
        LoadNextRace();
        return;
    }
    // A play button pressed while the results stood has the replay under way again.
    if (Timer1.Enabled() || Timer2.Enabled()) {
        return;
    }
    // The rest of the ending tick: the replay stands stopped at the start of the timeline, and its
    // frame there takes the results away.
    replayButtons_->ShowChoice(ReplayChoice::Stop);
    chartArea_->DrawReplayFrame(true);
    ActOnReplayTick(AfterReplayFrame(clock, announced, model, ReplayWindowFlagsOf(ui, settings, layout)));
}

void TForm1::Timer2Timer()
{
    if (Loading()) {
        return;
    }
    if (ui.PageMode != TrackPage) {
        correctedTime_->Hide();
        return;
    }
    Timer1.SetInterval(clock.TickInterval);
    Timer1.SetEnabled(true);
    HoldSplashPanel();
    ActOnOneSecond(OneSecondTick(clock, announced, model, frame));
}

void TForm1::HoldSplashPanel()
{
    if (splash_->panel->isVisible() && !splashWaitStarted_) {
        // The splash panel stays until 6 s after the tracks began to load; a single-shot timer
        // hides it, so nothing waits in a loop.
        splashWaitStarted_ = true;
        splashTimer_.start(SplashWaitLeftMs(Now(), model.load.LoadStartTime, SplashMinimumMs));
    }
    // Once the splash is gone a race with handicaps can be switched between elapsed and
    // corrected time.
    if (!splash_->panel->isVisible() && model.boats.HasHandicaps > 0) {
        correctedTime_->Show();
        tips_->box->raise(); // a tip on view stays above the panel
    }
}

void TForm1::ActOnOneSecond(const OneSecondResult& r)
{
    for (int b : r.FinishesCleared) {
        logo_->boatDots->SetShown(b, true);
    }
    if (!r.FinishesCleared.empty()) {
        finish_->Hide();
    }
    for (int i = 0; i < r.Beeps; ++i) {
        Beep();
    }
    chartArea_->ShowStartFlags(r.FlagPanelVisible, r.PFlagVisible);
}

} // namespace qarvel
