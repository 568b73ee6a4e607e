// The performance table as a file that other programs read: the cell quoting, the encoding, and
// the table read back by Python's strict csv reader and by LibreOffice with every cell in place.
#include "exports/csv_writer.h"
#include "exports/performance_table.h"

#include "performance_table_support.h"
#include "platform/core/text_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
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
    [](const auto& info) { return std::string(info.param.name); });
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

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

// Runs a command and gives its standard output; the exit status lands in status.
std::string RunCommand(const std::string& command, int& status)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
        out.append(buf, n);
    }
    status = ::pclose(pipe);
    return out;
}

// The rows Python's strict csv reader finds in the file.
std::vector<CsvRow> ReadWithPython(const std::string& python, const std::string& path,
                                   bool bomOptional = false)
{
    const std::string script = std::string(QARVEL_FIXTURES_DIR) + "/read_csv_rows.py";
    int status = 0;
    const std::string json = RunCommand(Quoted(python) + " " + Quoted(script) + " " + Quoted(path) +
                                            (bomOptional ? " --bom-optional" : ""),
                                        status);
    EXPECT_EQ(status, 0) << "python could not read " << path;
    std::vector<CsvRow> rows;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    for (const QJsonValue& r : doc.array()) {
        CsvRow row;
        for (const QJsonValue& cell : r.toArray()) {
            row.push_back(cell.toString().toStdString());
        }
        rows.push_back(row);
    }
    return rows;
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
    const std::string python = QStandardPaths::findExecutable("python3").toStdString();
    if (python.empty()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    const std::vector<CsvRow> rows = WriteTable(AwkwardNamesRace());
    EXPECT_EQ(ReadWithPython(python, path_), rows);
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
    const std::string python = QStandardPaths::findExecutable("python3").toStdString();
    const std::string office = QStandardPaths::findExecutable("soffice").toStdString();
    if (python.empty() || office.empty()) {
        GTEST_SKIP() << "python3 or LibreOffice (soffice) is not installed";
    }
    const std::vector<CsvRow> rows = WriteTable(AwkwardNamesRace());
    std::string columns;
    for (int c = 1; c <= 40; ++c) {
        columns += (c > 1 ? "/" : "") + std::to_string(c) + "/2"; // column c as text
    }
    const std::string profile = dir_.path().toStdString() + "/office-profile";
    const std::string out = dir_.path().toStdString() + "/converted";
    int status = 0;
    RunCommand("LC_ALL=C " + Quoted(office) + " --headless -env:UserInstallation=file://" + profile +
                   " --infilter='CSV:44,34,76,1," + columns + "'" +
                   " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir " + Quoted(out) +
                   " " + Quoted(path_) + " >/dev/null 2>&1",
               status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(WithoutEmptyTails(ReadWithPython(python, out + "/NoName.csv", true)), WithoutEmptyTails(rows));
}

} // namespace
} // namespace qarvel
