// The view settings of the chart: orientation buttons, zoom slider and the Shift key.
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/input/view_controls.h"
#include "window/panels/boat_list_panel.h"
#include "window/shell_opener.h"

#include <QApplication>
#include <QKeyEvent>

namespace qarvel {

namespace {

// The key handlers know Shift by its virtual key; no other key needs a code of its own.
int VirtualKeyOf(int qtKey)
{
    return qtKey == Qt::Key_Shift ? ShiftVirtualKey : 0;
}

} // namespace

void TForm1::RadioNClick()
{
    RedrawForOrientation(ApplyNorthUp(model.view, model.header.MagVariation, ui.AutoTrace, ui.PageMode));
}

void TForm1::RadioWClick()
{
    RedrawForOrientation(ApplyWindUp(model.view, model.header.MagVariation, model.wind.MeanWindDirTrue,
                                     ui.AutoTrace, ui.PageMode));
}

void TForm1::RedrawForOrientation(const OrientationChange& c)
{
    if (!c.Changed) {
        return;
    }
    DrawSmallMap();
    chartArea_->DrawCompass(c.CompassTurn);
    if (c.RedrawFixedChart) {
        chartArea_->DrawFixedChart();
    }
}

void TForm1::ScrollBar2Change()
{
    model.view.TraceZoom = TraceZoomFromSlider(controls_->zoomBar->value());
}

void TForm1::FormKeyDown(int virtualKey)
{
    // Any other key pressed while Shift is held clears the flag as well.
    ui.ShiftHeld = ShiftHeldAfterKeyDown(virtualKey);
}

void TForm1::FormKeyUp(int /*virtualKey*/)
{
    ForgetShiftAndRuler(ui);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The window previews every key, whatever control of it has the focus. A key that a
        // control passes on to its parent comes by again; the handlers give the same state.
        auto* w = qobject_cast<QWidget*>(watched);
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (w == nullptr || w->window() != this) {
            return false;
        }
        // A held key repeats its press only, as the original's key messages do.
        if (event->type() == QEvent::KeyRelease && keyEvent->isAutoRepeat()) {
            return false;
        }
        const int key = VirtualKeyOf(keyEvent->key());
        if (event->type() == QEvent::KeyPress) {
            RunHandler([this, key] { FormKeyDown(key); });
        } else {
            RunHandler([this, key] { FormKeyUp(key); });
        }
        return false;
    }
    case QEvent::ApplicationDeactivate:
        // A key released in another program never reaches this window.
        if (watched == qApp) {
            RunHandler([this] { ApplicationDeactivated(); });
        }
        return false;
    case QEvent::Wheel:
        return boatList_->WheelOver(watched, event);
    default:
        return false;
    }
}

} // namespace qarvel
