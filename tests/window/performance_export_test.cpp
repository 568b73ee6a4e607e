// "Excell Table": the performance table of the race shown is written to the Documents folder,
// a beep sounds and the shell opens it; a failed write is an error box naming the file.
#include "exports/performance_table.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "tests/case_print.h"

#include "../case_names.h"
#include "window/race_exports.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace qarvel {
namespace {

using namespace testing_window;

// The bundled program folder, read only; the table goes to the test's own Documents folder.
class PerformanceExportTest : public WindowTest, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(FileExists(std::string(QARVEL_SAMPLE_DIR) + "/raceadmin/racefile.st"))
            << "no bundled sample race";
        FormOptions o = OptionsFor(folder, w_, GetParam());
        o.programFolder = QARVEL_SAMPLE_DIR;
        w_.form = std::make_unique<TForm1>(o);
        ASSERT_FALSE(w_.form->Load().LoadFailed());
        ASSERT_GT(w_.form->model.boats.BoatCount, 1);
        table_ = folder.Documents() + "/NoName.csv";
        beepsBefore_ = w_.beeps;
    }
    void Click()
    {
        w_.form->Exports().performanceTableButton->show();
        w_.form->Exports().performanceTableButton->click();
    }

    StartedWindow w_;
    std::string table_;
    int beepsBefore_ = 0;
};

TEST_P(PerformanceExportTest, WritesTheTableBeepsAndOpensIt)
{
    folder.Write("docs/NoName.csv", "the table of the race before\r\n");
    Click();
    ASSERT_TRUE(FileExists(table_));
    EXPECT_EQ(ReadFileBytes(table_), PerformanceTableText(w_.form->model));
    EXPECT_EQ(w_.beeps, beepsBefore_ + 1);
    EXPECT_EQ(w_.shell.opened, std::vector<std::string>{table_});
    EXPECT_TRUE(w_.boxes.boxes.empty()) << w_.boxes.boxes.front().text;
    // Nothing but the table is left in the folder (no temporary file).
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Documents())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_P(PerformanceExportTest, WithoutAProgramToOpenItTheUserIsToldWhereItIs)
{
    w_.shell.openFails = true;
    Click();
    EXPECT_TRUE(FileExists(table_));
    EXPECT_EQ(w_.beeps, beepsBefore_ + 1);
    ASSERT_EQ(w_.boxes.Count("message"), 1);
    EXPECT_NE(w_.boxes.boxes.back().text.find(table_), std::string::npos) << w_.boxes.boxes.back().text;
    EXPECT_EQ(w_.boxes.Count("error"), 0);
}

// A fresh account has no Documents folder: the table makes it, as the KML export does.
TEST_P(PerformanceExportTest, AMissingDocumentsFolderIsMade)
{
    std::filesystem::remove_all(folder.Documents());
    Click();
    EXPECT_EQ(w_.boxes.Count("error"), 0);
    ASSERT_TRUE(FileExists(table_));
    EXPECT_EQ(ReadFileBytes(table_), PerformanceTableText(w_.form->model));
    EXPECT_EQ(w_.shell.opened, std::vector<std::string>{table_});
}

// A write that fails says why and where, with no beep and nothing opened: a file standing where
// the Documents folder would be, and a folder standing where the table would go.
TEST_P(PerformanceExportTest, AFailedWriteIsAnErrorBoxNamingTheFile)
{
    struct Failure {
        const char* reason;
        void (*arrange)(const std::string& documents);
    };
    const Failure failures[] = {
        {"Not a directory",
         [](const std::string& d) {
             std::filesystem::remove_all(d);
             std::ofstream(d) << "a file, not a folder";
         }},
        {"Is a directory",
         [](const std::string& d) { std::filesystem::create_directories(d + "/NoName.csv/kept"); }},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.reason);
        w_.boxes.boxes.clear();
        std::filesystem::remove_all(folder.Documents());
        std::filesystem::create_directories(folder.Documents());
        f.arrange(folder.Documents());
        Click();
        ASSERT_EQ(w_.boxes.Count("error"), 1);
        const std::string& text = w_.boxes.boxes.back().text;
        EXPECT_NE(text.find(table_), std::string::npos) << text;
        EXPECT_NE(text.find(f.reason), std::string::npos) << text;
        EXPECT_EQ(text.find("Excell is already open"), std::string::npos) << text;
        EXPECT_EQ(w_.beeps, beepsBefore_);
        EXPECT_TRUE(w_.shell.opened.empty());
    }
    EXPECT_TRUE(DirectoryExists(table_ + "/kept"));
}

INSTANTIATE_TEST_SUITE_P(Editions, PerformanceExportTest,
                         ::testing::Values(Edition::Current, Edition::Edition2010),
                         [](const auto& info) { return testing_names::EditionName(info.param); });

} // namespace
} // namespace qarvel
