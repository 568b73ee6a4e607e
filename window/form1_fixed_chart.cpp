// The fixed chart: what "Auto Trace" switches, the highlighted track and the copy back of the
// chart; each asks chart/fixed_chart what to draw and hands it to the window.

#include "window/chart/fixed_chart.h"
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/small_map.h"
#include "window/panels/time_bar_panel.h"

namespace qarvel {

void TForm1::DrawFixedChart()
{
    FixedChartDrawn drawn;
    if (Is2010()) {
        if (!FixedChartShown(ui)) {
            return;
        }
        chartArea_->compassPanel->show();
        timeBar_->MovePointer(TimePointerTop(model.header, clock.ReplayTime, timeBar_->BarHeight()));
        drawn = DrawStillOverview(bitmaps.ChartBitmap, model, frame, settings, ui, style, clock.ReplayTime,
                                  controls_->boatNameBox->isChecked());
        chartArea_->DrawCompass(
            SmallMapCompassAngle(model.view, model.header.MagVariation, model.wind.MeanWindDirTrue));
    } else {
        drawn = qarvel::DrawFixedChart(bitmaps, model, settings, ui);
    }
    for (int i = 0; i < drawn.Beeps; ++i) {
        Beep();
    }
    if (drawn.Drawn) {
        surface.CopyFrom(bitmaps.ChartBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
        surface.Changed();
    }
}

void TForm1::HighlightBoatTrack()
{
    if (Is2010()) {
        // The still overview stands alone: the highlight over a copy of it goes straight to the window.
        HighlightTrackOver(chartArea_->stillOverview->Picture(), bitmaps.ChartBitmap, model, ui.HoverBoat);
        surface.CopyFrom(chartArea_->stillOverview->Picture(), 0, 0, model.view.ChartWidth,
                         model.view.ChartHeight);
        surface.Changed();
        return;
    }
    qarvel::HighlightBoatTrack(bitmaps, model, ui.HoverBoat);
    if (FixedChartShown(ui) && !Timer1.Enabled()) {
        DrawReplayFrame(true); // the boats at the replay time over the highlight
    }
}

void TForm1::ApplyAutoTrace()
{
    Beep();
    const AutoTraceChange c = SwitchAutoTrace(controls_->autoTraceBox->isChecked(), ui, model.view,
                                              model.geometry, clock, model.edition);
    if (c.StartReplay || c.StopReplay) {
        replayButtons_->ShowChoice(c.StartReplay ? ReplayChoice::Forward : ReplayChoice::Stop);
        Timer1.SetEnabled(c.StartReplay);
        Timer2.SetEnabled(c.StartReplay);
    }
    if (c.HideEditPanel) {
        courseEdit_->panel->hide();
    }
    if (c.ShowEditPanel) {
        courseEdit_->panel->show();
    }
    if (c.HideStopWatch) {
        chartArea_->stopWatchButton->hide();
    }
    if (c.DrawFixedChart) {
        DrawFixedChart();
    }
}

void TForm1::RestoreChartView()
{
    if (!FixedChartShown(ui)) {
        return;
    }
    // The 2010 edition's still overview is shown whether the replay runs or not.
    if (Is2010() || !Timer1.Enabled()) {
        surface.CopyFrom(bitmaps.ChartBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
        surface.Changed();
    }
}

} // namespace qarvel
