/*
 * Checks which attachment names may be opened, using a real folder tree built afresh for each
 * test. OpenableAttachmentPath gets the program's folder and a name, and answers with the full
 * path of a file in "attachment" or with an empty text as refusal. One test varies the name and
 * the kind of file, another writes files whose content decides, and the last takes the folder
 * away.
 */
#include "racedata/attachments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace qarvel {
namespace {

namespace fs = std::filesystem;

class Attachments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Anything left under the same id is removed first; remove_all accepts a missing folder.
        root_ = fs::temp_directory_path() / ("qarvel-attach-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "attachment");
        fs::create_directories(root_ / "raceadmin");
        Write(root_ / "attachment" / "notice.pdf");
        Write(root_ / "attachment" / "Sailing Instructions.txt");
        Write(root_ / "raceadmin" / "x.txt");
        Write(root_ / "attachment" / "run.sh");
        // The content is a plain "x", so only the name or this execute bit can get run.sh refused.
        fs::permissions(root_ / "attachment" / "run.sh", fs::perms::owner_exec, fs::perm_options::add);
        Write(root_ / "attachment" / "launch.desktop");
        fs::create_directories(root_ / "attachment" / "folder");
        // The link has a document's ending and an existing target, but the target lies outside
        // "attachment".
        fs::create_symlink(root_ / "raceadmin" / "x.txt", root_ / "attachment" / "link.txt");
    }
    // remove_all deletes the symbolic link itself and doesn't follow it.
    void TearDown() override { fs::remove_all(root_); }
    static void Write(const fs::path& p) { std::ofstream(p) << "x"; }
    std::string App() const { return root_.string() + "/"; }
    fs::path root_;
};

TEST_F(Attachments, OnlyPlainDocumentsInsideTheFolderOpen)
{
    EXPECT_EQ(OpenableAttachmentPath(App(), "notice.pdf"), (root_ / "attachment" / "notice.pdf").string());
    EXPECT_FALSE(OpenableAttachmentPath(App(), "Sailing Instructions.txt").empty());
    EXPECT_FALSE(OpenableAttachmentPath(App(), "NOTICE.PDF").empty()); // written on Windows
    // raceadmin/x.txt exists, so the names leading to it must be refused for leaving the folder,
    // not for a missing file. The backslash form covers paths written the Windows way.
    for (const char* refused : {"", ".", "..", "../raceadmin/x.txt", "..\\raceadmin\\x.txt", "/etc/passwd",
                                "run.sh", "launch.desktop", "folder", "link.txt", "missing.pdf"}) {
        EXPECT_EQ(OpenableAttachmentPath(App(), refused), "") << refused;
    }
}

// Files named as documents whose content says what they are: a program is refused as the ".desktop"
// and executable names are, a document of any content opens.
// A literal's bytes, NULs included.
template <std::size_t N> std::string Bytes(const char (&literal)[N])
{
    // N counts the literal's closing NUL, hence N - 1. Built without a length, the string would
    // end at the first NUL: "MZ\x90\0..." would keep 3 bytes of 8.
    return std::string(literal, N - 1);
}

struct ContentCase {
    const char* name;
    const char* file;
    std::string content;
    bool opens;
};

TEST_F(Attachments, AFileIsJudgedByItsContentToo)
{
    // Most refused files carry a document's ending, so the content has to give them away. The ELF
    // literal is split after \x7F because the E that follows is a hex digit and would be taken
    // into the escape.
    const std::vector<ContentCase> cases = {
        {"desktop entry without its ending", "notice.txt",
         "[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\nName=Notice\n", false},
        {"desktop entry after comments", "results.html",
         "# made by the office\n\n[Desktop Entry]\nExec=xterm\n", false},
        {"desktop entry after a byte-order mark", "entry.txt", "\xEF\xBB\xBF[Desktop Entry]\nExec=x\n",
         false},
        {"shell script", "readme", "#!/bin/sh\necho hello\n", false},
        {"script after a byte-order mark", "notes.txt", "\xEF\xBB\xBF#!/usr/bin/env python3\n", false},
        {"ELF program", "results.pdf",
         Bytes("\x7F"
               "ELF\x02\x01\x01\0\0\0"),
         false},
        {"Windows program", "photo.jpg", Bytes("MZ\x90\0\x03\0\0\0"), false},
        {"Mach-O program", "chart.png", Bytes("\xCF\xFA\xED\xFE\x07\0\0\x01"), false},
        {"PDF document", "rules.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", true},
        {"web page", "course.html", "<!DOCTYPE html>\n<html><body>Course</body></html>\n", true},
        {"text that names a desktop", "howto.txt", "Open the Desktop Entry menu and choose Exec.\n", true},
        {"empty file", "empty.txt", "", true},
    };
    for (const ContentCase& c : cases) {
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the next line has the file judged.
        std::ofstream(root_ / "attachment" / c.file, std::ios::binary) << c.content;
        EXPECT_EQ(!OpenableAttachmentPath(App(), c.file).empty(), c.opens) << c.name;
    }
}

TEST_F(Attachments, AMissingFolderOpensNothing)
{
    fs::remove_all(root_ / "attachment");
    EXPECT_EQ(OpenableAttachmentPath(App(), "notice.pdf"), "");
}

} // namespace
} // namespace qarvel
