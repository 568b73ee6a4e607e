// The window's own mouse events over the chart, the small map and the compass, and the
// course-edit panel: each asks window/input or window/panels what changed and hands that to the
// controls.

#include "platform/core/rounding.h"
#include "racedata/course_edit.h"
#include "racedata/race_admin_file.h"
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/input/chart_mouse.h"
#include "window/logo_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/time_bar.h"
#include "window/tips_box.h"
#include "window/wind_making_panel.h"

namespace qarvel {

namespace {

constexpr int PointerMemoHeight = 17; // one line

void ShowMemo(TextBox* memo, const PointerMemo& m)
{
    if (!m.Shown) {
        memo->hide();
        return;
    }
    memo->SetText(m.Text);
    memo->setGeometry(m.Left, m.Top, m.Width, PointerMemoHeight);
    memo->show();
    memo->raise();
}

} // namespace

void TForm1::FormMouseMove(const MouseArgs& a)
{
    const WindowMoveResult r =
        MoveOverWindow(ui, model, a.x, a.y, controls_->boatNameBox->isChecked(), settings.Language);
    if (r.RestorePage) {
        // The page back over every hover drawing; the wind overlay is the boat list's alone.
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
    windMaking_->WindMakingMouseMove(a.x, a.y); // the cursor over the page just copied back
    if (Is2010()) {
        MoveOverWindow2010();
    }
    ShowSidePanels();
    setWindowTitle(WindowTitle(r.Caption));
    if (r.ShowTip) {
        tips_->Show(r.Tip.Text, r.Tip.Width, r.Tip.Height);
    } else {
        HideHintBox();
    }
    ShowMemo(chartArea_->rulerReadout, r.Memo);
    if (r.DrawRulerLine) {
        // One line from the base point: the chart is put back under the last one first.
        chartArea_->RestoreChartView();
        Canvas window = surface.WindowCanvas();
        DrawRulerLineTo(window, ui, a.x, a.y);
        surface.Changed();
    }
}

void TForm1::MoveOverWindow2010()
{
    if (ui.PageMode == AnalysisPage && ui.NameLevel > 0) {
        Canvas window = surface.WindowCanvas();
        WriteAnalysisDotNames(window, model, ui.AnalysisDots);
        surface.Changed();
    }
    // The paused replay: the small map's dots and the clock at the replay time, the still
    // overview back over what the mouse drew.
    if (ui.AutoTrace <= 0) {
        PlaceSmallMapBoatDots();
        logo_->clock->SetText(ReplayClockText(model.header, static_cast<double>(Round(clock.ReplayTime))));
        if (ui.PageMode == TrackPage) {
            chartArea_->RestoreChartView();
        }
    }
}

void TForm1::FormMouseDown(const MouseArgs& a)
{
    if (windMaking_->WindMakingMouseDown(a.x, a.y)) {
        return; // a wind-making press on the Graph page is nothing else
    }
    const WindowPressResult r = PressOnWindow(ui, model, a.button, a.x, a.y, settings.Language);
    if (r.Beep) {
        Beep();
    }
    if (r.ShowTip) {
        tips_->Show(r.Tip.Text, r.Tip.Width, r.Tip.Height);
    }
    if (r.RedrawFixedChart) {
        chartArea_->DrawFixedChart();
    }
    if (r.DrawFrameIfStopped && !Timer1.Enabled()) {
        chartArea_->DrawReplayFrame(false);
    }
    if (r.RefreshEditLists) {
        ShowCourseEditLists();
    }
}

void TForm1::compasstMouseMove(const MouseArgs& a)
{
    MoveOverCompass(ui, a.x, a.y, chartArea_->compassPicture->width());
}

void TForm1::ApplicationDeactivated()
{
    ForgetShiftAndRuler(ui);
    chartArea_->rulerReadout->hide();
}

void TForm1::ShowCourseEditLists()
{
    courseEdit_->ShowLists();
    // The panel goes with the fixed Track page in edit mode.
    courseEdit_->panel->setVisible(ui.EditMode > 0 && FixedChartShown(ui));
    settings.AutoNext = 0;
    controls_->autoNextBox->setChecked(false);
    if (Is2010()) {
        controls_->windUp->setChecked(true);
        model.view.NorthUp = 0;
    }
}

void TForm1::ConnectChartMouseHandlers()
{
    OnMouseMove(this, [this](const MouseArgs& a) { FormMouseMove(a); });
    OnMouseDown(this, [this](const MouseArgs& a) { FormMouseDown(a); });
    OnMouseMove(chartArea_->compassPicture, [this](const MouseArgs& a) { compasstMouseMove(a); });
}

} // namespace qarvel
