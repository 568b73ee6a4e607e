/*
 * Runs the race admin reader, the rewriter and the race list against real files in a temporary
 * folder, and checks the model, the calls on the window link and the bytes written back. Many
 * tests go through the fixture's Read, which writes the given lines, notes the path in the model
 * and reads the file. The rewrite takes no path of its own, so RaceAdminPath must be set before
 * it. Model and link live through a whole test: a second read therefore also shows what the reader
 * resets, while recorded calls and warnings pile up until the test clears them. Dates follow the
 * regional format in force, which the fixture sets to Japanese and puts back afterwards.
 */
#include "racedata/race_admin_file.h"

#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace qarvel {
namespace {

// Records what the reader does to the window.
class RecordingLink : public RaceWindowLink {
public:
    // Button calls and list items share one list, so a test can compare their order as well as
    // their content. Warnings are kept apart, because tests search them for phrases and count
    // them.
    std::vector<std::string> calls;
    std::vector<std::string> warnings;

    void SetCorrectedTimeButton(bool correctedTime) override { calls.push_back(correctedTime ? "CT" : "ET"); }
    void SetNorthUpButton(bool northUp) override { calls.push_back(northUp ? "RadioN" : "RadioW"); }
    void EnableAttachmentButton(bool enabled) override
    {
        calls.push_back(enabled ? "Button2 on" : "Button2 off");
    }
    void AddRaceListItem(const std::string& name) override { calls.push_back("item " + name); }
    void ShowReadWarning(const std::string& message) override { warnings.push_back(message); }
};

// The last line gets its CR LF too, and an empty list gives an empty file. Element i of the list
// is line i + 1 of the file, which is how the line numbers expected in warnings and errors are
// counted.
std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) {
        s += l + "\r\n";
    }
    return s;
}

