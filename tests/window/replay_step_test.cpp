// The replay clock's steps driven by hand: every test sets the clock and the frame's counts as a
// tick would find them and calls the step, so nothing sleeps.

#include "racedata/model_bounds.h"
#include "tests/case_print.h"
#include "window/chart/replay_step.h"
#include "window/state/replay_clock_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qarvel {
namespace {

// Drives the replay's step functions by hand and checks both what they return and what they leave
// in the clock. Most tests build the same small race with ThreeBoatRace, set the TReplayClock
// fields that matter, call one step and compare. The clock and TFinishAnnouncements remember the
// previous time, the last beeped minute and the finishes already shown, so in tests with several
// calls the order of those calls is part of what is tested. Tables cover the limits of each rule,
// and single tests cover sequences.
struct NamedCase {
    // Takes any case struct with a name member. GoogleTest builds the test's name from the result,
    // so names must be unique within a table and hold only letters, digits and underscores.
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return info.param.name;
    }
};

// A race of three boats from -190 s to 3700 s; course of start and finish; boats 1 and 2
// finish at 3600.6 s and 3650 s, boat 3 never.
RaceModel ThreeBoatRace(Edition edition = Edition::Current)
{
    RaceModel m;
    m.edition = edition;
    m.header.TimelineStart = -190;
    m.header.TimelineEnd = 3700;
    m.boats.BoatCount = 3;
    // With two course items column 2 of the results is the finish, which is why the finish times
    // below go into MarkTime[b][2].
    m.course.CourseCount = 2;
    for (int b = 1; b <= 3; ++b) {
        m.results.MarkTime[b][1] = 2;
        // Stands for all three boats at first; boats 1 and 2 get their times after the loop, so
        // only boat 3 keeps it.
        m.results.MarkTime[b][2] = NotPassedTime;
    }
    m.results.MarkTime[1][2] = 3600.6;
    m.results.MarkTime[2][2] = 3650;
    // The earliest time in column 2, here boat 1's. Keep it equal to the smallest MarkTime[b][2]
    // when the finish times change, or the race contradicts itself.
    m.results.FirstPassTime[2] = 3600.6;
    return m;
}

// ---------------------------------------------------------------------------------------------
// One-second tick: the time step

struct TimeStepCase {
    const char* name;
    double speed;
    // Frames drawn since the last one-second tick. Below five the count is not used as a measure
    // and 20 takes its place.
    int frames;
    double step;
};
QARVEL_PRINTS_CASE(TimeStepCase, name, speed, frames, step)

class TimeStepFromFrames : public ::testing::TestWithParam<TimeStepCase> {};
TEST_P(TimeStepFromFrames, SpeedOverFramesOfTheLastSecond)
{
    const TimeStepCase& c = GetParam();
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TBoatFrame boats;
    TReplayClock clock;
    clock.ReplayTime = 100;
    clock.ReplaySpeed = c.speed;
    clock.FrameCount = c.frames;
    // Plays the end of a second: the frames counted so far set the step for the next one.
    OneSecondTick(clock, announced, m, boats);
    EXPECT_DOUBLE_EQ(clock.TimeStep, c.step);
    // The count must go back to zero, or the next second would be divided by the frames of two.
    EXPECT_EQ(clock.FrameCount, 0);
}
// The step is speed divided by frames: 10 / 20 = 0.5 and 5 / 50 = 0.1. Four frames count as 20, so
// 10 / 4 is not used, while five give 10 / 5 = 2. No frame at all gives 1500 / 20 = 75 instead of
// a division by zero.
INSTANTIATE_TEST_SUITE_P(Table, TimeStepFromFrames,
                         ::testing::Values(TimeStepCase{"TwentyFramesAtTenX", 10, 20, 0.5},
                                           TimeStepCase{"FourFramesCountAsTwenty", 10, 4, 0.5},
                                           TimeStepCase{"FiveFramesAreMeasured", 10, 5, 2},
                                           TimeStepCase{"NoFrameAtAll", 1500, 0, 75},
                                           TimeStepCase{"FiftyFramesAtFiveX", 5, 50, 0.1}),
                         NamedCase{});

TEST(OneSecondTick, BlinkPhaseRunsOneTwoThreeAndBlinksOnPhaseOne)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TBoatFrame boats;
    TReplayClock clock;
    clock.ReplayTime = 100;
    std::string seen;
    // Six ticks are two whole rounds of the three phases, so the return from 3 to 1 is seen twice.
    for (int i = 0; i < 6; ++i) {
        OneSecondTick(clock, announced, m, boats);
        // Writes phase and blink state as two digits, so "11" is phase 1 with the blink on and
        // "20" is phase 2 with it off.
        seen += std::to_string(clock.BlinkPhase) + std::to_string(clock.BlinkOn) + " ";
    }
    EXPECT_EQ(seen, "20 30 11 20 30 11 ");
}

