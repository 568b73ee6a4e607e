// The shell's open of a local file tells whether a program was started for it.
#include "platform/gui/dialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace qarvel {
namespace {

// The offscreen desktop of the tests has nothing to open documents with, as a desktop without a
// spreadsheet program has none: the open says so instead of passing for done.
TEST(ShellOpenFile, FalseWhenTheFileIsMissingOrNothingCanOpenIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string table = dir.path().toStdString() + "/NoName.csv";
    std::ofstream(table) << "x\r\n";
    DesktopShell shell;
    EXPECT_FALSE(shell.OpenFile(dir.path().toStdString() + "/missing.csv"));
    EXPECT_FALSE(shell.OpenFile("NoName.csv"));
    EXPECT_FALSE(shell.OpenFile(table));
}

} // namespace
} // namespace qarvel
