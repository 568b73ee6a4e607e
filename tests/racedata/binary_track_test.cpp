// The binary track readers: trb and trl record arrays, gdb and mps byte-pattern scans, read as
// one boat's track of a race.
#include "platform/core/date_time.h"
#include "platform/core/text_file.h"
#include "racedata/binary_track_file.h"
#include "racedata/race_model.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using Bytes = std::vector<unsigned char>;

class RecordingWindow : public RaceWindowLink {
public:
    void ProcessMessages() override { ++messageRuns; }
    void Beep() override { ++beeps; }
    int messageRuns = 0;
    int beeps = 0;
};

std::string TempFolder()
{
    static std::string folder = [] {
        std::string pattern = testing::TempDir() + "binary_track_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        return std::string(made ? made : testing::TempDir().c_str()) + "/";
    }();
    return folder;
}

std::string WriteTemp(const std::string& name, const Bytes& bytes)
{
    std::string path = TempFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void PutInt32(Bytes& b, size_t at, int32_t value)
{
    if (b.size() < at + 4) {
        b.resize(at + 4);
    }
    uint32_t v = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k) {
        b[at + static_cast<size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
    }
}

void PutFloat(Bytes& b, size_t at, float value)
{
    uint32_t v;
    std::memcpy(&v, &value, sizeof v);
    PutInt32(b, at, static_cast<int32_t>(v));
}

// A race whose gun is at startUtc with a window that takes in every later point (current
// edition: no upper time limit), one boat, reading path.
struct Race {
    RaceModel model;
    RecordingWindow window;

    explicit Race(const std::string& path, TDateTime startUtc = UnixEpoch, Edition edition = Edition::Current)
    {
        model.edition = edition;
        model.link = &window;
        model.header.RaceStartUtc = startUtc;
        model.header.PreStartSec = 180;
        model.header.TimelineEnd = 100000;
        model.boats.BoatCount = 1;
        model.boats.TrackFile[1] = path;
        model.boats.Handicap[1] = 1.0;
        AllocateTrackTables(model.tracks, 1);
        model.paths.TrackFilePath = path;
    }

    int Count() const { return model.tracks.TrackPointCount[1]; }
    double Time(int i) const { return model.tracks.TrackTime[1][static_cast<size_t>(i)]; }
    double Lat(int i) const { return model.tracks.TrackLat[1][static_cast<size_t>(i)]; }
    double Lon(int i) const { return model.tracks.TrackLon[1][static_cast<size_t>(i)]; }
};

using Reader = void (*)(RaceModel&, int);

int ReadCount(Reader reader, const Bytes& bytes, const std::string& name)
{
    Race race(WriteTemp(name, bytes));
    reader(race.model, 1);
    return race.Count();
}

// --- trb and trl: record arrays ---

// count records of recordSize bytes, record k at time base + k, lat 35 + k/100, lon 139 + k/100.
Bytes Records(int count, int recordSize, int32_t base = 1000)
{
    Bytes b(static_cast<size_t>(count * recordSize));
    for (int k = 0; k < count; ++k) {
        size_t at = static_cast<size_t>(k * recordSize);
        PutInt32(b, at, base + k);
        PutFloat(b, at + 4, 35.0f + static_cast<float>(k) / 100.0f);
        PutFloat(b, at + 8, 139.0f + static_cast<float>(k) / 100.0f);
    }
    return b;
}

TEST(TrbTrack, RecordsAreTimeAndFloatDegrees)
{
    Bytes b = Records(3, 12);
    PutFloat(b, 16, -33.5f);
    PutFloat(b, 20, -151.25f);
    Race race(WriteTemp("three.trb", b));
    ReadTrbTrack(race.model, 1);
    ASSERT_EQ(race.Count(), 3);
    EXPECT_EQ(race.Time(1), 1000);
    EXPECT_EQ(race.Time(3), 1002);
    EXPECT_DOUBLE_EQ(race.Lat(1), static_cast<double>(35.0f) * 60.0);
    EXPECT_DOUBLE_EQ(race.Lon(1), static_cast<double>(139.0f) * 60.0);
    EXPECT_DOUBLE_EQ(race.Lat(2), -33.5 * 60.0);
    EXPECT_DOUBLE_EQ(race.Lon(2), -151.25 * 60.0);
    EXPECT_EQ(race.window.beeps, 0);
}

// The record count rounds the file size (halves to even); a trailing record the file does not
// hold in full is not read.
TEST(TrbTrack, TrailingPartOfARecord)
{
    struct Case {
        size_t size;
        int points;
    };
    for (Case c : {Case{120, 10}, Case{125, 10}, Case{126, 10}, Case{127, 10}, Case{131, 10}, Case{132, 11},
                   Case{11, 0}, Case{0, 0}}) {
        Bytes b = Records(11, 12);
        b.resize(c.size);
        EXPECT_EQ(ReadCount(ReadTrbTrack, b, "cut.trb"), c.points) << c.size << " bytes";
    }
}

TEST(TrbTrack, NotReadInThe2010Edition)
{
    std::string path = WriteTemp("old.trb", Records(20, 12));
    Race race(path, UnixEpoch, Edition::Edition2010);
    race.model.tracks.TrackPointCount[1] = 7; // left from an earlier race
    ReadTrbTrack(race.model, 1);
    EXPECT_EQ(race.Count(), 0);
}

TEST(TrbTrack, SampleIntervalAbove100Points)
{
    // One point every 2 s.
    Bytes b(101 * 12);
    for (int k = 0; k < 101; ++k) {
        PutInt32(b, static_cast<size_t>(k * 12), 1000 + 2 * k);
    }
    Race race(WriteTemp("interval.trb", b));
    ReadTrbTrack(race.model, 1);
    EXPECT_EQ(race.model.tracks.SampleInterval[1], 2);
    b.resize(100 * 12);
    Race hundred(WriteTemp("interval100.trb", b));
    ReadTrbTrack(hundred.model, 1);
    EXPECT_EQ(hundred.Count(), 100);
    EXPECT_EQ(hundred.model.tracks.SampleInterval[1], 30);
}

TEST(TrlTrack, RecordSizeFromTheTimesAt16And20)
{
    struct Case {
        int32_t t16;
        int32_t t20;
        int recordSize;
    };
    // The times at 0, 16 and 20: the nearer of 16 and 20 to the first decides, a tie gives 20.
    for (Case c : {Case{1001, 1005, 16}, Case{1005, 1001, 20}, Case{990, 1010, 20}, Case{1010, 990, 20}}) {
        Bytes b(80);
        PutInt32(b, 0, 1000);
        PutInt32(b, 16, c.t16);
        PutInt32(b, 20, c.t20);
        Race race(WriteTemp("size.trl", b));
        ReadTrlTrack(race.model, 1);
        EXPECT_EQ(race.Count(), 80 / c.recordSize) << c.t16 << " " << c.t20;
        EXPECT_EQ(race.Time(2), c.recordSize == 16 ? c.t16 : c.t20);
    }
}

TEST(TrlTrack, TwoSixteenByteRecords)
{
    Bytes b(32);
    PutInt32(b, 0, 1000);
    PutFloat(b, 4, 35.25f);
    PutFloat(b, 8, 139.5f);
    PutInt32(b, 16, 1001);
    PutInt32(b, 20, 1005); // the altitude of the first record
    Race race(WriteTemp("two.trl", b));
    ReadTrlTrack(race.model, 1);
    ASSERT_EQ(race.Count(), 2);
    EXPECT_EQ(race.Time(1), 1000);
    EXPECT_EQ(race.Time(2), 1001);
    EXPECT_DOUBLE_EQ(race.Lat(1), 35.25 * 60);
    EXPECT_DOUBLE_EQ(race.Lon(1), 139.5 * 60);
    EXPECT_EQ(race.window.beeps, 1);
}

TEST(TrlTrack, ShortAndTruncatedFiles)
{
    struct Case {
        size_t size;
        int points;
    };
    // Below 24 bytes the record size cannot be told: no points. 16-byte records: 56 bytes round to
    // 4 records (3.5, halves to even), the fourth is not all there.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{16, 0}, Case{23, 0}, Case{24, 1}, Case{40, 2}, Case{48, 3},
                   Case{55, 3}, Case{56, 3}, Case{64, 4}}) {
        Bytes b = Records(4, 16);
        b.resize(c.size);
        EXPECT_EQ(ReadCount(ReadTrlTrack, b, "cut.trl"), c.points) << c.size << " bytes";
    }
}

