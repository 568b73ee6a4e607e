// Wind data files: reading, writing made samples, their round trip under several locales, and
// the failures.
#include "racedata/wind_file.h"

#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "racedata/race_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

namespace fs = std::filesystem;

// Checks LoadWindFile and SaveMadeWindData against real files in a temporary folder that is made
// afresh for each test and removed after it. A test fills the model through SetSamples or puts a
// file on disk through WriteWind, makes the call, then looks at the wind series, the paths or the
// bytes on disk. Sample times are seconds from the local race start, which SetUp fixes at
// 10:00:00, and the expected values below follow from that. The regional format outlives a single
// test, so it is saved before each one and restored afterwards.
class WindFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything can fail: if the assertion below leaves SetUp early, TearDown
        // still runs and needs a format to restore.
        saved_ = CurrentRegionalFormat();
        std::string t = ::testing::TempDir() + "qarvel-wind-XXXXXX";
        // mkdtemp replaces the six X's inside t itself, so t names the real folder only after this
        // call.
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        appDir_ = t + "/";
        fs::create_directory(appDir_ + "winddat");
        model_.paths.AppDir = appDir_;
        model_.paths.RaceAdminName = "race1.txt";
        model_.header.RaceStartLocal = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    }
    void TearDown() override
    {
        SetRegionalFormat(saved_);
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        fs::remove_all(appDir_, ec);
    }

    std::string WindPath(const std::string& name) const { return appDir_ + "winddat/" + name; }

    void WriteWind(const std::string& name, const std::vector<std::string>& lines)
    {
        // Binary mode keeps the CR LF pairs below exactly as written, on a platform that would
        // translate line feeds in text mode too.
        std::ofstream out(WindPath(name), std::ios::binary);
        for (const auto& l : lines) {
            out << l << "\r\n";
        }
    }

    // Fills slots 1 to n and leaves slot 0 as an unused zero, so two samples give tables of three
    // entries and a WindCount of 2. Both lists are read with the same index, so dirs must be at
    // least as long as times. Speeds are zero.
    void SetSamples(const std::vector<double>& times, const std::vector<int>& dirs)
    {
        TWindSeries& w = model_.wind;
        w.WindCount = static_cast<int>(times.size());
        w.WindTime.assign(times.size() + 1, 0);
        w.WindDir.assign(times.size() + 1, 0);
        w.WindSpeed.assign(times.size() + 1, 0);
        for (std::size_t i = 0; i < times.size(); ++i) {
            w.WindTime[i + 1] = times[i];
            w.WindDir[i + 1] = dirs[i];
        }
    }

    RegionalFormat saved_;
    std::string appDir_;
    RaceModel model_;
};

// The first line is skipped whatever it says. Fields are time, speed, direction, and samples keep
// the file's order: 11:00:00 gives 3600, 09:59:30 gives -30 and the start itself gives 0,
// unsorted. Blanks around a number and fields past the third do no harm.
TEST_F(WindFileTest, ReadsSamplesRelativeToLocalStart)
{
    model_.header.TimeZoneHours = 9; // wind times are local: TD plays no part
    model_.wind.WindFileName = "w.csv";
    WriteWind("w.csv", {"anything at all", "2009/06/21 11:00:00,7.5,10.5", "2009/06/21 09:59:30, 12 ,11.5",
                        "2009/06/21 10:00:00,3,359.4,extra,fields"});
    LoadWindFile(model_);
    const TWindSeries& w = model_.wind;
    ASSERT_EQ(w.WindCount, 3);
    EXPECT_EQ(w.WindFileName, "w.csv");
    EXPECT_EQ(w.WindTime[1], 3600);
    EXPECT_EQ(w.WindTime[2], -30);
    EXPECT_EQ(w.WindTime[3], 0);
    // 10.5 goes down to 10 while the next sample's 11.5 goes up to 12, which tells rounding to
    // even from rounding halves up.
    EXPECT_EQ(w.WindDir[1], 10); // halves to even
    EXPECT_EQ(w.WindDir[2], 12);
    EXPECT_EQ(w.WindDir[3], 359);
    EXPECT_EQ(w.WindSpeed[2], 12);
    EXPECT_EQ(w.MaxWindSpeed, 12);
    EXPECT_EQ(w.WindTime.size(), 5u);
    EXPECT_EQ(model_.paths.WindFilePath, WindPath("w.csv"));
}

