#pragma once
// The replay's two ticks on the Track page: the 50 ms replay tick (the frame and what follows it:
// finishers, the finish lists, the clock, the gun) and the one-second tick (the splash's hold,
// the corrected-time switch, the start flags). The steps themselves are chart/replay_step; here
// the window acts on what they return. The end of a replay (the small screen's results standing,
// the next race) and the splash's wait are timers of this part.

#include "platform/gui/timer.h"
#include "racedata/boat_frame.h"
#include "racedata/race_model.h"
#include "window/state/chart_view.h"
#include "window/state/finish_announcements.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace qarvel {

class ChartArea;
class CorrectedTimePanel;
class FinishPanels;
class LogoPanel;
class ReplayButtonsPanel;
class SplashPanel;
class TipsBox;
struct OneSecondResult;
struct ReplayAfterFrame;
struct ReplayEndChoice;
struct ReplayTickStart;

// The one-second tick keeps the splash panel up until this long after the tracks began to load.
constexpr int SplashMinimumMs = 6000;

// The groups the ticks read and step, the parts of the window they act on, and what they ask of
// the rest of the window.
struct ReplayTicksRoutes {
    RaceModel& model;
    TChartView& view; // the orientation the radio buttons give
    TReplayClock& clock;
    TFinishAnnouncements& announced;
    TBoatFrame& frame;
    const TUiState& ui;
    const TSettings& settings;
    const TWindowLayout& layout;
    Timer& replayTimer; // Timer1: 50 ms
    Timer& secondTimer; // Timer2: one second
    ChartArea& chart;
    LogoPanel& logo;
    FinishPanels& finish;
    ReplayButtonsPanel& replayButtons;
    SplashPanel& splash;
    CorrectedTimePanel& correctedTime;
    TipsBox& tips;
    // True while a race loads: no tick runs then.
    std::function<bool()> loading;
    std::function<bool()> northUpChecked;
    // The "Sea Color" bar to a level; its handler sets the sea and grid colours.
    std::function<void(int level)> setSeaLevel;
    // Loads the next race once nothing else runs.
    std::function<void()> loadNextRace;
    std::function<void()> beep;
    std::function<void()> playGunSound;
    // How long the small screen's results stand at the end of the replay, ms.
    int fullWindowResultsMs;
};

class ReplayTicks {
public:
    explicit ReplayTicks(ReplayTicksRoutes routes);

    void ReplayTick();    // Timer1
    void OneSecondTick(); // Timer2
    // The splash panel goes now (its wait ends).
    void HideSplash();
    // A new race: the results of the race shown before and the splash's wait end.
    void StopForLoad();
    // The window closes: no timer of this part fires any more.
    void Stop();

private:
    bool ActOnReplayStart(const ReplayTickStart& r); // true: the results stand (ReplayEnded)
    void ActOnReplayTick(const ReplayAfterFrame& r);
    // The end of the replay; true while the small screen's results stand, and the rest of the
    // tick waits for EndFullWindowResults.
    bool ReplayEnded(const ReplayEndChoice& end);
    void EndFullWindowResults();
    void HoldSplashPanel();
    void ActOnOneSecond(const OneSecondResult& r);

    ReplayTicksRoutes routes_;
    QObject context_; // the owner of the deferred calls to this part
    bool splashWaitStarted_ = false;
    QTimer splashTimer_; // single shot: hides the splash panel 6 s after the tracks began to load
    // Single shot: the small screen's results at the end of the replay have stood their time.
    QTimer fullWindowResultsTimer_;
    bool loadNextAfterResults_ = false;
};

} // namespace qarvel