// A fix that is no position (not finite, beyond a pole or the date line) is skipped like a point
// without a time; the points around it stay.
TEST(BinaryTrack, RecordsWithoutAPositionAreSkipped)
{
    const float nan = std::nanf("");
    const float inf = HUGE_VALF;
    struct Case {
        const char* what;
        Reader reader;
        int recordSize;
        float lat;
        float lon;
        bool kept;
    };
    for (const Case& c : {Case{"trb NaN latitude", ReadTrbTrack, 12, nan, 139.0f, false},
                          Case{"trb NaN longitude", ReadTrbTrack, 12, 35.0f, nan, false},
                          Case{"trb infinite latitude", ReadTrbTrack, 12, inf, 139.0f, false},
                          Case{"trb latitude 90.5", ReadTrbTrack, 12, 90.5f, 139.0f, false},
                          Case{"trb longitude -180.5", ReadTrbTrack, 12, 35.0f, -180.5f, false},
                          Case{"trb at the pole and the date line", ReadTrbTrack, 12, -90.0f, 180.0f, true},
                          Case{"trl NaN latitude", ReadTrlTrack, 16, nan, 139.0f, false},
                          Case{"trl huge longitude", ReadTrlTrack, 16, 35.0f, 3.0e38f, false},
                          Case{"trl at the date line", ReadTrlTrack, 16, 35.0f, -180.0f, true}}) {
        Bytes b = Records(3, c.recordSize);
        PutFloat(b, static_cast<size_t>(c.recordSize) + 4, c.lat);
        PutFloat(b, static_cast<size_t>(c.recordSize) + 8, c.lon);
        Race race(WriteTemp("broken.bin", b));
        c.reader(race.model, 1);
        ASSERT_EQ(race.Count(), c.kept ? 3 : 2) << c.what;
        EXPECT_EQ(race.Time(2), c.kept ? 1001 : 1002) << c.what;
        for (int i = 1; i <= race.Count(); ++i) {
            EXPECT_TRUE(std::isfinite(race.Lat(i)) && std::isfinite(race.Lon(i))) << c.what;
        }
    }
}

