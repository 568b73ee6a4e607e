// The race the program shows first, from the program folder's control files, and its place in
// the race list.
#include "racedata/first_race.h"
#include "tests/case_print.h"
#include "track_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qarvel {
namespace {

using testing_tracks::TrackFolder;

// One file to write into the test's program folder before the choice is made. Text is written byte
// for byte, so line ends are spelled out as \r\n.
struct FolderFile {
    const char* path; // below the program folder
    const char* text;
};

// One folder layout and the choice expected from it. With editMode set, the test also expects the
// path of ctrl/editfile.edt; without it, an empty edit path.
struct FirstRaceCase {
    const char* name;
    std::vector<FolderFile> files;
    const char* race; // the chosen race file below the program folder, "" for none
    bool editMode;
};
QARVEL_PRINTS_CASE(FirstRaceCase, name, race, editMode)

class FirstRaceTable : public ::testing::TestWithParam<FirstRaceCase> {};

// Builds the folder on disk, runs ChooseFirstRaceIn once and checks all three result fields, so a
// case covers the path and the mode together.
TEST_P(FirstRaceTable, EditFileThenRaceFileStThenTheFirstRaceFile)
{
    const FirstRaceCase& k = GetParam();
    TrackFolder folder;
    const std::string app = folder.AppDir();
    // An ofstream creates no directories, so both must exist before the files are written. Names
    // are appended to app as they are, which relies on app ending in a separator.
    for (const char* dir : {"raceadmin", "ctrl"}) {
        std::filesystem::create_directories(app + dir);
    }
    for (const FolderFile& f : k.files) {
        // Binary mode keeps \r\n from being translated. The temporary stream closes at the end of
        // the statement, so the text is on disk before the choice reads it.
        std::ofstream(app + f.path, std::ios::binary) << f.text;
    }
    const FirstRace first = ChooseFirstRaceIn(app);
    // No race means an empty path, not the bare program folder that app + "" would give.
    EXPECT_EQ(first.RaceAdminPath, std::string(k.race).empty() ? std::string() : app + k.race);
    EXPECT_EQ(first.EditMode, k.editMode);
    EXPECT_EQ(first.EditFilePath, k.editMode ? app + "ctrl/editfile.edt" : std::string());
}

// In the last case racefile.st names the existing a.txt, yet new.txt wins although no such file is
// written: an edit file's race need not exist. Case names become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRaceTable,
    ::testing::Values(FirstRaceCase{"racefile_st_names_a_race",
                                    {{"raceadmin/a.txt", "x"},
                                     {"raceadmin/b.txt", "x"},
                                     {"raceadmin/racefile.st", "b.txt\r\nz\r\n"}},
                                    "raceadmin/b.txt",
                                    false},
                      FirstRaceCase{"its_name_in_another_case",
                                    {{"raceadmin/Cup.txt", "x"}, {"raceadmin/racefile.st", "cup.txt\r\n"}},
                                    "raceadmin/Cup.txt",
                                    false},
                      FirstRaceCase{"a_race_no_longer_there_gives_the_first_race_file",
                                    {{"raceadmin/a.txt", "x"}, {"raceadmin/racefile.st", "gone.txt\r\n"}},
                                    "raceadmin/a.txt",
                                    false},
                      FirstRaceCase{"no_racefile_st", {{"raceadmin/a.txt", "x"}}, "raceadmin/a.txt", false},
                      FirstRaceCase{"an_empty_racefile_st",
                                    {{"raceadmin/a.txt", "x"}, {"raceadmin/racefile.st", ""}},
                                    "raceadmin/a.txt",
                                    false},
                      FirstRaceCase{"no_race_at_all", {}, "", false},
                      FirstRaceCase{"the_edit_file_last_line_wins",
                                    {{"raceadmin/a.txt", "x"},
                                     {"raceadmin/racefile.st", "a.txt\r\n"},
                                     {"ctrl/editfile.edt", "old.txt\r\nnew.txt\r\n"}},
                                    "raceadmin/new.txt",
                                    true}),
    [](const ::testing::TestParamInfo<FirstRaceCase>& info) { return std::string(info.param.name); });

// Race numbers start at 1, which leaves 0 free to mean that no entry matches.
TEST(RaceIndexOf, TheListEntryThePathHoldsInAnyCase)
{
    TFilePaths paths;
    paths.RaceCount = 3;
    paths.RaceList[1] = "alpha.txt";
    // An empty name is contained in every path, so it must not match: here it would give 2 before
    // Bravo.txt is reached at 3.
    paths.RaceList[2] = "";
    paths.RaceList[3] = "Bravo.txt";
    paths.RaceAdminPath = "/p/raceadmin/bravo.TXT";
    EXPECT_EQ(RaceIndexOf(paths), 3);
    paths.RaceAdminPath = "/p/raceadmin/charlie.txt";
    EXPECT_EQ(RaceIndexOf(paths), 0);
    paths.RaceCount = MaxRaces + 5; // a count past the table reads no further than its bound
    EXPECT_EQ(RaceIndexOf(paths), 0);
}

} // namespace
} // namespace qarvel