TEST(OneSecondTick, WorksOutTheMeanSpeedsOfTheFocusedBoats)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TBoatFrame boats;
    // Only boat 1 is made focused and active, sailing at 6 with a wind angle of 40, which counts
    // as upwind. The mean over one boat is its own speed.
    m.boats.BoatFocused[1] = 1;
    boats.BoatActive[1] = 1;
    boats.CurSpeed[1] = 6;
    boats.CurWindAngle[1] = 40;
    TReplayClock clock;
    clock.ReplayTime = 100;
    OneSecondTick(clock, announced, m, boats);
    EXPECT_DOUBLE_EQ(boats.MeanUpwindSpeed, 6);
}

// ---------------------------------------------------------------------------------------------
// The start sequence

struct StartSequenceCase {
    const char* name;
    double t;
    bool pFlag;
    bool flagPanel;
    int countdownBeeps; // with the minute's beep already given
};
QARVEL_PRINTS_CASE(StartSequenceCase, name, t, pFlag, flagPanel, countdownBeeps)

class StartSequence : public ::testing::TestWithParam<StartSequenceCase> {};
TEST_P(StartSequence, FlagsAndBeepsAtTheirSeconds)
{
    const StartSequenceCase& c = GetParam();
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TBoatFrame boats;
    TReplayClock clock;
    clock.ReplayTime = c.t;
    // The cast cuts toward zero, as the minutes of the countdown do: -250 / 60 gives -4 and -30 /
    // 60 gives 0. With this minute already noted, a beep in the result can only be the
    // countdown's.
    clock.LastBeepMinute = static_cast<int>(c.t / 60);
    const OneSecondResult r = OneSecondTick(clock, announced, m, boats);
    EXPECT_EQ(r.PFlagVisible, c.pFlag);
    EXPECT_EQ(r.FlagPanelVisible, c.flagPanel);
    EXPECT_EQ(r.Beeps, c.countdownBeeps);
}
// The limits, each tested on both sides: the P flag is up from -240 s, inclusive, until just
// before -60 s. The countdown beeps from -30 s until just before 0. The flag panel still shows at
// exactly 0 and is gone at 0.5 s.
INSTANTIATE_TEST_SUITE_P(Table, StartSequence,
                         ::testing::Values(StartSequenceCase{"BeforeFourMinutes", -250, false, true, 0},
                                           StartSequenceCase{"FourMinutesBefore", -240, true, true, 0},
                                           StartSequenceCase{"JustBeforeOneMinute", -60.01, true, true, 0},
                                           StartSequenceCase{"OneMinuteBefore", -60, false, true, 0},
                                           StartSequenceCase{"ThirtySecondsBefore", -30, false, true, 1},
                                           StartSequenceCase{"JustBeforeTheGun", -0.01, false, true, 1},
                                           StartSequenceCase{"AtTheGun", 0, false, true, 0},
                                           StartSequenceCase{"AfterTheGun", 0.5, false, false, 0}),
                         NamedCase{});

TEST(StartSequence, BeepsOnceAMinuteThenEverySecondOfTheLastThirty)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TBoatFrame boats;
    TReplayClock clock;
    std::set<int> minuteBeeps;
    int countdownBeeps = 0;
    // One clock goes through all the seconds, since the minute's beep depends on the
    // LastBeepMinute that the tick before left.
    for (int t = -190; t <= 5; ++t) {
        clock.ReplayTime = t;
        const int before = clock.LastBeepMinute;
        const OneSecondResult r = OneSecondTick(clock, announced, m, boats);
        // A changed LastBeepMinute is the sign that this tick gave the minute's beep. The set is
        // filled before the beeps are compared, so the sum below includes it.
        if (clock.LastBeepMinute != before) {
            minuteBeeps.insert(t);
        }
        const int countdown = (t >= -30 && t < 0) ? 1 : 0;
        countdownBeeps += countdown;
        EXPECT_EQ(r.Beeps, countdown + (minuteBeeps.count(t) ? 1 : 0)) << "at " << t;
    }
    // Minutes of the countdown count toward zero: -3 until -180, -2 from -179, -1 from -119 and
    // 0 from -59, just after the one-minute signal.
    EXPECT_EQ(minuteBeeps, (std::set<int>{-190, -179, -119, -59}));
    // The seconds from -30 to -1, both included; at 0 the countdown is silent.
    EXPECT_EQ(countdownBeeps, 30);
}

// ---------------------------------------------------------------------------------------------
// Replay tick: advance, wrap and end

