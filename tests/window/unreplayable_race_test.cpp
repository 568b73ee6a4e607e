// A race whose header gives no timeline to replay: the load ends with one error box that names
// the race and what is wrong, the window stays on it instead of moving on to the next race of the
// list, and "EXIT" leaves the other races' files alone.
#include "tests/case_print.h"
#include "window_test_support.h"

#include "platform/core/text_file.h"

#include <chrono>
#include <filesystem>

namespace qarvel {
namespace {

using namespace testing_window;

struct HeaderCase {
    const char* name;
    const char* line;        // a header line of the test race as it is written
    const char* replacement; // what stands there instead ("" removes the line)
    const char* says;        // what the error box names
};
QARVEL_PRINTS_CASE(HeaderCase, name, line, replacement, says)

// The window's timers as they run: each tick only while its timer is on.
void RunTimers(TForm1& f, int ticks)
{
    for (int i = 1; i <= ticks; ++i) {
        if (f.Timer1.Running()) {
            f.Timer1.Fire();
        }
        if (i % 20 == 0 && f.Timer2.Running()) {
            f.model.load.LoadStartTime -= 10.0 / 86400; // the splash wait is over
            f.Timer2.Fire();
        }
        if (i % 10 == 0) {
            WaitMs(1);
        }
    }
}

class UnreplayableHeader : public WindowTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(UnreplayableHeader, IsToldOnceAndTheWindowStaysOnIt)
{
    const HeaderCase& c = GetParam();
    std::string text = RaceFile(RaceText().Title("Bad"));
    const std::string line = std::string(c.line) + "\r\n";
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << c.line;
    text.replace(at, line.size(), *c.replacement ? std::string(c.replacement) + "\r\n" : std::string());
    AddRace(folder, "bad.txt", RaceText().Title("Bad"));
    folder.Write("raceadmin/bad.txt", text);
    AddRace(folder, "good.txt", RaceText().Title("Good"));
    folder.Write("raceadmin/racefile.st", "bad.txt\r\n");
    const std::string good = folder.Path("raceadmin/good.txt");
    const std::string goodBefore = ReadFileBytes(good);
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(good, longAgo);

    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    RunTimers(f, 400);
    EXPECT_EQ(ShownFile(f), "bad.txt") << "the window moved on to another race";
    EXPECT_EQ(w->boxes.Count("error"), 1) << "told once";
    const std::string said = w->boxes.boxes.empty() ? "" : w->boxes.boxes.back().text;
    EXPECT_NE(said.find("bad.txt"), std::string::npos) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_TRUE(f.Load().LoadFailed());

    f.Button1Click(); // "EXIT"
    EXPECT_EQ(ReadFileBytes(good), goodBefore);
    EXPECT_EQ(std::filesystem::last_write_time(good), longAgo) << "another race's file was rewritten";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreplayableHeader,
    ::testing::Values(HeaderCase{"NegativeBT", "PS,5", "PS,5\r\nBT,-5", "BT -5"},
                      HeaderCase{"NegativePS", "PS,5", "PS,-5", "PS -5"},
                      HeaderCase{"FTBeforeST", "FT,2009/06/21 10:30:00", "FT,2009/06/21 09:30:00", "FT"},
                      HeaderCase{"FTInTheYear9999", "FT,2009/06/21 10:30:00", "FT,9999/06/21 10:30:00", "FT"},
                      HeaderCase{"NoST", "ST,2009/06/21 10:00:00", "", "no ST line"},
                      HeaderCase{"NoFT", "FT,2009/06/21 10:30:00", "", "no FT line"},
                      HeaderCase{"TDOfAMillion", "TD,9", "TD,1000000", "TD 1000000"}),
    testing_names::ByCaseName{});

// A header that can be replayed loads as ever, whatever its values' edges.
TEST_F(WindowTest, AHeaderAtTheEdgesOfAReplayLoads)
{
    RaceText race;
    race.extra = "BT,0\r\n";
    std::string text = RaceFile(race.Speed("0"));
    const std::string ft = "FT,2009/06/21 10:30:00";
    text.replace(text.find(ft), ft.size(), "FT,2009/06/21 10:00:00"); // ends at the gun
    const std::string td = "TD,9";
    text.replace(text.find(td), td.size(), "TD,-12");
    AddRace(folder, "cup.txt", race);
    folder.Write("raceadmin/cup.txt", text);
    auto w = StartWindow(folder);
    EXPECT_FALSE(w->form->Load().LoadFailed()) << (w->boxes.boxes.empty() ? "" : w->boxes.boxes.back().text);
}

} // namespace
} // namespace qarvel
