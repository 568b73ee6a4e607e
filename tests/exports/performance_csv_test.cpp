// The performance table as a file that other programs read: the cell quoting, the encoding, and
// the table read back by Python's strict csv reader and by LibreOffice with every cell in place.
#include "exports/csv_writer.h"
#include "exports/performance_table.h"
#include "tests/case_names.h"
#include "tests/case_print.h"

#include "performance_table_support.h"
#include "platform/core/text_file.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_performance;

// What a cell becomes: quoted only when it would split or break the row; a text from the user's
// files that a spreadsheet would run as a formula is shown as text.
struct CellCase {
    const char* name;
    std::string (*form)(const std::string&);
    const char* text;
    const char* written;
};
QARVEL_PRINTS_CASE(CellCase, name, text, written)

class CsvCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CsvCellTest, WritesTheCellSoItStaysInPlace)
{
    EXPECT_EQ(GetParam().form(GetParam().text), GetParam().written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, CsvCellTest, ::testing::Values(
    CellCase{"Plain", CsvCell, "Alpha", "Alpha"},
    CellCase{"Empty", CsvCell, "", ""},
    CellCase{"OneBlank", CsvCell, " ", " "},
    CellCase{"Comma", CsvCell, "Boat, X", "\"Boat, X\""},
    CellCase{"QuotesInside", CsvCell, "Boat \"X\"", "\"Boat \"\"X\"\"\""},
    CellCase{"StartsWithQuote", CsvCell, "\"Kaze\" II", "\"\"\"Kaze\"\" II\""},
    CellCase{"LoneQuote", CsvCell, "\"", "\"\"\"\""},
    CellCase{"LineBreak", CsvCell, "two\r\nlines", "\"two\r\nlines\""},
    CellCase{"LineFeedOnly", CsvCell, "a\nb", "\"a\nb\""},
    CellCase{"PlainText", SpreadsheetText, "Kaze", "Kaze"},
    CellCase{"EmptyText", SpreadsheetText, "", ""},
    CellCase{"FormulaEquals", SpreadsheetText, "=1+1", "'=1+1"},
    CellCase{"FormulaPlus", SpreadsheetText, "+81 Team", "'+81 Team"},
    CellCase{"FormulaMinus", SpreadsheetText, "-cmd", "'-cmd"},
    CellCase{"FormulaAt", SpreadsheetText, "@SUM(A1)", "'@SUM(A1)"},
    CellCase{"SignInsideText", SpreadsheetText, "Team +1", "Team +1"}),
    testing_names::ByCaseName());
// clang-format on

TEST(CsvDocumentTest, StartsWithTheByteOrderMarkAndEndsEveryRowWithCrLf)
{
    EXPECT_EQ(CsvDocument({{"a", "b,c"}, {" "}, {}}), "\xEF\xBB\xBF"
                                                      "a,\"b,c\"\r\n \r\n\r\n");
}

// ---------------------------------------------------------------------------------------------
// Real readers

// A race whose names hold everything that could split or shift a cell, and a Japanese name that
// came from a race file in the Japanese code page.
RaceModel AwkwardNamesRace()
{
    RaceModel m = FourBoatRace();
    m.header.CTMode = 1;
    m.header.RaceTitle = "Toba \"Spring\" Cup, Race 1";
    m.boats.BoatName[1] = "\"Kaze\" II";
    m.boats.BoatName[2] = "Boat \"X\"";
    m.boats.BoatName[3] = "海風, 二号";
    // 「疾風」 as the Japanese code page writes it.
    m.boats.BoatName[4] = DecodeText("\x81\x75\x8E\xBE\x95\x97\x81\x76", TextEncoding::Cp932);
    m.boats.Handicap[2] = 0.95;
    return m;
}

// A spreadsheet keeps a rectangle of cells: rows are compared without their empty tails.
std::vector<CsvRow> WithoutEmptyTails(std::vector<CsvRow> rows)
{
    for (CsvRow& row : rows) {
        while (!row.empty() && row.back().empty()) {
            row.pop_back();
        }
    }
    return rows;
}

class PerformanceCsvReadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = PerformanceTablePath(dir_.path().toStdString());
    }
    // The table written as the program writes it, under a decimal-comma locale.
    std::vector<CsvRow> WriteTable(const RaceModel& m)
    {
        ScopedRegionalFormat german(RegionalFormat::German());
        WriteFileAtomically(path_, PerformanceTableText(m));
        return BuildPerformanceTable(m);
    }

    QTemporaryDir dir_;
    std::string path_;
};

TEST_F(PerformanceCsvReadersTest, PythonReadsEveryCellBack)
{
    if (PythonPath().isEmpty()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    const std::vector<CsvRow> rows = WriteTable(AwkwardNamesRace());
    EXPECT_EQ(ReadWithPython(path_), rows);
}

TEST_F(PerformanceCsvReadersTest, JapaneseNamesSurviveInUtf8WithAByteOrderMark)
{
    WriteTable(AwkwardNamesRace());
    const std::string bytes = ReadFileBytes(path_);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("\r\n\"海風, 二号\",2,4,-\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n「疾風」,-,3,3\r\n"), std::string::npos);
}

// LibreOffice takes the file in with every column as text (so that it shows the cells exactly as
// written) and writes it back: the cells come back unchanged and in their columns.
TEST_F(PerformanceCsvReadersTest, LibreOfficeConvertsWithTheSameCells)
{
    const QString office = QStandardPaths::findExecutable("soffice");
    if (PythonPath().isEmpty() || office.isEmpty()) {
        GTEST_SKIP() << "python3 or LibreOffice (soffice) is not installed";
    }
    const std::vector<CsvRow> rows = WriteTable(AwkwardNamesRace());
    QString columns;
    for (int c = 1; c <= 40; ++c) {
        columns += QString(c > 1 ? "/" : "") + QString::number(c) + "/2"; // column c as text
    }
    const QString out = dir_.path() + "/converted";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    p.setProcessEnvironment(env);
    p.start(office,
            {"--headless", "-env:UserInstallation=file://" + dir_.path() + "/office-profile",
             "--infilter=CSV:44,34,76,1," + columns, "--convert-to",
             "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", out, QString::fromStdString(path_)});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(WithoutEmptyTails(ReadWithPython(out.toStdString() + "/NoName.csv", true)),
              WithoutEmptyTails(rows));
}

} // namespace
} // namespace qarvel