struct AdvanceCase {
    const char* name;
    Edition edition;
    double from;
    int direction;
    // Boats in view. Zero makes the replay run forty steps at once in the current edition, in
    // either direction.
    int visible;
    // Boats with data at this time. Zero ends a forward replay, but only once the gun has gone;
    // before it the replay waits for the boats.
    int active;
    double to;
    bool fastForward;
    bool ended;
};
QARVEL_PRINTS_CASE(AdvanceCase, name, edition, from, direction, visible, active, to, fastForward, ended)

class AdvanceReplayTable : public ::testing::TestWithParam<AdvanceCase> {};
TEST_P(AdvanceReplayTable, MovesWrapsAndEnds)
{
    const AdvanceCase& c = GetParam();
    RaceModel m = ThreeBoatRace(c.edition);
    TBoatFrame boats;
    boats.VisibleBoatCount = c.visible;
    boats.ActiveCount = c.active;
    TReplayClock clock;
    clock.ReplayTime = c.from;
    clock.PlayDirection = c.direction;
    clock.TimeStep = 0.5;
    const ReplayAdvance r = AdvanceReplay(clock, m, boats);
    EXPECT_DOUBLE_EQ(clock.ReplayTime, c.to);
    EXPECT_EQ(r.FastForward, c.fastForward);
    EXPECT_EQ(r.Ended, c.ended);
}
// With a step of 0.5 the fast forward moves 40 * 0.5 = 20 s, so -150 becomes -130 and, backward,
// 100 becomes 80. Going forward past the end leaves the time at 3700.1 and reports the end; the
// turn back to the start is HandleReplayEnd's part. Backward, -189.8 - 0.5 = -190.3 lies before
// the start and becomes exactly 3700, with the 0.3 s overshoot dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, AdvanceReplayTable,
    ::testing::Values(
        AdvanceCase{"Forward", Edition::Current, 100, 1, 2, 2, 100.5, false, false},
        AdvanceCase{"Backward", Edition::Current, 100, -1, 2, 2, 99.5, false, false},
        AdvanceCase{"NoBoatInViewRunsFortySteps", Edition::Current, -150, 1, 0, 0, -130, true, false},
        AdvanceCase{"NoBoatInViewBackward", Edition::Current, 100, -1, 0, 2, 80, true, false},
        AdvanceCase{"Edition2010HasNoFastForward", Edition::Edition2010, -150, 1, 0, 0, -149.5, false, false},
        AdvanceCase{"ForwardReachesTheEnd", Edition::Current, 3699.6, 1, 2, 2, 3700.1, false, true},
        AdvanceCase{"NoBoatWithDataAfterTheGun", Edition::Current, 10, 1, 2, 0, 10.5, false, true},
        AdvanceCase{"NoBoatWithDataBeforeTheGun", Edition::Current, -10.6, 1, 2, 0, -10.1, false, false},
        // Backward past the timeline's start goes on from its end and does not end the replay.
        AdvanceCase{"BackwardWrapsToTheEnd", Edition::Current, -189.8, -1, 2, 2, 3700, false, false},
        AdvanceCase{"BackwardWithNoBoatWithData", Edition::Current, 3690, -1, 2, 0, 3689.5, false, false}),
    NamedCase{});

TEST(AdvanceReplay, StopWatchShowsTheElapsedReplayTimeWhileRunning)
{
    RaceModel m = ThreeBoatRace();
    TBoatFrame boats;
    boats.VisibleBoatCount = 1;
    boats.ActiveCount = 1;
    TReplayClock clock;
    clock.TimeStep = 0.5;
    clock.ReplayTime = 3000;
    PressStopWatch(clock);
    clock.ReplayTime = 3000 + 3723;
    // The time is now 6723 s, past the race's usual end of 3700 s. A later end keeps this advance
    // an ordinary step.
    m.header.TimelineEnd = 9000;
    ReplayAdvance r = AdvanceReplay(clock, m, boats);
    EXPECT_TRUE(r.WriteStopWatch);
    EXPECT_EQ(r.StopWatchText, "01:02:04"); // 3723.5 s, halves to even
    // The second press stops the watch, so the next advance moves the clock but asks for no new
    // text.
    PressStopWatch(clock);
    r = AdvanceReplay(clock, m, boats);
    EXPECT_FALSE(r.WriteStopWatch);
    // Both advances add their tick length, in seconds, to the lights' time, whether the stopwatch
    // runs or not.
    EXPECT_DOUBLE_EQ(m.lights.LightTickElapsed, 2 * ReplayTickMs / 1000.0);
}