// Gives each test a program folder of its own with the four subfolders used here, so files left by
// one test cannot be found by another.
class RaceAdminFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters inside the string itself, so it needs the writable
        // buffer and the name is final only after the call. The slash is added afterwards because
        // paths here are made by plain appending.
        std::string t = ::testing::TempDir() + "qarvel-admin-XXXXXX";
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        dir_ = t + "/";
        for (const char* sub : {"raceadmin", "gpsdat", "winddat", "attachment"}) {
            std::filesystem::create_directory(dir_ + sub);
        }
        model.paths.AppDir = dir_;
        model.link = &link;
        // The format must be saved before it is switched; the other way round TearDown would leave
        // the Japanese format in force for whatever runs next. The dates in these tests, such as
        // 2009/06/21, are written for it.
        savedFormat_ = CurrentRegionalFormat();
        SetRegionalFormat(RegionalFormat::Japanese());
    }
    void TearDown() override
    {
        SetRegionalFormat(savedFormat_);
        std::filesystem::remove_all(dir_);
    }

    void WriteBytes(const std::string& relative, const std::string& bytes)
    {
        // Binary mode keeps the stream from translating line ends, so CR LF, a lone LF and bytes
        // of any encoding reach the file as the test spells them.
        std::ofstream f(dir_ + relative, std::ios::binary);
        f << bytes;
    }
    std::string Bytes(const std::string& relative)
    {
        std::ifstream f(dir_ + relative, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The content does not matter to these tests: a boat line asks only whether a file of that
    // name is there.
    void Track(const std::string& name) { WriteBytes("gpsdat/" + name, "x"); }
    std::string RacePath(const std::string& name = "race.txt") { return dir_ + "raceadmin/" + name; }

    // Writes raceadmin/<name> with CR LF and reads it into the model.
    void Read(const std::vector<std::string>& lines, const std::string& name = "race.txt")
    {
        // An existing file of the same name is replaced, so a test can read several versions of
        // race.txt in turn. An exception from the reader passes through to the test.
        WriteBytes("raceadmin/" + name, JoinCrLf(lines));
        model.paths.RaceAdminPath = RacePath(name);
        ReadRaceAdminFile(model, RacePath(name));
    }

    std::string dir_;
    RegionalFormat savedFormat_;
    RaceModel model;
    RecordingLink link;
};

TEST_F(RaceAdminFileTest, KeywordIgnoresCaseAndBlanks)
{
    Track("a.gpx");
    Track("b.gpx");
    // Blanks around a keyword or a field are dropped, but a blank inside one is not: "B N" is no
    // boat line, and neither is "BNX", which only begins like one. The empty line and the one
    // holding just a comma are skipped without an error.
    Read({" bn , a.gpx, Alpha", "Bn,b.gpx,Bravo", "BNX,a.gpx,Other", "B N,a.gpx,Other", "", "  ,",
          " note ,Windy", "t1 ,The Race"});
    ASSERT_EQ(model.boats.BoatCount, 2);
    EXPECT_EQ(model.boats.TrackFile[1], "a.gpx");
    EXPECT_EQ(model.boats.BoatName[1], "Alpha");
    EXPECT_EQ(model.boats.BoatName[2], "Bravo");
    EXPECT_EQ(model.header.RaceNote, "Windy");
    EXPECT_EQ(model.header.Title1, "The Race");
}

// One boat line and what the model must hold for it. A field that is absent or empty counts as 0,
// while the boat is in focus unless a sixth field is present.
struct BoatLineCase {
    const char* line;
    double handicap;
    int offset;
    int focused;
};

TEST_F(RaceAdminFileTest, BoatFieldCounts)
{
    Track("a.gpx");
    const BoatLineCase cases[] = {
        {"BN,a.gpx,A", 0, 0, 1},         {"BN,a.gpx,A,,", 0, 0, 1}, // the empty fields read "0"
        {"BN,a.gpx,A,1.05", 1.05, 0, 1}, {"BN,a.gpx,A,0.95,-30", 0.95, -30, 1},
        {"BN,a.gpx,A,1,12,0", 1, 12, 0}, // a 6th field of any content, even "0"
        {"BN,a.gpx,A,1,12,x", 1, 12, 0},
    };
    for (const BoatLineCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Each pass reads a new one-line file into the same model, so a count of 1 also shows that
        // the boat of the pass before is gone.
        Read({c.line});
        ASSERT_EQ(model.boats.BoatCount, 1);
        EXPECT_DOUBLE_EQ(model.boats.Handicap[1], c.handicap);
        EXPECT_EQ(model.boats.TimeOffset[1], c.offset);
        EXPECT_EQ(model.boats.BoatFocused[1], c.focused);
        // The flag covers the whole race, and with one boat it follows that boat's factor: any
        // factor above 0 sets it, even 1, which changes no time.
        EXPECT_EQ(model.boats.HasHandicaps, c.handicap > 0 ? 1 : 0);
    }
}

TEST_F(RaceAdminFileTest, BoatNeedsItsTrackFileLookedUpIgnoringCase)
{
    Track("Alpha.GPX");
    Read({"BN,missing.gpx,Gone", "BN,alpha.gpx,Alpha", "BN,,Nothing"});
    ASSERT_EQ(model.boats.BoatCount, 1);
    // The name is kept as the line spells it, not as the folder does. A boat without its track
    // takes no slot either, so the second line of the file becomes boat 1.
    EXPECT_EQ(model.boats.TrackFile[1], "alpha.gpx");
    EXPECT_EQ(model.boats.BoatName[1], "Alpha");
}

// Boats whose track file is not there are left out, and the user is told once which and why.
TEST_F(RaceAdminFileTest, BoatsLeftOutForWantOfTheirTrackAreToldOnce)
{
    Track("alpha.gpx");
    // An empty field reads "0", and that is the name looked for.
    Read({"BN,missing.gpx,Gone", "BN,alpha.gpx,Alpha", "BN,,Nothing"});
    ASSERT_EQ(model.boats.BoatCount, 1);
    ASSERT_EQ(link.warnings.size(), 1u);
    const std::string& w = link.warnings[0];
    EXPECT_NE(w.find("race.txt: 2 boats are left out"), std::string::npos) << w;
    EXPECT_NE(w.find("Gone (gpsdat/missing.gpx, line 1); Nothing (gpsdat/0, line 3)."), std::string::npos)
        << w;
    EXPECT_EQ(model.load.FirstMissingTrack, "missing.gpx");

    // Every track there: no word, and no missing track kept from the race before.
    link.warnings.clear();
    // The link keeps old warnings until cleared, so the clear just before is what makes the empty
    // list below mean something.
    Read({"BN,alpha.gpx,Alpha"});
    EXPECT_TRUE(link.warnings.empty());
    EXPECT_TRUE(model.load.FirstMissingTrack.empty());

    // No boat left at all: no warning here; the load ends naming the first missing track.
    Read({"BN,none.gpx,A", "BN,other.gpx,B"});
    EXPECT_EQ(model.boats.BoatCount, 0);
    EXPECT_TRUE(link.warnings.empty());
    EXPECT_EQ(model.load.FirstMissingTrack, "none.gpx");

    // A long list names the first ten and counts the rest.
    std::vector<std::string> lines = {"BN,alpha.gpx,Alpha"};
    for (int k = 1; k <= 12; ++k) {
        lines.push_back("BN,gone" + std::to_string(k) + ".gpx,B" + std::to_string(k));
    }
    Read(lines);
    ASSERT_EQ(link.warnings.size(), 1u);
    EXPECT_NE(link.warnings[0].find("12 boats are left out"), std::string::npos) << link.warnings[0];
    EXPECT_NE(link.warnings[0].find("B10 (gpsdat/gone10.gpx, line 11); and 2 more."), std::string::npos)
        << link.warnings[0];
    EXPECT_EQ(link.warnings[0].find("gone11"), std::string::npos) << link.warnings[0];
}

TEST_F(RaceAdminFileTest, BoatsTakeTheClassOfTheLastClassLine)
{
    Track("a.gpx");
    // Class lines count only after CLSSEP, so "Early" is not stored and the boat after it gets
    // class 0, meaning none. After that a boat takes the number of the latest class: A1 gets 1, B1
    // and B2 get 2.
    Read({"CLSN,Early", "BN,a.gpx,None", "CLSSEP", "CLSN,A", "BN,a.gpx,A1", "CLSN,B", "BN,a.gpx,B1",
          "BN,a.gpx,B2"});
    ASSERT_EQ(model.classes.ClassCount, 2); // the line before CLSSEP is ignored
    EXPECT_EQ(model.classes.ClassesOn, 1);
    EXPECT_EQ(model.classes.ClassName[1], "A");
    EXPECT_EQ(model.classes.ClassName[2], "B");
    ASSERT_EQ(model.boats.BoatCount, 4);
    EXPECT_EQ(model.boats.BoatClass[1], 0);
    EXPECT_EQ(model.boats.BoatClass[2], 1);
    EXPECT_EQ(model.boats.BoatClass[3], 2);
    EXPECT_EQ(model.boats.BoatClass[4], 2);
    EXPECT_EQ(model.boats.BoatRows, 2);
}

TEST_F(RaceAdminFileTest, BoatRowsRoundUpHalfTheBoats)
{
    Track("a.gpx");
    // Entry n is for n boats: (n + 1) / 2 in whole numbers, so 7 and 8 boats both give 4 rows.
    // Entry 0 is an empty file, which reads without an error.
    const int expectedRows[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int n = 0; n <= 9; ++n) {
        std::vector<std::string> lines(static_cast<size_t>(n), "BN,a.gpx,A");
        Read(lines);
        EXPECT_EQ(model.boats.BoatRows, expectedRows[n]) << n << " boats";
    }
}

TEST_F(RaceAdminFileTest, PreStartDefaultsTo180Seconds)
{
    // BT is in minutes and the model keeps seconds, so 5 becomes 300. No BT line or a BT of 0
    // gives the default of 180, and of two BT lines the later one counts.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 180}, {{"BT,0"}, 180}, {{"BT,3"}, 180}, {{"BT, 5"}, 300}, {{"BT,5", "BT,1"}, 60}};
    for (const auto& [lines, pre] : cases) {
        Read(lines);
        EXPECT_EQ(model.header.PreStartSec, pre);
        // The timeline begins 10 seconds before the pre-start period: with BT 5 that is -300 - 10
        // = -310.
        EXPECT_DOUBLE_EQ(model.header.TimelineStart, -pre - 10.0);
    }
}

TEST_F(RaceAdminFileTest, TimelineFromStartFinishAndZone)
{
    // The race lasts 90 minutes, 5400 s, and the timeline runs 30 s past the finish to 5430. It
    // begins at -180 - 10 = -190, so its length is 5430 + 190 = 5620. TD is the local time's lead
    // over UTC in hours: 10:00 less 9 is 01:00 UTC.
    Read({"ST,2009/06/21 10:00:00", "FT,2009/06/21 11:30:00", "BT,3", "TD,9"});
    const TDateTime start = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    EXPECT_DOUBLE_EQ(model.header.RaceStartLocal, start);
    EXPECT_DOUBLE_EQ(model.header.RaceEndLocal, EncodeDateTime(2009, 6, 21, 11, 30, 0));
    EXPECT_DOUBLE_EQ(model.header.TimelineEnd, 5430);
    EXPECT_EQ(model.header.TimelineLength, 5620);
    // Date-times are doubles counted in days, and taking off hours can leave a rounding error. The
    // tolerance of 1e-9 days is less than a tenth of a millisecond.
    EXPECT_NEAR(model.header.RaceStartUtc, EncodeDateTime(2009, 6, 21, 1, 0, 0), 1e-9);
    EXPECT_DOUBLE_EQ(model.header.RaceDate, EncodeDateTime(2009, 6, 21));
}

TEST_F(RaceAdminFileTest, TrueWindDirectionRoundsVariationHalfToEvenWithoutWrap)
{
    // The true direction is the magnetic one plus the variation rounded to a whole degree: 10 with
    // -7.4 gives 10 - 7 = 3. Halves go to the even neighbour, so 7.5 adds 8, 6.5 adds 6 and -0.5
    // adds 0. The sum is not brought into 0 to 359: 355 + 8 stays 363, and -5 stays negative.
    const struct {
        const char* mg;
        const char* wd;
        int mag;
        int trueDir;
    } cases[] = {{"-7.4", "10", 10, 3},
                 {"7.5", "355", 355, 363},
                 {"6.5", "0", 0, 6},
                 {"-0.5", "2", 2, 2},
                 {"0", "-5", -5, -5}};
    for (const auto& c : cases) {
        Read({std::string("MG,") + c.mg, std::string("WD, ") + c.wd});
        EXPECT_EQ(model.wind.MeanWindDirMag, c.mag) << c.mg;
        EXPECT_EQ(model.wind.MeanWindDirTrue, c.trueDir) << c.mg;
    }
}

// A variation far beyond any real one must not overflow the sum: the true direction saturates.
TEST_F(RaceAdminFileTest, HugeVariationSaturatesTheTrueWindDirection)
{
    // The third case overflows only in the sum: 2.5 rounds to 2, and the largest int plus 2 must
    // stay at the largest int. In the first two the variation alone is already outside the range
    // of int.
    const struct {
        const char* mg;
        const char* wd;
        int trueDir;
    } cases[] = {{"1e300", "5", std::numeric_limits<int>::max()},
                 {"-1e300", "-5", std::numeric_limits<int>::min()},
                 {"2.5", "2147483647", std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        Read({std::string("MG,") + c.mg, std::string("WD,") + c.wd});
        EXPECT_EQ(model.wind.MeanWindDirTrue, c.trueDir) << c.mg;
    }
}

TEST_F(RaceAdminFileTest, SingleValuesAndDefaults)
{
    Read({"CT,1", "NU,1", "PS,2.5", "LL,40,35", "LG,7.5", "WF,wind.csv", "MAP,tile1", "FLG,flag.jpg"});
    EXPECT_EQ(model.header.CTMode, 1);
    EXPECT_EQ(model.header.NorthUp, 1);
    EXPECT_DOUBLE_EQ(model.header.DefaultReplaySpeed, 2.5);
    EXPECT_EQ(model.header.LaylineUpAngle, 40);
    EXPECT_EQ(model.header.LaylineDownAngle, 35);
    EXPECT_DOUBLE_EQ(model.header.BoatLength, 7.5);
    EXPECT_EQ(model.wind.WindFileName, "wind.csv");
    // The second file has none of the lines above, so the values must fall back to the defaults.
    // For the replay speed that is 5, not 0.
    Read({"T1,x"});
    EXPECT_EQ(model.header.CTMode, 0);
    EXPECT_EQ(model.header.NorthUp, 0);
    EXPECT_DOUBLE_EQ(model.header.DefaultReplaySpeed, 5.0);
}

// edition2010 and hasCover are put into the model before the read, as the titles are worked out
// during it. The other fields are the lines of the file and the two titles expected.
struct TitleCase {
    std::vector<std::string> lines;
    bool edition2010;
    int hasCover;
    const char* title;
    const char* subtitle; // nullptr: the race date
};

TEST_F(RaceAdminFileTest, Titles)
{
    // Without a cover, a first title of fewer than two characters counts as none, and characters
    // are counted, not bytes. The program name then stands in, followed by the file name only if
    // there is no second title. With the 2010 edition's cover both titles are taken as they are,
    // and a missing one stays empty instead of being filled in.
    const TitleCase cases[] = {
        {{}, false, 0, "qarvel  race.txt", nullptr},
        {{"T1,X"}, false, 0, "qarvel  race.txt", nullptr},
        {{"T2,Day One"}, false, 0, "qarvel  ", "Day One"},
        {{"T1,Cup", "T2,Day One"}, false, 0, "Cup", "Day One"},
        {{"T1,Cup"}, false, 0, "Cup", nullptr},
        {{"T1,\xe6\xb9\x96"}, false, 0, "qarvel  race.txt", nullptr}, // one character, three bytes
        {{"T1,\xe6\xb9\x96\xe6\xb9\x96"}, false, 0, "\xe6\xb9\x96\xe6\xb9\x96", nullptr},
        {{}, true, 0, "qarvel  race.txt", nullptr},
        {{}, true, 1, "", ""},
        {{"T1,Cup"}, true, 1, "Cup", ""},
        {{"T2,Day One"}, true, 1, "", "Day One"},
        {{}, false, 1, "qarvel  race.txt", nullptr}, // only the 2010 edition reads the cover flag
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        model.edition = c.edition2010 ? Edition::Edition2010 : Edition::Current;
        model.load.HasCover = c.hasCover;
        std::vector<std::string> lines = c.lines;
        // Gives the race a date, so that a subtitle that falls back to it has a known text. The
        // line is added last, which also shows that the titles do not depend on the start being
        // read early.
        lines.push_back("ST,2009/06/21 10:00:00");
        Read(lines);
        EXPECT_EQ(model.header.RaceTitle, c.title);
        EXPECT_EQ(model.header.RaceSubtitle,
                  c.subtitle ? std::string(c.subtitle) : std::string("2009/06/21"));
    }
}

TEST_F(RaceAdminFileTest, CourseLineReplacesTheCourse)
{
    Read({"CRS,L1,MK1,MK2,MK3,MK1,MK2,MK3,MK1,MK2,MK3,MK1,MK2,L2"});
    EXPECT_EQ(model.course.CourseCount, 13);
    EXPECT_EQ(model.course.Course[13], "L2");
    link.warnings.clear(); // the marks and lines it names are missing
    // The second course line must clear the longer first one, or items 4 to 13 would stay behind
    // the new end. Only the final course is checked against the marks and lines: the first one
    // names MK2 and MK3, which this file does not have, and still no warning comes.
    Read({"CRS,L1,MK1,MK2,MK3,MK1,MK2,MK3,MK1,MK2,MK3,MK1,MK2,L2", "crs, L1 , MK1,L2", "MK,1,2", "LN,1,2,3,4",
          "LN,1,2,3,4"});
    ASSERT_EQ(model.course.CourseCount, 3);
    EXPECT_EQ(model.course.Course[1], "L1");
    EXPECT_EQ(model.course.Course[2], "MK1");
    EXPECT_EQ(model.course.Course[3], "L2");
    EXPECT_EQ(model.course.Course[4], "");
    EXPECT_TRUE(link.warnings.empty());
}

TEST_F(RaceAdminFileTest, MarksLinesAndReferenceLines)
{
    Read({"MK,2100.5,8200.25", "LN,2100,8200,2101,8201", "LN,2102,8202,0,0", "RL,1,2,3,4"});
    ASSERT_EQ(model.course.MarkCount, 1);
    EXPECT_DOUBLE_EQ(model.course.MarkLat[1], 2100.5);
    EXPECT_DOUBLE_EQ(model.course.MarkLon[1], 8200.25);
    ASSERT_EQ(model.course.LineCount, 2);
    EXPECT_DOUBLE_EQ(model.course.LineLon2[1], 8201);
    // A line with 0,0 as its second end is still counted as a line, and its zeros are stored as
    // read. RL lines go to a table of their own and do not raise LineCount.
    EXPECT_DOUBLE_EQ(model.course.LineLat2[2], 0);
    ASSERT_EQ(model.course.RefLineCount, 1);
    EXPECT_DOUBLE_EQ(model.course.RefLineLat1[1], 1);
    EXPECT_DOUBLE_EQ(model.course.RefLineLon2[1], 4);
}

TEST_F(RaceAdminFileTest, WindowLinkCalls)
{
    WriteBytes("attachment/notes.pdf", "x");
    model.load.RaceShown = 0;
    Read({"CT,1", "NU,1", "AT,notes.pdf", "AT,missing.pdf"});
    // The whole list is compared, so this fixes the order of the calls as well. One attachment
    // that exists is enough to enable the button; the missing one is passed over and takes no
    // slot.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"CT", "RadioN", "Button2 on"}));
    EXPECT_EQ(model.paths.AttachmentCount, 1);
    EXPECT_EQ(model.paths.Attachment[1], "notes.pdf");

    link.calls.clear();
    Read({"CT,0"});
    // The buttons are set on a read without the lines too, here to "off" for the attachments.
    // Otherwise they would go on showing the state of the race before.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"ET", "RadioW", "Button2 off"}));

    // After the first load the ET/CT buttons decide, so the reader leaves them alone.
    link.calls.clear();
    model.load.RaceShown = 1;
    Read({"CT,1", "NU,1"});
    EXPECT_EQ(link.calls, (std::vector<std::string>{"RadioN", "Button2 off"}));
}

TEST_F(RaceAdminFileTest, MissingFileLeavesTheRaceEmpty)
{
    Track("a.gpx");
    Read({"BN,a.gpx,A", "MK,1,2", "CRS,MK1", "BT,5"});
    link.calls.clear();
    // The model is emptied before the file is found to be missing, so nothing of the race read
    // above stays: BT 5 had made the pre-start 300, and it is 180 again. No exception comes, and
    // the window is not touched.
    ReadRaceAdminFile(model, RacePath("nothing.txt"));
    EXPECT_EQ(model.boats.BoatCount, 0);
    EXPECT_EQ(model.course.MarkCount, 0);
    EXPECT_EQ(model.course.CourseCount, 0);
    EXPECT_EQ(model.header.PreStartSec, 180);
    EXPECT_TRUE(link.calls.empty());
}

TEST_F(RaceAdminFileTest, NothingLeaksIntoTheNextRace)
{
    Track("a.gpx");
    WriteBytes("attachment/a.pdf", "x");
    // The values differ from the defaults on purpose, such as PS 3 against 5 and BT 5 against 3
    // minutes, so that a value left over from this race would show after the next read.
    Read({"LL,40,35",
          "MG,-7",
          "LG,9",
          "ST,2009/06/21 10:00:00",
          "FT,2009/06/21 11:00:00",
          "TD,9",
          "WD,200",
          "NOTE,first",
          "WF,w.csv",
          "T1,First",
          "T2,Day",
          "CT,1",
          "NU,1",
          "PS,3",
          "BT,5",
          "CLSSEP",
          "CLSN,A",
          "BN,a.gpx,A",
          "MK,1,2",
          "LN,1,2,3,4",
          "RL,1,2,3,4",
          "CRS,MK1",
          "AT,a.pdf"});
    Read({"T1,Second"}, "second.txt");
    const TRaceHeader& h = model.header;
    EXPECT_EQ(h.LaylineUpAngle, 0);
    EXPECT_EQ(h.LaylineDownAngle, 0);
    EXPECT_EQ(h.MagVariation, 0);
    EXPECT_EQ(h.BoatLength, 0);
    EXPECT_EQ(h.RaceStartLocal, 0);
    EXPECT_EQ(h.RaceEndLocal, 0);
    EXPECT_EQ(h.TimeZoneHours, 0);
    EXPECT_EQ(h.RaceStartUtc, 0);
    EXPECT_EQ(model.wind.MeanWindDirMag, 0);
    EXPECT_EQ(model.wind.MeanWindDirTrue, 0);
    EXPECT_EQ(h.RaceNote, "");
    EXPECT_EQ(model.wind.WindFileName, "");
    EXPECT_EQ(h.Title2, "");
    // The start time is back at 0, and day 0 of a TDateTime is 30 December 1899. The subtitle
    // falls back to the race date, so it shows that day.
    EXPECT_EQ(h.RaceSubtitle, "1899/12/30");
    EXPECT_EQ(h.CTMode, 0);
    EXPECT_EQ(model.header.NorthUp, 0);
    EXPECT_EQ(h.DefaultReplaySpeed, 5.0);
    EXPECT_EQ(h.PreStartSec, 180);
    EXPECT_EQ(model.classes.ClassesOn, 0);
    EXPECT_EQ(model.classes.ClassCount, 0);
    EXPECT_EQ(model.boats.BoatCount, 0);
    EXPECT_EQ(model.boats.HasHandicaps, 0);
    EXPECT_EQ(model.course.MarkCount, 0);
    EXPECT_EQ(model.course.LineCount, 0);
    EXPECT_EQ(model.course.RefLineCount, 0);
    EXPECT_EQ(model.course.CourseCount, 0);
    EXPECT_EQ(model.paths.AttachmentCount, 0);
}

// field is the name the error must report; nullptr marks a line that must be read without an
// error.
struct MalformedCase {
    const char* line;
    const char* field;
};

TEST_F(RaceAdminFileTest, MalformedValueNamesFileLineAndField)
{
    Track("a.gpx");
    // A value that cannot be read is reported by its own name, such as "MK longitude". When a
    // field is missing altogether the error names the line as a whole, such as "MK line".
    const MalformedCase cases[] = {
        {"ST,2009/13/45 10:00:00", "ST date-time"},
        {"FT,tomorrow", "FT date-time"},
        {"MK,2100.5,east", "MK longitude"},
        {"MK,2100.5", "MK line"},
        {"LN,1,2,3", "LN line"},
        {"RL,1,2,3,x", "RL longitude 2"},
        {"BN,a.gpx,A,fast", "BN handicap factor"},
        {"BN,a.gpx,A,1,10s", "BN time offset"},
        {"WD,south", "WD wind direction"},
        {"TD,9.5", "TD time difference"},
        {"MG,1,5", nullptr}, // the extra field is ignored: MG 1
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is the third one, after a good boat and before a mark. The boat shows that
        // what was read earlier stays, and the position gives the line number 3 expected below.
        WriteBytes("raceadmin/bad.txt", JoinCrLf({"T1,Race", "BN,a.gpx,Before", c.line, "MK,1,2"}));
        if (c.field == nullptr) {
            EXPECT_NO_THROW(ReadRaceAdminFile(model, RacePath("bad.txt")));
            // The checks after the try block hold only for a read that was broken off, so the case
            // that succeeds must not reach them.
            continue;
        }
        try {
            ReadRaceAdminFile(model, RacePath("bad.txt"));
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.File(), RacePath("bad.txt"));
            EXPECT_EQ(e.Line(), 3);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(e.Message().find("bad.txt, line 3"), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.field), std::string::npos) << e.Message();
        }
        EXPECT_TRUE(model.header.AdminReadIncomplete);
        // This holds for the two bad BN lines as well: a boat whose own line fails is not counted,
        // and only "Before" is there.
        EXPECT_EQ(model.boats.BoatCount, 1); // values before the bad line stay
    }
}

