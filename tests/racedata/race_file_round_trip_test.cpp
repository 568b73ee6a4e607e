// Every rewrite of a race file is a round trip: rewrite, read again, and the race reads the same,
// under the C locale and under a German one whose C library writes a decimal comma.
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "racedata/course_edit.h"
#include "racedata/race_admin_file.h"
#include "tests/c_locale.h"
#include "tests/case_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_locale;

class WarningLink : public RaceWindowLink {
public:
    std::vector<std::string> warnings;
    void ShowReadWarning(const std::string& message) override { warnings.push_back(message); }
};

std::string Exact(double v)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// What a read gave, one line per value, so that a difference shows where it is. The line numbers of
// a warning are left out: the rewrite moves the marks, lines and course to the end.
std::string ReadDigest(const RaceModel& m, const std::vector<std::string>& warnings)
{
    std::string d = "T1 " + m.header.Title1 + "\nT2 " + m.header.Title2 + "\nNOTE " + m.header.RaceNote +
                    "\nWF " + m.wind.WindFileName + "\nWD " + std::to_string(m.wind.MeanWindDirMag) + "\n";
    for (int c = 1; c <= m.classes.ClassCount; ++c) {
        d += "CLSN " + m.classes.ClassName[c] + "\n";
    }
    for (int b = 1; b <= m.boats.BoatCount; ++b) {
        d += "BN " + m.boats.TrackFile[b] + " " + m.boats.BoatName[b] + " " + Exact(m.boats.Handicap[b]) +
             " " + std::to_string(m.boats.BoatClass[b]) + "\n";
    }
    const TCourse& c = m.course;
    for (int k = 1; k <= c.MarkCount; ++k) {
        d += "MK " + Exact(c.MarkLat[k]) + " " + Exact(c.MarkLon[k]) + "\n";
    }
    for (int k = 1; k <= c.LineCount; ++k) {
        d += "LN " + Exact(c.LineLat1[k]) + " " + Exact(c.LineLon1[k]) + " " + Exact(c.LineLat2[k]) + " " +
             Exact(c.LineLon2[k]) + "\n";
    }
    d += "CRS";
    for (int k = 1; k <= c.CourseCount; ++k) {
        d += " " + c.Course[k];
    }
    d += "\n";
    for (const std::string& w : warnings) {
        d += "warning " + std::regex_replace(w, std::regex("line [0-9]+"), "line #") + "\n";
    }
    return d;
}

std::string Cp932(const std::string& utf8)
{
    return EncodeText(utf8, TextEncoding::Cp932);
}

struct RoundTripCase {
    const char* name;
    std::string (*file)();                    // the race file's bytes
    void (*arrange)(const std::string& path); // the folder and file before the rewrite
    bool refused;                             // the rewrite must refuse the file
};
QARVEL_PRINTS_CASE(RoundTripCase, name, refused)

// 30 marks, 15 lines and 25 course items: more than the tables hold (20, 10, 20).
std::string OverBoundFile()
{
    std::string s = "T1,Many Marks\r\nST,2009/06/21 10:00:00\r\nFT,2009/06/21 11:00:00\r\nBN,a.gpx,Alpha\r\n";
    for (int k = 1; k <= 30; ++k) {
        s += "MK,2100." + std::to_string(k) + ",8340.25\r\n";
    }
    for (int k = 1; k <= 15; ++k) {
        s += "LN,2101." + std::to_string(k) + ",8341.5,2101." + std::to_string(k) + ",8341.75\r\n";
    }
    s += "CRS";
    for (int k = 1; k <= 25; ++k) {
        s += ",MK" + std::to_string(k);
    }
    return s + "\r\nWD,180\r\n";
}

// A race office's CP932 file whose boat names hold only rarer kanji (lead bytes from 0xE0 on,
// which a Western text's accented letters make too) and whose marks carry their names after the
// fields: what tells its code page apart is the kana of the mark names.
std::string Cp932MarkTextFile()
{
    return Cp932("ST,2009/06/21 10:00:00\nFT,2009/06/21 11:00:00\nBN,a.gpx,鯱\nBN,b.gpx,鰆\nBN,c.gpx,鱸\n"
                 "MK,2100.5,8340.5,上マーク\nMK,2099.5,8340.5,下マーク\nMK,2100,8341,サイドマーク\n"
                 "LN,2099,8340,2099,8340.5,スタートライン\nCRS,L1,MK1,MK2,L1\nWD,200\n");
}

std::string PlainFile()
{
    return "T1,Cup\r\nST,2009/06/21 10:00:00\r\nFT,2009/06/21 11:00:00\r\nBN,a.gpx,Alpha,1.05\r\n"
           "MK,2100.123,8340.5\r\nLN,2099.25,8340,2099.25,8340.75\r\nCRS,L1,MK1,L1\r\nWD,200\r\n";
}

void Nothing(const std::string&) {}

void MakeReadOnly(const std::string& path)
{
    ::chmod(path.c_str(), 0444);
}

// Temporary files of two rewrites that were killed before their rename, and files that only look
// like them.
void LeaveTemporaryFiles(const std::string& path)
{
    for (const char* suffix : {".tmp-Ab12Cd", ".tmp-zz99YY", ".tmp-kept", ".tmp-Ab12Cd.bak"}) {
        std::ofstream(path + suffix) << "half a race file";
    }
    std::ofstream(FolderOf(path) + "/other.txt.tmp-Ab12Cd") << "another file's";
}

