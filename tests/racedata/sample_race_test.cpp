// The bundled sample races read and computed against what the race simulator knows about them
// (tests/racedata/fixtures/sample_facts.csv, written by tools/race-sim together with the sample):
// every boat's point count, first and last point time, passing times and sailed distance.
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "racedata/model_bounds.h"
#include "racedata/race_admin_file.h"
#include "racedata/race_data_load.h"
#include "racedata/race_model.h"
#include "racedata/track_readers.h"
#include "racedata/track_tables.h"
#include "racedata/wind_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

const std::string SampleFolder = std::string(QARVEL_SAMPLE_DIR) + "/";
const std::string FactsFile = std::string(QARVEL_FIXTURES_DIR) + "/sample_facts.csv";

// Tolerances against the simulated truth: the loggers' noise and sampling (1 or 2 s, fractions
// of a second dropped) move a crossing by a second or two, and more at the start, where the boats
// are still slow and a receiver error of a few metres is seconds; the closest logged point to a
// mark may be a sample or two away from the true closest approach.
constexpr double StartTimeTolerance = 6.0;
constexpr double LineTimeTolerance = 3.0;
constexpr double MarkTimeTolerance = 6.0;
constexpr double DistanceTolerance = 0.03; // share of the sailed distance

struct BoatFacts {
    std::string race;
    int boat = 0;
    std::string trackFile;
    std::string name;
    int boatClass = 0;
    double handicap = 0;
    int points = 0;
    int firstTime = 0;
    int lastTime = 0;
    std::vector<std::optional<double>> passings; // start .. finish
    double distance = 0;
    std::vector<double> legDistances;
};

std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == sep) {
        parts.emplace_back();
    }
    return parts;
}

std::map<std::string, std::vector<BoatFacts>> ReadFacts()
{
    std::map<std::string, std::vector<BoatFacts>> races;
    for (const std::string& line : ReadTextFile(FactsFile).lines) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> f = Split(line, ',');
        if (f.size() < 13) {
            ADD_FAILURE() << "short facts line: " << line;
            continue;
        }
        BoatFacts b;
        b.race = f[0];
        b.boat = std::stoi(f[1]);
        b.trackFile = f[2];
        b.name = f[3];
        b.boatClass = std::stoi(f[4]);
        b.handicap = std::stod(f[5]);
        b.points = std::stoi(f[6]);
        b.firstTime = std::stoi(f[7]);
        b.lastTime = std::stoi(f[8]);
        for (const std::string& p : Split(f[9], ';')) {
            b.passings.push_back(p == "-" ? std::nullopt : std::optional<double>(std::stod(p)));
        }
        b.distance = std::stod(f[11]);
        for (const std::string& d : Split(f[12], ';')) {
            if (!d.empty()) {
                b.legDistances.push_back(std::stod(d));
            }
        }
        races[b.race].push_back(b);
    }
    return races;
}

class SampleRace : public testing::Test {
protected:
    void SetUp() override
    {
        // The facts and the sample are part of the source tree: a missing one is a fault.
        ASSERT_TRUE(FileExists(FactsFile)) << "no sample race facts at " << FactsFile;
        ASSERT_TRUE(FileExists(SampleFolder + "raceadmin/racefile.st"))
            << "no sample race in " << SampleFolder;
        races_ = ReadFacts();
        ASSERT_FALSE(races_.empty());
    }

    std::map<std::string, std::vector<BoatFacts>> races_;
};

// The readers alone (no computation over the tracks): the race file's boats and every track in
// its format, points kept from 60 s before the pre-start time on.
TEST_F(SampleRace, EveryTrackReadsAsLogged)
{
    for (const auto& [race, boats] : races_) {
        SCOPED_TRACE(race);
        RaceModel m;
        m.paths.AppDir = SampleFolder;
        ReadRaceAdminFile(m, SampleFolder + "raceadmin/" + race);
        LoadWindFile(m);
        m.tracks.Clear();
        AllocateTrackTables(m.tracks, m.boats.BoatCount);
        LoadAllTracks(m);
        ASSERT_EQ(m.boats.BoatCount, static_cast<int>(boats.size()));
        for (const BoatFacts& f : boats) {
            SCOPED_TRACE(f.trackFile);
            const int b = f.boat;
            EXPECT_EQ(m.boats.TrackFile[b], f.trackFile);
            EXPECT_EQ(m.boats.BoatName[b], f.name);
            EXPECT_EQ(m.boats.BoatClass[b], f.boatClass);
            EXPECT_NEAR(m.boats.Handicap[b], f.handicap, 1e-9);
            ASSERT_EQ(m.tracks.TrackPointCount[b], f.points);
            EXPECT_EQ(m.tracks.TrackTime[b][1], f.firstTime);
            EXPECT_EQ(m.tracks.TrackTime[b][f.points], f.lastTime);
            // 1 or 2 s logging
            EXPECT_GE(m.tracks.SampleInterval[b], 1);
            EXPECT_LE(m.tracks.SampleInterval[b], 2);
            // every point lies in the race area off Toba, north and east
            for (int i = 1; i <= f.points; i += 97) {
                EXPECT_NEAR(m.tracks.TrackLat[b][i], 34.59 * 60, 5.0) << "point " << i;
                EXPECT_NEAR(m.tracks.TrackLon[b][i], 136.9 * 60, 5.0) << "point " << i;
            }
        }
    }
}