TEST_F(RaceAdminFileTest, StartOutsideTheDateRangeInUtcIsAnError)
{
    // Two hours before 01:00 on the first day of year 1 falls into the day before, which the date
    // range does not have. The ST line is valid on its own; it is TD that takes the start out of
    // the range.
    WriteBytes("raceadmin/bad.txt", JoinCrLf({"T1,Race", "ST,0001/01/01 01:00:00", "TD,2"}));
    try {
        ReadRaceAdminFile(model, RacePath("bad.txt"));
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        // The message leads to the line from which on the start in UTC is known: here the TD line.
        EXPECT_EQ(e.Line(), 3);
        EXPECT_NE(e.Message().find("bad.txt, line 3"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("TD 2 hours"), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(model.header.AdminReadIncomplete);
}

TEST_F(RaceAdminFileTest, TablesKeepTheirBoundsAndTheUserIsTold)
{
    Track("a.gpx");
    std::vector<std::string> lines{"CLSSEP"};
    for (int k = 1; k <= 12; ++k) {
        lines.push_back("CLSN,C" + std::to_string(k));
    }
    for (int k = 1; k <= MaxBoats + 4; ++k) {
        lines.push_back("BN,a.gpx,Boat" + std::to_string(k));
    }
    for (int k = 1; k <= 22; ++k) {
        lines.push_back("MK," + std::to_string(k) + ",1");
    }
    for (int k = 1; k <= 12; ++k) {
        lines.push_back("LN," + std::to_string(k) + ",1,2,3");
        lines.push_back("RL," + std::to_string(k) + ",1,2,3");
        // The files must exist, because an attachment that is not there is passed over and would
        // never fill the table.
        WriteBytes("attachment/a" + std::to_string(k) + ".pdf", "x");
        lines.push_back("AT,a" + std::to_string(k) + ".pdf");
    }
    std::string crs = "CRS";
    for (int k = 1; k <= 25; ++k) {
        crs += ",MK" + std::to_string(k);
    }
    lines.push_back(crs);
    Read(lines);

    EXPECT_EQ(model.classes.ClassCount, MaxClasses);
    EXPECT_EQ(model.boats.BoatCount, MaxBoats);
    EXPECT_EQ(model.boats.BoatName[MaxBoats], "Boat81");
    // Boats after a class that could not be kept belong to no class, not to the last one kept.
    EXPECT_EQ(model.boats.BoatClass[1], 0);
    EXPECT_EQ(model.course.MarkCount, MaxMarks);
    EXPECT_DOUBLE_EQ(model.course.MarkLat[MaxMarks], 20);
    EXPECT_EQ(model.course.LineCount, MaxLines);
    EXPECT_EQ(model.course.RefLineCount, MaxRefLines);
    EXPECT_EQ(model.paths.AttachmentCount, MaxAttachments);
    EXPECT_EQ(model.course.CourseCount, MaxCourseItems);
    EXPECT_EQ(model.course.Course[MaxCourseItems], "MK20");
    // 81 boats in rows of two, rounded up: the rows come from the boats kept, as the 85 in the
    // file would give 43.
    EXPECT_EQ(model.boats.BoatRows, 41);

    // However many tables overflow, the user gets one message that holds a part for each of them.
    ASSERT_EQ(link.warnings.size(), 1u);
    const std::string& w = link.warnings[0];
    EXPECT_NE(w.find("only 81 boats can be shown; 4 more from line 95 on were ignored"), std::string::npos)
        << w;
    EXPECT_NE(w.find("only 10 classes can be shown; 2 more from line 12 on"), std::string::npos) << w;
    EXPECT_NE(w.find("only 20 marks"), std::string::npos) << w;
    EXPECT_NE(w.find("only 10 lines"), std::string::npos) << w;
    EXPECT_NE(w.find("only 10 reference lines"), std::string::npos) << w;
    EXPECT_NE(w.find("only 10 attachments"), std::string::npos) << w;
    EXPECT_NE(w.find("only 20 course items"), std::string::npos) << w;
}

// A course naming a mark or line the file does not have is read as it stands (the program writes
// such a course once a mark is removed) and told once, naming the items.
TEST_F(RaceAdminFileTest, CourseItemsTheRaceDoesNotHaveAreToldOnce)
{
    // An item is a kind with a number: MK2 means the second MK line. With one mark and one line,
    // L1 and MK1 exist while MK2 and L2 do not. The item number in the warning is the place in the
    // course, counted from 1.
    Read({"MK,2071,8215", "LN,2070,8214,2070,8214.5", "CRS,L1,MK1,MK2,L2"});
    EXPECT_EQ(model.course.CourseCount, 4);
    EXPECT_EQ(model.course.Course[3], "MK2");
    ASSERT_EQ(link.warnings.size(), 1u);
    EXPECT_NE(link.warnings[0].find("race.txt"), std::string::npos) << link.warnings[0];
    EXPECT_NE(link.warnings[0].find("MK2 (item 3) and L2 (item 4)"), std::string::npos) << link.warnings[0];

    link.warnings.clear();
    Read({"MK,2071,8215", "MK,2072,8215", "LN,2070,8214,2070,8214.5", "CRS,L1,MK1,MK2,L1"});
    EXPECT_TRUE(link.warnings.empty());

    // A course line before the marks it names is read at the end of the file.
    Read({"CRS,L1,MK1", "MK,2071,8215", "LN,2070,8214,2070,8214.5"});
    EXPECT_TRUE(link.warnings.empty());

    // With a full table too: still one warning, naming both.
    std::vector<std::string> lines = {"CRS,L1,MK1,L1"};
    // The loop runs from 0 to MaxMarks inclusive, one mark more than fits. As there is no LN line,
    // L1 is missing at both places in the course and is named for each.
    for (int k = 0; k <= MaxMarks; ++k) {
        lines.push_back("MK,2071,8215");
    }
    Read(lines);
    ASSERT_EQ(link.warnings.size(), 1u);
    EXPECT_NE(link.warnings[0].find("only 20 marks"), std::string::npos) << link.warnings[0];
    EXPECT_NE(link.warnings[0].find("L1 (item 1) and L1 (item 3)"), std::string::npos) << link.warnings[0];
}

TEST_F(RaceAdminFileTest, RaceListOfTheProgramFolder)
{
    WriteBytes("raceadmin/b.txt", "");
    WriteBytes("raceadmin/A.TXT", "");
    WriteBytes("raceadmin/cover.jpg", "");
    WriteBytes("raceadmin/racefile.st", "");
    FillRaceList(model);
    ASSERT_EQ(model.paths.RaceCount, 2);
    std::vector<std::string> names{model.paths.RaceList[1], model.paths.RaceList[2]};
    // The test does not rely on the order in which the folder gives its files, so it sorts a copy.
    // The ending is matched in either case, while the picture and the .st file are left out.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "b.txt"}));
    // The window must get the names in the same order as RaceList, so that a position in the shown
    // list leads to the right file.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"item " + model.paths.RaceList[1],
                                                    "item " + model.paths.RaceList[2]}));
    EXPECT_TRUE(link.warnings.empty());
}

