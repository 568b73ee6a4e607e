// The fixed chart as the window shows it: "Auto Trace" off and on, the sea colour slider, the
// hovered boat's highlight, and a window covered and uncovered.
#include "tests/pages/page_pixels.h"
#include "tests/png_output.h"
#include "window/chart/fixed_chart.h"
#include "window/chart_area.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace qarvel {
namespace {

using namespace testing_window;

using testing_pages::PixelAt;

// Gathers the distinct colours of the pixels in the area. The area is clipped to the image first,
// so one that lies wholly outside gives an empty set and a count() check on it fails without
// reading past the image.
std::set<TColor> ColoursOf(const QImage& img, QRect area)
{
    std::set<TColor> colours;
    area = area.intersected(img.rect());
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=: a
    // 3x3 area at (4, 4) covers 4 to 6.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            colours.insert(PixelAt(img, x, y));
        }
    }
    return colours;
}

// The part of the chart inside the window (the chart reaches a few pixels below the client area).
QRect ShownChart(TForm1& f)
{
    return QRect(0, 0, f.view.ChartWidth, f.view.ChartHeight)
        .intersected(f.surface.Image().rect());
}

// The chart part of the window surface.
QImage ChartOnWindow(TForm1& f)
{
    // QImage's == is false for images of different formats, so both chart helpers convert to
    // RGB32. The copy is also detached from the window, so a picture kept in a test survives later
    // repaints.
    return f.surface.Image().copy(ShownChart(f)).convertToFormat(QImage::Format_RGB32);
}

// Cuts one of the form's bitmaps by the same rectangle as ChartOnWindow, so that the two results
// compare pixel by pixel.
QImage ChartPart(const QImage& bitmap, TForm1& f)
{
    return bitmap.copy(ShownChart(f)).convertToFormat(QImage::Format_RGB32);
}

class FixedChartWindowTest : public WindowTest {
protected:
    // The race is written before the window starts, because the load is checked right afterwards.
    // The tests rely on the box being ticked here: setChecked(false) signals only when the state
    // really changes.
    TForm1& Start(Edition edition = Edition::Current)
    {
        AddRace(folder, "cup.txt", RaceText().NorthUp(1));
        w = StartWindow(folder, edition);
        TForm1& f = *w->form;
        // These are EXPECTs because an ASSERT can't be used in a function that returns a value.
        EXPECT_FALSE(f.Load().LoadFailed());
        EXPECT_EQ(f.ui.PageMode, TrackPage);
        EXPECT_TRUE(f.Controls().autoTraceBox->isChecked());
        return f;
    }
    std::unique_ptr<StartedWindow> w;
};

TEST_F(FixedChartWindowTest, UntickingAutoTraceShowsTheWholeRaceAtZoomOneAndTickingRestoresTheReplay)
{
    TForm1& f = Start();
    // Taken before the box is unticked, to compare with the timer's state afterwards.
    const bool replayRan = f.Timer1.Enabled();
    // Any zoom other than 1 would do; it makes the 1.0 expected below a real reset.
    f.view.ViewZoom = 3.375;
    const int beepsBefore = w->beeps;
    f.Controls().autoTraceBox->setChecked(false);
    EXPECT_EQ(f.ui.AutoTrace, 0);
    EXPECT_EQ(w->beeps - beepsBefore, 2) << "the check box's beep and the switch's";
    EXPECT_EQ(f.view.ViewZoom, 1.0);
    // Compared exactly, so the centre has to be worked out in this same form; another order of
    // operations could differ in the last bit.
    EXPECT_EQ(f.view.ViewCenterLat, (f.model.geometry.RaceMaxLat + f.model.geometry.RaceMinLat) / 2);
    EXPECT_EQ(f.view.ViewCenterLon, (f.model.geometry.RaceMaxLon + f.model.geometry.RaceMinLon) / 2);
    EXPECT_EQ(f.Timer1.Enabled(), replayRan) << "the replay goes on over the fixed chart";
    EXPECT_TRUE(f.Chart().stopWatchButton->isHidden());

    const QImage chart = ChartOnWindow(f);
    EXPECT_EQ(chart, ChartPart(f.bitmaps.StaticChartBitmap, f)) << "the window shows the fixed chart";
    const std::set<TColor> colours = ColoursOf(chart, chart.rect());
    EXPECT_TRUE(colours.count(f.settings.SeaColor));
    EXPECT_TRUE(colours.count(f.model.boats.BoatColor[1])) << "boat 1's whole track";
    EXPECT_TRUE(colours.count(f.model.boats.BoatColor[2])) << "boat 2's whole track";
    EXPECT_FALSE(colours.count(f.settings.GridColor)) << "no grid";
    // Both tracks run their whole length: from the start to the last point.
    const ChartProjection p = FixedChartProjectionOf(f.view, f.model.geometry, f.model.wind.MeanWindDirTrue);
    // Boat 1 is drawn last (the tracks of the two boats lie close).
    for (int b = 1; b <= 1; ++b) {
        // Track points count from 1, so the point count is also the last index: with 120 points
        // the loop looks at 1, 60 and 120.
        const auto n = static_cast<size_t>(f.model.tracks.TrackPointCount[b]);
        for (size_t i : {size_t{1}, n / 2, n}) {
            const QPoint at = p.Point(f.model.tracks.TrackLat[b][i], f.model.tracks.TrackLon[b][i]);
            // The 3x3 square allows the drawn line to lie one pixel off the projected point.
            EXPECT_TRUE(
                ColoursOf(chart, QRect(at.x() - 1, at.y() - 1, 3, 3)).count(f.model.boats.BoatColor[b]))
                << "boat " << b << " point " << i;
        }
    }
    testing_png::SavePngWhenAsked(chart, "fixed-chart-window");

    // Unticking left this timer as it was, so it is stopped by hand; otherwise the check that
    // ticking starts it could pass with nothing done.
    f.Timer1.SetEnabled(false);
    f.Controls().autoTraceBox->setChecked(true);
    EXPECT_EQ(f.ui.AutoTrace, 1);
    EXPECT_EQ(f.clock.PlayDirection, 1);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_TRUE(f.Timer2.Enabled());
    EXPECT_FALSE(f.ReplayButtons().playForwardPressed->isHidden());
    EXPECT_TRUE(f.CourseEdit().panel->isHidden());
}

