// The time bar's handlers: each asks panels/time_bar what the mouse changed, does the bar's own
// part and hands the rest to the window.

#include "window/panels/time_bar_panel.h"

#include "platform/gui/control_table.h"

namespace qarvel {

// The mouse handlers capture this, so the panel must stay at one address and outlive them; a copy
// or move would leave them calling the old object.
TimeBarPanel::TimeBarPanel(QWidget* window, TimeBarRoutes routes) : routes_(std::move(routes))
{
    MakeControls(window, {{&column, "pnlTimeBar", nullptr, {709, 0, 50, 740}}});
    column->SetColor(RGB(0, 0, 64));
    MakeControls(column, {
                             {&background, "BackTimeBar", nullptr, {0, 0, 50, 740}},
                             {&pointer, "TimePointer", nullptr, {1, 28, 48, 3}},
                             {&bar, "TimeBar", nullptr, {11, 29, 30, 680}},
                         });
    background->Stretch = true;
    bar->Stretch = true;

    OnMouseMove(bar, [this](const MouseArgs& a) { BarMouseMove(a); });
    OnMouseDown(bar, [this](const MouseArgs& a) { BarMouseDown(a); });
    OnMouseUp(bar, [this](const MouseArgs& a) { BarMouseUp(a); });
    OnMouseDown(background, [this](const MouseArgs& a) { BackgroundMouseDown(a); });
    OnMouseMove(column, [this](const MouseArgs&) { routes_.left(); });
}

void TimeBarPanel::Draw()
{
    ShowTimeBar(Controls(), routes_.model, routes_.clock);
}

void TimeBarPanel::MovePointer(int top)
{
    pointer->move(pointer->x(), top);
}

TimeBarScale TimeBarPanel::Scale() const
{
    // Built anew on each call, so a resized column or a changed timeline counts from the next
    // mouse event.
    return ScaleOfTimeBar(Controls(), routes_.model.header);
}

void TimeBarPanel::BarMouseMove(const MouseArgs& a)
{
    const TimeBarHoverResult r = HoverTimeBar(a.y, Scale(), column->x(), routes_.showNameTicked(),
                                              routes_.model, routes_.view, routes_.clock, routes_.settings, routes_.ui);
    if (!r.Handled) {
        return;
    }
    routes_.hovered(r);
    if (r.DragFeedback) {
        // The press left its row in SpanDragY. Pressed at bar row 100 with the mouse now at 40,
        // picture rows 69 up to 129 turn blue and stay so until Draw paints the column again.
        Canvas back(background->Picture());
        DrawSpanDragFeedback(back, routes_.clock.SpanDragY, a.y);
        background->Changed();
    }
    if (r.RestoreChart) {
        routes_.restoreChart();
    }
}

void TimeBarPanel::BarMouseDown(const MouseArgs& a)
{
    // The clock is already changed when the route runs, and the route runs for an ignored press
    // too, with a default result.
    routes_.pressed(PressTimeBar(a.y, a.button, Scale(), routes_.ui, routes_.model, routes_.clock,
                                 routes_.announced, routes_.frame, routes_.exports));
}

void TimeBarPanel::BarMouseUp(const MouseArgs& a)
{
    // Drawing the column again replaces the drag's rectangle with the new span, or with none when
    // the drag was too short.
    if (ReleaseTimeBar(a.y, a.button, Scale(), routes_.ui, routes_.model, routes_.clock).SpanChanged) {
        Draw();
    }
}

void TimeBarPanel::BackgroundMouseDown(const MouseArgs& a)
{
    // With a background 740 high, rows from 711 down set the clock back.
    PressTimeBarBackground(a.y, background->height(), routes_.model.header, routes_.clock);
}

} // namespace qarvel