const RoundTripCase RoundTripCases[] = {
    {"OverBound", OverBoundFile, Nothing, false},
    {"Cp932TextAfterMarkFields", Cp932MarkTextFile, Nothing, false},
    {"ReadOnly", PlainFile, MakeReadOnly, true},
    {"StaleTemporaryFiles", PlainFile, LeaveTemporaryFiles, false},
};

// A program folder with the tracks the race files name.
class RaceFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string t = ::testing::TempDir() + "qarvel-roundtrip-XXXXXX";
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        dir_ = t + "/";
        for (const char* sub : {"raceadmin", "gpsdat", "winddat"}) {
            std::filesystem::create_directory(dir_ + sub);
        }
        for (const char* track : {"a.gpx", "b.gpx", "c.gpx"}) {
            std::ofstream(dir_ + "gpsdat/" + track) << "x";
        }
        model.paths.AppDir = dir_;
        model.paths.RaceAdminPath = Path();
        model.link = &link;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path() const { return dir_ + "raceadmin/race.txt"; }
    std::string ReadAndDigest()
    {
        link.warnings.clear();
        ReadRaceAdminFile(model, Path());
        return ReadDigest(model, link.warnings);
    }
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }

    std::string dir_;
    RaceModel model;
    WarningLink link;
};

class RaceFileRoundTrip : public RaceFolder,
                          public ::testing::WithParamInterface<std::tuple<const char*, RoundTripCase>> {};

TEST_P(RaceFileRoundTrip, RewriteThenReadGivesTheSameRace)
{
    const auto& [locale, c] = GetParam();
    const ScopedUserLocale user(locale);
    ASSERT_TRUE(user.InForce());
    const std::string original = c.file();
    Write(original);
    const std::string before = ReadAndDigest();
    c.arrange(Path());

    std::string refusal;
    try {
        RewriteRaceAdminFile(model);
    } catch (const FileError& e) {
        refusal = e.what();
    }
    if (c.refused) {
        EXPECT_NE(refusal.find(Path()), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("read-only"), std::string::npos) << refusal;
        EXPECT_EQ(ReadFileBytes(Path()), original);
        struct stat st {};
        ASSERT_EQ(::stat(Path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u);
    } else {
        EXPECT_EQ(refusal, "");
    }
    EXPECT_EQ(ReadAndDigest(), before);

    // Only the race file and the files that are not the rewrite's own are left.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ + "raceadmin")) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    if (std::string(c.name) == "StaleTemporaryFiles") {
        EXPECT_EQ(left, (std::vector<std::string>{"other.txt.tmp-Ab12Cd", "race.txt",
                                                  "race.txt.tmp-Ab12Cd.bak", "race.txt.tmp-kept"}));
    } else {
        EXPECT_EQ(left, std::vector<std::string>{"race.txt"});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceFileRoundTrip,
                         ::testing::Combine(::testing::Values(CLocale, GermanLocale),
                                            ::testing::ValuesIn(RoundTripCases)),
                         [](const auto& info) {
                             std::string locale = std::get<0>(info.param);
                             locale = locale.substr(0, locale.find('.'));
                             return std::string(std::get<1>(info.param).name) + "_" + locale;
                         });

// The CP932 file under a Western locale: the boat names read as kanji before the rewrite and
// after it, and each mark's name stays on its mark; a removed mark takes its name with it, a new
// one has none.
TEST_F(RaceFolder, MarkNamesStayWithTheirMarks)
{
    const ScopedUserLocale user(GermanLocale);
    ASSERT_TRUE(user.InForce());
    Write(Cp932MarkTextFile());
    ReadAndDigest();
    EXPECT_EQ(model.boats.BoatName[1], "鯱");
    ASSERT_EQ(model.course.MarkCount, 3);
    ASSERT_EQ(RemoveMark(model.course, 1), EditRefusal::None);
    ASSERT_EQ(AddMark(model.course, 2101.25, 8339.75), EditRefusal::None);
    RewriteRaceAdminFile(model);

    const std::string bytes = ReadFileBytes(Path());
    EXPECT_NE(bytes.find(Cp932("\r\nMK,2099.5,8340.5,下マーク\r\nMK,2100,8341,サイドマーク\r\n"
                               "MK,2101.25,8339.75\r\nLN,2099,8340,2099,8340.5,スタートライン\r\n")),
              std::string::npos)
        << bytes;
    EXPECT_EQ(bytes.find(Cp932("上マーク")), std::string::npos) << bytes;
    ReadAndDigest();
    EXPECT_EQ(model.boats.BoatName[1], "鯱");
    EXPECT_EQ(model.boats.BoatName[3], "鱸");
}

// The rest of a course line that the table could not hold goes back while the course is the one
// that line began with; a course set anew replaces the whole line.
TEST_F(RaceFolder, ACourseSetAnewReplacesTheWholeCourseLine)
{
    Write(OverBoundFile());
    ReadAndDigest();
    ASSERT_EQ(model.course.CourseCount, MaxCourseItems);
    ResetCourse(model.course);
    ASSERT_EQ(AppendCourseItem(model.course, "L1"), EditRefusal::None);
    ASSERT_EQ(AppendCourseItem(model.course, "MK21"), EditRefusal::None);
    RewriteRaceAdminFile(model);
    const std::string bytes = ReadFileBytes(Path());
    EXPECT_NE(bytes.find("\r\nCRS,L1,MK21\r\n"), std::string::npos) << bytes;
    // The marks beyond the table are still in the file, after those it holds.
    EXPECT_NE(bytes.find("MK,2100.2,8340.25\r\nMK,2100.21,8340.25\r\n"), std::string::npos) << bytes;
}

} // namespace
} // namespace qarvel