// --- gdb and mps: byte patterns ---

// A gdb point with altitude and time (pattern A) whose altitude flag is at i.
void PutGdbA(Bytes& b, size_t i, int32_t lat, int32_t lon, int32_t time)
{
    if (b.size() < i + 16) {
        b.resize(i + 16);
    }
    b[i - 10] = 0;
    b[i - 9] = 0;
    PutInt32(b, i - 8, lat);
    PutInt32(b, i - 4, lon);
    b[i] = 1;
    for (size_t k = 1; k <= 8; ++k) {
        b[i + k] = 0; // altitude 0.0
    }
    b[i + 9] = 1;
    PutInt32(b, i + 10, time);
    b[i + 14] = 0;
    b[i + 15] = 0;
}

// A gdb point without altitude (pattern B) whose time flag is at i.
void PutGdbB(Bytes& b, size_t i, int32_t lat, int32_t lon, int32_t time)
{
    if (b.size() < i + 7) {
        b.resize(i + 7);
    }
    b[i - 11] = 0;
    b[i - 10] = 0;
    PutInt32(b, i - 9, lat);
    PutInt32(b, i - 5, lon);
    b[i - 1] = 0;
    b[i] = 1;
    PutInt32(b, i + 1, time);
    b[i + 5] = 0;
    b[i + 6] = 0;
}

// An mps point (altitude flag altFlag at i, altitude, time, depth flag and depth 0).
void PutMps(Bytes& b, size_t i, int32_t lat, int32_t lon, int32_t time, unsigned char altFlag = 1)
{
    if (b.size() < i + 23) {
        b.resize(i + 23);
    }
    b[i - 10] = 0;
    b[i - 9] = 0;
    PutInt32(b, i - 8, lat);
    PutInt32(b, i - 4, lon);
    b[i] = altFlag;
    b[i + 9] = 1;
    PutInt32(b, i + 10, time);
    for (size_t k = 14; k <= 22; ++k) {
        b[i + k] = 0;
    }
}

constexpr int32_t Deg45 = 536870912; // 2^29 semicircles

TEST(BinaryTrack, SemicirclesToMinutes)
{
    EXPECT_DOUBLE_EQ(SemicirclesToMinutes(Deg45), 2700.0);
    EXPECT_DOUBLE_EQ(SemicirclesToMinutes(-Deg45), -2700.0);
    EXPECT_DOUBLE_EQ(SemicirclesToMinutes(INT32_MIN), -10800.0);
    EXPECT_DOUBLE_EQ(SemicirclesToMinutes(0), 0.0);
}

