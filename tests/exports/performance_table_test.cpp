// The performance table's rows, read without a file: layout and order of the sections, the number
// forms, ranks and the best boat, the cells that have no data, and the bounds of the course.
#include "exports/performance_table.h"
#include "tests/c_locale.h"
#include "tests/case_names.h"
#include "tests/case_print.h"

#include "performance_table_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_performance;

class PerformanceTableTest : public ::testing::Test {
protected:
    ScopedRegionalFormat format_{RegionalFormat::Japanese()};
};

// Every line of the table of the four-boat race, worked out by hand from its times and distances.
TEST_F(PerformanceTableTest, FourBoatRaceGivesEverySectionInOrder)
{
    const std::vector<std::string> expected = {
        "\"Toba Cup, Race 1\"",
        "Start Time,2009/06/21 13:00:00",
        "Mean Wind Dir,3 deg",
        " ",
        "Time by each leg (Sec)",
        ",(UP),(DN)",
        "Boat Name,ST->MK2,MK2->L1,Total(A),,Sail Dist(B),BSP(C=B/A),,Start Time",
        "Alpha,1800,900,2700,,2.4000,3.2000, ,12",
        "Bravo,1800,900,2700,,2.5000,3.3333, ,20",
        "Charlie,2000,-,-,,-,-, ,15",
        "Delta,1900,900,2800,,2.2500,2.8923, ,-",
        " ",
        " ",
        "Position by each Mark/Line",
        "Boat Name,START,MK2,FINISH",
        "Alpha,1,1,1",
        "Bravo,3,1,1",
        "Charlie,2,4,-",
        "Delta,-,3,3",
        " ",
        " ",
        "Course Length by each leg (N Miles)",
        "Line/Mark,ST->MK2,MK2->L1,Total(A)",
        "Point of sail,(UP),(DN),,,UP_DIST,DN_DIST",
        "Length,1.5000,0.7500,2.2500,,1.5,0.75",
        "BRG(deg/Mag),2,177,-",
        " ",
        " ",
        "Sailed Distance by each leg (N Miles)",
        ",(UP),(DN)",
        "Boat Name,ST->MK2,MK2->L1,Total(B)",
        "Alpha,1.6000,0.8000,2.4000",
        "Bravo,1.7000,0.7000,2.5000",
        "Charlie,1,-,-",
        "Delta,1.5000,0.7500,2.2500",
        " ",
        " ",
        "Boat speed by each leg (KTS)",
        ",(UP),(DN)",
        "Boat Name,ST->MK2,MK2->L1,Ave(C)",
        "Alpha,3.1992,3.2014,3.2000",
        "Bravo,3.3992,2.8012,3.3333",
        "Charlie,1.8000,-,-",
        "Delta,2.8421,2.9983,2.8923",
        " ",
        " ",
        "SUMMARY OF SAILING PERFORMANCE",
        ",(UP),(UP),(UP),(UP),,(DN),(DN),(DN),(DN)",
        "BOAT NAME,TIME,DIST,BSP,VMC,,TIME,DIST,BSP,VMC",
        "Alpha,1800,1.6,3.199,2.999,,900,0.8,3.201,3.001",
        "Bravo,1800,1.7,3.399,2.999,,900,0.7,2.801,3.001",
        "Charlie,-,1,-,-,,-,0,-,-",
        "Delta,-,1.5,-,-,,-,0.75,-,-",
        " ",
        " ",
        "COMPARISON OF DATA (Best boat:=0",
        " ",
        "Difference of Time by each leg (SEC: difference from Best Boat)",
        ",(UP),(DN)",
        "Boat Name,ST->MK2,MK2->L1,Total(B)",
        "Alpha,0,0,0",
        "Bravo,0,0,0",
        "Charlie,200,-,-",
        "Delta,-,1,+100",
        " ",
        " ",
        "Difference of Sailed Distance by each leg (Meters)",
        ",(UP),(DN)",
        "Boat Name,ST->MK2,MK2->L1,Total(B)",
        "Alpha,0,0,0",
        "Bravo,+185,-185,+185",
        "Charlie,-1111,-,-",
        "Delta,-185,-93,-278",
        " ",
        " ",
        "Difference of Boat speed by each leg (KTS)",
        ",(UP),(DN)",
        "Boat Name,ST->MK2,MK2->L1,Ave(C)",
        "Alpha,0,0,0",
        "Bravo,+0.1999,-0.4001,+0.1333",
        "Charlie,-1.3992,-,-",
        "Delta,-0.3571,-0.2030,-0.3076",
    };
    EXPECT_EQ(TableLines(FourBoatRace()), expected);
}