TEST_F(SampleRace, RaceFileOfTheTobaCup)
{
    RaceModel m;
    m.paths.AppDir = SampleFolder;
    ReadRaceAdminFile(m, SampleFolder + "raceadmin/tobacup2024.txt");
    EXPECT_EQ(m.header.Title1, "Toba Cup 2024");
    EXPECT_EQ(m.classes.ClassCount, 2);
    EXPECT_EQ(m.boats.BoatCount, 20);
    EXPECT_EQ(m.boats.HasHandicaps, 1);
    EXPECT_EQ(m.course.CourseCount, 5);
    EXPECT_EQ(m.course.MarkCount, 3);
    EXPECT_EQ(m.course.LineCount, 3);
    EXPECT_EQ(m.header.TimeZoneHours, 9);
    EXPECT_EQ(m.header.PreStartSec, 300);
    EXPECT_EQ(m.wind.MeanWindDirTrue, 318);
    EXPECT_EQ(m.paths.AttachmentCount, 1);
    LoadWindFile(m);
    EXPECT_EQ(m.wind.WindFileName, "tobacup2024_wind.csv");
    EXPECT_GT(m.wind.WindCount, 100);
    EXPECT_GT(m.wind.MaxWindSpeed, 8.0);
}

TEST_F(SampleRace, RaceListStartsOnTheTobaCup)
{
    std::vector<std::string> first = ReadTextFile(SampleFolder + "raceadmin/racefile.st").lines;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], "tobacup2024.txt");
    EXPECT_TRUE(FileExists(SampleFolder + "raceadmin/" + first[0]));
}

// Whether the mark timing has run over the loaded race: it sets every timed column (to a time
// or to NotPassedTime), so a table of zeros means the step is not there yet.
bool MarkTimesComputed(const RaceModel& m)
{
    for (int b = 1; b <= m.boats.BoatCount; ++b) {
        for (int c = 1; c <= m.course.CourseCount && c <= MaxTimedCourseItems; ++c) {
            if (m.results.MarkTime[b][c] != 0) {
                return true;
            }
        }
    }
    return false;
}

bool SailedDistancesComputed(const RaceModel& m)
{
    for (int b = 1; b <= m.boats.BoatCount; ++b) {
        if (m.results.LegSailedDist[b][m.course.CourseCount] != 0) {
            return true;
        }
    }
    return false;
}

// The full load: passing times and sailed distances against the simulated truth.
TEST_F(SampleRace, PassingTimesAndDistancesMatchTheSimulation)
{
    for (const auto& [race, boats] : races_) {
        SCOPED_TRACE(race);
        RaceModel m;
        m.paths.AppDir = SampleFolder;
        LoadRaceData(m, SampleFolder + "raceadmin/" + race);
        ASSERT_EQ(m.boats.BoatCount, static_cast<int>(boats.size()));
        // Every boat of the sample gets its passing times and sailed distances.
        ASSERT_TRUE(MarkTimesComputed(m)) << "the race data load gave no passing time";
        ASSERT_TRUE(SailedDistancesComputed(m)) << "the race data load gave no sailed distance";
        for (const BoatFacts& f : boats) {
            SCOPED_TRACE(f.trackFile);
            ASSERT_EQ(static_cast<int>(f.passings.size()), m.course.CourseCount);
            for (int c = 1; c <= m.course.CourseCount; ++c) {
                const std::optional<double>& truth = f.passings[c - 1];
                ASSERT_TRUE(truth.has_value());
                const bool line = m.course.Course[c].find('L') != std::string::npos;
                const double tolerance = c == 1 ? StartTimeTolerance
                                         : line ? LineTimeTolerance
                                                : MarkTimeTolerance;
                EXPECT_NEAR(m.results.MarkTime[f.boat][c], *truth, tolerance)
                    << "course item " << c << " " << m.course.Course[c];
            }
        }
        for (const BoatFacts& f : boats) {
            SCOPED_TRACE(f.trackFile);
            const int n = m.course.CourseCount;
            EXPECT_NEAR(m.results.LegSailedDist[f.boat][n], f.distance, f.distance * DistanceTolerance);
            for (int c = 1; c < n && c <= static_cast<int>(f.legDistances.size()); ++c) {
                const double truth = f.legDistances[c - 1];
                EXPECT_NEAR(m.results.LegSailedDist[f.boat][c], truth,
                            std::max(30.0, truth * DistanceTolerance))
                    << "leg " << c;
            }
        }
    }
}

} // namespace
} // namespace qarvel