TEST(GdbTrack, PatternsAAndBGivePositionAndTime)
{
    Bytes b(60);
    PutGdbA(b, 60, Deg45, -Deg45, 1210561200);
    PutGdbA(b, 84, -Deg45, Deg45 / 2, 1210561210);
    PutGdbB(b, 109, Deg45 / 4, -Deg45 / 4, 1210561220); // a point without altitude after them
    b.resize(200);
    Race race(WriteTemp("ab.gdb", b));
    ReadGdbTrack(race.model, 1);
    ASSERT_EQ(race.Count(), 3);
    EXPECT_EQ(race.Time(1), 1210561200);
    EXPECT_DOUBLE_EQ(race.Lat(1), 2700.0);
    EXPECT_DOUBLE_EQ(race.Lon(1), -2700.0);
    EXPECT_DOUBLE_EQ(race.Lat(2), -2700.0);
    EXPECT_DOUBLE_EQ(race.Lon(2), 1350.0);
    EXPECT_EQ(race.Time(3), 1210561220);
    EXPECT_DOUBLE_EQ(race.Lat(3), 675.0);
    EXPECT_DOUBLE_EQ(race.Lon(3), -675.0);
    EXPECT_EQ(race.window.beeps, 1);
}

// After a hit at i the scan resumes at i + recordSize - 3 (after pattern A: i + 21), whether or
// not the point was stored. Pattern A at 100 with time bytes 00 00 00 47 leaves a second A
// possible at 120 or 121.
TEST(GdbTrack, SkipAfterAHit)
{
    struct Case {
        int32_t firstTime;
        int32_t firstPosition; // latitude and longitude of the first hit
        size_t second;
        int points;
    };
    constexpr int32_t T = 0x47000000;
    for (Case c : {Case{T, Deg45, 120, 1}, Case{T, Deg45, 121, 2}, Case{0, Deg45, 120, 0},
                   Case{0, Deg45, 121, 1}, Case{INT32_MIN, Deg45, 120, 0}, Case{INT32_MIN, Deg45, 121, 1},
                   Case{T, 0, 120, 0}, Case{T, 0, 121, 1}}) {
        Bytes b(200);
        PutGdbA(b, c.second, Deg45, Deg45, T + 60);
        PutGdbA(b, 100, c.firstPosition, c.firstPosition, c.firstTime);
        Race race(WriteTemp("skip.gdb", b));
        ReadGdbTrack(race.model, 1);
        EXPECT_EQ(race.Count(), c.points)
            << c.firstTime << " at " << c.firstPosition << " then A at " << c.second;
    }
}

// A waypoint or a track header whose bytes match a pattern with zeros for the position is no
// track point; a point on the equator or on the prime meridian alone still is.
TEST(BinaryTrack, PatternHitAtZeroNorthZeroEastIsNoPoint)
{
    struct Case {
        const char* what;
        Reader reader;
        void (*put)(Bytes&, size_t, int32_t, int32_t, int32_t);
        int32_t lat;
        int32_t lon;
        int points;
    };
    auto putMps = [](Bytes& b, size_t i, int32_t lat, int32_t lon, int32_t time) {
        PutMps(b, i, lat, lon, time);
    };
    for (const Case& c : {Case{"gdb A at 0, 0", ReadGdbTrack, PutGdbA, 0, 0, 1},
                          Case{"gdb B at 0, 0", ReadGdbTrack, PutGdbB, 0, 0, 1},
                          Case{"mps at 0, 0", ReadMpsTrack, putMps, 0, 0, 1},
                          Case{"gdb A on the equator", ReadGdbTrack, PutGdbA, 0, Deg45, 2},
                          Case{"gdb B on the prime meridian", ReadGdbTrack, PutGdbB, Deg45, 0, 2},
                          Case{"mps on the equator", ReadMpsTrack, putMps, 0, -Deg45, 2}}) {
        Bytes b(60);
        c.put(b, 60, c.lat, c.lon, 1000);
        c.put(b, 100, Deg45, Deg45, 1010);
        b.resize(200);
        Race race(WriteTemp("zero.bin", b));
        c.reader(race.model, 1);
        ASSERT_EQ(race.Count(), c.points) << c.what;
        EXPECT_EQ(race.Time(c.points), 1010) << c.what;
    }
}

TEST(GdbTrack, TimeMustBeAboveZero)
{
    for (int32_t time : {0, -1, INT32_MIN}) {
        Bytes b(60);
        PutGdbA(b, 60, Deg45, Deg45, time);
        PutGdbA(b, 84, Deg45, Deg45, 1000);
        b.resize(200);
        Race race(WriteTemp("sign.gdb", b));
        ReadGdbTrack(race.model, 1);
        ASSERT_EQ(race.Count(), 1) << time;
        EXPECT_EQ(race.Time(1), 1000);
    }
}