// Corrected time: the NOTE line leads, and only the leg-time section gets the TCC/TMF column and
// the extra comma in its point-of-sail line; every section after it is as in elapsed time.
TEST_F(PerformanceTableTest, CorrectedTimeAddsTheNoteAndTheFactorColumnOnly)
{
    RaceModel elapsed = FourBoatRace();
    RaceModel corrected = FourBoatRace();
    corrected.header.CTMode = 1;
    corrected.boats.Handicap[2] = 0.95;
    const std::vector<CsvRow> et = BuildPerformanceTable(elapsed);
    const std::vector<CsvRow> ct = BuildPerformanceTable(corrected);
    const std::vector<std::string> lines = TableLines(corrected);

    ASSERT_EQ(ct.size(), et.size() + 1);
    EXPECT_EQ(lines[0], "\"NOTE: All data related \"\"time\"\" including BSP are corrected by TCC/TMF\"");
    EXPECT_EQ(ct[0], CsvRow{"NOTE: All data related \"time\" including BSP are corrected by TCC/TMF"});
    EXPECT_EQ(lines[1], "\"Toba Cup, Race 1\"");
    EXPECT_EQ(lines[6], ",,(UP),(DN)");
    EXPECT_EQ(lines[7], "Boat Name,TCC/TMF,ST->MK2,MK2->L1,Total(A),,Sail Dist(B),BSP(C=B/A),,Start Time");
    EXPECT_EQ(lines[8], "Alpha,1,1800,900,2700,,2.4000,3.2000, ,12");
    EXPECT_EQ(lines[9], "Bravo,0.95,1800,900,2700,,2.5000,3.3333, ,20");
    const int from = RowIndexOf(et, "Position by each Mark/Line");
    ASSERT_GT(from, 0);
    EXPECT_EQ(std::vector<CsvRow>(ct.begin() + from + 1, ct.end()),
              std::vector<CsvRow>(et.begin() + from, et.end()));
}

// ---------------------------------------------------------------------------------------------
// Number forms

struct NumberCase {
    const char* name;
    std::string (*form)(double);
    double value;
    const char* text;
};
QARVEL_PRINTS_CASE(NumberCase, name, value, text)

class NumberFormTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormTest, WritesTheCutOrRoundedText)
{
    // The "." stays whatever the locale says: the regional format's and the C library's.
    ScopedRegionalFormat german(RegionalFormat::German());
    for (const char* locale : {testing_locale::CLocale, testing_locale::GermanLocale}) {
        SCOPED_TRACE(locale);
        const testing_locale::ScopedCLocale c(locale);
        ASSERT_TRUE(c.InForce());
        EXPECT_EQ(GetParam().form(GetParam().value), GetParam().text);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, NumberFormTest, ::testing::Values(
    NumberCase{"WholeHalfUpToEven", WholeText, 83.5, "84"},
    NumberCase{"WholeHalfDownToEven", WholeText, 82.5, "82"},
    NumberCase{"WholeNegativeHalfToZero", WholeText, -0.5, "0"},
    NumberCase{"WholeNotPassedTime", WholeText, NotPassedTime, "10000000"},
    NumberCase{"FourDecimalsCutNotRounded", FourDecimalText, 0.12349, "0.1234"},
    NumberCase{"FourDecimalsPadded", FourDecimalText, 1.5, "1.5000"},
    NumberCase{"FourDecimalsWholeStaysWhole", FourDecimalText, 2, "2"},
    NumberCase{"FourDecimalsNegative", FourDecimalText, -0.40017785, "-0.4001"},
    NumberCase{"FourDecimalsTinyValueHasNoExponent", FourDecimalText, 0.00003, "0.0000"},
    NumberCase{"FiveCharactersCut", FiveCharText, 12.3456, "12.34"},
    NumberCase{"FiveCharactersShortStays", FiveCharText, 6, "6"},
    NumberCase{"FiveCharactersTinyValueHasNoExponent", FiveCharText, 0.0000123, "0.000"},
    NumberCase{"BearingCutBeforePoint", BearingText, 123.9, "123"},
    NumberCase{"BearingWhole", BearingText, 360, "360"}),
    testing_names::ByCaseName());
// clang-format on

// ---------------------------------------------------------------------------------------------
// Cells that have no data, the best boat and the bounds

// The cells of one boat's row in a section.
CsvRow BoatRow(const std::vector<CsvRow>& rows, const std::string& section, const std::string& boat)
{
    const int at = RowIndexOf(rows, section);
    EXPECT_GE(at, 0) << section;
    const int row = RowIndexOf(rows, boat, at + 1);
    EXPECT_GE(row, 0) << section << " / " << boat;
    return row >= 0 ? rows[row] : CsvRow{};
}

const char* const TimeSection = "Time by each leg (Sec)";
const char* const SummarySection = "SUMMARY OF SAILING PERFORMANCE";
const char* const TimeDiffSection = "Difference of Time by each leg (SEC: difference from Best Boat)";
const char* const DistDiffSection = "Difference of Sailed Distance by each leg (Meters)";
const char* const SpeedDiffSection = "Difference of Boat speed by each leg (KTS)";

// The best boat missed MK2 (it was not seen rounding it) but finished first: nobody's difference
// for the legs that touch MK2 can be taken from it, while the totals still can.
TEST_F(PerformanceTableTest, BestBoatThatMissedAnItemGivesNoDifferenceThere)
{
    RaceModel m = FourBoatRace();
    m.results.MarkTime[1][2] = NotPassedTime;
    m.results.LegSailedDist[1][1] = 0;
    m.results.LegSailedDist[1][2] = 0;
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);

