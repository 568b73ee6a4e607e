/*
 * Builds a small application folder on disk and checks which attachment names
 * OpenableAttachmentPath turns into a full path and which it answers with an empty string. SetUp
 * lays out a fresh tree before each test and TearDown deletes it. A name added to the refused list
 * needs its file created in SetUp, or it may be refused merely for being missing.
 */
#include "racedata/attachments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace qarvel {
namespace {

namespace fs = std::filesystem;

class Attachments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart. Leftovers under the same id go first, since
        // create_symlink throws when the link already exists.
        root_ = fs::temp_directory_path() / ("qarvel-attach-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "attachment");
        fs::create_directories(root_ / "raceadmin");
        Write(root_ / "attachment" / "notice.pdf");
        Write(root_ / "attachment" / "Sailing Instructions.txt");
        // Exists outside the attachment folder, so the ".." names and the link that lead here are
        // not refused for want of a file.
        Write(root_ / "raceadmin" / "x.txt");
        Write(root_ / "attachment" / "run.sh");
        fs::permissions(root_ / "attachment" / "run.sh", fs::perms::owner_exec, fs::perm_options::add);
        // Has no execute permission, unlike run.sh, so that bit cannot be what refuses it.
        Write(root_ / "attachment" / "launch.desktop");
        fs::create_directories(root_ / "attachment" / "folder");
        fs::create_symlink(root_ / "raceadmin" / "x.txt", root_ / "attachment" / "link.txt");
    }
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
    for (const char* refused : {"", ".", "..", "../raceadmin/x.txt", "..\\raceadmin\\x.txt", "/etc/passwd",
                                "run.sh", "launch.desktop", "folder", "link.txt", "missing.pdf"}) {
        EXPECT_EQ(OpenableAttachmentPath(App(), refused), "") << refused;
    }
}

TEST_F(Attachments, AMissingFolderOpensNothing)
{
    fs::remove_all(root_ / "attachment");
    EXPECT_EQ(OpenableAttachmentPath(App(), "notice.pdf"), "");
}

} // namespace
} // namespace qarvel
