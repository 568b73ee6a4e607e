// Every file reader on truncated and byte-flipped copies of real files. The copies are made from a
// fixed seed, so a failure repeats; what is asserted is only that a reader never crashes, never
// reads or writes outside its tables (the sanitizer build checks), throws nothing but a
// ConversionError or a FileError, and leaves its counts within the tables it filled.
#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "platform/core/text_util.h"
#include "racedata/coastline_file.h"
#include "racedata/light_list.h"
#include "racedata/race_admin_file.h"
#include "racedata/race_model.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"
#include "racedata/wind_file.h"
#include "tests/case_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

// Mutated copies per reader.
constexpr int Iterations = 1000;
// Copies are made from the first bytes of each file only: enough for many points, small enough for
// the sanitizer build to read thousands of them in a moment.
constexpr std::size_t MaxBaseBytes = 3000;
// Run starts a new Mutator from this value, so the copies of one test do not depend on which tests
// ran before it. Another value changes what every copy number stands for.
constexpr unsigned Seed = 20240512;

// Returns an empty string both for a file that cannot be opened and for an empty one; Bases relies
// on this to drop such files.
std::string ReadPrefix(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes(MaxBaseBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the stream's fail state, but gcount still tells how many
    // bytes arrived. Without the cut, the zero bytes of the buffer would become part of the base.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Truncating matters because successive copies go to the same path: the tail of a longer copy
    // must not survive behind a shorter one. The stream closes on return, so the reader called
    // next finds all the bytes on disk.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Truncations, byte flips, and the texts that readers have to be careful with: huge and
// non-finite numbers, the markup and separators the text formats look for, extreme int32 values.
class Mutator {
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    std::string Mutate(const std::string& base)
    {
        std::string s = base;
        // One to three steps, each working on the result of the one before, so a copy can be cut
        // short and then have a token put into it.
        int steps = 1 + Below(3);
        for (int k = 0; k < steps; ++k) {
            Step(s);
        }
        return s;
    }

private:
    // Gives 0 to n - 1, so Below(6) is 0 to 5. For n of 1 or less it returns 0 without drawing a
    // number, which also keeps the remainder from dividing by zero.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    // The result may equal the size. That is a valid position for insert, replace, erase and
    // substr, and it lets a step append at the very end; one position further would make them
    // throw.
    std::size_t At(const std::string& s) { return s.empty() ? 0 : rng_() % (s.size() + 1); }

    void Step(std::string& s)
    {
        // Tokens that contain a zero byte are built with an explicit length, since a string made
        // from the bare literal would stop at the first zero. Adding or removing an entry changes
        // which token each draw picks, and so the copies made from the fixed seed.
        static const std::vector<std::string> tokens = {"99999999999999999999",
                                                        "1e308",
                                                        "-1e308",
                                                        "1e-320",
                                                        "2147483647",
                                                        "-2147483648",
                                                        "nan",
                                                        "inf",
                                                        "0",
                                                        "-",
                                                        ".",
                                                        ",",
                                                        ",,,,,,,,,,,,,,,,,,,,,,,,,",
                                                        " ",
                                                        "\r\n",
                                                        "\n",
                                                        "\"",
                                                        "'",
                                                        "<",
                                                        ">",
                                                        "<trkpt",
                                                        "</trkpt>",
                                                        "</gpx>",
                                                        "<time>",
                                                        "lat=\"",
                                                        "lon=\"",
                                                        "T",
                                                        "t",
                                                        "Z",
                                                        "z",
                                                        "-9999-99-99",
                                                        "DMS",
                                                        "DEG",
                                                        "$GPRMC,",
                                                        "N",
                                                        "S",
                                                        "W",
                                                        "E",
                                                        "M",
                                                        "L",
                                                        "R,",
                                                        "BN,",
                                                        "CRS,",
                                                        "MK,",
                                                        "LN,",
                                                        "ST,",
                                                        "TD,",
                                                        "BT,",
                                                        "MG,",
                                                        "CLSSEP\r\nCLSN,",
                                                        "AT,",
                                                        "NOTE,",
                                                        std::string(1, '\0'),
                                                        std::string("\x01\x00\x00", 3),
                                                        std::string("\xff\xff\xff\x7f", 4),
                                                        std::string("\x00\x00\x00\x80", 4),
                                                        std::string(300, '9')};
        switch (Below(6)) {
        case 0: // truncate
            // The cut can leave nothing at all, so the steps that may follow have to cope with an
            // empty string.
            s.resize(At(s));
            break;
        case 1: // flip bytes
            // One to eight bytes are changed. The test for an empty string comes before the body
            // takes a remainder by the size, which would otherwise divide by zero.
            for (int k = 1 + Below(8); k > 0 && !s.empty(); --k) {
                // The mask runs from 1 to 255 and is never 0, so each pass really changes the byte
                // it picks.
                s[rng_() % s.size()] ^= static_cast<char>(1 + Below(255));
            }
            break;
        case 2: { // overwrite with a token
            const std::string& t = tokens[static_cast<std::size_t>(Below(static_cast<int>(tokens.size())))];
            std::size_t at = At(s);
            // Near the end fewer bytes are replaced than the token has, and the string grows:
            // "<trkpt" placed 4 bytes before the end replaces 4 and adds 2.
            s.replace(at, std::min(t.size(), s.size() - at), t);
            break;
        }
        case 3: { // insert a token
            const std::string& t = tokens[static_cast<std::size_t>(Below(static_cast<int>(tokens.size())))];
            s.insert(At(s), t);
            break;
        }
        case 4: { // delete a range
            std::size_t at = At(s);
            // Up to 199 bytes go; erase stops at the end of the string when fewer are left.
            s.erase(at, static_cast<std::size_t>(Below(200)));
            break;
        }
        default: { // duplicate a range
            std::size_t at = At(s);
            // The range is copied out first and then inserted at a newly drawn position, which may
            // even lie inside the range itself. At most 399 bytes are added, more than any other
            // step can add, so a copy of a 3000-byte base stays below 4200 bytes after three
            // steps.
            std::string part = s.substr(at, static_cast<std::size_t>(Below(400)));
            s.insert(At(s), part);
            break;
        }
        }
    }

    // Each draw advances this state, so one draw more or less in any step shifts everything that
    // follows it in the run.
    std::mt19937 rng_;
};

// A fresh program folder for the copies.
class RobustnessFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::string t = testing::TempDir() + "qarvel-robust-XXXXXX";
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        // The stored name ends in a slash, so the tests append folder and file names directly and
        // hand it on as AppDir unchanged.
        dir_ = t + "/";
        for (const char* sub : {"raceadmin", "gpsdat", "winddat", "attachment", "coastline"}) {
            std::filesystem::create_directory(dir_ + sub);
        }
        // The regional format outlives the test, so the current one is kept here and put back in
        // TearDown. The readers then work under the same format whatever ran before, and later
        // tests find the one they had.
        savedFormat_ = CurrentRegionalFormat();
        SetRegionalFormat(RegionalFormat::Japanese());
    }
    void TearDown() override
    {
        SetRegionalFormat(savedFormat_);
        std::filesystem::remove_all(dir_);
    }

    // Runs read on Iterations mutated copies of the bases, in turn; an exception other than the
    // readers' two is a failure. After each read, check looks at the model.
    void Run(const std::vector<std::string>& bases, const std::function<void(const std::string&, int)>& read)
    {
        // An empty list would make the remainder below divide by zero, and a run without bases
        // would prove nothing.
        ASSERT_FALSE(bases.empty());
        Mutator mutator(Seed);
        for (int k = 0; k < Iterations; ++k) {
            // With four bases, copy 5 comes from base 1 and each base is used 250 times. Which
            // base a copy number means depends on how many files Bases found, so a number from one
            // machine can stand for other bytes on a machine without the corpus.
            const std::string copy = mutator.Mutate(bases[static_cast<std::size_t>(k) % bases.size()]);
            try {
                read(copy, k);
            } catch (const ConversionError& e) {
                // A ConversionError is an accepted outcome only if it tells the user where the
                // trouble is: a file name and a line number counted from 1.
                EXPECT_FALSE(e.File().empty()) << "copy " << k << ": " << e.Message();
                EXPECT_GT(e.Line(), 0) << "copy " << k << ": " << e.Message();
            } catch (const FileError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "copy " << k << ": unexpected exception " << e.what();
            }
            // An ASSERT inside read leaves only that function, not this loop, so the loop has to
            // ask for failures itself. This catches the EXPECT checks above as well.
            if (testing::Test::HasFailure()) {
                // The first failing copy is enough to go on with; it is printed for a fixture.
                ADD_FAILURE() << "copy " << k << " of " << copy.size() << " bytes failed";
                return;
            }
        }
    }

    std::string dir_;
    RegionalFormat savedFormat_;
};

