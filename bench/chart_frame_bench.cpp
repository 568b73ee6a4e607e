// The state of one chart frame for a full fleet: 81 boats of 10,800 points (three hours logged
// every second), in forward play, backward play, after random jumps on the time bar, and with
// every boat finished.
#include "window/chart/frame_state.h"

#include "racedata/race_model.h"
#include "racedata/track_tables.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using namespace qarvel;

constexpr int FleetPoints = 10800;

struct Fleet {
    RaceModel m;
    TChartView view;
    TBoatFrame boats;
    TReplayClock clock;
    TUiState ui;
    FrameControls controls;

    Fleet()
    {
        m.boats.BoatCount = MaxBoats;
        m.geometry.CosCenterLat = std::cos(34.5 * std::numbers::pi / 180);
        view.ChartWidth = 1600;
        view.ChartHeight = 1000;
        m.header.BoatLength = 10;
        m.header.TimelineEnd = FleetPoints;
        m.header.TimelineLength = FleetPoints + 190;
        m.wind.MeanWindDirMag = 200;
        m.wind.MeanWindDirTrue = 193;
        ui.AutoTrace = 1;
        controls.NorthUpChecked = false;
        controls.TimeBarHeight = 600;
        AllocateTrackTables(m.tracks, MaxBoats);
        for (int b = 1; b <= MaxBoats; ++b) {
            SetTrackCapacity(m.tracks, b, FleetPoints + 100);
            for (int i = 1; i <= FleetPoints; ++i) {
                m.tracks.TrackTime[b][i] = i - 1 + 0.01 * b;
                m.tracks.TrackLat[b][i] = 2070 + 0.0005 * i + 0.001 * std::sin(i * 0.01 + b);
                m.tracks.TrackLon[b][i] = 8208 + 0.0003 * i * (1 + b % 3);
                m.tracks.TrackHeading[b][i] = (i / 60 + b * 7) % 360;
                m.tracks.TrackSpeed[b][i] = 4 + b % 5;
            }
            m.tracks.TrackPointCount[b] = FleetPoints;
            controls.BoatChecked[b] = b % 4 == 0 ? 0 : 1;
        }
    }
    void Frame(double t)
    {
        clock.ReplayTime = t;
        const FrameState s = ComputeFrameState(m, view, boats, clock, ui, controls);
        KeepFrameState(m, view, s);
        benchmark::DoNotOptimize(s);
    }
};

Fleet& SharedFleet()
{
    static Fleet fleet;
    return fleet;
}

// 0.25 replay seconds a frame, as at 5 times the real speed and 20 frames a second.
constexpr double FrameStep = 0.25;

void BM_FrameStateForward(benchmark::State& state)
{
    Fleet& f = SharedFleet();
    double t = 100;
    for (auto _ : state) {
        f.Frame(t);
        t += FrameStep;
        if (t > FleetPoints - 100) {
            t = 100;
        }
    }
}
BENCHMARK(BM_FrameStateForward)->Unit(benchmark::kMicrosecond);

void BM_FrameStateBackward(benchmark::State& state)
{
    Fleet& f = SharedFleet();
    double t = FleetPoints - 100;
    for (auto _ : state) {
        f.Frame(t);
        t -= FrameStep;
        if (t < 100) {
            t = FleetPoints - 100;
        }
    }
}
BENCHMARK(BM_FrameStateBackward)->Unit(benchmark::kMicrosecond);

// A click on the time bar: every search starts again from point 1.
void BM_FrameStateAfterRandomJumps(benchmark::State& state)
{
    Fleet& f = SharedFleet();
    std::mt19937 rng(19);
    std::uniform_real_distribution<double> at(-190, FleetPoints);
    for (auto _ : state) {
        f.boats.CurPoint.fill(0);
        f.Frame(at(rng));
    }
}
BENCHMARK(BM_FrameStateAfterRandomJumps)->Unit(benchmark::kMicrosecond);

// After the last point of every track: no bracket anywhere, no boat active.
void BM_FrameStateEveryBoatFinished(benchmark::State& state)
{
    Fleet& f = SharedFleet();
    double t = FleetPoints + 10;
    for (auto _ : state) {
        f.Frame(t);
        t += FrameStep;
        if (t > FleetPoints + 60) {
            t = FleetPoints + 10;
        }
    }
}
BENCHMARK(BM_FrameStateEveryBoatFinished)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
