// The boat and class lists' handlers: each asks panels/focus_lists what changes and hands that to
// the controls.

#include "exports/kml_document.h"
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/panels/focus_lists.h"
#include "window/tips_box.h"

#include <algorithm>

namespace qarvel {

// Built anew at each call, so the counts passed along are those of the race held at that moment.
FocusListBoxes TForm1::FocusBoxesNow()
{
    return {BoatCheckBox, ClassCheckBox, model.boats.BoatCount, model.classes.ClassCount};
}

void TForm1::ConnectListHandlers()
{
    OnMouseDown(Label1, [this](const MouseArgs&) { Label1MouseDown(); });
    OnMouseUp(Label1, [this](const MouseArgs&) { Label1MouseUp(); });
    OnMouseMove(GroupBox2, [this](const MouseArgs&) { groupbox2move(); });
}

// Each handler is tied to the box its array holds at this call, so this must run after the race's
// boxes are in the arrays.
void TForm1::WatchFocusListBoxes()
{
    // Boxes are numbered from 1. The clamp keeps the index within MaxClasses, and a zero or
    // negative count connects nothing.
    for (int c = 1; c <= std::clamp(model.classes.ClassCount, 0, MaxClasses); ++c) {
        QCheckBox* box = ClassCheckBox[c];
        // A box of a race no longer shown says nothing.
        WatchListBox(box, {nullptr,
                           [this, c, box](const MouseArgs& a) {
                               if (ClassCheckBox[c] == box) {
                                   clsMouseup(c, a.button);
                               }
                           },
                           [this, c, box](bool) {
                               if (ClassCheckBox[c] == box) {
                                   ClassBoxClick();
                               }
                           }});
    }
    for (int b = 1; b <= model.boats.HeldCount(); ++b) {
        QCheckBox* box = BoatCheckBox[b];
        WatchListBox(box, {[this, b, box](const MouseArgs& a) {
                               return BoatCheckBox[b] == box && sBoatMouseDown(b, a.button);
                           },
                           nullptr,
                           [this, b, box](bool checked) {
                               if (BoatCheckBox[b] == box) {
                                   BoatBoxClick(b, checked);
                               }
                           }});
    }
}

// True is returned just for a left press with Shift held that PressBoatBox has acted on; a right
// press it acts on also redraws but returns false.
bool TForm1::sBoatMouseDown(int boat, MouseButton button)
{
    if (!PressBoatBox(FocusBoxesNow(), model.boats, ui, boat, button)) {
        return false; // a plain left press: the box's toggle follows
    }
    FocusChanged();
    return ui.ShiftHeld > 0 && button == MouseButton::Left;
}

void TForm1::BoatBoxClick(int boat, bool checked)
{
    BoatBoxClicked(model.boats, boat, checked);
    FocusChanged();
}

// FocusOnlyClass is given the boxes but not the boats, so ClassBoxClick must follow to carry the
// new ticks over to them. A left release just beeps here; its toggle reaches ClassBoxClick through
// the box's own handler.
void TForm1::clsMouseup(int boatClass, MouseButton button)
{
    Beep();
    if (button == MouseButton::Right) {
        FocusOnlyClass(FocusBoxesNow(), boatClass);
        ClassBoxClick();
    }
}

void TForm1::ClassBoxClick()
{
    ApplyClassFocus(FocusBoxesNow(), model.boats, ui);
    FocusChanged();
}

// Works in two halves: the press focuses the boats, recounts and redraws the fixed chart if it is
// shown, and the release redraws the shown page.
void TForm1::Label1MouseDown()
{
    FocusAllBoats(FocusBoxesNow(), model.boats);
    exports.UnfocusedCount = CountUnfocused(model.boats);
    if (FixedChartShown(ui)) {
        chartArea_->DrawFixedChart();
    }
}

void TForm1::Label1MouseUp()
{
    RedrawShownPage();
}

void TForm1::groupbox2move()
{
    if (ui.PageMode == GraphPage || ui.PageMode == AnalysisPage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
}

// The shared last step after a boat or class box changes. The count is renewed before any drawing.
// On the Track page with AutoTrace other than 0 nothing is redrawn here.
void TForm1::FocusChanged()
{
    exports.UnfocusedCount = CountUnfocused(model.boats);
    if (ui.PageMode == TrackPage) {
        if (ui.AutoTrace == 0) {
            chartArea_->DrawFixedChart();
        }
    } else {
        RedrawShownPage();
    }
}

// The place goes through ui, since Show is given just text and size. With the panel at y 100 and
// the box at y 40 inside it, HintY is 170.
void TForm1::ShowListTip(const ListTip& tip, const QWidget* box)
{
    ui.HintX = pnlBOATlist->x();
    ui.HintY = pnlBOATlist->y() + box->y() + 30;
    tips_->Show(tip.Text, tip.Width, tip.Height);
}

} // namespace qarvel
