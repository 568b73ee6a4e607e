// Race files holding the largest numbers their fields take, through every drawing the window
// makes of them: the replay frame, the fixed chart, the Graph page with its hover marks and the
// Analysis page. Nothing a file holds may overflow a drawing step; the sanitizer build stops at
// the first that does.
#include "window/chart_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

using namespace testing_window;

struct ExtremeRace {
    const char* name;
    const char* lines;                 // CR LF ended lines after the usual ones: a later keyword wins
    const char* windSamples = nullptr; // a wind file of these samples, when set
};

void PrintTo(const ExtremeRace& r, std::ostream* os)
{
    *os << r.lines << (r.windSamples != nullptr ? r.windSamples : "");
}

const ExtremeRace ExtremeRaces[] = {
    // A mark far east of the race, beyond any int pixel on the chart.
    {"MarkAtLongitude801899", "MK,2100.5,801899\r\n"},
    {"MarkAtLongitude1e300", "MK,2100.5,1e300\r\n"},
    {"MarkAtMinus1e300", "MK,1e300,-1e300\r\n"},
    {"LineEndAt1e300", "LN,2100.5,8340.5,1e300,1e300\r\nCRS,L1,MK1\r\n"},
    // The boat length: hulls and zone circles.
    {"BoatLength1e300", "LG,1e300\r\n"},
    // The magnetic variation: every direction turned by it.
    {"Variation1e300", "MG,1e300\r\n"},
    {"VariationMinus1e300", "MG,-1e300\r\n"},
    // The mean wind direction.
    {"WindDirectionIntMax", "WD,2147483647\r\n"},
    {"WindDirectionIntMin", "WD,-2147483648\r\n"},
    {"WindSamplesOf1e300Degrees", "WF,wind.csv\r\n",
     "2009/06/21 10:00:00,8,1e300\r\n2009/06/21 10:10:00,9,-1e300\r\n"},
    {"WindSamplesOf1e300DegreesAndKnots", "WF,wind.csv\r\n",
     "2009/06/21 09:58:00,8,1e300\r\n2009/06/21 10:20:00,1e300,1e300\r\n"},
    {"AllAtOnce", "WD,2147483647\r\nMG,1e300\r\nWF,wind.csv\r\n", "2009/06/21 10:00:00,8,-1e300\r\n"},
};

class ExtremeValues : public WindowTest, public ::testing::WithParamInterface<ExtremeRace> {};

TEST_P(ExtremeValues, EveryDrawingOfTheRaceStaysWithinItsNumbers)
{
    RaceText race;
    race.extra = GetParam().lines;
    AddRace(folder, "cup.txt", race);
    if (GetParam().windSamples != nullptr) {
        folder.Write("winddat/wind.csv", std::string("DATE TIME, TWS,TWD\r\n") + GetParam().windSamples);
    }
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        SCOPED_TRACE(edition == Edition::Current ? "current" : "2010");
        auto w = StartWindow(folder, edition);
        TForm1& f = *w->form;
        ASSERT_FALSE(f.Load().LoadFailed()) << (w->boxes.boxes.empty() ? "" : w->boxes.boxes.back().text);
        f.show();
        f.Splash().panel->hide();
        f.Timer1.SetEnabled(false);
        f.Timer2.SetEnabled(false);
        const int cw = f.view.ChartWidth;
        const int ch = f.view.ChartHeight;
        f.Controls().boatNameBox->setChecked(true); // names, speeds and the two boats' distance
        f.Controls().compLineBox->setChecked(true);
        f.Controls().laylineBox->setChecked(true);
        for (double t : {-150.0, 0.0, 300.0, 900.0}) {
            f.clock.ReplayTime = t;
            QTest::mouseMove(&f, QPoint(cw / 8, ch / 2));
            f.Chart().DrawReplayFrame(false);
            QTest::mouseMove(f.Chart().compassPanel, QPoint(50, 50)); // wind vanes
            f.Chart().DrawReplayFrame(false);
        }
        // The fixed chart, zoomed in on its middle and hovered with the boat list.
        f.Controls().autoTraceBox->setChecked(false);
        QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, QPoint(cw / 2, ch / 2));
        f.Chart().DrawReplayFrame(true);
        QTest::mouseMove(f.BoatList().BoatBox(1), QPoint(60, 6));
        QTest::mouseMove(&f, QPoint(cw / 3, ch / 3));
        // The Graph page, hovered over its plots and from the boat list.
        f.Controls().pageGraph->setChecked(true);
        for (const QPoint at : {QPoint(cw / 4, ch / 2), QPoint(3 * cw / 4, ch / 2)}) {
            QTest::mouseMove(&f, at);
        }
        QTest::mouseMove(f.BoatList().BoatBox(1), QPoint(60, 6));
        QTest::mouseMove(f.BoatList().panel,
                         QPoint(f.BoatList().panel->width() - 3, f.BoatList().panel->height() - 3));
        f.Controls().pageAnalysis->setChecked(true);
        QTest::mouseMove(f.BoatList().BoatBox(1), QPoint(60, 6));
        QTest::mouseMove(&f, QPoint(cw / 2, ch / 2));
        f.Controls().pageTrack->setChecked(true);
        // The window still answers: the sea fills the chart's middle once more.
        f.Controls().autoTraceBox->setChecked(true);
        f.clock.ReplayTime = 0;
        f.Chart().DrawReplayFrame(false);
        EXPECT_EQ(f.surface.Image().size(), f.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ExtremeValues, ::testing::ValuesIn(ExtremeRaces),
                         [](const ::testing::TestParamInfo<ExtremeRace>& info) { return info.param.name; });

} // namespace
} // namespace qarvel