TEST_F(RaceAdminFileTest, RaceListKeepsItsBound)
{
    for (int k = 1; k <= MaxRaces + 5; ++k) {
        WriteBytes("raceadmin/r" + std::to_string(k) + ".txt", "");
    }
    FillRaceList(model);
    EXPECT_EQ(model.paths.RaceCount, MaxRaces);
    // Races beyond the bound must not reach the window either, or it would list entries that have
    // no slot in RaceList.
    EXPECT_EQ(link.calls.size(), static_cast<size_t>(MaxRaces));
    ASSERT_EQ(link.warnings.size(), 1u);
    EXPECT_NE(link.warnings[0].find("5 more"), std::string::npos);
}

TEST_F(RaceAdminFileTest, RewriteKeepsOtherLinesAndMovesTheEditedOnes)
{
    Track("a.gpx");
    // WF, WD, MK, LN and CRS lines are taken out and written anew from the model after the other
    // lines, which keep their order, blank line included. The mark line with lower case and blanks
    // must be recognised as well: if it were kept as text, its mark would be in the file twice.
    Read({"T1,Cup", "WD, 10", "RL,1,2,3,4", "MK,1,2", "", "BN,a.gpx,Alpha,1.05", " mk ,3,4", "LN,1,2,3,4",
          "CRS,L1,MK1,L1", "WF,gone.csv", "note,keep me"});
    model.course.MarkLat[1] = 2100.125;
    model.course.LineLat2[1] = 0;
    model.course.LineLon2[1] = 0;
    model.wind.MeanWindDirMag = 215;
    RewriteRaceAdminFile(model);
    // WD, MK and LN carry the values changed above. There is no WF line, because gone.csv is not
    // in the wind folder and no samples are loaded.
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "T1,Cup\r\n"
                                           "RL,1,2,3,4\r\n"
                                           "\r\n"
                                           "BN,a.gpx,Alpha,1.05\r\n"
                                           "note,keep me\r\n"
                                           "WD, 215\r\n"
                                           "MK,2100.125,2\r\n"
                                           "MK,3,4\r\n"
                                           "LN,1,2,0,0\r\n"
                                           "CRS,L1,MK1,L1\r\n");
}