// The sample's speed of 7.5 is loaded as usual, yet MaxWindSpeed stays 0 in this edition.
TEST_F(WindFileTest, The2010EditionKeepsNoLargestSpeed)
{
    model_.edition = Edition::Edition2010;
    model_.wind.WindFileName = "w.csv";
    WriteWind("w.csv", {"DATE TIME, TWS,TWD", "2009/06/21 11:00:00,7.5,10"});
    LoadWindFile(model_);
    EXPECT_EQ(model_.wind.WindCount, 1);
    EXPECT_EQ(model_.wind.WindSpeed[1], 7.5);
    EXPECT_EQ(model_.wind.MaxWindSpeed, 0);
}

TEST_F(WindFileTest, HeaderOnlyKeepsTheName)
{
    model_.wind.WindFileName = "w.csv";
    // A leftover from an earlier file: loading has to clear it even when there are no samples to
    // take a maximum from.
    model_.wind.MaxWindSpeed = 9;
    WriteWind("w.csv", {"DATE TIME, TWS,TWD"});
    LoadWindFile(model_);
    EXPECT_EQ(model_.wind.WindCount, 0);
    EXPECT_EQ(model_.wind.WindFileName, "w.csv");
    EXPECT_EQ(model_.wind.MaxWindSpeed, 0);
}

// The model's name and the file on disk differ in case, so on a case-sensitive file system a plain
// open would miss the file. The loader has to find it by comparing names without case.
TEST_F(WindFileTest, NameFromWindowsMatchesIgnoringCase)
{
    model_.wind.WindFileName = "Race1_WIND.CSV";
    WriteWind("race1_wind.csv", {"h", "2009/06/21 10:01:00,1,5"});
    LoadWindFile(model_);
    EXPECT_EQ(model_.wind.WindCount, 1);
    EXPECT_EQ(model_.wind.WindTime[1], 60);
}

TEST_F(WindFileTest, MissingFileIsSilent)
{
    for (std::string name : {"nofile.csv", ""}) {
        model_.wind.WindFileName = name;
        // Set again on each pass, so that both names have to clear a stale count. Unlike a file
        // with just a header, a missing file also loses its name.
        model_.wind.WindCount = 4;
        EXPECT_NO_THROW(LoadWindFile(model_)) << name;
        EXPECT_EQ(model_.wind.WindFileName, "");
        EXPECT_EQ(model_.wind.WindCount, 0);
        EXPECT_EQ(model_.wind.WindTime.size(), 3u);
    }
}

