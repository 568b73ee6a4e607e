// EXIT rewrites the race file; the next start reads the same race from it. Each bundled sample
// race and two race files as users write them, loaded in the window, EXIT pressed, loaded again,
// under the C, US English, German and Japanese locales (the C library's locale and the regional
// format the program reads from it, as a user of that locale runs the program).
#include "platform/core/text_file.h"
#include "tests/c_locale.h"
#include "tests/case_print.h"
#include "tools/race-dump/dump_sections.h"
#include "window_test_support.h"

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_locale;
using namespace testing_window;

// Header, boats, course, wind and results of the race the window shows.
std::string DumpOf(const RaceModel& model)
{
    std::ostringstream out;
    dump_model(out, model, DumpOptions{});
    return out.str();
}

// A race file as a race office writes one by hand: comments and lines of other programs, Japanese
// names, numbers with blanks, a "+" and trailing zeros, the most marks and lines the tables hold
// (20 and 10), names after the fields of some marks and lines, classes and handicaps.
std::string HandWrittenRace(const std::string& eol)
{
    std::vector<std::string> lines = {
        "# a comment line, left alone",
        "T1,鳥羽湾カップ",
        "T2,第３レース　ブイ回り",
        "NOTE,北東の風",
        "ST,2009/06/21 10:00:00",
        "FT,2009/06/21 10:30:00",
        "TD,9",
        "MG, -7.50 ",
        "LG,8.5",
        "PS, +2.5",
        "BT,3",
        "LL,42,150",
        "XYZ,a line of another program,1.5",
        "CLSSEP",
        "CLSN,クルーザー",
        "BN,a.gpx,鯱,1.006",
        "CLSN,ディンギー",
        "BN,b.gpx,鰆,0.998,-5",
        "",
        "REM the marks",
    };
    for (int k = 1; k <= 20; ++k) {
        std::string mark =
            "MK, +2100." + std::to_string(100 + k * 3) + "0 ,8340." + std::to_string(200 + k * 7);
        if (k % 4 == 1) {
            mark += ",マーク" + std::to_string(k);
        }
        lines.push_back(mark);
    }
    for (int k = 1; k <= 10; ++k) {
        std::string line =
            "LN,2099.9" + std::to_string(k) + ",8340.1,2099.9" + std::to_string(k) + ",8340.35";
        if (k == 1) {
            line += ",スタートライン";
        }
        lines.push_back(line);
    }
    lines.push_back("RL,2100.5,8340,2100.5,8341");
    lines.push_back("CRS,L1,MK1,MK2,MK1,L1");
    lines.push_back("WD,45");
    std::string text;
    for (const std::string& l : lines) {
        text += l + eol;
    }
    return text;
}

void WriteTracks(const ProgramFolderFixture& folder)
{
    folder.Write("gpsdat/a.gpx", GpxTrack(200));
    folder.Write("gpsdat/b.gpx", GpxTrack(200, 0.001));
}

struct RaceCase {
    const char* name;
    const char* race;                                    // nullptr: the race the program starts with
    void (*arrange)(const ProgramFolderFixture& folder); // the program folder
    const char* firstBoat;                               // as the first load must read it
    int marks;
};
QARVEL_PRINTS_CASE(RaceCase, name, race, firstBoat, marks)

const RaceCase RaceCases[] = {
    {"SampleFirstRace", nullptr, CopyBundledSample, "Aoi", 3},
    {"SampleEveningRace", "eveningrace.txt", CopyBundledSample, "Snipe 31000", 2},
    // CP932 with LF line ends, as the race offices write them.
    {"HandWrittenCp932", nullptr,
     [](const ProgramFolderFixture& folder) {
         folder.Write("raceadmin/race.txt", EncodeText(HandWrittenRace("\n"), TextEncoding::Cp932));
         WriteTracks(folder);
     },
     "鯱", 20},
    // UTF-8 with a byte-order mark and CR line ends.
    {"HandWrittenUtf8", nullptr,
     [](const ProgramFolderFixture& folder) {
         folder.Write("raceadmin/race.txt", "\xEF\xBB\xBF" + HandWrittenRace("\r"));
         WriteTracks(folder);
     },
     "鯱", 20},
};

class RaceFileWindowRoundTrip : public WindowTest,
                                public ::testing::WithParamInterface<std::tuple<RaceCase, const char*>> {
protected:
    // The race shown after a start of the program on the folder.
    std::unique_ptr<StartedWindow> Start(const RaceCase& c)
    {
        auto w = std::make_unique<StartedWindow>();
        FormOptions o = OptionsFor(folder, *w);
        o.localeId = CurrentRegionalFormat().localeId;
        w->form = std::make_unique<TForm1>(o);
        if (c.race != nullptr) {
            w->form->ShowRace(c.race, 0);
        }
        return w;
    }
};

TEST_P(RaceFileWindowRoundTrip, ExitRewritesTheFileAndTheNextStartShowsTheSameRace)
{
    const auto& [c, locale] = GetParam();
    ASSERT_TRUE(FileExists(std::string(QARVEL_SAMPLE_DIR) + "/raceadmin/racefile.st"));
    c.arrange(folder);
    const ScopedUserLocale user(locale);
    ASSERT_TRUE(user.InForce());

    auto first = Start(c);
    TForm1& f = *first->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    ASSERT_GT(f.model.boats.BoatCount, 0);
    EXPECT_EQ(f.model.boats.BoatName[1], c.firstBoat);
    if (c.marks >= 0) {
        EXPECT_EQ(f.model.course.MarkCount, c.marks);
    }
    const std::string path = f.model.paths.RaceAdminPath;
    const std::string before = DumpOf(f.model);
    const std::string bytesBefore = ReadFileBytes(path);
    f.Controls().exitButton->show();
    f.Controls().exitButton->click(); // "EXIT"
    EXPECT_EQ(first->boxes.Count("error"), 0);
    EXPECT_NE(ReadFileBytes(path), bytesBefore) << "EXIT did not rewrite the file";
    first.reset();

    auto second = Start(c);
    ASSERT_FALSE(second->form->Load().LoadFailed());
    EXPECT_EQ(second->form->model.paths.RaceAdminPath, path);
    EXPECT_EQ(DumpOf(second->form->model), before);
}

INSTANTIATE_TEST_SUITE_P(Races, RaceFileWindowRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(RaceCases),
                                            ::testing::Values(CLocale, UsLocale, GermanLocale,
                                                              JapaneseLocale)),
                         [](const auto& info) {
                             std::string locale = std::get<1>(info.param);
                             locale = locale.substr(0, locale.find('.'));
                             return std::string(std::get<0>(info.param).name) + "_" + locale;
                         });

} // namespace
} // namespace qarvel
