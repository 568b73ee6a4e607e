// The time bar's handlers: each asks panels/time_bar what the mouse changed and hands that to
// the controls.

#include "window/form1.h"
#include "window/panels/time_bar.h"

namespace qarvel {

namespace {

// The bar's scale as its controls stand now.
TimeBarScale ScaleNow(const TForm1& f)
{
    return ScaleOfTimeBar({f.pnlTimeBar, f.BackTimeBar, f.TimePointer, f.TimeBar}, f.model.header);
}

} // namespace

void TForm1::TimeBarMouseMove(const MouseArgs& a)
{
    const TimeBarHoverResult r = HoverTimeBar(a.y, ScaleNow(*this), pnlTimeBar->x(), CheckBox2->isChecked(),
                                              model, clock, settings, ui);
    if (!r.Handled) {
        return;
    }
    Memo6->hide();
    Memo1->SetText(r.ClockText);
    ShowSmallMapPreview(r, BoatDot);
    if (r.ShowTip) {
        ShowHintBox(r.TipText, r.TipWidth, r.TipHeight);
    }
    if (r.DragFeedback) {
        Canvas back(BackTimeBar->Picture());
        DrawSpanDragFeedback(back, clock.SpanDragY, a.y);
        BackTimeBar->Changed();
    }
    if (r.RestoreChart) {
        RestoreChartView();
    }
}

void TForm1::TimeBarMouseDown(const MouseArgs& a)
{
    const TimeBarPressResult r =
        PressTimeBar(a.y, a.button, ScaleNow(*this), ui, model, clock, frame, exports);
    if (r.HideFinishPanels) {
        pnlScore->hide();
        pnlScore2->hide();
    }
    if (r.Redraw == TimeBarRedraw::ChartFrame) {
        DrawReplayFrame(false); // over the plain fixed chart: a jump shows no hover highlight
    } else if (r.Redraw == TimeBarRedraw::StillOverview) {
        DrawFixedChart(); // the 2010 edition's fixed chart is the still overview at ReplayTime
    }
    if (r.Jumped) {
        Memo1->SetText(r.ClockText);
    }
}

void TForm1::TimeBarMouseUp(const MouseArgs& a)
{
    if (ReleaseTimeBar(a.y, a.button, ScaleNow(*this), ui, model, clock).SpanChanged) {
        DrawTimeBar();
    }
}

void TForm1::BackTimeBarMouseDown(const MouseArgs& a)
{
    PressTimeBarBackground(a.y, BackTimeBar->height(), model.header, clock);
}

void TForm1::ConnectTimeBarHandlers()
{
    OnMouseMove(TimeBar, [this](const MouseArgs& a) { TimeBarMouseMove(a); });
    OnMouseDown(TimeBar, [this](const MouseArgs& a) { TimeBarMouseDown(a); });
    OnMouseUp(TimeBar, [this](const MouseArgs& a) { TimeBarMouseUp(a); });
    OnMouseDown(BackTimeBar, [this](const MouseArgs& a) { BackTimeBarMouseDown(a); });
}

} // namespace qarvel