// Each bad line sits third, after the header and one good sample, with another good sample behind
// it. The error must carry the full path, the line number counted from 1 with the header included,
// and the name of the field that failed.
TEST_F(WindFileTest, MalformedLineNamesFileAndLine)
{
    struct Case {
        std::string line;
        std::string field; // part of the message
    } cases[] = {
        {"2009/06/21 10:02:00,fast,10", "wind speed"},
        {"2009/06/21 10:02:00,5,north", "wind direction"},
        {"21st of June,5,10", "sample time"},
        {"2009/06/21 10:02:00,5", "wind sample"},
        {"", "wind sample"}, // an empty line after the header
    };
    for (const Case& c : cases) {
        WriteWind("bad.csv",
                  {"DATE TIME, TWS,TWD", "2009/06/21 10:01:00,4,200", c.line, "2009/06/21 10:03:00,4,200"});
        model_.wind.WindFileName = "bad.csv";
        try {
            LoadWindFile(model_);
            // Reached when no exception came; without it a loader that accepted the bad line would
            // pass unnoticed.
            ADD_FAILURE() << "no error for '" << c.line << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.File(), WindPath("bad.csv")) << c.line;
            EXPECT_EQ(e.Line(), 3) << c.line;
            std::string msg = e.Message();
            EXPECT_NE(msg.find("bad.csv, line 3"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.field), std::string::npos) << msg;
        }
        // The samples read so far stay counted, the failing line included.
        EXPECT_EQ(model_.wind.WindCount, 2) << c.line;
        // The good sample before the failure is already in the tables, so a caller that catches
        // the error finds a partly loaded series.
        EXPECT_EQ(model_.wind.WindTime[1], 60);
        EXPECT_EQ(model_.wind.WindDir[1], 200);
        EXPECT_GE(model_.wind.WindTime.size(), 4u);
    }
}

// The name is cut at the first dot, not the last: "race.b.txt" gives "race" plus "_wind.csv". With
// no dot nothing is left of the stem, and the result is just "_wind.csv".
TEST_F(WindFileTest, MadeFileNameFollowsRaceFileName)
{
    struct Case {
        std::string race;
        std::string wind;
    } cases[] = {
        {"race1.txt", "race1_wind.csv"},
        {"race.b.txt", "race_wind.csv"},
        {"noext", "_wind.csv"},
    };
    SetSamples({100}, {10});
    for (const Case& c : cases) {
        model_.paths.RaceAdminName = c.race;
        SaveMadeWindData(model_);
        EXPECT_EQ(model_.wind.WindFileName, c.wind);
        EXPECT_EQ(model_.paths.WindFilePath, WindPath(c.wind));
        EXPECT_TRUE(FileExists(WindPath(c.wind))) << c.wind;
    }
}

// The two samples at 100 s keep their entered order, 10 before 11, so the sort has to be stable
// and to move directions along with times. German settings are on to show that the file's slashes,
// colons and commas do not follow the locale. 100 s after 10:00:00 is written as 10:01:40.
TEST_F(WindFileTest, MadeSamplesAreSortedAndWrittenWithSpeedZero)
{
    SetRegionalFormat(RegionalFormat::German());
    SetSamples({300, 100, 200, 100}, {30, 10, 20, 11});
    SaveMadeWindData(model_);
    const TWindSeries& w = model_.wind;
    // Skips the unused slot 0 and takes slots 1 to 4; the model's own tables are sorted too, not
    // just the file.
    std::vector<double> times(w.WindTime.begin() + 1, w.WindTime.begin() + 5);
    std::vector<int> dirs(w.WindDir.begin() + 1, w.WindDir.begin() + 5);
    EXPECT_EQ(times, (std::vector<double>{100, 100, 200, 300}));
    EXPECT_EQ(dirs, (std::vector<int>{10, 11, 20, 30}));

    std::string bytes = ReadFileBytes(WindPath("race1_wind.csv"));
    EXPECT_EQ(bytes, "DATE TIME, TWS,TWD\r\n"
                     "2009/06/21 10:01:40,0,10\r\n"
                     "2009/06/21 10:01:40,0,11\r\n"
                     "2009/06/21 10:03:20,0,20\r\n"
                     "2009/06/21 10:05:00,0,30\r\n");
}