TEST_F(RaceAdminFileTest, RewriteWritesCrLfAndKeepsTheEncoding)
{
    // A CP1252 file with LF line ends: "Régate" and "Ørsted" stay in CP1252.
    ScopedRegionalFormat western(RegionalFormat::UnitedStates());
    // A hex escape runs on for as long as hex digits follow. Here the letters g and r end it; a
    // letter from a to f would be taken into the escape, and the string would have to be split at
    // that point.
    WriteBytes("raceadmin/race.txt", "T1,R\xe9gate\nBN,x.gpx,\xd8rsted\nMK,1,2\n");
    model.paths.RaceAdminPath = RacePath();
    ReadRaceAdminFile(model, RacePath());
    EXPECT_EQ(model.header.Title1, "R\xc3\xa9gate");
    RewriteRaceAdminFile(model);
    // The boat's line survives although x.gpx is not in the track folder and the boat is not in
    // the model, because such lines are copied from the file and not rebuilt. WD is written even
    // though the file had none.
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "T1,R\xe9gate\r\nBN,x.gpx,\xd8rsted\r\nWD, 0\r\nMK,1,2\r\n");

    // The same Western format is in force, yet this text is kept as UTF-8: the bytes of the file
    // decide its encoding, not the regional format alone.
    WriteBytes("raceadmin/race.txt", "T1,\xe6\xb9\x96\nMK,1,2\n");
    ReadRaceAdminFile(model, RacePath());
    RewriteRaceAdminFile(model);
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "T1,\xe6\xb9\x96\r\nWD, 0\r\nMK,1,2\r\n");
}

