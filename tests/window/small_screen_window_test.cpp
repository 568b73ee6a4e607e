// "Small Scr", the mode for recording a film of the replay, through the real window: the speed
// memo, the results at the end of the replay and the panels that stand on the recorded chart.
#include "platform/core/files.h"
#include "window/chart_area.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/screen_size_panel.h"
#include "window_test_support.h"

#include <QMouseEvent>

#include <set>

namespace qarvel {
namespace {

using namespace testing_window;

// Both boats sail north across the line L1 (at about 65 s and 315 s), the course's only item, so
// both finish; the first boat carries a handicap factor, so the race offers ET and CT.
std::string FinishingRace(const std::string& title = "Spring Cup")
{
    std::string text = RaceFile(RaceText().Title(title));
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("BN,a.gpx,BoatA\r\n", "BN,a.gpx,BoatA,1.0\r\n");
    replace("BN,b.gpx,BoatB\r\n", "BN,b.gpx,BoatB,1.0\r\n");
    replace("CRS,MK1\r\n", "LN,2100.1,8339.9,2100.1,8341.0\r\nCRS,L1\r\n");
    return text;
}

void AddFinishingRace(const ProgramFolderFixture& folder, const std::string& name,
                      const std::string& title = "Spring Cup")
{
    AddRace(folder, name);
    folder.Write("raceadmin/" + name, FinishingRace(title));
}

// The results stand 2 s instead of 10: long enough to be read back in a slow (sanitizer) build,
// short enough for the test to see their end.
constexpr int ShortResultsMs = 2000;
constexpr int ResultsEndWaitMs = 20000;

std::unique_ptr<StartedWindow> StartShortResults(const ProgramFolderFixture& folder)
{
    return StartWindow(folder, Edition::Current,
                       [](FormOptions& o) { o.fullWindowResultsMs = ShortResultsMs; });
}

// The replay tick that passes the end of the timeline.
void TickPastTheEnd(TForm1& f)
{
    f.clock.ReplayTime = f.model.header.TimelineEnd - 1;
    f.Chart().DrawReplayFrame(false); // the boats active there, as a time-bar jump draws them
    f.clock.TimeStep = 2;
    f.Timer1Timer();
}

std::set<TColor> ColoursOf(const QImage& img)
{
    std::set<TColor> colours;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            colours.insert(FromQColor(img.pixelColor(x, y)));
        }
    }
    return colours;
}

class SmallScreenWindow : public WindowTest {};

TEST_F(SmallScreenWindow, TheReplayTickShowsTheSpeedMemoOnTheChart)
{
    AddRace(folder, "cup.txt", RaceText().Speed("60"));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    f.clock.ReplayTime = -50;
    f.Timer1Timer();
    EXPECT_TRUE(f.Chart().speedReadout->isVisible());
    EXPECT_EQ(f.Chart().speedReadout->Text(), "Play SPD= 60x");
    const QRect chart(0, 0, f.view.ChartWidth, f.view.ChartHeight);
    EXPECT_TRUE(chart.contains(f.Chart().speedReadout->geometry())) << "inside the recorded chart";
    EXPECT_FALSE(f.Chart().speedReadout->geometry().intersects(f.Chart().compassPanel->geometry()))
        << "beside the compass";
    f.Controls().smallScreenBox->setChecked(false);
    EXPECT_FALSE(f.Chart().speedReadout->isVisible());
    f.Timer1Timer();
    EXPECT_FALSE(f.Chart().speedReadout->isVisible());
}