TEST(StopWatch, CyclesOffRunningStoppedAndShowsNegativeTimesWithASign)
{
    TReplayClock clock;
    clock.ReplayTime = 42;
    // Three presses make one round. The first takes the current replay time as the start, the
    // second freezes the display but keeps it in view, and the third hides it.
    StopWatchShow s = PressStopWatch(clock);
    EXPECT_STREQ(s.Caption, "STOP");
    EXPECT_TRUE(s.MemoVisible);
    EXPECT_DOUBLE_EQ(clock.StopWatchStart, 42);
    s = PressStopWatch(clock);
    EXPECT_STREQ(s.Caption, "TIMER/OFF");
    EXPECT_TRUE(s.MemoVisible);
    s = PressStopWatch(clock);
    EXPECT_STREQ(s.Caption, "TIMER/ON");
    EXPECT_FALSE(s.MemoVisible);
    // The sign stands before the whole time and the parts come from the absolute value: 61 s is
    // one minute and one second.
    EXPECT_EQ(StopWatchText(-61), "-00:01:01");
    EXPECT_EQ(StopWatchText(36000), "10:00:00");
}

// ---------------------------------------------------------------------------------------------
// Replay tick: after the frame

// Runs ticks of step seconds from `from` while t < to; returns the number of start guns.
int StartGunsBetween(TReplayClock& clock, RaceModel& m, double from, double to, double step)
{
    int guns = 0;
    TFinishAnnouncements announced;
    // Makes the jump to `from` count as no crossing: the first tick compares `from` with itself
    // instead of with the time an earlier run ended at. After that AfterReplayFrame keeps the
    // previous time itself.
    clock.PrevReplayTime = from;
    // The end is not included, and step must be above zero or the loop would not finish.
    for (double t = from; t < to; t += step) {
        clock.ReplayTime = t;
        guns += AfterReplayFrame(clock, announced, m, {}).StartGun ? 1 : 0;
    }
    return guns;
}

TEST(StartGun, SoundsExactlyOnceWhenTheReplayPassesTheGun)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TReplayClock clock;
    // Quarter-second steps land exactly on 0, so this also shows that a tick on the gun's own
    // second and the one after it do not both fire.
    EXPECT_EQ(StartGunsBetween(clock, m, -3, 3, 0.25), 1);
    // From -0.2 s to 0.3 s in one tick.
    clock.PrevReplayTime = -0.2;
    clock.ReplayTime = 0.3;
    EXPECT_TRUE(AfterReplayFrame(clock, announced, m, {}).StartGun);
    // A fast replay that leaps from -5 s to 61 s hears no gun.
    clock.PrevReplayTime = -5;
    clock.ReplayTime = 61;
    EXPECT_FALSE(AfterReplayFrame(clock, announced, m, {}).StartGun);
    // A jump back before the gun and forward across it again fires it again.
    EXPECT_EQ(StartGunsBetween(clock, m, -10, 2, 0.5), 1);
}

TEST(Finishes, AnnouncedOnceAtTheRoundedFinishSecondWithTheGun)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TReplayClock clock;
    std::string announcedAt;
    int guns = 0;
    // Half seconds are exact in a double, so the loop hits 3601 and 3650 precisely and the text
    // below can name them.
    for (double t = 3599; t <= 3700; t += 0.5) {
        clock.ReplayTime = t;
        const ReplayAfterFrame r = AfterReplayFrame(clock, announced, m, {});
        guns += r.GunCount();
        for (int b : r.Finished) {
            // Tenths of a second as a whole number, so boat 1 announced at 3601.0 s reads
            // "1@36010". A tick half a second off would show in the text.
            announcedAt += std::to_string(b) + "@" + std::to_string(static_cast<int>(t * 10)) + " ";
            EXPECT_TRUE(r.ShowFinishList);
            // The height follows the running count of finishers: one row and the margin after the
            // first, two rows and the margin after the second.
            EXPECT_EQ(r.FinishListHeight, announced.FinisherCount * FinishRowHeight + FinishListMargin);
        }
    }
    // Boat 1's finish rounds to 3601 s; boat 3 never finished.
    EXPECT_EQ(announcedAt, "1@36010 2@36500 ");
    EXPECT_EQ(guns, 2);
    EXPECT_EQ(announced.FinisherCount, 2);
}