// An editor's byte-order mark before the first keyword: the start is read, and a rewrite keeps
// the mark.
TEST_F(RaceAdminFileTest, ByteOrderMarkIsNoPartOfTheFirstLine)
{
    Track("a.gpx");
    WriteBytes("raceadmin/race.txt", "\xEF\xBB\xBFST,2009/06/21 10:00:00\r\nFT,2009/06/21 11:00:00\r\n"
                                     "BN,a.gpx,Alpha\r\nMK,1,2\r\n");
    model.paths.RaceAdminPath = RacePath();
    ReadRaceAdminFile(model, RacePath());
    // If the mark counted as text, the first keyword would not be ST and the start would stay 0,
    // without any error to point at it.
    EXPECT_DOUBLE_EQ(model.header.RaceStartLocal, EncodeDateTime(2009, 6, 21, 10, 0, 0));
    EXPECT_EQ(model.boats.BoatCount, 1);
    RewriteRaceAdminFile(model);
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "\xEF\xBB\xBFST,2009/06/21 10:00:00\r\nFT,2009/06/21 11:00:00\r\n"
                                           "BN,a.gpx,Alpha\r\nWD, 0\r\nMK,1,2\r\n");
}

// A race office's CP932 file read on a desktop that runs en_US.UTF-8: the title and the boat names
// read right, and EXIT's rewrite keeps every byte of the lines it keeps (the "ー" of the title
// holds a byte CP1252 lacks) and writes the wind file's Japanese name in CP932.
TEST_F(RaceAdminFileTest, Cp932FileUnderAWesternLocale)
{
    ScopedRegionalFormat western(RegionalFormat::UnitedStates());
    const std::string title =
        "T1,\x92\xB9\x89\x48\x83\x43\x83\x75\x83\x6A\x83\x93\x83\x4F\x83\x8C\x81\x5B\x83\x58";
    const std::string boat = "BN,a.gpx,\x82\xA0\x82\xA8\x82\xA2"; // "あおい"
    // CP932 has more than one code for some symbols, so decoding a line and encoding it again can
    // give other bytes. Kept lines therefore have to be written back as the bytes that were read.
    const std::string note = "NOTE,\x87\x90\xFA\x5B";             // NEC and IBM forms of two symbols
    Track("a.gpx");
    WriteBytes("raceadmin/race.txt", title + "\r\n" + boat + "\r\n" + note + "\r\nMK,1,2\r\n");
    model.paths.RaceAdminPath = RacePath();
    ReadRaceAdminFile(model, RacePath());
    EXPECT_EQ(model.header.Title1, "\xE9\xB3\xA5\xE7\xBE\xBD\xE3\x82\xA4\xE3\x83\x96\xE3\x83\x8B\xE3\x83\xB3"
                                   "\xE3\x82\xB0\xE3\x83\xAC\xE3\x83\xBC\xE3\x82\xB9");
    EXPECT_EQ(model.header.RaceTitle, model.header.Title1);
    EXPECT_EQ(model.boats.BoatName[1], "\xE3\x81\x82\xE3\x81\x8A\xE3\x81\x84");

    model.wind.WindFileName = "\xE9\xB3\xA5\xE7\xBE\xBD.csv"; // "鳥羽.csv"
    // The wind file does not exist in the folder, so it is the loaded samples that make the
    // rewrite write its line.
    model.wind.WindCount = 3;
    RewriteRaceAdminFile(model);
    EXPECT_EQ(Bytes("raceadmin/race.txt"),
              title + "\r\n" + boat + "\r\n" + note + "\r\nWF,\x92\xB9\x89\x48.csv\r\nWD, 0\r\nMK,1,2\r\n");
    // And read again, the same.
    ReadRaceAdminFile(model, RacePath());
    EXPECT_EQ(model.wind.WindFileName, "\xE9\xB3\xA5\xE7\xBE\xBD.csv");
}