// trb and trl test no sign: a time before 1970 goes to the time filter, which keeps it in a race
// whose gun is at the epoch when it lies less than PreStartSec + 60 s before it.
TEST(TrlTrack, NoTimeSignTest)
{
    Bytes b = Records(2, 16, -100);
    PutInt32(b, 16, -300); // dropped by the time filter
    Race race(WriteTemp("sign.trl", b));
    ReadTrlTrack(race.model, 1);
    ASSERT_EQ(race.Count(), 1);
    EXPECT_EQ(race.Time(1), -100);
}

TEST(GdbTrack, ZeroAtTheScanPositionMatchesOnlyMps)
{
    Bytes b(60);
    PutMps(b, 60, Deg45, Deg45, 5000, 0);
    b.resize(200);
    EXPECT_EQ(ReadCount(ReadMpsTrack, b, "zero.mps"), 1);
    EXPECT_EQ(ReadCount(ReadGdbTrack, b, "zero.gdb"), 0);
}

TEST(MpsTrack, PatternM)
{
    Bytes b(60);
    PutMps(b, 73, Deg45, -Deg45, 1022346381);
    PutMps(b, 104, -Deg45, Deg45, 1022346595); // 31-byte points as MapSource writes them
    Race race(WriteTemp("m.mps", b));
    ReadMpsTrack(race.model, 1);
    ASSERT_EQ(race.Count(), 2);
    EXPECT_EQ(race.Time(1), 1022346381);
    EXPECT_DOUBLE_EQ(race.Lat(1), 2700.0);
    EXPECT_DOUBLE_EQ(race.Lon(2), 2700.0);
    EXPECT_EQ(race.window.beeps, 1);

    // A depth byte that is not 0 or a time not above 0 is no point.
    Bytes depth = b;
    depth[73 + 18] = 0x40;
    EXPECT_EQ(ReadCount(ReadMpsTrack, depth, "depth.mps"), 1);
    Bytes zeroTime = b;
    PutInt32(zeroTime, 73 + 10, 0);
    EXPECT_EQ(ReadCount(ReadMpsTrack, zeroTime, "time.mps"), 1);
}

