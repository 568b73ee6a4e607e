// The Graph page in the window: the "Graph" button, the loader's and the layout's drawings, and the
// hover marks of the boat list on the window.
#include "../case_names.h"
#include "pages/graph_page.h"
#include "tests/case_print.h"
#include "window/chart_area.h"
#include "window/page_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/race_exports.h"
#include "window/wind_making_panel.h"
#include "window_test_support.h"

#include <QMouseEvent>

namespace qarvel {
namespace {

using namespace testing_window;

// sendEvent delivers the move at once and straight to the given control, so its handlers have run
// when this returns. There is no hit test, and no Enter or Leave event goes along, so a test that
// wants a hover to end sends a move to another control.
void MoveMouseOver(QWidget* control, int x = 2, int y = 2)
{
    QPointF p(x, y);
    QMouseEvent move(QEvent::MouseMove, p, control->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

// QRect counts right() and bottom() as inside, hence the <=: QRect(340, 18, 60, 16) covers columns
// 340 to 399 and rows 18 to 33. Places outside the image count as no match, and the bounds test
// must come before PixelAt, which reads without one.
int Count(const QImage& image, const QRect& r, TColor color)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += image.rect().contains(x, y) && PixelAt(image, x, y) == color ? 1 : 0;
        }
    }
    return n;
}

// The chart area as far as the window shows it (the chart may reach a row below the client area).
QRect ShownChartRect(const TForm1& f)
{
    return QRect(0, 0, f.view.ChartWidth, f.view.ChartHeight)
        .intersected(f.surface.Image().rect());
}

// The chart area of the window as it shows now, and the page picture over the same area.
QImage ChartArea(const TForm1& f)
{
    return f.surface.Image().copy(ShownChartRect(f));
}

// Cut with the window's rectangle, not the bitmap's own, so that this picture and ChartArea's have
// the same size and == can compare them pixel by pixel.
QImage PageArea(const TForm1& f)
{
    return f.bitmaps.PageBitmap.copy(ShownChartRect(f));
}

// The geometry is worked out anew from the present inputs and scale, so a rectangle fetched before
// a resize may no longer fit the page.
QRect CoursePlot(const TForm1& f)
{
    const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
    return QRect(g.xL, g.y0, g.wL, g.h);
}

// A race of two boats; with a wind file of three samples when asked.
void AddGraphRace(const ProgramFolderFixture& folder, bool withWind)
{
    RaceText race;
    if (withWind) {
        race.extra = "WF,wind.csv\r\n";
        folder.Write("winddat/wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:02:00,10,200\r\n"
                                         "2009/06/21 10:10:00,12,210\r\n2009/06/21 10:20:00,11,190\r\n");
    }
    AddRace(folder, "r.txt", race);
    folder.Write("raceadmin/racefile.st", "r.txt\r\n");
}

class GraphButton : public WindowTest, public ::testing::WithParamInterface<Edition> {};

TEST_P(GraphButton, ShowsThePageAndSetsTheControlsForIt)
{
    AddGraphRace(folder, false);
    auto w = StartWindow(folder, GetParam());
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.BoatCount, 2);
    // Shown by hand first, so that finding it hidden below proves that the page hid it and not
    // that it never showed.
    f.Exports().performanceTableButton->show();

    f.Controls().pageGraph->setChecked(true);

    EXPECT_EQ(f.ui.PageMode, GraphPage);
    EXPECT_FALSE(f.CourseEdit().panel->isVisibleTo(&f));
    EXPECT_FALSE(f.WindMaking().panel->isVisibleTo(&f));
    EXPECT_FALSE(f.Controls().raceBox->isEnabled());
    EXPECT_FALSE(f.Controls().showButton->isEnabled());
    EXPECT_FALSE(f.Chart().compassPanel->isVisibleTo(&f));
    EXPECT_FALSE(f.Chart().stopWatchButton->isVisibleTo(&f));
    EXPECT_FALSE(f.CorrectedTime().banner->isVisibleTo(&f));
    EXPECT_FALSE(f.Controls().smallScreenBox->isEnabled());
    EXPECT_FALSE(f.Exports().performanceTableButton->isVisibleTo(&f));
    // The window shows the page: both plots, and the boats' curves in them.
    const QImage shown = ChartArea(f);
    EXPECT_TRUE(shown == PageArea(f));
    EXPECT_EQ(PixelAt(shown, 45, 45), GraphPlotColor);
    EXPECT_EQ(PixelAt(shown, f.view.ChartWidth - 15, 45), GraphPlotColor);
    EXPECT_GT(Count(shown, CoursePlot(f), f.model.boats.BoatColor[1]), 20);
}