TEST_F(RaceAdminFileTest, RewriteKeepsTheWindFileLinkWhileTheFileExists)
{
    // The name on disk differs in case from the one in the race file. The lookup ignores case, and
    // the line keeps the spelling of the race file.
    WriteBytes("winddat/Race_Wind.csv", "x");
    Read({"WF,race_wind.csv", "WD,90"});
    model.wind.WindCount = 0; // samples emptied
    RewriteRaceAdminFile(model);
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "WF,race_wind.csv\r\nWD, 90\r\n");

    // With samples loaded the line is written whatever the folder holds.
    Read({"WF,made.csv", "WD,90"});
    model.wind.WindCount = 3;
    RewriteRaceAdminFile(model);
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "WF,made.csv\r\nWD, 90\r\n");

    // A wind file that is gone loses its line.
    Read({"WF,gone.csv", "WD,90"});
    // With neither samples nor a file there is nothing for the link to lead to. The step above had
    // set the count to 3, which alone would keep the line.
    model.wind.WindCount = 0;
    RewriteRaceAdminFile(model);
    EXPECT_EQ(Bytes("raceadmin/race.txt"), "WD, 90\r\n");
}

TEST_F(RaceAdminFileTest, RewriteOfAMissingFileDoesNothing)
{
    model.paths.RaceAdminPath = RacePath("none.txt");
    // The rewrite needs the lines of the old file to keep them, so without one it neither fails
    // nor creates a file.
    EXPECT_NO_THROW(RewriteRaceAdminFile(model));
    EXPECT_FALSE(std::filesystem::exists(RacePath("none.txt")));
}

