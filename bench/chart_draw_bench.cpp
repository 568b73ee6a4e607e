// Whole chart frames as the replay tick draws them every 50 ms: 81 boats with wakes, wind vanes
// and labels at the highest name level, the whole sample coastline in view, on a wind-up chart,
// at 1600 x 1000 and 2560 x 1440.
#include "racedata/race_data_load.h"
#include "window/chart/chart_boats.h"
#include "window/chart/colors.h"
#include "window/chart/draw_chart.h"

#include "tests/window/chart_scene_groups.h"

#include "bench/gui_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace qarvel;

// The closing slash is needed because the race file's path is made by plain concatenation.
const std::string SampleFolder = std::string(QARVEL_SOURCE_DIR) + "/sample/";
constexpr int GridSide = 9; // 81 boats on a 9 x 9 grid over the coastline's box

// The sample race with its boats copied to 81, spread over the coastline so that framing them
// brings the whole coastline into view.
struct FullFleetRace : testing_chart::ChartSceneGroups {
    // Stays false when the race can't be loaded or has too little in it. The benchmark tests it
    // before it draws anything.
    bool ok = false;

    FullFleetRace(int width, int height)
    {
        m.paths.AppDir = SampleFolder;
        // A failed load ends here with ok still false, so the benchmark reports an error instead
        // of ending the program with an exception.
        try {
            LoadRaceData(m, SampleFolder + "raceadmin/tobacup2024.txt");
        } catch (...) {
            return;
        }
        const int sampleBoats = m.boats.BoatCount;
        // The copying below takes a remainder by sampleBoats, so at least one boat is needed.
        if (sampleBoats < 1 || m.coast.CoastPointCount < 2) {
            return;
        }
        double minLat = 1e9, maxLat = -1e9, minLon = 1e9, maxLon = -1e9;
        for (int i = 1; i <= m.coast.CoastPointCount; ++i) {
            double lat = m.coast.CoastLat[i];
            // Coastline latitudes above the threshold carry an added offset. It is taken off here,
            // or a single such point would stretch the box far beyond the coast.
            lat = lat > PenUpThreshold ? lat - PenUpOffset : lat;
            minLat = std::min(minLat, lat);
            maxLat = std::max(maxLat, lat);
            minLon = std::min(minLon, m.coast.CoastLon[i]);
            maxLon = std::max(maxLon, m.coast.CoastLon[i]);
        }
        // Copies are taken first because boats 1 to sampleBoats are both sources and targets: the
        // loop would otherwise read tracks it had already moved.
        TTrackTables sample = m.tracks;
        TBoatTable sampleTable = m.boats;
        m.boats.BoatCount = MaxBoats;
        AllocateTrackTables(m.tracks, MaxBoats);
        for (int b = 1; b <= MaxBoats; ++b) {
            // Goes round the sample boats: with 3 of them, boat 4 copies boat 1 again.
            const int s = (b - 1) % sampleBoats + 1;
            // The integer quotient is the row and the remainder the column; 0.5 moves to the
            // middle of the cell. Boat 11 has row 1 and column 1, so it lies 1.5/9 of the way
            // along both sides of the box.
            const double cellLat = minLat + ((b - 1) / GridSide + 0.5) / GridSide * (maxLat - minLat);
            const double cellLon = minLon + ((b - 1) % GridSide + 0.5) / GridSide * (maxLon - minLon);
            // One shift for the whole track: its first point lands on the cell's middle and its
            // shape is kept.
            const double dLat = cellLat - sample.TrackLat[s][1];
            const double dLon = cellLon - sample.TrackLon[s][1];
            m.tracks.TrackTime[b] = sample.TrackTime[s];
            m.tracks.TrackSpeed[b] = sample.TrackSpeed[s];
            m.tracks.TrackHeading[b] = sample.TrackHeading[s];
            m.tracks.TrackLat[b] = sample.TrackLat[s];
            m.tracks.TrackLon[b] = sample.TrackLon[s];
            for (auto& v : m.tracks.TrackLat[b]) {
                v += dLat;
            }
            for (auto& v : m.tracks.TrackLon[b]) {
                v += dLon;
            }
            m.tracks.TrackPointCount[b] = sample.TrackPointCount[s];
            m.tracks.SampleInterval[b] = sample.SampleInterval[s];
            // The number gives copies of the same sample boat different names.
            m.boats.BoatName[b] = sampleTable.BoatName[s] + std::to_string(b);
        }
        CheckEveryBoat();
        SetupColors(m.boats, style);
        FillHullOutline(style, m.header.BoatLength, false);
        view.ChartWidth = width;
        view.ChartHeight = height;
        controls.LayoutHeight = height;
        ui.AutoTrace = 1;
        ui.NameLevel = 3;
        ui.WindVanesOn = 1;
        ui.RedWakesOn = 1;
        controls.NorthUpChecked = false;
        controls.LaylinesChecked = true;
        boats.MeanUpwindSpeed = 5.5;
        boats.MeanDownwindSpeed = 7;
        DrawInsetPictures();
        ok = true;
    }
};

void BM_DrawChartFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    FullFleetRace r(width, height);
    if (!r.ok) {
        state.SkipWithError("sample race not found");
        return;
    }
    ChartScene scene = r.MakeScene();
    QImage bitmap = MakeBitmap(width, height);
    Canvas canvas(bitmap);
    const QColor sea(0x6E, 0xA0, 0xFF);
    double t = 1200;
    int visible = 0;
    for (auto _ : state) {
        // Clearing the bitmap is inside the timed loop, so it counts as part of the frame.
        bitmap.fill(sea);
        r.clock.ReplayTime = t;
        KeepFrameState(r.m, r.view, DrawChart(canvas, scene, r.controls)); // as the chart area does
        visible = r.boats.VisibleBoatCount;
        t += 0.25; // a replay at five times real speed
        // Keeps the compiler from dropping the drawing because nothing reads the pixels.
        benchmark::DoNotOptimize(bitmap.constBits());
    }
    state.counters["boats_in_view"] = visible;
    state.counters["coast_points"] = r.m.coast.CoastPointCount;
}
// Each pair arrives as range(0) and range(1), the width and height. Loading the race comes before
// the timed loop and isn't measured.
BENCHMARK(BM_DrawChartFrame)->Args({1600, 1000})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

} // namespace

// Stands outside the namespace because it defines main, which must be global.
QARVEL_GUI_BENCHMARK_MAIN()
