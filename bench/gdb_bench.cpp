// Reading a 10 MB gdb file: the byte-pattern scan over every position, with track points
// (24-byte points with altitude and time) between stretches of other records.
#include "platform/core/date_time.h"
#include "racedata/race_model.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void PutInt32(Bytes& b, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k) {
        b[at + static_cast<size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
    }
}

// size bytes: tracks of 1000 points (24 bytes each), every track followed by otherBytes of
// pseudo-random bytes standing in for waypoints, routes and map data.
Bytes MakeGdb(size_t size, size_t otherBytes, int& points)
{
    Bytes b(size, 0);
    uint32_t seed = 12345;
    size_t at = 64;
    uint32_t time = 1210561200;
    points = 0;
    while (at + 24 * 1000 + otherBytes + 64 < size) {
        for (int k = 0; k < 1000; ++k, at += 24) {
            PutInt32(b, at, static_cast<uint32_t>(402653184 + points * 1000)); // about 33.75 N
            PutInt32(b, at + 4, static_cast<uint32_t>(1660944384 - points * 1000));
            b[at + 8] = 1;
            PutInt32(b, at + 13, 0x40240000); // high half of the altitude 10.0
            b[at + 17] = 1;
            PutInt32(b, at + 18, time);
            time += 2;
            ++points;
        }
        for (size_t k = 0; k < otherBytes; ++k) {
            seed = seed * 1103515245u + 12345u;
            b[at + k] = static_cast<unsigned char>(seed >> 16);
        }
        at += otherBytes + 8;
    }
    return b;
}

std::string WriteBenchFile(const Bytes& bytes)
{
    char folder[] = "/tmp/qarvel_gdb_bench_XXXXXX";
    std::string path = std::string(mkdtemp(folder)) + "/bench.gdb";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Argument: KB of other data after each track of 1000 points (8: a dense log of about 325,000
// points; 1000: about 10,000 points, the scan over other data dominating).
void BM_ReadGdbTrack(benchmark::State& state)
{
    int points = 0;
    const Bytes bytes = MakeGdb(10 * 1024 * 1024, static_cast<size_t>(state.range(0)) * 1024, points);
    const std::string path = WriteBenchFile(bytes);
    int read = 0;
    for (auto _ : state) {
        qarvel::RaceModel model;
        model.header.RaceStartUtc = qarvel::EncodeDateTime(2008, 5, 12, 3, 0, 0);
        model.boats.BoatCount = 1;
        qarvel::AllocateTrackTables(model.tracks, 1);
        model.paths.TrackFilePath = path;
        qarvel::ReadGdbTrack(model, 1);
        read = model.tracks.TrackPointCount[1];
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["points"] = read;
    state.counters["written"] = points;
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadGdbTrack)->Arg(8)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
