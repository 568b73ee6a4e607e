// The small map of a full fleet: 81 boats of 10,800 points each (three hours logged every second),
// drawn at load and at every orientation change, against drawing every point as its own line.
#include "racedata/chart_geometry.h"
#include "racedata/race_extent.h"
#include "racedata/race_model.h"
#include "racedata/track_tables.h"
#include "window/chart/colors.h"
#include "window/panels/small_map.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace qarvel;

constexpr int TrackPoints = 10800;

// The chart's view, north up (1) or wind up (0): the small map turns with it.
TChartView ChartView(int north)
{
    TChartView view;
    view.NorthUp = north;
    return view;
}

// Boats beating up and down a course of about 2' around (35 N, 139 E), each on its own tacks.
RaceModel FullFleet()
{
    RaceModel m;
    m.header.TimelineStart = -190;
    m.header.TimelineEnd = TrackPoints;
    m.boats.BoatCount = MaxBoats;
    AllocateTrackTables(m.tracks, MaxBoats);
    for (int b = 1; b <= MaxBoats; ++b) {
        SetTrackCapacity(m.tracks, b, TrackPoints + 100);
        for (int i = 1; i <= TrackPoints; ++i) {
            const double leg = std::sin(i * 2 * M_PI / 3600);
            m.tracks.TrackTime[b][i] = i;
            m.tracks.TrackLat[b][i] = 2100 + leg + 0.00002 * b * std::sin(i * 0.001);
            m.tracks.TrackLon[b][i] = 8340 + 0.2 * std::sin(i * 0.01 + b) * std::cos(i * 0.0003);
        }
        m.tracks.TrackPointCount[b] = TrackPoints;
    }
    ComputeRaceExtent(m, 1200, 900);
    TDrawStyle style;
    SetupColors(m.boats, style);
    m.wind.MeanWindDirTrue = 225;
    return m;
}

void BM_DrawSmallMap(benchmark::State& state)
{
    const RaceModel m = FullFleet();
    const TChartView view = ChartView(static_cast<int>(state.range(0)));
    QImage map = MakeBitmap(SmallMapSize, SmallMapSize);
    for (auto _ : state) {
        Canvas c(map);
        DrawSmallMap(c, SmallMapProjectionOf(m, view), m.boats, m.tracks, m.coast, m.lights);
        benchmark::DoNotOptimize(map.constBits());
    }
    state.SetItemsProcessed(state.iterations() * TrackPoints * MaxBoats);
}
// 1: north up; 0: wind up.
BENCHMARK(BM_DrawSmallMap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same tracks with one line per point, as a measure of what dropping repeated pixels saves.
void BM_SmallMapLinePerPoint(benchmark::State& state)
{
    const RaceModel m = FullFleet();
    const ChartProjection p = SmallMapProjectionOf(m, ChartView(1));
    QImage map = MakeBitmap(SmallMapSize, SmallMapSize);
    for (auto _ : state) {
        Canvas c(map);
        for (int b = MaxBoats; b >= 1; --b) {
            c.PenColor = m.boats.BoatColor[b];
            const QPoint first = p.Point(m.tracks.TrackLat[b][1], m.tracks.TrackLon[b][1]);
            c.MoveTo(first.x(), first.y());
            for (int i = 2; i <= TrackPoints; ++i) {
                const QPoint at = p.Point(m.tracks.TrackLat[b][i], m.tracks.TrackLon[b][i]);
                c.LineTo(at.x(), at.y());
            }
        }
        benchmark::DoNotOptimize(map.constBits());
    }
    state.SetItemsProcessed(state.iterations() * TrackPoints * MaxBoats);
}
BENCHMARK(BM_SmallMapLinePerPoint)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
