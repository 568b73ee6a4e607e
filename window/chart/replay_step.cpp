/*
 * Moves the replay clock and turns each step into a plain result that the caller acts on.
 * StartReplayTick moves the time before a frame is drawn, AfterReplayFrame judges the moved time
 * once it is drawn, and OneSecondTick sets the next TimeStep from the frames counted. They share
 * the clock and the finish announcements, so the order counts: AfterReplayFrame compares
 * PrevReplayTime with ReplayTime and only then overwrites it.
 */
#include "window/chart/replay_step.h"

#include "platform/core/rounding.h"
#include "racedata/headings_speeds.h"
#include "window/state/replay_clock_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qarvel {

namespace {

int BoatsOf(const RaceModel& model)
{
    return model.boats.HeldCount();
}

} // namespace

ReplayAdvance AdvanceReplay(TReplayClock& clock, RaceModel& model, const TBoatFrame& boats)
{
    ReplayAdvance r;
    const TRaceHeader& header = model.header;
    if (boats.VisibleBoatCount > 0 || model.Is2010()) {
        clock.ReplayTime += clock.PlayDirection * clock.TimeStep;
    } else {
        // Before the first track begins, or with every boat outside the chart, the replay hurries
        // on until a boat comes into view.
        clock.ReplayTime += clock.TimeStep * FastForwardSteps * clock.PlayDirection;
        r.FastForward = true;
    }
    // The lights run on the tick's own length and not on TimeStep, so the replay speed does not
    // change them: a 50 ms tick adds 0.05 s.
    model.lights.LightTickElapsed += clock.TickInterval / 1000.0;
    // The text is taken before the wrap below, so on a backward wrap it shows the time just short
    // of the jump to TimelineEnd.
    if (clock.StopWatchState == 1) {
        r.WriteStopWatch = true;
        r.StopWatchText = StopWatchText(clock.ReplayTime - clock.StopWatchStart);
    }
    if (clock.ReplayTime < header.TimelineStart) {
        clock.ReplayTime = header.TimelineEnd;
    }
    if (clock.PlayDirection > 0 &&
        (clock.ReplayTime >= header.TimelineEnd || (clock.ReplayTime > 0 && boats.ActiveCount == 0))) {
        r.Ended = true;
    }
    return r;
}

int NextRaceIndex(int raceIndex, int raceCount)
{
    // Race numbers start at 1. With 3 races, 2 gives 3, 3 gives 4 and so turns to 1, and a
    // negative index also ends up at 1.
    const int next = raceIndex + 1;
    return next > raceCount || next < 1 ? 1 : next;
}

ReplayEndChoice HandleReplayEnd(TReplayClock& clock, RaceModel& model, const ReplayEndSettings& end)
{
    ReplayEndChoice r;
    r.ShowResults = end.SmallScreenMode > 0;
    clock.ReplayTime = model.header.TimelineStart;
    TFilePaths& paths = model.paths;
    // RaceCount is held to MaxRaces, so the index read from RaceList below cannot go above that.
    const int raceCount = std::clamp(paths.RaceCount, 0, MaxRaces);
    if (end.AutoNext > 0 && raceCount > 1) {
        // The index moves before the file is looked for. With no FileExists function set, LoadNext
        // stays false although the index has moved.
        paths.RaceIndex = NextRaceIndex(paths.RaceIndex, raceCount);
        paths.RaceAdminPath = paths.AppDir + "raceadmin/" + paths.RaceList[paths.RaceIndex];
        // A race file gone since the list was made: the race shown replays again, and the next
        // end tries the following entry.
        r.LoadNext = end.FileExists && end.FileExists(paths.RaceAdminPath);
    }
    return r;
}

ReplayTickStart StartReplayTick(TReplayClock& clock, RaceModel& model, const TBoatFrame& boats,
                                const ReplayEndSettings& end)
{
    ReplayTickStart r;
    r.Advance = AdvanceReplay(clock, model, boats);
    if (r.Advance.Ended) {
        r.End = HandleReplayEnd(clock, model, end);
    }
    r.RepeatWrapped = !model.Is2010() && LoopRepeatSpan(clock);
    return r;
}

int FinishColumn(const TCourse& course)
{
    // Only the first items of a course are timed: a longer course has no timed finish.
    return course.CourseCount >= 1 && course.CourseCount <= MaxTimedCourseItems ? course.CourseCount : 0;
}