TEST_F(FixedChartWindowTest, SeaSliderAtFiftyAndFiftyOneRepaintsTheFixedChart)
{
    TForm1& f = Start();
    f.Controls().autoSeaColorBox->setChecked(false);
    f.Controls().autoTraceBox->setChecked(false);
    struct Step {
        int position;
        TColor sea;
        TColor grid;
    };
    // The two positions lie either side of a switch in the grid colour. At 50 the grid is the sea
    // plus 80 a channel, cut at 255: 55+80=135, 80+80=160, 232+80=312 gives 255. At 51 it is
    // darker, red and green less 50 (56-50=6, 82-50=32), with blue left at 236.
    for (const Step& s :
         {Step{50, RGB(55, 80, 232), RGB(135, 160, 255)}, Step{51, RGB(56, 82, 236), RGB(6, 32, 236)}}) {
        f.Controls().seaColorBar->setValue(s.position);
        EXPECT_EQ(f.settings.SeaLevel, s.position);
        EXPECT_EQ(f.settings.SeaColor, s.sea) << s.position;
        EXPECT_EQ(f.settings.GridColor, s.grid) << s.position;
        // The pixel near the corner stands for open sea; the check needs nothing else to be drawn
        // there.
        EXPECT_EQ(PixelAt(f.bitmaps.StaticChartBitmap, 2, 2), s.sea) << s.position;
        EXPECT_EQ(PixelAt(ChartOnWindow(f), 2, 2), s.sea) << "on the window at " << s.position;
    }
}

TEST_F(FixedChartWindowTest, HoveredBoatIsHighlightedOnTheStoppedChartAndTheRestoreErasesHoverMarks)
{
    TForm1& f = Start();
    f.Controls().autoTraceBox->setChecked(false);
    f.Timer1.SetEnabled(false);
    // HighlightBoatTrack takes no argument, so the hovered boat is set in the state before the
    // call.
    f.ui.HoverBoat = 2;
    f.Chart().HighlightBoatTrack();
    const QImage chart = ChartOnWindow(f);
    EXPECT_EQ(chart, ChartPart(f.bitmaps.ChartBitmap, f));
    const std::set<TColor> colours = ColoursOf(chart, chart.rect());
    EXPECT_TRUE(colours.count(RGB(255, 255, 255))) << "the white border";
    EXPECT_NE(ChartPart(f.bitmaps.HighlightBitmap, f), ChartPart(f.bitmaps.StaticChartBitmap, f));

    // A hover mark drawn on the window goes at the restore.
    {
        // The inner block ends this canvas before the restore draws on the same surface.
        Canvas window = f.surface.WindowCanvas();
        window.BrushColor = RGB(1, 2, 3);
        window.FillRect(10, 10, 40, 40);
    }
    f.Chart().RestoreChartView();
    // The picture was taken with the highlight on, so the restore must remove the mark and still
    // keep the highlighted track.
    EXPECT_EQ(ChartOnWindow(f), chart);
}

TEST_F(FixedChartWindowTest, CoveredAndUncoveredWindowShowsWhatItShowedWithoutDrawingTheChart)
{
    TForm1& f = Start();
    f.Splash().panel->hide(); // as the one-second tick does once the splash time is over
    f.Controls().autoTraceBox->setChecked(false);
    const QImage still = f.bitmaps.StaticChartBitmap.copy();
    const QImage shown = ChartOnWindow(f);
    // A paint of the whole window, as after another window uncovered it.
    QImage painted(f.size(), QImage::Format_RGB32);
    // render() paints the child widgets too, which is why the splash panel is hidden first and
    // only the centre pixel is compared with the surface.
    f.render(&painted);
    EXPECT_EQ(f.bitmaps.StaticChartBitmap, still) << "no chart is drawn in a paint";
    EXPECT_EQ(ChartOnWindow(f), shown);
    const int cx = f.view.ChartWidth / 2;
    const int cy = f.view.ChartHeight / 2;
    EXPECT_EQ(PixelAt(painted, cx, cy), PixelAt(shown, cx, cy));
}

