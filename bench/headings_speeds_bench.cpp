// Per-point headings and speeds of a full fleet: 81 boats of 10,000 points each (a long race
// logged every second).
#include "racedata/headings_speeds.h"
#include "racedata/race_model.h"
#include "racedata/track_tables.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace qarvel;

// Latitudes and longitudes are in minutes: 2070 is 34.5 degrees, the same latitude that
// CosCenterLat is taken from.
RaceModel FullFleet(int points)
{
    RaceModel m;
    m.boats.BoatCount = MaxBoats;
    m.geometry.CosCenterLat = std::cos(34.5 * M_PI / 180);
    SetMetreScales(m.geometry);
    AllocateTrackTables(m.tracks, MaxBoats);
    for (int b = 1; b <= MaxBoats; ++b) {
        // The capacity must be set before the loop writes points. Indexes are 1-based and the
        // count is set once they are filled.
        SetTrackCapacity(m.tracks, b, points + 100);
        for (int i = 1; i <= points; ++i) {
            m.tracks.TrackTime[b][i] = i;
            m.tracks.TrackLat[b][i] = 2070 + 0.001 * i + 0.0001 * std::sin(i * 0.01 + b);
            // b % 3 gives three courses: boats 3, 6, 9 and so on keep one longitude, the others
            // also move east.
            m.tracks.TrackLon[b][i] = 8208 + 0.0005 * i * (b % 3);
        }
        m.tracks.TrackPointCount[b] = points;
    }
    return m;
}

void BM_CalcHeadingsAndSpeeds(benchmark::State& state)
{
    RaceModel m = FullFleet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalcHeadingsAndSpeeds(m);
        benchmark::DoNotOptimize(m.tracks.TrackSpeed[1][2]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * MaxBoats);
}
BENCHMARK(BM_CalcHeadingsAndSpeeds)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CalcMeanSpeeds(benchmark::State& state)
{
    TBoatFrame frame;
    TBoatTable boats;
    boats.BoatCount = MaxBoats;
    for (int b = 1; b <= MaxBoats; ++b) {
        // Speeds run from 0 to 6 and wind angles from -156 (boat 1) to 164 (boat 81), so both
        // tacks occur. Odd-numbered boats are focused.
        frame.CurSpeed[b] = b % 7;
        frame.CurWindAngle[b] = b * 4.0 - 160;
        boats.BoatFocused[b] = b % 2;
    }
    for (auto _ : state) {
        CalcMeanSpeeds(frame, boats);
        benchmark::DoNotOptimize(frame.MeanUpwindSpeed);
    }
}
BENCHMARK(BM_CalcMeanSpeeds);

} // namespace

BENCHMARK_MAIN();
