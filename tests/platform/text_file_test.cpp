// Text files in the system code page and in UTF-8, with CR LF, written safely.
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace qarvel {
namespace {

std::string MakeTempFolder()
{
    std::string t = ::testing::TempDir() + "qarvel-text-XXXXXX";
    char* p = mkdtemp(t.data());
    return p ? std::string(p) : std::string();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder = MakeTempFolder(); }
    void TearDown() override { SetRegionalFormat(RegionalFormatFromSystem()); }
    std::string folder;
};

TEST_F(TextFileTest, Cp932FileReadsAndWritesBackTheSameBytes)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    // "T1,鳥羽レース" in Shift-JIS (CP932), CR LF.
    const std::string sjis = "T1,\x92\xB9\x89\x48\x83\x8C\x81\x5B\x83\x58\r\nST,2009/06/21 10:00:00\r\n";
    std::string path = JoinPath(folder, "race.txt");
    WriteBytes(path, sjis);
    TextFileContent c = ReadTextFile(path);
    EXPECT_EQ(c.encoding, TextEncoding::Cp932);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_EQ(c.lines[0], "T1,\xE9\xB3\xA5\xE7\xBE\xBD\xE3\x83\xAC\xE3\x83\xBC\xE3\x82\xB9"); // UTF-8
    WriteTextFileAtomically(path, c.lines, c.encoding);
    EXPECT_EQ(ReadFileBytes(path), sjis);
}

TEST_F(TextFileTest, Utf8FileStaysUtf8)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    const std::string utf8 = "T1,\xE9\xB3\xA5\xE7\xBE\xBD\nBN,a.gpx,x\n";
    std::string path = JoinPath(folder, "race.txt");
    WriteBytes(path, utf8);
    TextFileContent c = ReadTextFile(path);
    EXPECT_EQ(c.encoding, TextEncoding::Utf8);
    WriteTextFileAtomically(path, c.lines, c.encoding);
    EXPECT_EQ(ReadFileBytes(path), "T1,\xE9\xB3\xA5\xE7\xBE\xBD\r\nBN,a.gpx,x\r\n");
}

TEST_F(TextFileTest, Cp1252OutsideJapan)
{
    SetRegionalFormat(RegionalFormat::German());
    std::string path = JoinPath(folder, "race.txt");
    WriteBytes(path, "T1,Regatta M\xFC"
                     "nchen\r\n"); // ü in CP1252
    TextFileContent c = ReadTextFile(path);
    EXPECT_EQ(c.encoding, TextEncoding::Cp1252);
    EXPECT_EQ(c.lines[0], "T1,Regatta M\xC3\xBC"
                          "nchen");
}

TEST_F(TextFileTest, LineEndsOfEveryKind)
{
    std::string path = JoinPath(folder, "lines.txt");
    WriteBytes(path, "a\r\nb\nc\rd");
    TextFileContent c = ReadTextFile(path);
    ASSERT_EQ(c.lines.size(), 4u);
    EXPECT_EQ(c.lines[3], "d");
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    std::string sub = JoinPath(folder, "ro");
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    std::string path = JoinPath(sub, "race.txt");
    WriteBytes(path, "old\r\n");
    if (geteuid() == 0) {
        // root ignores folder rights; a missing folder makes the write fail instead.
        EXPECT_THROW(
            WriteTextFileAtomically(JoinPath(folder, "missing/race.txt"), {"new"}, TextEncoding::Utf8),
            FileError);
    } else {
        chmod(sub.c_str(), 0555);
        EXPECT_THROW(WriteTextFileAtomically(path, {"new"}, TextEncoding::Utf8), FileError);
        chmod(sub.c_str(), 0755);
    }
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");
    EXPECT_EQ(FindFiles(sub, "*tmp*").size(), 0u);
}

TEST_F(TextFileTest, MissingFileIsAFileError)
{
    EXPECT_THROW(ReadTextFile(JoinPath(folder, "none.txt")), FileError);
}

TEST_F(TextFileTest, WildcardSearchAndCaseInsensitiveLookup)
{
    WriteBytes(JoinPath(folder, "RACE1.TXT"), "x");
    WriteBytes(JoinPath(folder, "race2.txt"), "x");
    WriteBytes(JoinPath(folder, "notes.doc"), "x");
    auto found = FindFiles(folder, "*.txt");
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(ResolveDataFile(folder, "race1.txt"), JoinPath(folder, "RACE1.TXT"));
    EXPECT_EQ(ResolveDataFile(folder, "Race2.TXT"), JoinPath(folder, "race2.txt"));
    EXPECT_FALSE(FileExists(ResolveDataFile(folder, "none.txt")));
    EXPECT_TRUE(WildcardMatch("a?c*", "ABCdef"));
    EXPECT_FALSE(WildcardMatch("*.txt", "a.txt.bak"));
}

} // namespace
} // namespace qarvel