// The scan reads nothing beyond the file: a point at the very end is found when all its bytes are
// there and not when the file is cut inside it; files of a few bytes give nothing.
TEST(GdbTrack, PointAtTheEndOfTheFile)
{
    struct Case {
        const char* what;
        Reader reader;
        Bytes bytes;
        int points;
    };
    Bytes a(40), bPoint(40), m(40);
    PutGdbA(a, 40, Deg45, Deg45, 1000);      // 56 bytes, last byte read at 55
    PutGdbB(bPoint, 40, Deg45, Deg45, 1000); // 47 bytes
    PutMps(m, 40, Deg45, Deg45, 1000);       // 63 bytes
    auto cut = [](Bytes v, size_t less) {
        v.resize(v.size() - less);
        return v;
    };
    std::vector<Case> cases = {
        {"A ending the file", ReadGdbTrack, a, 1},
        {"A cut by a byte", ReadGdbTrack, cut(a, 1), 0},
        {"B ending the file", ReadGdbTrack, bPoint, 1},
        {"B cut by a byte", ReadGdbTrack, cut(bPoint, 1), 0},
        {"M ending the file", ReadMpsTrack, m, 1},
        {"M cut by a byte", ReadMpsTrack, cut(m, 1), 0},
        {"empty gdb", ReadGdbTrack, Bytes{}, 0},
        {"empty mps", ReadMpsTrack, Bytes{}, 0},
        {"one byte gdb", ReadGdbTrack, Bytes{1}, 0},
        {"40 bytes of 1 gdb", ReadGdbTrack, Bytes(40, 1), 0},
        {"40 bytes of 0 mps", ReadMpsTrack, Bytes(40, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadCount(c.reader, c.bytes, "end.bin"), c.points) << c.what;
    }
}

// Every length of a real file: nothing is read beyond it (the sanitizer build checks) and a
// shorter part never gives more points.
TEST(BinaryTrack, EveryTruncationOfAFile)
{
    std::string full = ReadFileBytes(std::string(QARVEL_FIXTURES_DIR) + "/binary/gpsbabel-small.gdb");
    Bytes gdb(full.begin(), full.end());
    Bytes trl = Records(40, 20);
    Bytes trb = Records(40, 12);
    Bytes mps(60);
    for (int k = 0; k < 20; ++k) {
        PutMps(mps, static_cast<size_t>(60 + 31 * k), Deg45, Deg45, 1000 + k);
    }
    struct Case {
        Reader reader;
        const Bytes* bytes;
        int points;
    };
    for (Case c : {Case{ReadGdbTrack, &gdb, 30}, Case{ReadMpsTrack, &mps, 20}, Case{ReadTrlTrack, &trl, 40},
                   Case{ReadTrbTrack, &trb, 40}}) {
        int before = 0;
        for (size_t size = 0; size <= c.bytes->size(); ++size) {
            Bytes part(c.bytes->begin(), c.bytes->begin() + static_cast<std::ptrdiff_t>(size));
            int points = ReadCount(c.reader, part, "part.bin");
            ASSERT_GE(points, before) << size;
            before = points;
        }
        EXPECT_EQ(before, c.points);
    }
}

TEST(GdbTrack, SampleIntervalAbove50Points)
{
    auto track = [](int points) {
        Bytes b(60);
        for (int k = 0; k < points; ++k) {
            PutGdbA(b, static_cast<size_t>(60 + 24 * k), Deg45, Deg45, 1000 + 2 * k);
        }
        b.resize(b.size() + 20);
        return b;
    };
    Race fiftyOne(WriteTemp("51.gdb", track(51)));
    ReadGdbTrack(fiftyOne.model, 1);
    ASSERT_EQ(fiftyOne.Count(), 51);
    EXPECT_EQ(fiftyOne.model.tracks.SampleInterval[1], 2);
    Race fifty(WriteTemp("50.gdb", track(50)));
    ReadGdbTrack(fifty.model, 1);
    ASSERT_EQ(fifty.Count(), 50);
    EXPECT_EQ(fifty.model.tracks.SampleInterval[1], 30);
}

TEST(BinaryTrack, MessagesAreHandledDuringTheReadButNotAtEveryByte)
{
    Bytes b(1 << 20);
    for (size_t i = 0; i < b.size(); ++i) {
        b[i] = static_cast<unsigned char>(i * 7);
    }
    Race race(WriteTemp("big.gdb", b));
    ReadGdbTrack(race.model, 1);
    EXPECT_GE(race.window.messageRuns, 1);
    EXPECT_LE(race.window.messageRuns, static_cast<int>(b.size() / MessagePump::CheckBytes) + 1);

    Race records(WriteTemp("big.trl", Records(1000, 16)));
    ReadTrlTrack(records.model, 1);
    EXPECT_GE(records.window.messageRuns, 1);
    EXPECT_LE(records.window.messageRuns, 1000 * 16 / static_cast<int>(MessagePump::CheckBytes) + 1);
}

TEST(BinaryTrack, UnreadableFileBeepsAndLeavesNoPoints)
{
    for (Reader reader : {ReadTrlTrack, ReadGdbTrack, ReadMpsTrack}) {
        Race race(TempFolder() + "missing.gdb");
        race.model.tracks.TrackPointCount[1] = 9;
        EXPECT_THROW(reader(race.model, 1), FileError);
        EXPECT_EQ(race.Count(), 0);
        EXPECT_EQ(race.window.beeps, 1);
    }
}

TEST(BinaryTrack, DroppedBoatsMoveTheTrackDown)
{
    Bytes b(60);
    PutGdbA(b, 60, Deg45, Deg45, 1000);
    b.resize(120);
    Race race(WriteTemp("slot.gdb", b));
    race.model.boats.BoatCount = 3;
    AllocateTrackTables(race.model.tracks, 3);
    race.model.boats.BoatName[3] = "Aoi";
    race.model.boats.TimeOffset[3] = 30;
    race.model.load.DroppedCount = 1;
    ReadGdbTrack(race.model, 3);
    ASSERT_EQ(race.model.tracks.TrackPointCount[2], 1);
    EXPECT_EQ(race.model.boats.BoatName[2], "Aoi");
    EXPECT_EQ(race.model.tracks.TrackTime[2][1], 1030);
}

// --- files written by other programs ---

std::string CorpusFile(const std::string& relative)
{
    std::string path = std::string(QARVEL_CORPUS_DIR) + "/" + relative;
    std::ifstream probe(path, std::ios::binary);
    return probe ? path : std::string();
}

#define REQUIRE_CORPUS(var, relative)                                                                        \
    std::string var = CorpusFile(relative);                                                                  \
    if (var.empty()) {                                                                                       \
        GTEST_SKIP() << "corpus file " << relative << " not found under " << QARVEL_CORPUS_DIR;              \
    }

// The day of the corpus gdb and trl tracks (2005-05-01 10:12:47 to 14:54:00 UTC).
TDateTime CorpusRaceStart()
{
    return EncodeDateTime(2005, 5, 1, 10, 0, 0);
}

struct ExpectedPoint {
    double lat;
    double lon;
    double time; // seconds from CorpusRaceStart
};

// The track points of a GPX file as gpsbabel writes it, times from start.
std::vector<ExpectedPoint> GpxPoints(const std::string& gpxPath, TDateTime start)
{
    std::string gpx = ReadFileBytes(gpxPath);
    std::regex point(
        R"re(<trkpt lat="([-0-9.]+)" lon="([-0-9.]+)">[^<]*(?:<ele>[^<]*</ele>\s*)?<time>(\d+)-(\d+)-(\d+)T(\d+):(\d+):(\d+)Z)re");
    std::vector<ExpectedPoint> points;
    for (auto it = std::sregex_iterator(gpx.begin(), gpx.end(), point); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        TDateTime t = EncodeDateTime(std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6]),
                                     std::stoi(m[7]), std::stoi(m[8]));
        points.push_back(
            {std::stod(m[1]) * 60, std::stod(m[2]) * 60, std::round((t - start) * SecondsPerDay)});
    }
    return points;
}