ReplayWindowFlags ReplayWindowFlagsOf(const TUiState& ui, const TSettings& settings, const TWindowLayout& layout)
{
    ReplayWindowFlags flags;
    flags.TimeBarHover = ui.TimeBarHover;
    flags.SeaColorAuto = settings.SeaColorAuto;
    flags.SmallScreenMode = ui.SmallScreenMode;
    flags.WindowFillsScreen = layout.WindowFillsScreen;
    return flags;
}

ReplayAfterFrame AfterReplayFrame(TReplayClock& clock, TFinishAnnouncements& announced,
                                  const RaceModel& model, const ReplayWindowFlags& window)
{
    ReplayAfterFrame r;
    const TRaceHeader& header = model.header;
    const TRaceResults& results = model.results;
    const double t = clock.ReplayTime;
    const int finish = FinishColumn(model.course);
    // With a TimelineEnd of 6000 s and a first finish at 5000 s, both tests pass once t is above
    // 4995; the share alone would already allow it above 1800.
    if (t > FinishPhaseShare * header.TimelineEnd && finish > 0 &&
        t > results.FirstPassTime[finish] - FinishLeadSec) {
        for (int b = 1; b <= BoatsOf(model); ++b) {
            const double f = results.MarkTime[b][finish];
            // A finish at 5000.4 s rounds to 5000 and is announced from t = 5000. A time of 0 or
            // less is no finish, and FinishShown keeps a boat from being announced twice.
            if (static_cast<double>(Round(f)) <= t && f > 0 && announced.FinishShown[b] == 0) {
                announced.FinishShown[b] = 1;
                announced.FinisherCount += 1;
                r.Finished.push_back(b);
            }
        }
        if (!r.Finished.empty()) {
            r.ShowFinishList = true;
            // The height goes by all finishers announced so far, not by this tick's alone: 3 of
            // them make 3 * 15 + 6 = 51 px.
            r.FinishListHeight = announced.FinisherCount * FinishRowHeight + FinishListMargin;
            r.ShowClassResults =
                window.SmallScreenMode < 1 && window.WindowFillsScreen > 0 && model.classes.ClassesOn > 0;
        }
    }
    if (t < FinishPhaseShare * header.TimelineEnd) {
        r.HideFinishPanels = true;
        announced.FinisherCount = 0;
    }
    // Both times are rounded, so the text is written once per shown second: going from 12.6 to
    // 13.4 stays at 13 and writes nothing.
    if (window.TimeBarHover == 0 && Round(clock.PrevReplayTime) != Round(t)) {
        r.WriteClock = true;
        r.ClockSecond = static_cast<double>(Round(t));
    }
    // TimeOfDay is set first because the night flag and the sea level below are both worked out
    // from it.
    clock.TimeOfDay = TimeOfDayAt(clock.StartTimeOfDay, t);
    if (window.SeaColorAuto > 0) {
        const double d = clock.TimeOfDay;
        // Both comparisons are strict, so the very moment of sunrise or sunset still counts as
        // night.
        clock.Night = (clock.Sunrise < d && d < clock.Sunset) ? 0 : 1;
        r.SetSeaLevel = true;
        r.SeaLevel = RoundToInt(DaylightLevel(d, clock.Sunrise, clock.Sunset));
    }
    // A step from -0.2 to 0.3 sounds the gun, a jump from -10 to 75 does not. PrevReplayTime must
    // still hold the last tick's time here, so it is overwritten last.
    r.StartGun = clock.PrevReplayTime < 0 && 0 <= t && t < StartGunWindowSec;
    clock.PrevReplayTime = t;
    return r;
}