TEST(Finishes, BackBeforeTheFirstFinishTheyAreTakenBackAndAnnouncedAgain)
{
    // A repeat span across the first finish, late in the race: the loop back must not grow the
    // finish list, and the finished boats get their small-map dots again.
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TBoatFrame boats;
    TReplayClock clock;
    clock.ReplayTime = 3655;
    // One leap past both finishes announces both boats in the same call.
    AfterReplayFrame(clock, announced, m, {});
    ASSERT_EQ(announced.FinisherCount, 2);
    clock.ReplayTime = 3590; // the span's start; still after 0.3 of the timeline
    // 3590 s lies before the first finish at 3600.6 s, so the one-second tick takes back every
    // announcement and lists the boats concerned. The frame's step would not do it here, since it
    // resets the count only early in the race.
    OneSecondResult second = OneSecondTick(clock, announced, m, boats);
    EXPECT_EQ(second.FinishesCleared, (std::vector<int>{1, 2}));
    EXPECT_EQ(announced.FinisherCount, 0);
    clock.ReplayTime = 3655;
    const ReplayAfterFrame again = AfterReplayFrame(clock, announced, m, {});
    EXPECT_EQ(again.Finished, (std::vector<int>{1, 2}));
    EXPECT_EQ(again.FinishListHeight, 2 * FinishRowHeight + FinishListMargin);
    // Once taken back there is nothing more to take back.
    clock.ReplayTime = 100;
    AfterReplayFrame(clock, announced, m, {});
    // This tick may still have something to clear, so its result is not looked at; the one after
    // it must report nothing.
    OneSecondTick(clock, announced, m, boats);
    EXPECT_TRUE(OneSecondTick(clock, announced, m, boats).FinishesCleared.empty());
}

struct FinishColumnCase {
    const char* name;
    int courseCount;
    int column;
};
QARVEL_PRINTS_CASE(FinishColumnCase, name, courseCount, column)

class FinishColumnTable : public ::testing::TestWithParam<FinishColumnCase> {};
TEST_P(FinishColumnTable, OnlyATimedCourseHasAFinish)
{
    const FinishColumnCase& c = GetParam();
    TCourse course;
    course.CourseCount = c.courseCount;
    // From 2 to 12 items the finish is the last column, so the count itself comes back. Zero
    // stands for no finish, and callers must test for it before using it as an index.
    EXPECT_EQ(FinishColumn(course), c.column);
    // And no finish is announced on a course without one.
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    m.course.CourseCount = c.courseCount;
    for (int b = 1; b <= 3; ++b) {
        // Gives every boat a time in the column the count would point to. The clamp keeps the
        // index inside the table for the counts 0, -1 and 13, so those rows show that a stored
        // time alone announces nothing.
        m.results.MarkTime[b][std::clamp(c.courseCount, 1, ResultColumns)] = 3600;
    }
    TReplayClock clock;
    clock.ReplayTime = 3650;
    // All three boats have a time before 3650 s, so it is either all of them or none.
    EXPECT_EQ(AfterReplayFrame(clock, announced, m, {}).Finished.size(), c.column > 0 ? 3u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Table, FinishColumnTable,
                         ::testing::Values(FinishColumnCase{"NoCourse", 0, 0},
                                           FinishColumnCase{"StartAndFinish", 2, 2},
                                           FinishColumnCase{"TwelveItems", 12, 12},
                                           FinishColumnCase{"ThirteenItemsAreNotTimed", 13, 0},
                                           FinishColumnCase{"BrokenNegativeCount", -1, 0}),
                         NamedCase{});

TEST(Finishes, EarlyInTheRaceThePanelsHideAndTheCountStartsAgain)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    // The limit is 0.3 of the end time, 0.3 * 5000 = 1500 s, counted from the gun. Counted from
    // the timeline's start at -190 s it would be 1367 s, and 1499 s would no longer hide the
    // panels.
    m.header.TimelineEnd = 5000;
    // A count left from a later part of the race, which the early frame must reset.
    announced.FinisherCount = 4;
    TReplayClock clock;
    clock.ReplayTime = 1499;
    EXPECT_TRUE(AfterReplayFrame(clock, announced, m, {}).HideFinishPanels);
    EXPECT_EQ(announced.FinisherCount, 0);
    clock.ReplayTime = 1501;
    EXPECT_FALSE(AfterReplayFrame(clock, announced, m, {}).HideFinishPanels);
}

TEST(Finishes, ClassListsOnlyOnAFullScreenWithClasses)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    m.classes.ClassesOn = 1;
    TReplayClock clock;
    clock.ReplayTime = 3650;
    ReplayWindowFlags window;
    window.WindowFillsScreen = 1;
    window.SmallScreenMode = 1;
    EXPECT_FALSE(AfterReplayFrame(clock, announced, m, window).ShowClassResults);
    // The first call has already announced the finishes at 3650 s. Without forgetting them the
    // second call would find no new finish, and the class results would not be asked for whatever
    // the window flags say.
    announced.FinishShown = {};
    window.SmallScreenMode = 0;
    EXPECT_TRUE(AfterReplayFrame(clock, announced, m, window).ShowClassResults);
}