// Writes under each of four formats and reads back under each of them, sixteen pairs in all. The
// times are already ascending, so sorting moves nothing and slot k can be compared with entry k -
// 1.
TEST_F(WindFileTest, RoundTripUnderEveryLocale)
{
    const std::vector<double> times = {-125, 0, 3599, 50400, 86399.6, 7 * 86400 + 1};
    const std::vector<int> dirs = {359, 0, 180, 45, 7, 360};
    // The file holds whole seconds, so 86399.6 comes back as 86400. 50400 s falls on midnight and
    // must survive being written as a bare date; a direction of 360 stays 360.
    const std::vector<double> expectedTimes = {-125, 0, 3599, 50400, 86400, 7 * 86400 + 1};
    RegionalFormat formats[] = {RegionalFormat::German(), RegionalFormat::Japanese(),
                                RegionalFormat::UnitedStates(), RegionalFormat::British()};
    for (const RegionalFormat& writer : formats) {
        for (const RegionalFormat& reader : formats) {
            SetRegionalFormat(writer);
            SetSamples(times, dirs);
            model_.wind.WindFileName = "old.csv";
            SaveMadeWindData(model_);
            ASSERT_EQ(model_.wind.WindFileName, "race1_wind.csv");

            SetRegionalFormat(reader);
            // Empties the series, so that what is compared below can come from the file alone.
            model_.wind = TWindSeries{};
            model_.wind.WindFileName = "race1_wind.csv";
            LoadWindFile(model_);
            const TWindSeries& w = model_.wind;
            ASSERT_EQ(w.WindCount, static_cast<int>(times.size())) << writer.name << " -> " << reader.name;
            for (int k = 1; k <= w.WindCount; ++k) {
                EXPECT_EQ(w.WindTime[k], expectedTimes[k - 1]) << writer.name << " -> " << reader.name;
                EXPECT_EQ(w.WindDir[k], dirs[k - 1]);
                EXPECT_EQ(w.WindSpeed[k], 0);
            }
        }
    }
}

TEST_F(WindFileTest, MidnightIsWrittenWithoutTime)
{
    SetSamples({14 * 3600}, {90}); // 10:00 + 14 h = midnight of the next day
    SaveMadeWindData(model_);
    std::string bytes = ReadFileBytes(WindPath("race1_wind.csv"));
    // The line break before the date and the comma after it pin the whole line: a "00:00:00" after
    // the date would not match.
    EXPECT_NE(bytes.find("\r\n2009/06/22,0,90\r\n"), std::string::npos) << bytes;
}

TEST_F(WindFileTest, FailedWriteLeavesNoFileAndKeepsTheOldName)
{
    SetSamples({100, 200}, {10, 20});
    model_.wind.WindFileName = "old.csv";
    model_.paths.WindFilePath = WindPath("old.csv");

    // The target cannot be replaced (a folder stands in its place): nothing half-written stays.
    fs::create_directories(WindPath("race1_wind.csv"));
    // The name must change only after a successful write; otherwise the model would point at a
    // file that was never made.
    EXPECT_THROW(SaveMadeWindData(model_), FileError);
    EXPECT_EQ(model_.wind.WindFileName, "old.csv");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(appDir_ + "winddat")) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "race1_wind.csv");
    }
    // Just the blocking folder is left, so a temporary file used on the way would be noticed here.
    EXPECT_EQ(entries, 1);
}

TEST_F(WindFileTest, AMissingWindFolderIsMade)
{
    SetSamples({100, 200}, {10, 20});
    fs::remove_all(appDir_ + "winddat");
    SaveMadeWindData(model_);
    EXPECT_TRUE(fs::exists(WindPath("race1_wind.csv")));
    EXPECT_EQ(model_.wind.WindFileName, "race1_wind.csv");
}

// WindCount claims 50 samples while the tables have slots for two. Trusting the count would read
// past their end, so the writer has to stop at what the vectors hold.
TEST_F(WindFileTest, CountBeyondTheTablesWritesWhatTheyHold)
{
    SetSamples({200, 100}, {20, 10});
    model_.wind.WindCount = 50;
    SaveMadeWindData(model_);
    TextFileContent c = ReadTextFile(WindPath("race1_wind.csv"));
    // The header and two samples; lines counts from 0, so lines[1] is the earliest sample, at 100
    // s.
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_EQ(c.lines[1], "2009/06/21 10:01:40,0,10");
}

} // namespace
} // namespace qarvel
