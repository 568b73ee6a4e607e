#pragma once
// The replay clock's steps: the replay tick around its chart frame, the one-second tick, the end
// of the replay with AutoNext, the one-second step buttons and the stopwatch. Each works on the
// race model and the clock and returns what the window has to do (beeps, the gun, panels, texts),
// so a test drives the replay with a clock it controls.

#include "platform/core/date_time.h"
#include "racedata/boat_frame.h"
#include "racedata/race_model.h"
#include "window/state/finish_announcements.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <functional>
#include <string>
#include <vector>

namespace qarvel {

// With no boat in view the replay runs this many time steps per tick.
constexpr int FastForwardSteps = 40;
// The gun sounds when the replay passes 0 s from below and lands before this second.
constexpr double StartGunWindowSec = 60;
// Finishes are announced only after this share of the timeline...
constexpr double FinishPhaseShare = 0.3;
// ... and from this long before the first finish.
constexpr double FinishLeadSec = 5;
// Fewer frames than this in a second count as FrameFloorDivisor frames.
constexpr int FewestMeasuredFrames = 5;
constexpr int FrameFloorDivisor = 20;
// Start sequence: the P flag from 4 minutes to 1 minute before the gun, a beep every second in
// the last 30 seconds.
constexpr double PFlagFromSec = -240;
constexpr double PFlagUntilSec = -60;
constexpr double CountdownFromSec = -30;
// Rows of the finish list, px.
constexpr int FinishRowHeight = 15;
constexpr int FinishListMargin = 6;

// Replay tick, first half: advance, stopwatch, wrap, end.
struct ReplayAdvance {
    bool FastForward = false; // no boat was in view: the replay ran 40 steps (the tick beeps)
    bool Ended = false;       // the replay is over: HandleReplayEnd
    bool WriteStopWatch = false;
    std::string StopWatchText;
};
// Moves the replay time one tick: PlayDirection * TimeStep, or 40 of them while the previous
// frame had no boat in view (not in the 2010 edition). Playing backward past the timeline's
// start goes on from its end. The replay is over at the end of the timeline, or after the gun
// once no boat has data any more; only playing forward, so a backward wrap does not end it.
ReplayAdvance AdvanceReplay(TReplayClock& clock, RaceModel& model, const TBoatFrame& boats);

// What the end of the replay does.
struct ReplayEndChoice {
    bool ShowResults = false; // small screen: the full-window results first
    bool LoadNext = false;    // AutoNext: load RaceAdminPath (set to the next race) after the tick
};
// What the end of the replay reads of the window.
struct ReplayEndSettings {
    int SmallScreenMode = 0;
    int AutoNext = 0;
    std::function<bool(const std::string&)> FileExists;
};
// The next race of the list after raceIndex, back to the first after the last.
int NextRaceIndex(int raceIndex, int raceCount);
// The end of the replay: the replay goes back to the timeline's start; with AutoNext on and more
// than one race listed, RaceIndex and RaceAdminPath move to the next race, and when that file
// exists the window is asked to load it once the tick has returned (never inside a frame).
ReplayEndChoice HandleReplayEnd(TReplayClock& clock, RaceModel& model, const ReplayEndSettings& end);

// Replay tick, first half, as one step.
struct ReplayTickStart {
    ReplayAdvance Advance;
    ReplayEndChoice End;        // what the end asks of the window, when Advance.Ended
    bool RepeatWrapped = false; // the repeated span took the replay to its other end (the tick beeps)
};
// AdvanceReplay, at the end HandleReplayEnd, then (not in the 2010 edition) the repeated span
// holds the replay inside it: after the end's turn back, so an ended replay goes on in the span.
ReplayTickStart StartReplayTick(TReplayClock& clock, RaceModel& model, const TBoatFrame& boats,
                                const ReplayEndSettings& end);

// Replay tick, second half: after the frame.
struct ReplayAfterFrame {
    std::vector<int> Finished;     // boats whose finish this tick announces (gun each)
    bool ShowFinishList = false;   // show pnlScore at FinishListHeight
    int FinishListHeight = 0;      // px
    bool ShowClassResults = false; // draw the class lists and show pnlScore2
    bool HideFinishPanels = false; // the replay is early in the race: no finish panel
    bool WriteClock = false;       // the rounded replay second changed: the clock text anew
    double ClockSecond = 0;
    bool SetSeaLevel = false; // automatic sea colour: the "Sea Color" slider to SeaLevel
    int SeaLevel = 0;
    bool StartGun = false;
    // Times the gun sounds this tick: the start and every finish.
    int GunCount() const { return (StartGun ? 1 : 0) + static_cast<int>(Finished.size()); }
};
// What the window tells the tick about itself.
struct ReplayWindowFlags {
    int TimeBarHover = 0;      // the mouse is over the time bar: the clock text is the bar's
    int SeaColorAuto = 0;      // "AUTO" sea colour
    int SmallScreenMode = 0;   // small screens show no class lists
    int WindowFillsScreen = 0; // the window fills the screen
};
// The flags as the window's groups hold them.
ReplayWindowFlags ReplayWindowFlagsOf(const TUiState& ui, const TSettings& settings, const TWindowLayout& layout);
// Finishes, the finish panels' reset early in the race, the clock text, the time of day with the
// sea colour and the night flag, and the start gun; then PrevReplayTime := ReplayTime.
ReplayAfterFrame AfterReplayFrame(TReplayClock& clock, TFinishAnnouncements& announced,
                                  const RaceModel& model, const ReplayWindowFlags& window);

// The column of the finish in the passing times, or 0 when the course has no timed finish.
int FinishColumn(const TCourse& course);

// One-second tick.
struct OneSecondResult {
    int Beeps = 0;                 // the countdown's and the minute's beeps
    bool FlagPanelVisible = false; // pnlFLAG, up to and including the gun
    bool PFlagVisible = false;     // blue_p; the logo shows where it is hidden
    // Boats whose announced finish was taken back (the replay is before the first finish
    // again): their small-map dots show again, and the finish list starts empty.
    std::vector<int> FinishesCleared;
};
// The time step from the frames drawn in the last second, the blink phase, the finish flags
// before the first finish, the mean speeds and the start sequence.
OneSecondResult OneSecondTick(TReplayClock& clock, TFinishAnnouncements& announced, RaceModel& model,
                              TBoatFrame& boats);

// The splash panel stands at least minimumMs from the start of the load: what is left of that
// wait at `now`, from 0 (the time is up, or the clock went back) to minimumMs.
int SplashWaitLeftMs(TDateTime now, TDateTime loadStart, int minimumMs);

// The one-second steps: the replay time to the whole second after (direction +1) or before (-1)
// it, wrapping at the timeline's ends.
void StepReplaySecond(TReplayClock& clock, const TRaceHeader& header, int direction);

// The stopwatch button: off, running, stopped, off again.
struct StopWatchShow {
    const char* Caption = "TIMER/ON";
    bool MemoVisible = false;
};
StopWatchShow PressStopWatch(TReplayClock& clock);
// An elapsed replay time as "hh:mm:ss" (rounded to the second; "-" before it when negative).
std::string StopWatchText(double elapsedSec);

} // namespace qarvel