TEST(ReplayClockText, WrittenOnlyWhenTheRoundedSecondChangesAndNotOverTheTimeBar)
{
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TReplayClock clock;
    clock.PrevReplayTime = 10.2;
    // 10.2 and 10.4 both round to 10, so the text would be the same and is not written. The next
    // frame at 10.6 rounds to 11.
    clock.ReplayTime = 10.4;
    EXPECT_FALSE(AfterReplayFrame(clock, announced, m, {}).WriteClock);
    clock.ReplayTime = 10.6;
    ReplayAfterFrame r = AfterReplayFrame(clock, announced, m, {});
    EXPECT_TRUE(r.WriteClock);
    EXPECT_DOUBLE_EQ(r.ClockSecond, 11);
    // The previous time moves on with each frame; the next comparison starts from here.
    EXPECT_DOUBLE_EQ(clock.PrevReplayTime, 10.6);
    ReplayWindowFlags overBar;
    overBar.TimeBarHover = 1;
    // 12 is a new second and would be written, but the pointer over the time bar holds it back.
    clock.ReplayTime = 12;
    EXPECT_FALSE(AfterReplayFrame(clock, announced, m, overBar).WriteClock);
}

struct SeaCase {
    const char* name;
    double startTimeOfDay;
    double t;
    int seaColorAuto;
    double timeOfDay;
    int night;
    int level; // -1: the slider is left alone
};
QARVEL_PRINTS_CASE(SeaCase, name, startTimeOfDay, t, seaColorAuto, timeOfDay, night, level)

class SeaColourByTime : public ::testing::TestWithParam<SeaCase> {};
TEST_P(SeaColourByTime, TimeOfDayNightAndLevel)
{
    const SeaCase& c = GetParam();
    RaceModel m = ThreeBoatRace();
    TFinishAnnouncements announced;
    TReplayClock clock;
    clock.Sunrise = 5 * 3600;
    clock.Sunset = 18 * 3600;
    clock.StartTimeOfDay = c.startTimeOfDay;
    clock.Night = 7; // what "AUTO" last left
    clock.ReplayTime = c.t;
    ReplayWindowFlags window;
    // With 0 the time of day is still worked out, but the night flag and the sea level stay as
    // they were.
    window.SeaColorAuto = c.seaColorAuto;
    const ReplayAfterFrame r = AfterReplayFrame(clock, announced, m, window);
    EXPECT_DOUBLE_EQ(clock.TimeOfDay, c.timeOfDay);
    EXPECT_EQ(clock.Night, c.night);
    EXPECT_EQ(r.SetSeaLevel, c.level >= 0);
    if (c.level >= 0) {
        EXPECT_EQ(r.SeaLevel, c.level);
    }
}
// The time of day is the start's time plus the replay time, brought into one day of 86400 s. For
// the countdown 100 - 190 = -90 becomes 86310, and 23 h + 2 h = 25 h becomes 3600 s. Half an hour
// before sunrise is already night by the flag, yet the level is 25 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SeaColourByTime,
    ::testing::Values(SeaCase{"Noon", 12 * 3600, 0, 1, 12 * 3600, 0, 100},
                      SeaCase{"HalfHourBeforeSunrise", 4.5 * 3600, 0, 1, 4.5 * 3600, 1, 25},
                      SeaCase{"AutoOffKeepsTheNightFlag", 23 * 3600, 0, 0, 23 * 3600, 7, -1},
                      // A start 100 s after midnight: the countdown is the evening before.
                      SeaCase{"CountdownBeforeMidnight", 100, -190, 1, 86400 - 90, 1, 0},
                      SeaCase{"NextDay", 23 * 3600, 2 * 3600, 1, 3600, 1, 0}),
    NamedCase{});

// ---------------------------------------------------------------------------------------------
// The end of the replay

struct AutoNextCase {
    const char* name;
    int raceCount;
    int raceIndex;
    int autoNext;
    bool fileExists;
    int smallScreen;
    int nextIndex;
    bool loadNext;
};
QARVEL_PRINTS_CASE(AutoNextCase, name, raceCount, raceIndex, autoNext, fileExists, smallScreen, nextIndex,
                   loadNext)