std::string Sample(const std::string& relative)
{
    return std::string(QARVEL_SAMPLE_DIR) + "/" + relative;
}

// Bases for a reader: the bundled sample files, and the real files of the corpus when it is there.
std::vector<std::string> Bases(const std::vector<std::string>& paths)
{
    std::vector<std::string> bases;
    for (const std::string& p : paths) {
        std::string bytes = ReadPrefix(p);
        // A missing corpus file only shortens the list. If nothing is left, Run's own assertion
        // stops the test.
        if (!bytes.empty()) {
            bases.push_back(bytes);
        }
    }
    return bases;
}

std::string Corpus(const std::string& relative)
{
    return std::string(QARVEL_CORPUS_DIR) + "/" + relative;
}

// Every slot's count lies within its tables, and the five tables of a slot are sized together.
void ExpectTrackCountsWithinCapacity(const RaceModel& m, int copy)
{
    const TTrackTables& t = m.tracks;
    // Slot 0 is checked too. The loop also stops at the real table size, so a model with fewer
    // slots than MaxBoats is not read past its end.
    for (std::size_t s = 0; s < t.TrackTime.size() && s <= static_cast<std::size_t>(MaxBoats); ++s) {
        const std::size_t size = t.TrackTime[s].size();
        ASSERT_EQ(t.TrackLat[s].size(), size) << "copy " << copy;
        ASSERT_EQ(t.TrackLon[s].size(), size) << "copy " << copy;
        ASSERT_EQ(t.TrackSpeed[s].size(), size) << "copy " << copy;
        ASSERT_EQ(t.TrackHeading[s].size(), size) << "copy " << copy;
        const int count = t.TrackPointCount[s];
        ASSERT_GE(count, 0) << "copy " << copy;
        // Points are stored from index 1, so the count must be strictly below the size: 15 points
        // need at least 16 elements. A count of 0 is accepted even with an empty table.
        ASSERT_TRUE(count == 0 || static_cast<std::size_t>(count) < size)
            << "copy " << copy << ": " << count << " points in a table of " << size;
        // Whatever the bytes, a stored point is a position on the earth.
        for (int i = 1; i <= count; ++i) {
            const double lat = t.TrackLat[s][static_cast<std::size_t>(i)];
            const double lon = t.TrackLon[s][static_cast<std::size_t>(i)];
            // The limits are in minutes of arc, 5400 for latitude and 10800 for longitude. A NaN
            // fails too, because every comparison with it is false.
            ASSERT_TRUE(std::fabs(lat) <= 90 * 60.0 && std::fabs(lon) <= 180 * 60.0)
                << "copy " << copy << ": point " << i << " at " << lat << ", " << lon;
        }
    }
}