    EXPECT_EQ(BoatRow(rows, TimeSection, "Alpha"),
              (CsvRow{"Alpha", "-", "-", "2700", "", "2.4000", "3.2000", " ", "12"}));
    EXPECT_EQ(BoatRow(rows, TimeDiffSection, "Delta"), (CsvRow{"Delta", "-", "-", "+100"}));
    EXPECT_EQ(BoatRow(rows, TimeDiffSection, "Bravo"), (CsvRow{"Bravo", "-", "-", "0"}));
    EXPECT_EQ(BoatRow(rows, DistDiffSection, "Bravo"), (CsvRow{"Bravo", "-", "-", "+185"}));
    EXPECT_EQ(BoatRow(rows, SpeedDiffSection, "Bravo"), (CsvRow{"Bravo", "-", "-", "+0.1333"}));
    // A boat that missed an item has no upwind/downwind times.
    EXPECT_EQ(BoatRow(rows, SummarySection, "Alpha"),
              (CsvRow{"Alpha", "-", "1.6", "-", "-", "", "-", "0.8", "-", "-"}));
}

// Nobody finished: there is no best boat; the difference sections keep their rows, all "-".
TEST_F(PerformanceTableTest, NoFinisherLeavesTheDifferencesEmpty)
{
    RaceModel m = FourBoatRace();
    for (int b = 1; b <= 4; ++b) {
        m.results.MarkTime[b][3] = NotPassedTime;
    }
    m.results.MarkTime[2][3] = 0; // a finish at the gun is no finish either
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);
    for (const char* section : {TimeDiffSection, DistDiffSection, SpeedDiffSection}) {
        for (const char* boat : {"Alpha", "Bravo", "Charlie", "Delta"}) {
            EXPECT_EQ(BoatRow(rows, section, boat), (CsvRow{boat, "-", "-", "-"})) << section;
        }
    }
}