class AutoNextTable : public ::testing::TestWithParam<AutoNextCase> {};
TEST_P(AutoNextTable, ChoosesTheNextRaceOrReplaysThisOne)
{
    const AutoNextCase& c = GetParam();
    RaceModel m = ThreeBoatRace();
    m.paths.AppDir = "/race/";
    m.paths.RaceCount = c.raceCount;
    for (int i = 1; i <= c.raceCount; ++i) {
        m.paths.RaceList[i] = "r" + std::to_string(i) + ".txt";
    }
    m.paths.RaceIndex = c.raceIndex;
    // A path that no list entry produces, so an unchanged path can be told from one set to r1.txt.
    m.paths.RaceAdminPath = "/race/raceadmin/shown.txt";
    TReplayClock clock;
    // Just past the end at 3700 s, as a forward step leaves the clock.
    clock.ReplayTime = 3700.2;
    std::string asked;
    const ReplayEndChoice r =
        HandleReplayEnd(clock, m, {c.smallScreen, c.autoNext, [&](const std::string& p) {
                                       // Keeps the path asked about, so the test can check which
                                       // file is looked for without touching a disk.
                                       asked = p;
                                       return c.fileExists;
                                   }});
    // The clock goes back to the timeline's start in every case, whether another race follows or
    // this one plays again.
    EXPECT_DOUBLE_EQ(clock.ReplayTime, -190);
    EXPECT_EQ(m.paths.RaceIndex, c.nextIndex);
    EXPECT_EQ(r.LoadNext, c.loadNext);
    EXPECT_EQ(r.ShowResults, c.smallScreen > 0);
    if (c.nextIndex != c.raceIndex) {
        const std::string next = "/race/raceadmin/r" + std::to_string(c.nextIndex) + ".txt";
        EXPECT_EQ(asked, next);
        // Index and path move to the next race even when its file is gone; LoadNext alone tells
        // the caller whether to load it.
        EXPECT_EQ(m.paths.RaceAdminPath, next);
    } else {
        EXPECT_EQ(m.paths.RaceAdminPath, "/race/raceadmin/shown.txt");
    }
}
// The next index is the current one plus one, and anything past the count becomes 1: 3 of 3 and 7
// of 3 both do. A list of one race has no other to go to, so index and path stay and nothing is
// loaded. The small screen adds the results and does not change the choice.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoNextTable,
    ::testing::Values(AutoNextCase{"NextInTheList", 3, 1, 1, true, 0, 2, true},
                      AutoNextCase{"LastWrapsToFirst", 3, 3, 1, true, 0, 1, true},
                      AutoNextCase{"IndexOutsideTheListWrapsToFirst", 3, 7, 1, true, 0, 1, true},
                      AutoNextCase{"FileGoneReplaysThisRace", 3, 1, 1, false, 0, 2, false},
                      AutoNextCase{"OneRaceReplaysIt", 1, 1, 1, true, 0, 1, false},
                      AutoNextCase{"AutoNextOff", 3, 1, 0, true, 0, 1, false},
                      AutoNextCase{"SmallScreenShowsResultsFirst", 3, 2, 1, true, 1, 3, true}),
    NamedCase{});

// The replay tick's first half: the end and the repeated span in their order.
struct TickStartCase {
    const char* name;
    Edition edition;
    double from;     // the replay time before the tick (steps of 10 s forward)
    bool spanOn;     // a span from 100 s to 200 s repeats
    bool fileExists; // the next race of two, with AutoNext on
    bool ended;
    bool loadNext;
    bool wrapped;
    double to;
};
QARVEL_PRINTS_CASE(TickStartCase, name, edition, from, spanOn, fileExists, ended, loadNext, wrapped, to)

class ReplayTickStartTable : public ::testing::TestWithParam<TickStartCase> {};
TEST_P(ReplayTickStartTable, EndsThenHoldsTheReplayInsideTheRepeatedSpan)
{
    const TickStartCase& c = GetParam();
    RaceModel m = ThreeBoatRace(c.edition);
    m.paths.AppDir = "/race/";
    m.paths.RaceCount = 2;
    m.paths.RaceList[1] = "r1.txt";
    m.paths.RaceList[2] = "r2.txt";
    m.paths.RaceIndex = 1;
    TBoatFrame boats;
    // Boats in view and with data, so neither the fast forward nor an end for lack of data
    // disturbs the plain 10 s step.
    boats.VisibleBoatCount = 3;
    boats.ActiveCount = 3;
    TReplayClock clock;
    clock.ReplayTime = c.from;
    clock.TimeStep = 10;
    clock.PlayDirection = 1;
    clock.RepeatSpanOn = c.spanOn ? 1 : 0;
    clock.RepeatSpanStart = 100;
    clock.RepeatSpanEnd = 200;
    int asked = 0;
    // Small screen off and AutoNext on; the last member stands in for the look at the disk and
    // counts how often it is used.
    const ReplayTickStart r = StartReplayTick(clock, m, boats, {0, 1, [&](const std::string&) {
                                                                    ++asked;
                                                                    return c.fileExists;
                                                                }});
    EXPECT_EQ(r.Advance.Ended, c.ended);
    EXPECT_EQ(asked, c.ended ? 1 : 0); // the next race is looked for only at the end
    EXPECT_EQ(r.End.LoadNext, c.loadNext);
    EXPECT_EQ(r.RepeatWrapped, c.wrapped);
    EXPECT_DOUBLE_EQ(clock.ReplayTime, c.to);
}
constexpr Edition Current = Edition::Current;
constexpr Edition Old = Edition::Edition2010;
// The time advances first, then the end is handled, then the span. 195 + 10 = 205 is past 200 and
// goes back to 100, while the 2010 edition stays at 205. 3695 + 10 = 3705 is past 3700, so the end
// is handled and the clock stands at -190. In the last row the span check then sees -190, below
// its start, and moves it to 200.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplayTickStartTable,
    ::testing::Values(
        TickStartCase{"PlainStep", Current, 50, false, true, false, false, false, 60},
        TickStartCase{"InsideTheSpan", Current, 150, true, true, false, false, false, 160},
        TickStartCase{"PastTheSpanBackToItsStart", Current, 195, true, true, false, false, true, 100},
        TickStartCase{"The2010EditionHasNoSpan", Old, 195, true, true, false, false, false, 205},
        TickStartCase{"EndLoadsTheNextRace", Current, 3695, false, true, true, true, false, -190},
        TickStartCase{"EndWithTheNextRaceGone", Current, 3695, false, false, true, false, false, -190},
        // The end turns back to the timeline's start, which lies before the span:
        // the span takes it to its own end.
        TickStartCase{"EndInsideASpanGoesOnInIt", Current, 3695, true, true, true, true, true, 200}),
    NamedCase{});