void ExpectPoints(const Race& race, const std::vector<ExpectedPoint>& expected, double tolerance)
{
    ASSERT_EQ(race.Count(), static_cast<int>(expected.size()));
    for (int i = 1; i <= race.Count(); ++i) {
        const ExpectedPoint& e = expected[static_cast<size_t>(i - 1)];
        ASSERT_EQ(race.Time(i), e.time) << "point " << i;
        ASSERT_NEAR(race.Lat(i), e.lat, tolerance) << "point " << i;
        ASSERT_NEAR(race.Lon(i), e.lon, tolerance) << "point " << i;
    }
}

// gdb files gpsbabel wrote from a GPX, read as gpsbabel reads them back. gpsbabel-small.gdb: 20
// points with altitude, then 10 without, the last ending 9 bytes before the end of the file.
// gpsbabel-waypoints-v3.gdb (version 3, of 20 track points and 2 waypoints): each waypoint's record
// holds bytes that match pattern B with zeros where the position would be, at the waypoint's time,
// inside the race; the reading is the track alone.
TEST(GdbTrack, FilesWrittenByGpsbabel)
{
    struct Case {
        const char* gpx;
        const char* gdb;
        TDateTime start;
        size_t points;
    };
    const std::string folder = std::string(QARVEL_FIXTURES_DIR) + "/binary/";
    for (const Case& c :
         {Case{"gpsbabel-small.gpx", "gpsbabel-small.gdb", EncodeDateTime(2008, 5, 12, 3, 0, 0), 30},
          Case{"gpsbabel-waypoints.gpx", "gpsbabel-waypoints-v3.gdb", EncodeDateTime(2010, 7, 4, 2, 0, 0),
               20}}) {
        SCOPED_TRACE(c.gdb);
        std::vector<ExpectedPoint> expected = GpxPoints(folder + c.gpx, c.start);
        ASSERT_EQ(expected.size(), c.points);
        Race race(folder + c.gdb, c.start);
        ReadGdbTrack(race.model, 1);
        ExpectPoints(race, expected, 1e-5);
    }
}

TEST(GdbCorpus, MapSourceSampleHasAll747Points)
{
    REQUIRE_CORPUS(gdb, "gdb/gdb-sample.gdb");
    REQUIRE_CORPUS(gpx, "gdb/gdb-sample.gpx");
    std::vector<ExpectedPoint> expected = GpxPoints(gpx, CorpusRaceStart());
    ASSERT_EQ(expected.size(), 747u);
    Race race(gdb, CorpusRaceStart());
    ReadGdbTrack(race.model, 1);
    // The gpx gives 9 decimals of a degree: 1e-9 degree is 6e-8 minute.
    ExpectPoints(race, expected, 1e-6);
}