INSTANTIATE_TEST_SUITE_P(Editions, GraphButton, ::testing::Values(Edition::Current, Edition::Edition2010),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return testing_names::EditionName(info.param);
                         });

TEST_F(WindowTest, InEditModeTheGraphButtonShowsTheWindMakingPanel)
{
    AddGraphRace(folder, false);
    folder.Write("ctrl/editfile.edt", "r.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_GT(f.ui.EditMode, 0);
    f.Controls().pageGraph->setChecked(true);
    EXPECT_TRUE(f.WindMaking().panel->isVisibleTo(&f));
    EXPECT_FALSE(f.CourseEdit().panel->isVisibleTo(&f));
}

TEST_F(WindowTest, EveryLoadDrawsTheGraphPageThoughTheTrackPageShows)
{
    AddGraphRace(folder, false);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(f.ui.PageMode, TrackPage);
    ASSERT_EQ(f.bitmaps.PageBitmap.width(), f.view.ChartWidth);
    EXPECT_EQ(PixelAt(f.bitmaps.PageBitmap, 45, 45), GraphPlotColor);
    EXPECT_GE(f.model.graphScale.SpeedAxisMax, 5);
}

TEST_F(WindowTest, ResizingTheWindowOnTheGraphPageDrawsThePageForTheNewSize)
{
    AddGraphRace(folder, false);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.Controls().pageGraph->setChecked(true);
    f.resize(f.width() - 200, f.height() - 100);
    QCoreApplication::processEvents();
    const int chartWidth = f.view.ChartWidth;
    ASSERT_EQ(f.bitmaps.PageBitmap.width(), chartWidth);
    const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
    const QImage shown = ChartArea(f);
    // One point 3 px inside the right plot's edge and one 5 px beyond it pin that edge down: with
    // xR + wR at 700, column 697 must have the plot colour and column 705 must not. A page still
    // drawn for the wider window would miss this.
    EXPECT_EQ(PixelAt(shown, g.xR + g.wR - 3, g.y0 + 5), GraphPlotColor);
    EXPECT_NE(PixelAt(shown, g.xR + g.wR + 5, g.y0 + 5), GraphPlotColor);
}

TEST_F(WindowTest, HoveringABoatBoxHighlightsItsCurvesAndTheListTakesThemAwayAgain)
{
    AddGraphRace(folder, false);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.model.boats.BoatFocused[2] = 0; // a boat out of focus is highlighted too
    f.Controls().pageGraph->setChecked(true);
    const QRect plot = CoursePlot(f);
    // White is already in the plot before any hover, so the halo is measured as the surplus of the
    // window over the page picture, with 20 pixels of margin.
    const int pageWhite = Count(PageArea(f), plot, GraphWhite); // the titles' lower edges

    MoveMouseOver(f.BoatList().BoatBox(2));
    EXPECT_EQ(f.ui.HoverBoat, 2);
    EXPECT_GT(Count(ChartArea(f), plot, GraphWhite), pageWhite + 20);    // the halo
    EXPECT_GT(Count(ChartArea(f), QRect(340, 18, 60, 16), GraphRed), 0); // the name

    // The event goes to the panel itself; x 300 lies right of both columns of boxes, which end at
    // 132 + 120 = 252. This race has no wind file, so the panel has no wind to lay over the page
    // and the window must equal the page picture again.
    MoveMouseOver(f.BoatList().panel, 300, 5);
    EXPECT_TRUE(ChartArea(f) == PageArea(f));
}

TEST_F(WindowTest, AMoveIntoTheNextBoxAtTheSamePlaceWithinItHighlightsTheNextBoat)
{
    AddGraphRace(folder, false);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // Two colours of the test's own keep the boats' curves apart when pixels are counted. They are
    // set before the page is opened, so that both the page and the highlight are drawn with them.
    f.model.boats.BoatColor[1] = RGB(0, 160, 0);
    f.model.boats.BoatColor[2] = RGB(200, 0, 200);
    f.Controls().pageGraph->setChecked(true);
    // Both moves use the same point within their box. Code that compared only the local position
    // with the last one would take the second move for no move and keep boat 1 highlighted.
    MoveMouseOver(f.BoatList().BoatBox(1), 4, 4);
    MoveMouseOver(f.BoatList().BoatBox(2), 4, 4);
    EXPECT_EQ(f.ui.HoverBoat, 2);
    // The highlight is boat 2's: its curve 2 px wide lies beside the page's 1 px one.
    const QImage shown = ChartArea(f);
    EXPECT_GT(Count(shown, CoursePlot(f), RGB(200, 0, 200)),
              Count(PageArea(f), CoursePlot(f), RGB(200, 0, 200)));
}

TEST_F(WindowTest, OverTheBoatListTheGraphPageShowsTheWindOfTheWindFile)
{
    for (Edition edition : {Edition::Current, Edition::Edition2010}) {
        // Each round has its own program folder. It is declared before the window, so it is
        // destroyed after it, and the folder outlives the form that works in it.
        ProgramFolderFixture place;
        AddGraphRace(place, true);
        auto w = StartWindow(place, edition);
        TForm1& f = *w->form;
        ASSERT_GT(f.model.wind.WindCount, 0);
        f.Controls().pageGraph->setChecked(true);
        MoveMouseOver(f.BoatList().panel, 300, 5);
        const int pageWhite = Count(PageArea(f), CoursePlot(f), GraphWhite);
        const bool overlaid = Count(ChartArea(f), CoursePlot(f), GraphWhite) > pageWhite + 20;
        EXPECT_EQ(overlaid, edition == Edition::Current) << testing_names::EditionName(edition);
    }
}

// The 2010 edition draws the wind direction 1 pixel wide in boat colours, boat 1's on top: a
// steady wind is one unbroken line from its first sample to its last, also across the samples.
TEST_F(WindowTest, The2010EditionsWindCurveIsSolid)
{
    std::string wind = "DATE TIME, TWS,TWD\r\n";
    // Odd minutes from 1 to 25 give 13 samples, the number asserted after the start. Minutes below
    // 10 get a leading zero, as in 10:01:00.
    for (int minute = 1; minute <= 25; minute += 2) {
        wind += "2009/06/21 10:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) +
                ":00,10,200\r\n";
    }
    RaceText race;
    race.extra = "WF,wind.csv\r\n";
    folder.Write("winddat/wind.csv", wind);
    AddRace(folder, "r.txt", race);
    folder.Write("raceadmin/racefile.st", "r.txt\r\n");
    auto w = StartWindow(folder, Edition::Edition2010);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.wind.WindCount, 13);

    f.Controls().pageGraph->setChecked(true);

    const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
    const int x = g.DirectionToX(200);
    const int first = g.TimeToY(f.model.wind.WindTime[1]);
    const int last = g.TimeToY(f.model.wind.WindTime[13]);
    // Later samples lie higher on the page, so the last one has the smaller y. The assertion also
    // guards the loop below: with no rows to walk, the list of gaps would stay empty and the test
    // would pass without looking at a pixel.
    ASSERT_GT(first - last, 100);
    const QImage shown = ChartArea(f);
    std::string gaps;
    for (int y = last + 1; y <= first; ++y) {
        if (PixelAt(shown, x, y) != f.model.boats.BoatColor[1]) {
            gaps += " " + std::to_string(y);
        }
    }
    EXPECT_EQ(gaps, "") << "rows of the wind curve at x " << x << " not in boat 1's colour";
}

TEST_F(WindowTest, AMoveOverTheGraphPageShowsThePageAloneErasingTheBoatListsWindOverlay)
{
    AddGraphRace(folder, true);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.Controls().pageGraph->setChecked(true);
    MoveMouseOver(f.BoatList().panel, 300, 5);
    // Without an overlay to erase, the comparison after the move would hold even if the move did
    // nothing.
    ASSERT_FALSE(ChartArea(f) == PageArea(f)) << "the overlay of the boat list";
    const QRect plot = CoursePlot(f);
    MoveMouseOver(&f, plot.center().x(), plot.center().y());
    EXPECT_TRUE(ChartArea(f) == PageArea(f));
}

} // namespace
} // namespace qarvel