// The ending forms the name of the file written to gpsdat and also names the test case. The
// bundled sample stands first in each list, since the unchanged first base has to yield points
// before any copies are tried.
struct TrackCase {
    const char* ending;
    std::vector<std::string> files;
};
QARVEL_PRINTS_CASE(TrackCase, ending, files)

class TrackReaderRobustness : public RobustnessFolder, public testing::WithParamInterface<TrackCase> {};

// The race of the bundled sample tracks, with a pre-start time so long that the points of the
// corpus files, of other years, are stored too.
RaceModel TrackRace(const std::string& appDir, const std::string& file, int copy)
{
    RaceModel m;
    // The edition changes with a period of 3, CTMode with 2 and the number of boats with 4, so the
    // combinations repeat every 12 copies.
    m.edition = copy % 3 == 2 ? Edition::Edition2010 : Edition::Current;
    m.paths.AppDir = appDir;
    m.header.RaceStartLocal = EncodeDateTime(2024, 5, 12, 11, 0, 0);
    m.header.RaceStartUtc = EncodeDateTime(2024, 5, 12, 2, 0, 0);
    m.header.RaceDate = EncodeDateTime(2024, 5, 12);
    m.header.TimeZoneHours = 9;
    // A thousand million seconds is about 31.7 years, which reaches back from May 2024 to 1992.
    // TimelineStart lies another 10 s earlier.
    m.header.PreStartSec = 1000000000;
    m.header.TimelineStart = -1000000010.0;
    m.header.TimelineEnd = 3930;
    m.header.CTMode = copy % 2;
    // Every fourth copy twice, so that a dropped first boat moves the second down into its slot.
    m.boats.BoatCount = copy % 4 == 0 ? 2 : 1;
    // Both slots are filled even when BoatCount is 1; the count decides how many of them belong to
    // the race.
    for (std::size_t b = 1; b <= 2; ++b) {
        m.boats.TrackFile[b] = file;
        m.boats.Handicap[b] = 0.9;
        m.boats.TimeOffset[b] = 10;
    }
    m.tracks.Clear();
    // The tables are allocated for BoatCount boats, so the count has to be set before this call.
    AllocateTrackTables(m.tracks, m.boats.BoatCount);
    return m;
}

