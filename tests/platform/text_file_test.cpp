// Text files in the system code page and in UTF-8, with CR LF, written safely.
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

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

// "鳥羽イブニングレース" in CP932 and in UTF-8. Its "ー" (81 5B) holds a byte CP1252 lacks.
const std::string EveningRaceCp932 =
    "\x92\xB9\x89\x48\x83\x43\x83\x75\x83\x6A\x83\x93\x83\x4F\x83\x8C\x81\x5B\x83\x58";
const std::string EveningRaceUtf8 = "\xE9\xB3\xA5\xE7\xBE\xBD\xE3\x82\xA4\xE3\x83\x96\xE3\x83\x8B\xE3\x83\xB3"
                                    "\xE3\x82\xB0\xE3\x83\xAC\xE3\x83\xBC\xE3\x82\xB9";

// The locale a file is read under, and what it is read as. Race offices write CP932; most Linux
// desktops run en_US.UTF-8 or C.UTF-8, and a Western file must stay CP1252 there.
TEST_F(TextFileTest, EncodingOfAFileUnderEveryLocale)
{
    RegionalFormat c; // C.UTF-8: neither Japanese nor a named region
    c.name = "C.UTF-8";
    struct Case {
        const char* what;
        RegionalFormat format;
        std::string bytes;
        TextEncoding encoding;
        std::string firstLine;
    };
    const std::vector<Case> cases = {
        {"CP932 under en_US", RegionalFormat::UnitedStates(), "T1," + EveningRaceCp932 + "\r\n",
         TextEncoding::Cp932, "T1," + EveningRaceUtf8},
        {"CP932 under C.UTF-8", c, "T1," + EveningRaceCp932 + "\r\n", TextEncoding::Cp932,
         "T1," + EveningRaceUtf8},
        {"CP932 under de_DE", RegionalFormat::German(), "BN,a.gpx,\x82\xA0\x82\xA8\x82\xA2\r\n",
         TextEncoding::Cp932, "BN,a.gpx,\xE3\x81\x82\xE3\x81\x8A\xE3\x81\x84"},
        {"CP932 under ja_JP", RegionalFormat::Japanese(), "T1," + EveningRaceCp932 + "\r\n",
         TextEncoding::Cp932, "T1," + EveningRaceUtf8},
        // Western texts that are well-formed CP932 as well: "é" and "ü" before a letter, "Ø".
        {"CP1252 French under en_US", RegionalFormat::UnitedStates(), "T1,R\xE9gate \xD8rsted\r\n",
         TextEncoding::Cp1252, "T1,R\xC3\xA9gate \xC3\x98rsted"},
        {"CP1252 German under de_DE", RegionalFormat::German(), "T1,M\xFCnchen M\xFCller\r\n",
         TextEncoding::Cp1252, "T1,M\xC3\xBCnchen M\xC3\xBCller"},
        {"UTF-8 under en_US", RegionalFormat::UnitedStates(), "T1," + EveningRaceUtf8 + "\n",
         TextEncoding::Utf8, "T1," + EveningRaceUtf8},
        {"UTF-8 with a byte-order mark", RegionalFormat::Japanese(), "\xEF\xBB\xBFST,2009/06/21 10:00:00\r\n",
         TextEncoding::Utf8, "ST,2009/06/21 10:00:00"},
        {"ASCII with a byte-order mark", RegionalFormat::UnitedStates(),
         "\xEF\xBB\xBF"
         "BN,a.gpx,x",
         TextEncoding::Utf8, "BN,a.gpx,x"},
    };
    for (const Case& k : cases) {
        SetRegionalFormat(k.format);
        std::string path = JoinPath(folder, "race.txt");
        WriteBytes(path, k.bytes);
        TextFileContent content = ReadTextFile(path);
        EXPECT_EQ(content.encoding, k.encoding) << k.what;
        ASSERT_FALSE(content.lines.empty()) << k.what;
        EXPECT_EQ(content.lines[0], k.firstLine) << k.what;
        EXPECT_EQ(content.byteOrderMark, k.bytes.rfind("\xEF\xBB\xBF", 0) == 0) << k.what;
    }
}