TEST_F(SmallScreenWindow, TheEndOfTheReplayShowsEveryFinisherOverTheChartThenStandsStoppedAtTheStart)
{
    AddFinishingRace(folder, "cup.txt");
    auto w = StartShortResults(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.course.LineCount, 1);
    f.Timer2.Fire();
    f.Controls().smallScreenBox->setChecked(true);
    TickPastTheEnd(f);
    // Both timers off, the results over the chart.
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_TRUE(f.Finish().finishList->isVisible());
    EXPECT_TRUE(f.Finish().fullResultsPicture->isVisible());
    EXPECT_EQ(f.Finish().finishList->geometry(), QRect(0, 0, f.view.ChartWidth, f.view.ChartHeight));
    const std::set<TColor> colours = ColoursOf(f.Finish().fullResultsPicture->Picture());
    EXPECT_TRUE(colours.count(f.model.boats.BoatColor[1])) << "boat 1's bar";
    EXPECT_TRUE(colours.count(f.model.boats.BoatColor[2])) << "boat 2's bar";
    WaitMs(50);
    EXPECT_TRUE(f.Finish().finishList->isVisible()) << "the results stand their time";
    // Then the replay stands at the start, stopped, and the results are gone.
    EXPECT_TRUE(WaitUntil([&f] { return !f.Finish().finishList->isVisible(); }, ResultsEndWaitMs));
    EXPECT_DOUBLE_EQ(f.clock.ReplayTime, f.model.header.TimelineStart);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.ReplayButtons().stopPressed->isHidden());
    EXPECT_TRUE(f.ReplayButtons().playForwardPressed->isHidden());
}

TEST_F(SmallScreenWindow, WithAutoNextTheNextRaceLoadsOnceTheResultsHaveStood)
{
    AddFinishingRace(folder, "a_cup.txt", "First Cup");
    AddFinishingRace(folder, "b_cup.txt", "Second Cup");
    auto w = StartShortResults(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.paths.RaceCount, 2);
    ASSERT_EQ(f.settings.AutoNext, 1);
    const std::string first = ShownFile(f);
    const int loads = f.Load().LoadCount();
    f.Timer2.Fire();
    f.Controls().smallScreenBox->setChecked(true);
    TickPastTheEnd(f);
    WaitMs(50);
    EXPECT_TRUE(f.Finish().finishList->isVisible());
    EXPECT_TRUE(f.Finish().fullResultsPicture->isVisible());
    EXPECT_EQ(f.Load().LoadCount(), loads);
    EXPECT_TRUE(WaitUntil([&f, loads] { return f.Load().LoadCount() == loads + 1; }, ResultsEndWaitMs));
    EXPECT_NE(ShownFile(f), first);
}

TEST_F(SmallScreenWindow, FinishListAndEtCtPanelStandOnTheRecordedChart)
{
    AddFinishingRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.HasHandicaps, 1);
    f.Controls().smallScreenBox->setChecked(true);
    const QRect chart(0, 0, f.view.ChartWidth, f.view.ChartHeight);
    EXPECT_TRUE(chart.contains(f.Finish().finishList->geometry())) << "finish list";
    EXPECT_EQ(f.Finish().finishList->geometry().right(), chart.right() - ScoreMargin) << "at the chart's right edge";
    EXPECT_TRUE(chart.contains(f.CorrectedTime().panel->geometry())) << "ET/CT buttons";
    // Giving way to the mouse, the finish list goes to the left and back to the chart's right edge.
    for (int jump = 0; jump < 2; ++jump) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), f.Finish().finishList->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Finish().finishList, &move);
        EXPECT_TRUE(chart.contains(f.Finish().finishList->geometry())) << "jump " << jump;
    }
    // The smallest preset keeps its bar of presets inside the window.
    f.ScreenSize().size480x320->setChecked(true);
    ASSERT_EQ(f.view.ChartWidth, 480);
    EXPECT_GE(f.ScreenSize().panel->x(), 0);
    EXPECT_LE(f.ScreenSize().panel->geometry().right(), f.width() - 1);
    EXPECT_TRUE(QRect(0, 0, 480, 320).contains(f.Finish().finishList->geometry()));
    EXPECT_TRUE(QRect(0, 0, 480, 320).contains(f.CorrectedTime().panel->geometry()));
}

} // namespace
} // namespace qarvel
