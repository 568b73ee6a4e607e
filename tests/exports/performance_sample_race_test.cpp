// The performance table of the bundled races, loaded as the program loads them: every boat row
// fits its header, the best boat compares as 0 with itself, and Python reads the file back cell
// for cell.
#include "exports/performance_table.h"

#include "performance_table_support.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "racedata/race_data_load.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

using namespace testing_performance;

// Ends with a slash because the paths below are joined to it directly.
const std::string SampleFolder = std::string(QARVEL_SAMPLE_DIR) + "/";

// Loads the race named by the parameter afresh for each test, so model_ and rows_ always describe
// the same race.
class SampleRaceTableTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // model.
        ASSERT_TRUE(FileExists(SampleFolder + "raceadmin/" + GetParam())) << "no sample race " << GetParam();
        model_.paths.AppDir = SampleFolder;
        LoadRaceData(model_, SampleFolder + "raceadmin/" + GetParam());
        rows_ = BuildPerformanceTable(model_);
    }

    // The rows under a section's header, one per boat.
    std::vector<CsvRow> BoatRowsOf(const std::string& section, int headerOffset, CsvRow& header) const
    {
        const int at = RowIndexOf(rows_, section);
        EXPECT_GE(at, 0) << section;
        header = rows_[at + headerOffset];
        // The header is headerOffset rows below the title and the boats follow it directly: with
        // the title at row 10 and an offset of 2, the header is row 12 and boat 1 is row 13.
        return std::vector<CsvRow>(rows_.begin() + at + headerOffset + 1,
                                   rows_.begin() + at + headerOffset + 1 + model_.boats.BoatCount);
    }

    RaceModel model_;
    std::vector<CsvRow> rows_;
};

TEST_P(SampleRaceTableTest, BoatRowsFitTheirHeadersAndTheBestBoatIsZero)
{
    ASSERT_GT(model_.boats.BoatCount, 1);
    // The last course item is the finish, so MarkTime[b][n] is the finish time of boat b.
    const int n = model_.course.CourseCount;
    // The best boat: the first with the smallest finish time.
    int best = 1;
    for (int b = 2; b <= model_.boats.BoatCount; ++b) {
        // The strict comparison keeps the earlier boat when times are equal, the same choice the
        // table makes for its best boat.
        if (model_.results.MarkTime[b][n] < model_.results.MarkTime[best][n]) {
            best = b;
        }
    }
    // Without a finisher there is no best boat, and the difference rows would hold "-" instead of
    // zeros.
    ASSERT_LT(model_.results.MarkTime[best][n], NotPassedLimit);
    for (const char* section : {"Difference of Time by each leg (SEC: difference from Best Boat)",
                                "Difference of Sailed Distance by each leg (Meters)",
                                "Difference of Boat speed by each leg (KTS)"}) {
        CsvRow header;
        const std::vector<CsvRow> boats = BoatRowsOf(section, 2, header);
        // One cell for the name, n - 1 legs and one total make n + 1; a course of 3 items has 4
        // columns.
        ASSERT_EQ(header.size(), static_cast<std::size_t>(n + 1)) << section;
        for (const CsvRow& row : boats) {
            EXPECT_EQ(row.size(), header.size()) << section << " " << row[0];
        }
        CsvRow zeros(n + 1, "0");
        zeros[0] = model_.boats.BoatName[best];
        // Boats count from 1 and the vector from 0. A plain "0" in every cell also needs a best
        // boat that passed every course item, as a missed one gives "-".
        EXPECT_EQ(boats[best - 1], zeros) << section;
    }
    CsvRow header;
    // The offset is 1 here because this section has no point-of-sail line between its title and
    // its header.
    const std::vector<CsvRow> positions = BoatRowsOf("Position by each Mark/Line", 1, header);
    EXPECT_EQ(header.back(), "FINISH");
    EXPECT_EQ(positions[best - 1].back(), "1");
}

TEST_P(SampleRaceTableTest, PythonReadsTheFileBackCellForCell)
{
    if (PythonPath().isEmpty()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = PerformanceTablePath(dir.path().toStdString());
    WriteFileAtomically(path, PerformanceTableText(model_));
    // rows_ was built in SetUp from the same model, so a difference can only come from writing the
    // cells to the file or reading them back.
    EXPECT_EQ(ReadWithPython(path), rows_);
}

// The extension is cut off because a test name may not contain a dot: "eveningrace.txt" becomes
// "eveningrace".
INSTANTIATE_TEST_SUITE_P(Races, SampleRaceTableTest, ::testing::Values("tobacup2024.txt", "eveningrace.txt"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace qarvel
