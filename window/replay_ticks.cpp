#include "window/replay_ticks.h"

#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/gui/controls.h"
#include "window/chart/replay_step.h"
#include "window/chart_area.h"
#include "window/logo_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"

#include <cassert>
#include <utility>

namespace qarvel {

ReplayTicks::ReplayTicks(ReplayTicksRoutes routes) : routes_(std::move(routes))
{
    assert(routes_.loading && routes_.northUpChecked && routes_.setSeaLevel && routes_.loadNextRace &&
           routes_.beep && routes_.playGunSound);
    splashTimer_.setSingleShot(true);
    QObject::connect(&splashTimer_, &QTimer::timeout, &context_,
                     [this] { RunHandler([this] { HideSplash(); }); });
    fullWindowResultsTimer_.setSingleShot(true);
    QObject::connect(&fullWindowResultsTimer_, &QTimer::timeout, &context_,
                     [this] { RunHandler([this] { EndFullWindowResults(); }); });
}

void ReplayTicks::HideSplash()
{
    splashTimer_.stop();
    routes_.splash.panel->hide();
}

void ReplayTicks::StopForLoad()
{
    splashTimer_.stop();
    fullWindowResultsTimer_.stop(); // the results of the race shown before end with it
    splashWaitStarted_ = false;
}

void ReplayTicks::Stop()
{
    splashTimer_.stop();
    fullWindowResultsTimer_.stop();
}

void ReplayTicks::ReplayTick()
{
    // A frame never runs inside a load: the tables are being rebuilt.
    if (routes_.loading()) {
        return;
    }
    RaceModel& model = routes_.model;
    TReplayClock& clock = routes_.clock;
    if (routes_.ui.PageMode == TrackPage) {
        routes_.view.NorthUp = routes_.northUpChecked() ? 1 : 0;
        if (ActOnReplayStart(
                StartReplayTick(clock, model, routes_.frame,
                                {routes_.ui.SmallScreenMode, routes_.settings.AutoNext, FileExists}))) {
            return; // the frame at the start follows once the results have stood
        }
        routes_.chart.DrawReplayFrame(true);
        ActOnReplayTick(AfterReplayFrame(clock, routes_.announced, model,
                                         ReplayWindowFlagsOf(routes_.ui, routes_.settings, routes_.layout)));
    }
    clock.PrevReplayTime = clock.ReplayTime;
}

bool ReplayTicks::ActOnReplayStart(const ReplayTickStart& r)
{
    if (r.Advance.FastForward) {
        routes_.beep();
    }
    if (r.Advance.WriteStopWatch) {
        routes_.chart.stopWatchDisplay->SetText(r.Advance.StopWatchText);
    }
    const bool resultsStand = r.Advance.Ended && ReplayEnded(r.End);
    if (r.RepeatWrapped) {
        routes_.beep();
    }
    return resultsStand;
}

void ReplayTicks::ActOnReplayTick(const ReplayAfterFrame& r)
{
    for (int b : r.Finished) {
        routes_.playGunSound();
        routes_.logo.boatDots->SetShown(b, false);
    }
    if (r.ShowFinishList) {
        routes_.finish.RevealResultRows(); // sizes the panel from FinisherCount and draws the announced rows
    }
    if (r.ShowClassResults) {
        routes_.finish.DrawClassResults();
        routes_.finish.ShowClassLists();
    }
    if (r.HideFinishPanels) {
        routes_.finish.Hide();
    }
    if (r.WriteClock) {
        routes_.logo.clock->SetText(ReplayClockText(routes_.model.header, r.ClockSecond));
    }
    if (r.SetSeaLevel) {
        routes_.setSeaLevel(r.SeaLevel);
    }
    if (r.StartGun) {
        routes_.playGunSound();
    }
}

bool ReplayTicks::ReplayEnded(const ReplayEndChoice& end)
{
    // In small-screen mode the full-window results stand for 10 s with both timers off first;
    // the wait is a timer, not a loop inside this tick, and the tick's frame and finish panels
    // wait with it.
    if (end.ShowResults && routes_.finish.DrawFullScreenResults()) {
        loadNextAfterResults_ = end.LoadNext;
        fullWindowResultsTimer_.start(routes_.fullWindowResultsMs);
        return true;
    }
    if (end.LoadNext) {
        // The next race loads once this tick has returned, never inside its frame.
        QTimer::singleShot(0, &context_, [this] { RunHandler([this] { routes_.loadNextRace(); }); });
    }
    return false;
}

void ReplayTicks::EndFullWindowResults()
{
    if (loadNextAfterResults_) {
        routes_.loadNextRace();
        return;
    }
    // A play button pressed while the results stood has the replay under way again.
    if (routes_.replayTimer.Enabled() || routes_.secondTimer.Enabled()) {
        return;
    }
    // The rest of the ending tick: the replay stands stopped at the start of the timeline, and its
    // frame there takes the results away.
    routes_.replayButtons.ShowChoice(ReplayChoice::Stop);
    routes_.chart.DrawReplayFrame(true);
    ActOnReplayTick(AfterReplayFrame(routes_.clock, routes_.announced, routes_.model,
                                     ReplayWindowFlagsOf(routes_.ui, routes_.settings, routes_.layout)));
}

void ReplayTicks::OneSecondTick()
{
    if (routes_.loading()) {
        return;
    }
    if (routes_.ui.PageMode != TrackPage) {
        routes_.correctedTime.Hide();
        return;
    }
    routes_.replayTimer.SetInterval(routes_.clock.TickInterval);
    routes_.replayTimer.SetEnabled(true);
    HoldSplashPanel();
    ActOnOneSecond(qarvel::OneSecondTick(routes_.clock, routes_.announced, routes_.model, routes_.frame));
}

void ReplayTicks::HoldSplashPanel()
{
    const bool splashShown = routes_.splash.panel->isVisible();
    if (splashShown && !splashWaitStarted_) {
        // The splash panel stays until 6 s after the tracks began to load; a single-shot timer
        // hides it, so nothing waits in a loop.
        splashWaitStarted_ = true;
        splashTimer_.start(SplashWaitLeftMs(Now(), routes_.model.load.LoadStartTime, SplashMinimumMs));
    }
    // Once the splash is gone a race with handicaps can be switched between elapsed and
    // corrected time.
    if (!splashShown && routes_.model.boats.HasHandicaps > 0) {
        routes_.correctedTime.Show();
        routes_.tips.box->raise(); // a tip on view stays above the panel
    }
}

void ReplayTicks::ActOnOneSecond(const OneSecondResult& r)
{
    for (int b : r.FinishesCleared) {
        routes_.logo.boatDots->SetShown(b, true);
    }
    if (!r.FinishesCleared.empty()) {
        routes_.finish.Hide();
    }
    for (int i = 0; i < r.Beeps; ++i) {
        routes_.beep();
    }
    routes_.chart.ShowStartFlags(r.FlagPanelVisible, r.PFlagVisible);
}

} // namespace qarvel