// The version 3 file holds the same track, and 148 waypoints whose time flag and creation time
// come with zeros where pattern B looks. 142 are of 2005-04-26 14:27:21 to :23 UTC, one of
// 2005-06-24 00:50:24, the rest of February. Their position reads 0, 0, so none of them is a point:
// a race on the track's day or on the waypoints' day has the track alone, in either edition.
TEST(GdbCorpus, Version3FileHasTheSameTrackAndNoWaypointPoints)
{
    REQUIRE_CORPUS(gdb, "gdb/gdb-sample-v3.gdb");
    REQUIRE_CORPUS(gpx, "gdb/gdb-sample.gpx");
    std::vector<ExpectedPoint> expected = GpxPoints(gpx, CorpusRaceStart());
    ASSERT_EQ(expected.size(), 747u);

    Race old(gdb, CorpusRaceStart(), Edition::Edition2010);
    old.model.header.TimelineEnd = 5 * 3600;
    ReadGdbTrack(old.model, 1);
    ExpectPoints(old, expected, 1e-6);

    Race current(gdb, CorpusRaceStart());
    ReadGdbTrack(current.model, 1);
    ExpectPoints(current, expected, 1e-6);

    Race waypointDay(gdb, EncodeDateTime(2005, 4, 26, 14, 0, 0));
    ReadGdbTrack(waypointDay.model, 1);
    ASSERT_EQ(waypointDay.Count(), 747);
    for (int i = 1; i <= waypointDay.Count(); ++i) {
        ASSERT_FALSE(waypointDay.Lat(i) == 0.0 && waypointDay.Lon(i) == 0.0) << "point " << i;
    }
}

// gdb-sample2.gdb stores a depth with each of its 42 track points; both patterns ask for a point
// without depth, so none of them is found.
TEST(GdbCorpus, PointsWithDepthAreNotFound)
{
    REQUIRE_CORPUS(gdb, "gdb/gdb-sample2.gdb");
    Race race(gdb, CorpusRaceStart());
    ReadGdbTrack(race.model, 1);
    EXPECT_EQ(race.Count(), 0);
}

TEST(MpsCorpus, TrackOf64Points)
{
    REQUIRE_CORPUS(mps, "mps/mps-track.mps");
    // 2002-05-25 17:06:21 UTC is the first point.
    TDateTime start = FromUnixSeconds(1022346381);
    Race race(mps, start);
    ReadMpsTrack(race.model, 1);
    // The track record says 64 points; the last ends 7 bytes before the end of the file.
    ASSERT_EQ(race.Count(), 64);
    EXPECT_EQ(race.Time(1), 0);
    EXPECT_EQ(race.Time(64), 1022353557 - 1022346381);
    EXPECT_NEAR(race.Lat(1), 30.06218330003321 * 60, 1e-9);
    EXPECT_NEAR(race.Lon(1), -91.6103499289602 * 60, 1e-9);
    for (int i = 2; i <= 64; ++i) {
        EXPECT_GT(race.Time(i), race.Time(i - 1)) << i;
        EXPECT_NEAR(race.Lat(i), 30.05 * 60, 2.0) << i;
        EXPECT_NEAR(race.Lon(i), -91.6 * 60, 2.0) << i;
    }
}

// mapsource.mps holds waypoints only (no track record), and none of them looks like a point.
TEST(MpsCorpus, WaypointFileHasNoTrack)
{
    REQUIRE_CORPUS(mps, "mps/mapsource.mps");
    Race race(mps, EncodeDateTime(2001, 10, 22, 0, 0, 0));
    ReadMpsTrack(race.model, 1);
    EXPECT_EQ(race.Count(), 0);
}

TEST(TrlCorpus, GoogleNavigatorTrack)
{
    REQUIRE_CORPUS(trl, "trl/gnav_trl.trl");
    REQUIRE_CORPUS(csv, "trl/gnav_trl.expected.csv");
    std::vector<std::string> lines = ReadTextFile(csv).lines;
    std::vector<ExpectedPoint> expected;
    for (size_t k = 1; k < lines.size(); ++k) {
        int no, year, month, day, hour, minute, second;
        double lat, lon, alt;
        if (std::sscanf(lines[k].c_str(), "%d,%lf,%lf,%lf,%d/%d/%d,%d:%d:%d", &no, &lat, &lon, &alt, &year,
                        &month, &day, &hour, &minute, &second) != 10) {
            continue;
        }
        TDateTime t = EncodeDateTime(year, month, day, hour, minute, second);
        expected.push_back({lat * 60, lon * 60, std::round((t - CorpusRaceStart()) * SecondsPerDay)});
    }
    ASSERT_EQ(expected.size(), 747u);
    Race race(trl, CorpusRaceStart());
    ReadTrlTrack(race.model, 1);
    // The csv gives 6 decimals of a degree.
    ExpectPoints(race, expected, 0.6e-6 * 60);
    EXPECT_EQ(race.window.beeps, 1);
}

} // namespace
} // namespace qarvel