// Sums that are no real times (past the not-passed limit, below 0, or of a boat that missed an
// item) give "-", never a speed computed from them.
TEST_F(PerformanceTableTest, SumsThatAreNoTimesGiveNoSpeed)
{
    RaceModel m = FourBoatRace();
    m.boats.BoatCount = 5;
    SetBoat(m, 5, "Echo", {12, 1800.4, 2700}, {1.6, 0.8, 2.4});
    SetSums(m, 5, 1800.4, 1.6, -3, 0.8);
    m.results.UpTime[2] = NotPassedTime + 5;
    m.results.UpTime[1] = 0; // no upwind time: the speeds read 0
    m.results.UpDist[1] = 0;
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);
    EXPECT_EQ(BoatRow(rows, SummarySection, "Alpha"),
              (CsvRow{"Alpha", "0", "0", "0", "0", "", "900", "0.8", "3.201", "3.001"}));
    EXPECT_EQ(BoatRow(rows, SummarySection, "Bravo"),
              (CsvRow{"Bravo", "-", "1.7", "-", "-", "", "-", "0.7", "-", "-"}));
    EXPECT_EQ(BoatRow(rows, SummarySection, "Echo"),
              (CsvRow{"Echo", "-", "1.6", "-", "-", "", "-", "0.8", "-", "-"}));
    // The race data leaves the legs of a missed start out of the sums: no whole-race times.
    EXPECT_EQ(BoatRow(rows, SummarySection, "Delta"),
              (CsvRow{"Delta", "-", "1.5", "-", "-", "", "-", "0.75", "-", "-"}));
}

struct WindCase {
    const char* name;
    int meanWindDirTrue;
    const char* cell;
};
QARVEL_PRINTS_CASE(WindCase, name, meanWindDirTrue, cell)

class MeanWindTest : public ::testing::TestWithParam<WindCase> {};

TEST_P(MeanWindTest, DirectionIsWithin0To359)
{
    RaceModel m = FourBoatRace();
    m.wind.MeanWindDirTrue = GetParam().meanWindDirTrue;
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);
    EXPECT_EQ(rows[2], (CsvRow{"Mean Wind Dir", GetParam().cell}));
}

INSTANTIATE_TEST_SUITE_P(Wind, MeanWindTest,
                         ::testing::Values(WindCase{"Within", 215, "215 deg"},
                                           WindCase{"Past360", 363, "3 deg"},
                                           WindCase{"Exactly360", 360, "0 deg"},
                                           WindCase{"BelowZero", -5, "355 deg"}),
                         testing_names::ByCaseName());

// The header row of each section whose rows are one per boat, and the boat rows under it.
struct BoatSection {
    const char* title;
    int headerOffset; // rows from the title to the header
};

const std::vector<BoatSection>& BoatSections()
{
    static const std::vector<BoatSection> sections = {
        {TimeSection, 2},
        {"Position by each Mark/Line", 1},
        {"Sailed Distance by each leg (N Miles)", 2},
        {"Boat speed by each leg (KTS)", 2},
        {SummarySection, 2},
        {TimeDiffSection, 2},
        {DistDiffSection, 2},
        {SpeedDiffSection, 2},
    };
    return sections;
}

// Every boat row has as many cells as its header, so no cell lands under another column.
void ExpectRowsAsWideAsHeaders(const std::vector<CsvRow>& rows, int boats)
{
    for (const BoatSection& s : BoatSections()) {
        const int at = RowIndexOf(rows, s.title);
        ASSERT_GE(at, 0) << s.title;
        const CsvRow& header = rows[at + s.headerOffset];
        for (int b = 1; b <= boats; ++b) {
            ASSERT_LT(at + s.headerOffset + b, static_cast<int>(rows.size()));
            EXPECT_EQ(rows[at + s.headerOffset + b].size(), header.size()) << s.title << " boat " << b;
        }
    }
}

TEST_F(PerformanceTableTest, EveryBoatRowIsAsWideAsItsHeader)
{
    RaceModel m = FourBoatRace();
    ExpectRowsAsWideAsHeaders(BuildPerformanceTable(m), 4);
    m.header.CTMode = 1;
    ExpectRowsAsWideAsHeaders(BuildPerformanceTable(m), 4);
}

struct CourseCase {
    const char* name;
    int courseCount;
    const char* positionsHeader;
    const char* alphaTimeRow;
};
QARVEL_PRINTS_CASE(CourseCase, name, courseCount, positionsHeader, alphaTimeRow)

class CourseBoundsTest : public ::testing::TestWithParam<CourseCase> {
protected:
    ScopedRegionalFormat format_{RegionalFormat::Japanese()};
};

