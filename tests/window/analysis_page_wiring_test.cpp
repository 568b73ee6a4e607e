// The "Anlss" page button, "Show Name" and the boat list's hover on the Analysis page, in the real
// window with the bundled sample race.
#include "window/chart_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/race_exports.h"
#include "window_test_support.h"

#include <QImage>

namespace qarvel {
namespace {

using namespace testing_window;

class AnalysisPageWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const std::string sample = std::string(QARVEL_SAMPLE_DIR) + "/";
        ASSERT_TRUE(FileExists(sample + "raceadmin/racefile.st")) << "no bundled sample race";
        FormOptions o = OptionsFor(folder, w, Edition::Current);
        o.programFolder = sample;
        w.form = std::make_unique<TForm1>(o);
        ASSERT_FALSE(w.form->Load().LoadFailed());
        ASSERT_GT(w.form->model.boats.BoatCount, 1);
    }

    TForm1& Form() { return *w.form; }
    // The part of the page the window shows (the chart reaches a few pixels below the client area).
    QRect Visible()
    {
        const QRect chart(0, 0, Form().view.ChartWidth, Form().view.ChartHeight);
        return chart & Form().surface.Image().rect();
    }
    QImage ShownPage() { return Form().surface.Image().copy(Visible()); }
    QImage PageBitmap() { return Form().bitmaps.PageBitmap.copy(Visible()); }
    // A boat with a dot in the whole-race plot.
    int BoatWithDot()
    {
        for (int b = 1; b <= Form().model.boats.BoatCount; ++b) {
            if (Form().ui.AnalysisDots.PlotY[b][1] > 0) {
                return b;
            }
        }
        return 0;
    }

    StartedWindow w;
};

TEST_F(AnalysisPageWindow, AnlssButtonShowsThePageAndTheExcellButton)
{
    TForm1& f = Form();
    ASSERT_TRUE(f.Exports().performanceTableButton->isHidden());
    f.Controls().pageAnalysis->setChecked(true);
    EXPECT_EQ(f.ui.PageMode, AnalysisPage);
    EXPECT_FALSE(f.Exports().performanceTableButton->isHidden());
    EXPECT_TRUE(f.Chart().stopWatchButton->isHidden());
    EXPECT_FALSE(f.Controls().raceBox->isEnabled());
    EXPECT_FALSE(f.Controls().showButton->isEnabled());
    EXPECT_TRUE(f.Chart().compassPanel->isHidden());
    EXPECT_TRUE(f.CorrectedTime().banner->isHidden());
    EXPECT_FALSE(f.Controls().smallScreenBox->isEnabled());
    // The page is drawn and shown on the window, with the dots' places kept.
    ASSERT_GT(BoatWithDot(), 0);
    EXPECT_EQ(ShownPage(), PageBitmap());
    EXPECT_EQ(ShownPage().pixel(0, 0), QColor(Qt::white).rgb());
}

TEST_F(AnalysisPageWindow, ShowNameRedrawsThePageOnlyWhileItIsShown)
{
    TForm1& f = Form();
    f.Controls().boatNameBox->setChecked(true);
    f.Controls().pageAnalysis->setChecked(true);
    const QImage named = ShownPage();
    f.Controls().boatNameBox->setChecked(false);
    EXPECT_EQ(f.ui.NameLevel, 0);
    EXPECT_NE(ShownPage(), named);
    EXPECT_EQ(ShownPage(), PageBitmap());
    f.Controls().boatNameBox->setChecked(true);
    EXPECT_EQ(ShownPage(), named);
}

TEST_F(AnalysisPageWindow, HoveringABoatBoxHighlightsItsDotsOnTheWindowOnly)
{
    TForm1& f = Form();
    f.Controls().pageAnalysis->setChecked(true);
    const int b = BoatWithDot();
    ASSERT_GT(b, 0);
    const QImage page = PageBitmap();
    f.BoatList().sboatMouseMove(b, 2, 2);
    EXPECT_EQ(f.ui.HoverBoat, b);
    const int x = f.ui.AnalysisDots.PlotX[b][1];
    const int y = f.ui.AnalysisDots.PlotY[b][1];
    const QRect label(x + 8, y - 6, 60, 12);
    EXPECT_NE(ShownPage().copy(label), page.copy(label));
    EXPECT_EQ(PageBitmap(), page);

    // Another boat's hover starts from a fresh copy of the page.
    const int other = b == 1 ? 2 : 1;
    f.ui.AnalysisDots.PlotY[other] = {};
    f.BoatList().sboatMouseMove(other, 2, 2);
    EXPECT_EQ(ShownPage(), page);
}

TEST_F(AnalysisPageWindow, AResizedWindowDrawsThePageForTheNewChart)
{
    TForm1& f = Form();
    f.Controls().pageAnalysis->setChecked(true);
    const int oldWidth = f.view.ChartWidth;
    f.resize(1100, 700);
    f.FormResize();
    ASSERT_LT(f.view.ChartWidth, oldWidth);
    EXPECT_EQ(f.bitmaps.PageBitmap.width(), f.view.ChartWidth);
    EXPECT_EQ(ShownPage(), PageBitmap());
    // The dots were placed anew: Fig.3's lie in the right half of the new chart.
    int placed = 0;
    for (int b = 1; b <= f.model.boats.BoatCount; ++b) {
        const int x = f.ui.AnalysisDots.PlotX[b][3];
        if (x > 0) {
            ++placed;
            EXPECT_GT(x, f.view.ChartWidth / 2) << b;
            EXPECT_LT(x, f.view.ChartWidth) << b;
        }
    }
    EXPECT_GT(placed, 0);
}

} // namespace
} // namespace qarvel
