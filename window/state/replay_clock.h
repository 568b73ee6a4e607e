#pragma once
// The replay clock: replay time, step, speed and direction, the repeat span, the stopwatch, the
// time of day and the sun times.

namespace qarvel {

// Interval of the replay timer, ms.
constexpr int ReplayTickMs = 50;
// Replay seconds per tick right after a load, until the first one-second tick measures the rate.
constexpr double InitialTimeStep = 0.03;

struct TReplayClock {
    double ReplayTime = 0;
    double PrevReplayTime = 0;
    double TimeStep = InitialTimeStep;
    double ReplaySpeed = 5;
    int PlayDirection = 1;
    int TickInterval = ReplayTickMs;
    int FrameCount = 0;
    bool FrameUnderWay = false; // a chart frame is being drawn; no frame starts inside another
    double TimeOfDay = 0;
    double StartTimeOfDay = 0;
    double Sunrise = 0;
    double Sunset = 0;
    int Night = 0;
    int BlinkPhase = 1;
    int BlinkOn = 0;
    int LastBeepMinute = 0;
    int StopWatchState = 0; // 0 off, 1 running, 2 stopped
    double StopWatchStart = 0;
    int RepeatSpanOn = 0;
    double RepeatSpanStart = 0;
    double RepeatSpanEnd = 0;
    double SpanDragStart = 0;
    double SpanDragEnd = 0;
    int SpanDragY = -1; // no right-button drag under way
};

} // namespace qarvel