OneSecondResult OneSecondTick(TReplayClock& clock, TFinishAnnouncements& announced, RaceModel& model,
                              TBoatFrame& boats)
{
    OneSecondResult r;
    // Slow frames make bigger steps, so the replay keeps its speed down to 5 frames a second.
    const int frames = clock.FrameCount < FewestMeasuredFrames ? FrameFloorDivisor : clock.FrameCount;
    // At a ReplaySpeed of 60, 30 frames give steps of 2 s. With 4 frames the divisor is 20 and the
    // step 3 s, so a count of 0 never divides.
    clock.TimeStep = clock.ReplaySpeed / frames;
    // The phase runs 1, 2, 3 and back to 1, and any value out of that range restarts it; the blink
    // is on in one phase of the three.
    clock.BlinkPhase = clock.BlinkPhase >= 3 || clock.BlinkPhase < 1 ? 1 : clock.BlinkPhase + 1;
    clock.BlinkOn = clock.BlinkPhase == 1 ? 1 : 0;
    const double t = clock.ReplayTime;
    // Trunc cuts toward zero: -61 s gives minute -1 and -59 s gives 0, so the number changes as
    // the replay passes a whole minute.
    const int minute = static_cast<int>(Trunc(t / 60));
    const int finish = FinishColumn(model.course);
    if (finish > 0 && t < model.results.FirstPassTime[finish]) {
        // Back before the first finish: every finish is announced again, on an empty list.
        for (int b = 1; b <= MaxBoats; ++b) {
            // Flags are cleared up to MaxBoats, but only boats the model holds are reported to the
            // caller.
            if (announced.FinishShown[b] != 0 && b <= BoatsOf(model)) {
                r.FinishesCleared.push_back(b);
            }
            announced.FinishShown[b] = 0;
        }
        announced.FinisherCount = 0;
    }
    // The count restarts only after TimeStep has been worked out from it.
    clock.FrameCount = 0;
    CalcMeanSpeeds(boats, model.boats);
    if (CountdownFromSec <= t && t < 0) {
        r.Beeps += 1;
    }
    // This can add to the countdown's beep: at t = -20 with LastBeepMinute still -1, the minute is
    // 0 and the tick beeps twice.
    if (t < 0 && minute != clock.LastBeepMinute) {
        r.Beeps += 1;
        clock.LastBeepMinute = minute;
    }
    r.FlagPanelVisible = t <= 0;
    r.PFlagVisible = PFlagFromSec <= t && t < PFlagUntilSec;
    return r;
}

int SplashWaitLeftMs(TDateTime now, TDateTime loadStart, int minimumMs)
{
    // The difference of two TDateTime values is in days, and a day has 86400000 ms. With a minimum
    // of 2000 and 500 ms gone, 1500 is left.
    const double elapsedMs = (now - loadStart) * 86400000.0;
    // The upper bound is kept at 0 or more because std::clamp needs it not to be below the lower
    // one; a negative minimum thus gives 0.
    const double left = std::clamp(minimumMs - elapsedMs, 0.0, static_cast<double>(std::max(minimumMs, 0)));
    return static_cast<int>(left);
}

void StepReplaySecond(TReplayClock& clock, const TRaceHeader& header, int direction)
{
    // The time is shifted by one second and then rounded: 12.4 goes to 13 forward and to 11
    // backward. A direction of 0 counts as forward.
    clock.ReplayTime = static_cast<double>(Round(clock.ReplayTime + (direction < 0 ? -1 : 1)));
    if (clock.ReplayTime > header.TimelineEnd) {
        clock.ReplayTime = header.TimelineStart;
    }
    if (clock.ReplayTime < header.TimelineStart) {
        clock.ReplayTime = header.TimelineEnd;
    }
}

StopWatchShow PressStopWatch(TReplayClock& clock)
{
    clock.StopWatchState =
        clock.StopWatchState >= 2 || clock.StopWatchState < 0 ? 0 : clock.StopWatchState + 1;
    StopWatchShow s;
    switch (clock.StopWatchState) {
    case 1:
        // Only the step to state 1 sets the start. AdvanceReplay writes the text in that state
        // alone, so in state 2 the display keeps its last value.
        clock.StopWatchStart = clock.ReplayTime;
        s.Caption = "STOP";
        s.MemoVisible = true;
        break;
    case 2:
        s.Caption = "TIMER/OFF";
        s.MemoVisible = true;
        break;
    default:
        s.Caption = "TIMER/ON";
        s.MemoVisible = false;
        break;
    }
    return s;
}

std::string StopWatchText(double elapsedSec)
{
    // Rounding comes before the split into hours, minutes and seconds, so 59.7 s reads 00:01:00
    // and never shows 60 seconds.
    const int64_t total = Round(elapsedSec);
    // The parts are taken from the magnitude because % of a negative number is negative in C++;
    // -75 s reads -00:01:15.
    const int64_t magnitude = total < 0 ? -total : total;
    char text[40];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", total < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60),
                  static_cast<long long>(magnitude % 60));
    return text;
}

} // namespace qarvel