// A rewrite changes no byte of a line it keeps, whatever the code page, and puts the byte-order
// mark back; the lines it adds are in the file's encoding.
TEST_F(TextFileTest, RewriteKeepsEveryByteOfTheLinesItKeeps)
{
    struct Case {
        const char* what;
        RegionalFormat format;
        std::string kept;       // a line kept
        std::string added;      // a line added (UTF-8) ...
        std::string addedBytes; // ... as it is written
    };
    const std::vector<Case> cases = {
        {"CP932 under en_US", RegionalFormat::UnitedStates(), "T1," + EveningRaceCp932,
         "WF," + EveningRaceUtf8, "WF," + EveningRaceCp932},
        {"CP932 under ja_JP", RegionalFormat::Japanese(), "T1," + EveningRaceCp932, "WD, 10", "WD, 10"},
        // The five bytes CP1252 lacks, and NEC and IBM forms of one CP932 character.
        {"CP1252 with the bytes it lacks", RegionalFormat::UnitedStates(),
         "NOTE,\x81\x8D\x8F\x90\x9D \xE9t\xE9", "T2,\xC3\xA9t\xC3\xA9", "T2,\xE9t\xE9"},
        {"CP932 of a character with two codes", RegionalFormat::Japanese(), "NOTE,\x87\x90\xFA\x5B", "WD, 0",
         "WD, 0"},
        {"UTF-8 with a byte-order mark", RegionalFormat::UnitedStates(), "\xEF\xBB\xBFT1," + EveningRaceUtf8,
         "WF," + EveningRaceUtf8, "WF," + EveningRaceUtf8},
    };
    for (const Case& k : cases) {
        SetRegionalFormat(k.format);
        std::string path = JoinPath(folder, "race.txt");
        WriteBytes(path, k.kept + "\r\nMK,1,2\n");
        TextFileContent content = ReadTextFile(path);
        TextFileRewrite rewrite(content);
        rewrite.KeepLine(0);
        rewrite.AddLine(k.added);
        EXPECT_EQ(rewrite.Bytes(), k.kept + "\r\n" + k.addedBytes + "\r\n") << k.what;
    }
}

// A byte the code page lacks is held through decoding and encoding, so a text taken from one line
// and written into another keeps it too.
TEST_F(TextFileTest, BytesTheCodePageLacksSurviveDecodingAndEncoding)
{
    const std::string lacking = "A\x81\x8D\x8F\x90\x9D"
                                "B\xE9";
    const std::string text = DecodeText(lacking, TextEncoding::Cp1252);
    EXPECT_EQ(text.find('?'), std::string::npos);
    EXPECT_EQ(EncodeText(text, TextEncoding::Cp1252), lacking);
    // CP932: a lead byte without its trail, and a byte that is no character.
    const std::string broken = "\x83\x8C\x83"
                               "A\xFD";
    EXPECT_EQ(EncodeText(DecodeText(broken, TextEncoding::Cp932), TextEncoding::Cp932), broken);
    // A character the code page has no byte for becomes one "?".
    EXPECT_EQ(EncodeText("x" + EveningRaceUtf8.substr(0, 3) + "y", TextEncoding::Cp1252), "x?y");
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

// A replaced file keeps the rights its owner gave it; one its owner made read-only is refused,
// naming it, and stays as it was (the rename alone would replace it, also for root).
TEST_F(TextFileTest, ReplacedFileKeepsItsRightsAndAReadOnlyOneIsRefused)
{
    const std::string path = JoinPath(folder, "race.txt");
    WriteBytes(path, "old\r\n");
    struct Rights {
        mode_t mode;
        bool refused;
    };
    for (const Rights r :
         {Rights{0640, false}, Rights{0600, false}, Rights{0444, true}, Rights{0400, true}}) {
        SCOPED_TRACE(r.mode);
        chmod(path.c_str(), r.mode);
        const std::string before = ReadFileBytes(path);
        std::string refusal;
        try {
            WriteFileAtomically(path, "new " + std::to_string(r.mode) + "\r\n");
        } catch (const FileError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(!refusal.empty(), r.refused) << refusal;
        if (r.refused) {
            EXPECT_NE(refusal.find(path), std::string::npos) << refusal;
            EXPECT_EQ(ReadFileBytes(path), before);
        }
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, r.mode);
    }
    chmod(path.c_str(), 0644);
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