TEST_P(TrackReaderRobustness, MutatedFiles)
{
    const TrackCase& c = GetParam();
    std::vector<std::string> bases = Bases(c.files);
    const std::string file = std::string("boat.") + c.ending;

    // The unchanged first file gives points, so the copies test the reading of points.
    {
        WriteFile(dir_ + "gpsdat/" + file, bases.at(0));
        // Copy number 0 gives a race of two boats, so the count of 2 checked after the load shows
        // that neither was dropped.
        RaceModel m = TrackRace(dir_, file, 0);
        LoadAllTracks(m);
        ASSERT_EQ(m.boats.BoatCount, 2);
        ASSERT_GT(m.tracks.TrackPointCount[1], 15);
    }

    Run(bases, [&](const std::string& copy, int k) {
        WriteFile(dir_ + "gpsdat/" + file, copy);
        RaceModel m = TrackRace(dir_, file, k);
        try {
            LoadAllTracks(m);
        } catch (...) {
            // A reader that gives up halfway must still leave its counts within the tables, so
            // they are checked before the exception goes on. The bare throw keeps its type, which
            // Run needs to tell the accepted exceptions from others.
            ExpectTrackCountsWithinCapacity(m, k);
            throw;
        }
        ExpectTrackCountsWithinCapacity(m, k);
        ASSERT_GE(m.boats.BoatCount, 0);
        // Loading may drop a boat but never add one. The limit repeats the rule TrackRace uses for
        // BoatCount, so the two have to be changed together.
        ASSERT_LE(m.boats.BoatCount, k % 4 == 0 ? 2 : 1);
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormat, TrackReaderRobustness,
    testing::Values(TrackCase{"gpx",
                              {Sample("gpsdat/aoi.gpx"), Corpus("gpx/garmin-edge-800-output.gpx"),
                               Corpus("gpx/mtk_logger_m241.gpx"),
                               std::string(QARVEL_FIXTURES_DIR) + "/binary/gpsbabel-small.gpx"}},
                    TrackCase{"trk", {Sample("gpsdat/shiokaze.trk")}},
                    TrackCase{"log", {Sample("gpsdat/kamome.log")}},
                    TrackCase{"trb", {Sample("gpsdat/sakura.trb")}},
                    TrackCase{"trl", {Sample("gpsdat/asahi.trl"), Corpus("trl/gnav_trl.trl")}},
                    TrackCase{"gdb",
                              {Sample("gpsdat/kirara.gdb"), Corpus("gdb/gdb-sample.gdb"),
                               Corpus("gdb/gdb-sample-v3.gdb"),
                               std::string(QARVEL_FIXTURES_DIR) + "/binary/gpsbabel-small.gdb"}},
                    TrackCase{"mps", {Sample("gpsdat/wakaba.mps"), Corpus("mps/mps-track.mps")}}),
    [](const testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.ending); });

// Race administration files: the counts stay within their tables, and a file read in full can be
// written back.
TEST_F(RobustnessFolder, RaceAdministrationFile)
{
    const std::string base = ReadPrefix(Sample("raceadmin/tobacup2024.txt"));
    ASSERT_FALSE(base.empty());
    // Every track and attachment the sample names exists (empty), so its boats are taken in.
    std::istringstream lines(base);
    for (std::string line; std::getline(lines, line);) {
        std::size_t comma = line.find(',');
        std::size_t next = line.find(',', comma + 1);
        if (line.rfind("BN,", 0) == 0) {
            // For "BN,a.gpx,Alpha" the commas are at 2 and 8, so 5 characters from position 3 give
            // "a.gpx". Without a second comma the length becomes huge and substr takes the rest of
            // the line.
            WriteFile(dir_ + "gpsdat/" + line.substr(comma + 1, next - comma - 1), "");
        } else if (line.rfind("AT,", 0) == 0) {
            // getline splits at the line feed alone and would leave a carriage return at the end
            // of the name, so the name is trimmed first.
            WriteFile(dir_ + "attachment/" + std::string(TrimText(line.substr(comma + 1))), "");
        }
    }
    const std::string path = dir_ + "raceadmin/race.txt";
    Run({base}, [&](const std::string& copy, int k) {
        WriteFile(path, copy);
        RaceModel m;
        m.edition = k % 3 == 2 ? Edition::Edition2010 : Edition::Current;
        // Over four copies the two flags take all four combinations: 0 and 0, 1 and 0, 0 and 1, 1
        // and 1. As the edition has a period of 3, twelve copies cover every combination of the
        // three settings.
        m.load.HasCover = k % 2;
        m.load.RaceShown = k % 4 < 2 ? 0 : 1;
        m.paths.AppDir = dir_;
        m.paths.RaceAdminPath = path;
        ReadRaceAdminFile(m, path);
        // This check comes before the loop below, which uses the count to index BoatClass; a count
        // that is too large leaves the function here.
        ASSERT_LE(m.boats.BoatCount, MaxBoats);
        ASSERT_LE(m.classes.ClassCount, MaxClasses);
        ASSERT_LE(m.course.MarkCount, MaxMarks);
        ASSERT_LE(m.course.LineCount, MaxLines);
        ASSERT_LE(m.course.RefLineCount, MaxRefLines);
        ASSERT_LE(m.course.CourseCount, MaxCourseItems);
        ASSERT_LE(m.paths.AttachmentCount, MaxAttachments);
        for (int b = 1; b <= m.boats.BoatCount; ++b) {
            // Class 0 is allowed beside the numbers 1 to ClassCount.
            ASSERT_GE(m.boats.BoatClass[static_cast<std::size_t>(b)], 0);
            ASSERT_LE(m.boats.BoatClass[static_cast<std::size_t>(b)], m.classes.ClassCount);
        }
        // Reached only when the read did not throw and the checks above passed. Whatever the
        // rewrite leaves at the path, WriteFile replaces it for the next copy.
        if (k % 8 == 0) {
            RewriteRaceAdminFile(m);
        }
    });
}

void ExpectCoastCountsWithinCapacity(const RaceModel& m)
{
    const TCoastline& c = m.coast;
    ASSERT_GE(c.CoastPointCount, 0);
    // The coordinates count from index 1 like the track points, so a nonzero count must stay below
    // both table sizes.
    ASSERT_TRUE(c.CoastPointCount == 0 || static_cast<std::size_t>(c.CoastPointCount) < c.CoastLat.size());
    ASSERT_TRUE(c.CoastPointCount == 0 || static_cast<std::size_t>(c.CoastPointCount) < c.CoastLon.size());
    ASSERT_LE(c.CoastTileCount, MaxCoastTiles);
}

void ExpectLightCountsWithinCapacity(const TLightTable& l)
{
    ASSERT_GE(l.LightCount, 0);
    // With no lights the tables may be empty, and the strict comparison below would fail for a
    // size of 0.
    if (l.LightCount == 0) {
        return;
    }
    const auto n = static_cast<std::size_t>(l.LightCount);
    for (std::size_t size : {l.LightName.size(), l.LightLat.size(), l.LightLon.size(), l.LightPeriod.size(),
                             l.LightOnTicks.size(), l.LightCode.size(), l.LightRange.size(),
                             l.LightColor.size(), l.LightState.size()}) {
        ASSERT_LT(n, size);
    }
}

// The sample race's area, off Toba: tile 5136.
void TobaRace(RaceModel& m, double extent)
{
    // Tile 5136 spans latitudes 2040 to 2080 and longitudes 8160 to 8220, in minutes. An extent of
    // 2 gives 2073.2 to 2075.2 by 8212.6 to 8214.6, inside the tile; 40 gives 2054.2 to 2094.2 by
    // 8193.6 to 8233.6, which crosses its northern and eastern edges.
    TChartGeometry& g = m.geometry;
    g.RaceCenterLat = 2074.2;
    g.RaceCenterLon = 8213.6;
    g.RaceMinLat = g.RaceCenterLat - extent / 2;
    g.RaceMaxLat = g.RaceCenterLat + extent / 2;
    g.RaceMinLon = g.RaceCenterLon - extent / 2;
    g.RaceMaxLon = g.RaceCenterLon + extent / 2;
}

TEST_F(RobustnessFolder, CoastlineTile)
{
    // The light list is written once and stays unchanged, so what varies between copies is the
    // coastline file and the extent of the race.
    WriteFile(dir_ + "coastline/5136.lh", ReadPrefix(Sample("coastline/5136.lh")));
    Run(Bases({Sample("coastline/5136.cst")}), [&](const std::string& copy, int k) {
        WriteFile(dir_ + "coastline/5136.cst", copy);
        RaceModel m;
        m.paths.AppDir = dir_;
        // A race of a few minutes, or one that takes in the whole tile and its neighbours.
        TobaRace(m, k % 2 == 0 ? 2.0 : 40.0);
        try {
            LoadCoastline(m);
        } catch (...) {
            ExpectCoastCountsWithinCapacity(m);
            throw;
        }
        ExpectCoastCountsWithinCapacity(m);
        ExpectLightCountsWithinCapacity(m.lights);
    });
}

TEST_F(RobustnessFolder, OverviewCoastline)
{
    WriteFile(dir_ + "coastline/toba.lh", ReadPrefix(Sample("coastline/toba.lh")));
    Run(Bases({Sample("coastline/toba.cst")}), [&](const std::string& copy, int) {
        WriteFile(dir_ + "coastline/toba.cst", copy);
        RaceModel m;
        m.paths.AppDir = dir_;
        // An extent of 60 minutes reaches from 2044.2 to 2104.2 in latitude. The folder is new for
        // each test, so no 5136 tile file from the test above is present here.
        TobaRace(m, 60.0);
        try {
            LoadCoastline(m);
        } catch (...) {
            ExpectCoastCountsWithinCapacity(m);
            throw;
        }
        ExpectCoastCountsWithinCapacity(m);
    });
}

TEST_F(RobustnessFolder, LightList)
{
    const std::string path = dir_ + "coastline/5136.lh";
    Run(Bases({Sample("coastline/5136.lh"), Sample("coastline/toba.lh")}), [&](const std::string& copy, int) {
        WriteFile(path, copy);
        // The table is declared outside the try block so that the handler can still look at what a
        // failed read left in it.
        TLightTable lights;
        TTextFields fields;
        try {
            LoadLightList(path, lights, fields);
        } catch (...) {
            ExpectLightCountsWithinCapacity(lights);
            throw;
        }
        ExpectLightCountsWithinCapacity(lights);
    });
}

TEST_F(RobustnessFolder, WindFile)
{
    Run(Bases({Sample("winddat/tobacup2024_wind.csv")}), [&](const std::string& copy, int k) {
        WriteFile(dir_ + "winddat/wind.csv", copy);
        RaceModel m;
        m.edition = k % 3 == 2 ? Edition::Edition2010 : Edition::Current;
        m.paths.AppDir = dir_;
        // Sample times are counted in seconds from the local start, so it must be set before the
        // wind file is read.
        m.header.RaceStartLocal = EncodeDateTime(2024, 5, 12, 11, 0, 0);
        m.wind.WindFileName = "wind.csv";
        // Nothing is caught here: an exception goes straight to Run, and the counts below are
        // checked only after a read that finished.
        LoadWindFile(m);
        ASSERT_GE(m.wind.WindCount, 0);
        ASSERT_TRUE(m.wind.WindCount == 0 ||
                    static_cast<std::size_t>(m.wind.WindCount) < m.wind.WindTime.size());
        ASSERT_TRUE(m.wind.WindCount == 0 ||
                    static_cast<std::size_t>(m.wind.WindCount) < m.wind.WindDir.size());
        ASSERT_TRUE(m.wind.WindCount == 0 ||
                    static_cast<std::size_t>(m.wind.WindCount) < m.wind.WindSpeed.size());
    });
}

} // namespace
} // namespace qarvel