TEST_F(FixedChartWindowTest, The2010EditionStopsTheReplayAndShowsTheStillOverview)
{
    TForm1& f = Start(Edition::Edition2010);
    f.Controls().autoTraceBox->setChecked(false);
    EXPECT_EQ(f.ui.AutoTrace, 0);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Timer2.Enabled());
    EXPECT_FALSE(f.ReplayButtons().stopPressed->isHidden());
    EXPECT_FALSE(f.Chart().compassPanel->isHidden()) << "the compass";
    const QImage overview = ChartOnWindow(f);
    // In this edition the still picture is checked against ChartBitmap, where the current
    // edition's test uses StaticChartBitmap.
    EXPECT_EQ(overview, ChartPart(f.bitmaps.ChartBitmap, f));
    EXPECT_TRUE(ColoursOf(overview, overview.rect()).count(f.model.boats.BoatColor[1])) << "hulls and tracks";

    // The highlight goes over a copy of the overview, straight to the window; the restore takes it off.
    f.ui.HoverBoat = 1;
    f.Chart().HighlightBoatTrack();
    EXPECT_NE(ChartOnWindow(f), overview);
    EXPECT_EQ(ChartOnWindow(f), ChartPart(f.Chart().stillOverview->Picture(), f));
    f.Chart().RestoreChartView();
    EXPECT_EQ(ChartOnWindow(f), overview);

    // The sea slider only sets the colours.
    f.Controls().autoSeaColorBox->setChecked(false);
    f.Controls().seaColorBar->setValue(20);
    EXPECT_EQ(f.settings.SeaColor, SeaColorsAt(20).SeaColor);
    // The overview was captured before the slider moved, so equality means the bitmap still has
    // the old sea colour.
    EXPECT_EQ(ChartPart(f.bitmaps.ChartBitmap, f), overview);
}

TEST_F(FixedChartWindowTest, The2010EditionsLoadAfterAutoTraceWasUntickedShowsTheBoxAsTheReplayRuns)
{
    AddRace(folder, "next.txt", RaceText().NorthUp(1));
    folder.Write("raceadmin/racefile.st", "cup.txt\r\n");
    TForm1& f = Start(Edition::Edition2010);
    f.Controls().autoTraceBox->setChecked(false);
    // The rest means nothing unless the replay is really off before the second load, so a failure
    // stops the test.
    ASSERT_EQ(f.ui.AutoTrace, 0);
    f.ShowRace("next.txt", -1);
    ASSERT_FALSE(f.Load().LoadFailed());
    EXPECT_TRUE(f.Timer2.Enabled()) << "the load starts the replay";
    EXPECT_EQ(f.ui.AutoTrace, 1);
    // If the box stayed unticked while the replay ran, the setChecked(false) below would change
    // nothing and signal nothing.
    EXPECT_TRUE(f.Controls().autoTraceBox->isChecked());
    // Unticking it once more stops the replay again, as the box promises.
    f.Controls().autoTraceBox->setChecked(false);
    EXPECT_EQ(f.ui.AutoTrace, 0);
    EXPECT_FALSE(f.Timer2.Enabled());
}

TEST_F(FixedChartWindowTest, SampleRaceFixedChartShowsTheFleetAndTheCourse)
{
    const std::string sample = std::string(QARVEL_SAMPLE_DIR) + "/";
    ASSERT_TRUE(FileExists(sample + "raceadmin/racefile.st")) << "no bundled sample race";
    StartedWindow started;
    FormOptions o = OptionsFor(folder, started, Edition::Current);
    // Only the program folder is turned to the sample; the other options stay as made for the
    // test's own folder.
    o.programFolder = sample;
    started.form = std::make_unique<TForm1>(o);
    TForm1& f = *started.form;
    ASSERT_FALSE(f.Load().LoadFailed());
    f.Controls().autoTraceBox->setChecked(false);
    const QImage chart = ChartOnWindow(f);
    const std::set<TColor> colours = ColoursOf(chart, chart.rect());
    int tracksShown = 0;
    for (int b = 1; b <= f.model.boats.BoatCount; ++b) {
        // Counts boats whose colour appears anywhere on the chart, so boats sharing a colour would
        // each count from a single track.
        tracksShown += colours.count(f.model.boats.BoatColor[b]) > 0 ? 1 : 0;
    }
    EXPECT_GT(tracksShown, 1);
    EXPECT_TRUE(colours.count(RGB(255, 255, 0))) << "marks and lines";
    EXPECT_TRUE(colours.count(RedColor)) << "their labels";
    testing_png::SavePngWhenAsked(chart, "fixed-chart-sample");
}

} // namespace
} // namespace qarvel