// ---------------------------------------------------------------------------------------------
// The one-second step buttons

struct StepCase {
    const char* name;
    double from;
    int direction;
    double to;
};
QARVEL_PRINTS_CASE(StepCase, name, from, direction, to)

class StepReplaySecondTable : public ::testing::TestWithParam<StepCase> {};
TEST_P(StepReplaySecondTable, ToTheWholeSecondAndRoundTheTimeline)
{
    const StepCase& c = GetParam();
    TRaceHeader header;
    header.TimelineStart = -190;
    header.TimelineEnd = 3700;
    TReplayClock clock;
    clock.ReplayTime = c.from;
    StepReplaySecond(clock, header, c.direction);
    EXPECT_DOUBLE_EQ(clock.ReplayTime, c.to);
}
// A step ends on a whole second: 12.3 forward gives 13, not 13.3, and 12.7 backward gives 12. From
// the end, 3701 would lie outside the timeline, so the clock goes to the start, and backward from
// the start it goes to the end.
INSTANTIATE_TEST_SUITE_P(Table, StepReplaySecondTable,
                         ::testing::Values(StepCase{"ForwardFromAFraction", 12.3, 1, 13},
                                           StepCase{"BackwardFromAFraction", 12.7, -1, 12},
                                           StepCase{"ForwardFromTheEnd", 3700, 1, -190},
                                           StepCase{"BackwardFromTheStart", -190, -1, 3700}),
                         NamedCase{});

// ---------------------------------------------------------------------------------------------
// The splash panel's wait

struct SplashCase {
    const char* name;
    double elapsedMs; // since the load began
    int minimumMs;
    int left;
};
QARVEL_PRINTS_CASE(SplashCase, name, elapsedMs, minimumMs, left)

class SplashWaitTable : public ::testing::TestWithParam<SplashCase> {};
TEST_P(SplashWaitTable, WaitsOutTheRestOfTheMinimumAndNeverMore)
{
    const SplashCase& c = GetParam();
    // TDateTime counts days, so the elapsed milliseconds are divided by the 86400000 of a day
    // before they are added.
    const TDateTime loadStart = 46000.5;
    const int left = SplashWaitLeftMs(loadStart + c.elapsedMs / 86400000.0, loadStart, c.minimumMs);
    // Whole days and their fraction in one double: the wait may come out a millisecond short.
    EXPECT_LE(left, c.left);
    EXPECT_GE(left, c.left - 1);
}
// The wait is the minimum less the elapsed time, kept between 0 and the minimum: 6000 - 1500 =
// 4500. With the clock 5 s back it would be 11000 and is held at 6000. The row with -3.2e13 ms is
// far outside the range of a 32-bit int, so the limit has to be applied before the result is
// turned into one.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashWaitTable,
    ::testing::Values(SplashCase{"JustStarted", 0, 6000, 6000}, SplashCase{"PartWay", 1500, 6000, 4500},
                      SplashCase{"ExactlyUp", 6000, 6000, 0}, SplashCase{"LongAfter", 3.6e6, 6000, 0},
                      // a clock set back: the wait is the minimum, not more
                      SplashCase{"ClockWentBack", -5000, 6000, 6000},
                      SplashCase{"ClockYearsBack", -3.2e13, 6000, 6000}, SplashCase{"NoMinimum", 0, 0, 0}),
    NamedCase{});

} // namespace
} // namespace qarvel