// Courses of no item, one item, more items than are timed, and more than the course table holds:
// the table keeps its headers and writes "-" where nothing was timed, without reading past the
// result tables.
TEST_P(CourseBoundsTest, KeepsHeadersAndWritesDashesWithoutData)
{
    RaceModel m = FourBoatRace();
    const int n = GetParam().courseCount;
    m.course.CourseCount = n;
    for (int k = 4; k <= MaxCourseItems; ++k) {
        m.course.Course[k] = "MK" + std::to_string(k);
        m.course.LegLength[k] = Mile;
    }
    if (n == 1) {
        m.results.MarkTime[1][1] = 2700; // the single item is the finish
        m.results.LegSailedDist[1][1] = 2.4 * Mile;
    }
    // Past the timed items the race data has no times and no distances.
    for (int b = 1; b <= 4 && n > MaxTimedCourseItems; ++b) {
        for (int k = 1; k <= MaxTimedCourseItems; ++k) {
            m.results.LegSailedDist[b][k] = 0;
        }
    }
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);
    ExpectRowsAsWideAsHeaders(rows, 4);
    const int pos = RowIndexOf(rows, "Position by each Mark/Line");
    ASSERT_GE(pos, 0);
    EXPECT_EQ(CsvLine(rows[pos + 1]).substr(0, std::string(GetParam().positionsHeader).size()),
              GetParam().positionsHeader);
    EXPECT_EQ(CsvLine(BoatRow(rows, TimeSection, "Alpha")), GetParam().alphaTimeRow);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Courses, CourseBoundsTest, ::testing::Values(
    CourseCase{"NoItems", 0, "Boat Name", "Alpha,-,,-,-, ,-"},
    CourseCase{"OneItem", 1, "Boat Name,FINISH", "Alpha,2700,,2.4000,3.2000, ,2700"},
    CourseCase{"OneMoreThanTimed", 13, "Boat Name,START,MK2,L1,MK4",
               "Alpha,1800,900,-,-,-,-,-,-,-,-,-,-,-,,-,-, ,12"},
    CourseCase{"PastTheCourseTable", 25, "Boat Name,START,MK2,L1,MK4",
               "Alpha,1800,900,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,,-,-, ,12"}),
    testing_names::ByCaseName());
// clang-format on

// More boats than the boat table holds: only the table's boats are listed.
TEST_F(PerformanceTableTest, BoatCountPastTheTableListsTheTable)
{
    RaceModel m = FourBoatRace();
    m.boats.BoatCount = MaxBoats + 5;
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);
    const int at = RowIndexOf(rows, "Position by each Mark/Line");
    EXPECT_EQ(rows[at + 1 + MaxBoats + 1], CsvRow{" "});
}

// A regional format with a decimal comma splits no cell: numbers keep their "." and the rows are
// those of a "." locale but for the date.
TEST_F(PerformanceTableTest, GermanLocaleChangesOnlyTheDate)
{
    const std::vector<CsvRow> japanese = BuildPerformanceTable(FourBoatRace());
    std::vector<CsvRow> german;
    {
        ScopedRegionalFormat scope(RegionalFormat::German());
        german = BuildPerformanceTable(FourBoatRace());
    }
    ASSERT_EQ(german.size(), japanese.size());
    EXPECT_EQ(german[1], (CsvRow{"Start Time", "21.06.2009 13:00:00"}));
    german[1] = japanese[1];
    EXPECT_EQ(german, japanese);
}

// Boat names from the race file are written as the user typed them, one cell each; a name that
// a spreadsheet would run as a formula is shown as text.
TEST_F(PerformanceTableTest, BoatNamesStayOneCellAndNeverRunAsFormulas)
{
    RaceModel m = FourBoatRace();
    m.boats.BoatName[1] = "\"Kaze\" II";
    m.boats.BoatName[2] = "=HYPERLINK(\"http://x\",\"Win\")";
    m.boats.BoatName[3] = "Boat, X";
    const std::vector<CsvRow> rows = BuildPerformanceTable(m);
    const std::vector<std::string> lines = TableLines(m);
    const int at = RowIndexOf(rows, "Position by each Mark/Line");
    EXPECT_EQ(rows[at + 2][0], "\"Kaze\" II");
    EXPECT_EQ(rows[at + 3][0], "'=HYPERLINK(\"http://x\",\"Win\")");
    EXPECT_EQ(lines[at + 2], "\"\"\"Kaze\"\" II\",1,1,1");
    EXPECT_EQ(lines[at + 4], "\"Boat, X\",2,4,-");
}

} // namespace
} // namespace qarvel