TEST_F(RaceAdminFileTest, RewriteFailureLeavesTheOldFileAndSaysSo)
{
    const std::string original = JoinCrLf({"T1,Cup", "MK,1,2", "MK,3,4", "MK,5,6", "CRS,MK1,MK2,MK3"});
    WriteBytes("raceadmin/race.txt", original);
    model.paths.RaceAdminPath = RacePath();
    ReadRaceAdminFile(model, RacePath());

    // A file-size limit makes the write of the new file fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the rewriter can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without special rights. The new
    // text begins with the T1 and WD lines, 8 + 7 = 15 bytes with their line ends, so 16 bytes cut
    // it off within the first mark.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        RewriteRaceAdminFile(model);
    } catch (const FileError& e) {
        message = e.what();
    }
    // The limit holds for the whole process, so it is lifted before anything else is written. That
    // is why the message is only stored in the handler and checked down here.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(message.find("could not be rewritten; it was left as it was"), std::string::npos) << message;
    EXPECT_NE(message.find("race.txt"), std::string::npos) << message;
    EXPECT_EQ(Bytes("raceadmin/race.txt"), original);
    for (const auto& entry : std::filesystem::directory_iterator(dir_ + "raceadmin")) {
        EXPECT_EQ(entry.path().filename(), "race.txt") << "temporary file left behind";
    }
}

TEST_F(RaceAdminFileTest, HalfReadRaceIsNeverWrittenBack)
{
    const std::string original = JoinCrLf({"MK,1,2", "ST,not a time", "MK,3,4", "CRS,MK1,MK2"});
    WriteBytes("raceadmin/race.txt", original);
    model.paths.RaceAdminPath = RacePath();
    EXPECT_THROW(ReadRaceAdminFile(model, RacePath()), ConversionError);
    EXPECT_EQ(model.course.MarkCount, 1);
    try {
        // The model has just the mark before the bad line. Since MK and CRS lines are written from
        // the model, a rewrite now would drop the second mark and the course from the file, so it
        // has to refuse.
        RewriteRaceAdminFile(model);
        ADD_FAILURE() << "rewrote a half-read race";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("not read completely"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Bytes("raceadmin/race.txt"), original);

    // A complete read of a sound file lifts the refusal.
    Read({"MK,1,2"});
    EXPECT_FALSE(model.header.AdminReadIncomplete);
    EXPECT_NO_THROW(RewriteRaceAdminFile(model));
}

TEST_F(RaceAdminFileTest, GermanLocaleRoundTripKeepsDecimalPoints)
{
    ScopedRegionalFormat german(RegionalFormat::German());
    Track("a.gpx");
    // Dates follow the German format, but numbers keep the decimal point: the comma separates the
    // fields, so a decimal comma would split a number in two.
    Read({"ST,21.06.2009 10:00:00", "FT,21.06.2009 10:30:00", "MG,-7.4", "LG,8.5", "PS,2.5",
          "BN,a.gpx,A,1.05", "MK,2100.123,8000.5", "LN,2100.25,8000.75,2101.5,8001.125", "CRS,L1,MK1,L1"});
    EXPECT_DOUBLE_EQ(model.header.MagVariation, -7.4);
    EXPECT_DOUBLE_EQ(model.header.BoatLength, 8.5);
    EXPECT_DOUBLE_EQ(model.header.DefaultReplaySpeed, 2.5);
    EXPECT_DOUBLE_EQ(model.boats.Handicap[1], 1.05);
    EXPECT_DOUBLE_EQ(model.course.MarkLat[1], 2100.123);
    // 30 minutes are 1800 s, plus the 30 s the timeline runs on after the finish.
    EXPECT_DOUBLE_EQ(model.header.TimelineEnd, 1830);
    EXPECT_EQ(model.header.RaceSubtitle, "21.06.2009");

    // 1/16 has an exact binary form with four decimals, so a rewrite that rounded to fewer places,
    // or wrote a comma, would show in the text searched for below.
    model.course.MarkLon[1] = 8000.0625;
    RewriteRaceAdminFile(model);
    const std::string bytes = Bytes("raceadmin/race.txt");
    EXPECT_NE(bytes.find("\r\nMK,2100.123,8000.0625\r\nLN,2100.25,8000.75,2101.5,8001.125\r\n"),
              std::string::npos)
        << bytes;

    ReadRaceAdminFile(model, RacePath());
    // Still one mark after the second read: the rewrite replaced the old MK line and did not add
    // another beside it.
    EXPECT_EQ(model.course.MarkCount, 1);
    EXPECT_DOUBLE_EQ(model.course.MarkLon[1], 8000.0625);
    EXPECT_DOUBLE_EQ(model.course.LineLon2[1], 8001.125);
    EXPECT_EQ(model.course.CourseCount, 3);
}

} // namespace
} // namespace qarvel
