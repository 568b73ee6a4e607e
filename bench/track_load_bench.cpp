// Loading a big race: 81 boats, 3-hour tracks at one point per second (10,800 points each), as
// GPX files the way loggers write them. Reports the gpx reader's speed in bytes per second and the
// time to load all 81 tracks.
#include "platform/core/date_time.h"
#include "racedata/race_model.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace qarvel;

constexpr int RaceBoats = MaxBoats;
constexpr int PointsPerTrack = 3 * 3600;
// Must agree with the 3600 in GpxOfBoat, which is this hour in seconds after midnight, and with
// the date written there.
const TDateTime GunUtc = EncodeDateTime(2009, 6, 21, 1, 0, 0);

// Writes one boat's track as a straight line. Each boat starts 0.001 degree further north and east
// than the one before, so no two files are alike.
std::string GpxOfBoat(int boat)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<gpx version=\"1.1\" creator=\"logger\" xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
                    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                    " <trk>\n  <name>boat</name>\n  <trkseg>\n";
    char line[256];
    double lat = 35.0 + boat * 0.001;
    double lon = 139.0 + boat * 0.001;
    for (int i = 0; i < PointsPerTrack; ++i) {
        int t = i - 300; // from 5 minutes before the gun
        // Seconds after midnight: point 0 gives 3300, written 00:55:00, and the last point gives
        // 14099, written 03:54:59. The track never crosses midnight, so the date can stay fixed.
        int sec = 3600 + t;
        std::snprintf(line, sizeof line,
                      "   <trkpt lat=\"%.9f\" lon=\"%.9f\">\n    <ele>%.1f</ele>\n"
                      "    <time>2009-06-21T%02d:%02d:%02dZ</time>\n    <speed>%.3f</speed>\n   </trkpt>\n",
                      lat + i * 1e-6, lon + i * 1.3e-6, 1.0 + (i % 7) * 0.1, sec / 3600, sec / 60 % 60,
                      sec % 60, 2.5 + (i % 11) * 0.1);
        s += line;
    }
    return s + "  </trkseg>\n </trk>\n</gpx>\n";
}

// The race's program folder, made once and removed at exit.
struct RaceFolder {
    std::string root;
    std::size_t totalBytes = 0;
    std::size_t firstFileBytes = 0;

    RaceFolder()
    {
        std::string base = std::filesystem::temp_directory_path().string() + "/qarvel-bench-XXXXXX";
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer ending in a null
        // character.
        std::vector<char> name(base.begin(), base.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root = name.data();
        std::filesystem::create_directories(root + "/gpsdat");
        for (int b = 1; b <= RaceBoats; ++b) {
            std::string text = GpxOfBoat(b);
            // The temporary stream is closed at the end of this statement, so the file is complete
            // on disk before a benchmark opens it.
            std::ofstream(root + "/gpsdat/" + FileName(b), std::ios::binary) << text;
            totalBytes += text.size();
            if (b == 1) {
                firstFileBytes = text.size();
            }
        }
    }
    ~RaceFolder()
    {
        // The overload taking an error code does not throw for a failed removal, which must not
        // happen in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    static std::string FileName(int b) { return "boat" + std::to_string(b) + ".gpx"; }

    // Gives the model what both benchmarks need before a read: folder, gun time, time line, file
    // names and empty track tables for the given number of boats. The tables are sized last, after
    // any earlier tracks are cleared.
    void Prepare(RaceModel& m, int boats) const
    {
        m.paths.AppDir = root + "/";
        m.header.RaceStartUtc = GunUtc;
        m.header.PreStartSec = 180;
        m.header.TimelineEnd = 3 * 3600;
        m.boats.BoatCount = boats;
        for (int b = 1; b <= boats; ++b) {
            m.boats.TrackFile[static_cast<std::size_t>(b)] = FileName(b);
            m.boats.Handicap[static_cast<std::size_t>(b)] = 1.0;
        }
        m.tracks.Clear();
        AllocateTrackTables(m.tracks, boats);
    }
};

// The files are written on the first call and shared by both benchmarks. Each calls this before
// its timing loop, so writing them is not measured.
const RaceFolder& Race()
{
    static RaceFolder race;
    return race;
}

void BM_ReadGpxTrack(benchmark::State& state)
{
    const RaceFolder& race = Race();
    // One model serves all the iterations, so each pass reads the same file again into boat 1 and
    // only the reader is timed.
    RaceModel m;
    race.Prepare(m, 1);
    m.paths.TrackFilePath = race.root + "/gpsdat/" + RaceFolder::FileName(1);
    for (auto _ : state) {
        ReadGpxTrack(m, 1);
        benchmark::DoNotOptimize(m.tracks.TrackPointCount[1]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(race.firstFileBytes));
    state.counters["points"] = m.tracks.TrackPointCount[1];
}
BENCHMARK(BM_ReadGpxTrack)->Unit(benchmark::kMillisecond);

void BM_LoadAllTracks81Boats(benchmark::State& state)
{
    const RaceFolder& race = Race();
    for (auto _ : state) {
        // A fresh model each time, because loading can lower BoatCount. Building and preparing it
        // is part of the measured time.
        RaceModel m;
        race.Prepare(m, RaceBoats);
        LoadAllTracks(m);
        benchmark::DoNotOptimize(m.boats.BoatCount);
        // With fewer boats the time would cover less work than the byte count claims, so the run
        // is reported as an error.
        if (m.boats.BoatCount != RaceBoats) {
            state.SkipWithError("boats were dropped");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(race.totalBytes));
    state.counters["MB"] = static_cast<double>(race.totalBytes) / 1e6;
}
BENCHMARK(BM_LoadAllTracks81Boats)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
