// The window's own mouse events over the chart, the small map and the compass, and the
// course-edit panel: each asks window/input or window/panels what changed and hands that to the
// controls.

#include "platform/core/rounding.h"
#include "racedata/course_edit.h"
#include "racedata/race_admin_file.h"
#include "window/form1.h"
#include "window/input/chart_mouse.h"
#include "window/panels/edit_panel.h"
#include "window/panels/time_bar.h"
#include "window/wind_making_panel.h"

namespace qarvel {

namespace {

EditPanelControls EditPanelOf(const TForm1& f)
{
    return {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Is2010() ? nullptr : f.UpDown1};
}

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
    const WindowMoveResult r = MoveOverWindow(ui, model, a.x, a.y, CheckBox2->isChecked(), settings.Language);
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
        ShowHintBox(r.Tip.Text, r.Tip.Width, r.Tip.Height);
    } else {
        HideHintBox();
    }
    ShowMemo(Memo6, r.Memo);
    if (r.DrawRulerLine) {
        // One line from the base point: the chart is put back under the last one first.
        RestoreChartView();
        Canvas window = surface.WindowCanvas();
        DrawRulerLineTo(window, ui, a.x, a.y);
        surface.Changed();
    }
}

void TForm1::MoveOverWindow2010()
{
    if (ui.PageMode == AnalysisPage && ui.NameLevel > 0) {
        Canvas window = surface.WindowCanvas();
        WriteAnalysisDotNames(window, model);
        surface.Changed();
    }
    // The paused replay: the small map's dots and the clock at the replay time, the still
    // overview back over what the mouse drew.
    if (ui.AutoTrace <= 0) {
        PlaceSmallMapBoatDots();
        Memo1->SetText(ReplayClockText(model.header, static_cast<double>(Round(clock.ReplayTime))));
        if (ui.PageMode == TrackPage) {
            RestoreChartView();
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
        ShowHintBox(r.Tip.Text, r.Tip.Width, r.Tip.Height);
    }
    if (r.RedrawFixedChart) {
        DrawFixedChart();
    }
    if (r.DrawFrameIfStopped && !Timer1.Enabled()) {
        DrawReplayFrame(false);
    }
    if (r.RefreshEditLists) {
        ShowCourseEditLists();
    }
}

void TForm1::Image1MouseDown(const MouseArgs& a)
{
    if (PressOnSmallMap(ui, model, a.button, a.x, a.y)) {
        DrawFixedChart();
        if (!Is2010() && !Timer1.Enabled()) {
            DrawReplayFrame(false);
        }
    }
}

void TForm1::Image1Click()
{
    ClickOnSmallMap(ui);
}

void TForm1::compasstMouseMove(const MouseArgs& a)
{
    MoveOverCompass(ui, a.x, a.y, compasst->width());
}

void TForm1::ApplicationDeactivated()
{
    ForgetShiftAndRuler(ui);
    Memo6->hide();
}

void TForm1::ShowCourseEditLists()
{
    ShowCourseEditTexts(EditPanelOf(*this), model.course, model.wind.MeanWindDirMag);
    // The panel goes with the fixed Track page in edit mode.
    pnlEDIT1->setVisible(ui.EditMode > 0 && FixedChartShown(ui));
    settings.AutoNext = 0;
    chkAutoNext->setChecked(false);
    if (Is2010()) {
        RadioW->setChecked(true);
        model.view.NorthUp = 0;
    }
}

void TForm1::optMKClick()
{
    ui.EditState = EditPlacingMarks;
}

void TForm1::optLINEClick()
{
    ui.EditState = EditLineFirstEnd;
}

void TForm1::RadioButton9Click()
{
    ui.EditState = EditBuildingCourse;
}

void TForm1::Button7Click()
{
    ResetCourse(model.course);
    ShowCourseEditLists();
    DrawFixedChart();
}

void TForm1::Edit4Change()
{
    if (!Is2010()) {
        FollowWindBox(EditPanelOf(*this));
    }
}

void TForm1::UpDown1Changing()
{
    FollowUpDown(EditPanelOf(*this));
}

void TForm1::Button8Click()
{
    const std::optional<int> typed = WindBoxDirection(EditPanelOf(*this));
    if (!typed) {
        boxes_->ShowMessage(NoWindDirectionText(settings.Language), "Wind Direction");
        return;
    }
    ApplyMeanWindDirection(model.wind, *typed, model.header.MagVariation);
    // The fixed chart of the whole race, turned by the new wind when wind up.
    CheckBox1->setChecked(false);
    ApplyAutoTrace();
    DrawSmallMap();
    try {
        RewriteRaceAdminFile(model);
    } catch (const std::exception& e) {
        boxes_->ShowError(e.what());
    }
}

void TForm1::ConnectChartMouseHandlers()
{
    OnMouseMove(this, [this](const MouseArgs& a) { FormMouseMove(a); });
    OnMouseDown(this, [this](const MouseArgs& a) { FormMouseDown(a); });
    OnMouseDown(Image1, [this](const MouseArgs& a) { Image1MouseDown(a); });
    OnClick(Image1, [this] { Image1Click(); });
    OnMouseMove(compasst, [this](const MouseArgs& a) { compasstMouseMove(a); });
    OnRadioClick(optMK, [this] { optMKClick(); });
    OnRadioClick(optLINE, [this] { optLINEClick(); });
    OnRadioClick(RadioButton9, [this] { RadioButton9Click(); });
    OnButtonClick(Button7, [this] { Button7Click(); });
    OnButtonClick(Button8, [this] { Button8Click(); });
    connect(Edit4, &QLineEdit::textChanged, this,
            [this](const QString&) { RunHandler([this] { Edit4Change(); }); });
    connect(UpDown1, &QSpinBox::valueChanged, this,
            [this](int) { RunHandler([this] { UpDown1Changing(); }); });
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    Edit3->setReadOnly(true);
    UpDown1->setVisible(!Is2010());
}

} // namespace qarvel
