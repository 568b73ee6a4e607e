// The replay buttons' handlers: play and stop start and stop the two replay ticks, the steps move
// the replay time by a second and draw the chart there.

#include "window/panels/replay_buttons_panel.h"

#include "platform/core/rounding.h"
#include "platform/gui/control_table.h"
#include "window/chart/replay_step.h"
#include "window/panels/design_pictures.h"
#include "window/panels/time_bar.h"

#include <cassert>

namespace qarvel {

namespace {

constexpr int ButtonLeft = 8;
constexpr int StepLeft = 35;
constexpr int FirstButtonTop = 17;
constexpr int ButtonGap = 3;

} // namespace

// The routes hold references to the model, clock, UI state and timers, so those must outlive this
// panel. The click handlers capture this, so the object must also stay at one address while its
// images can be clicked.
ReplayButtonsPanel::ReplayButtonsPanel(QWidget* controlPanel, ReplayButtonsRoutes routes)
    : routes_(std::move(routes))
{
    // The handlers call these five without testing them first, so each has to be set.
    assert(routes_.loading && routes_.tickAutoTrace && routes_.drawChartFrame && routes_.drawStillOverview &&
           routes_.showClock);
    // The panel is made by a call of its own because the next call needs the finished pointer as
    // the parent of the images.
    MakeControls(controlPanel, {{&panel, "pnlDIR"}});
    MakeControls(panel, {
                            {&playForwardButton, "up_f"},
                            {&stopButton, "stop_f"},
                            {&playBackwardButton, "dn_f"},
                            {&playForwardPressed, "up_t"},
                            {&stopPressed, "stop_t"},
                            {&playBackwardPressed, "dn_t"},
                            {&stepForwardButton, "plus"},
                            {&stepBackwardButton, "minus"},
                        });
    playForwardButton->SetPicture(DesignReplayButton(ReplayButtonKind::Forward, false), true);
    playForwardPressed->SetPicture(DesignReplayButton(ReplayButtonKind::Forward, true), true);
    stopButton->SetPicture(DesignReplayButton(ReplayButtonKind::Stop, false), true);
    stopPressed->SetPicture(DesignReplayButton(ReplayButtonKind::Stop, true), true);
    playBackwardButton->SetPicture(DesignReplayButton(ReplayButtonKind::Backward, false), true);
    playBackwardPressed->SetPicture(DesignReplayButton(ReplayButtonKind::Backward, true), true);
    stepForwardButton->SetPicture(DesignReplayButton(ReplayButtonKind::StepForward, false), true);
    stepBackwardButton->SetPicture(DesignReplayButton(ReplayButtonKind::StepBackward, false), true);
    HideAll({playForwardPressed, stopPressed, playBackwardPressed});

    OnClick(playForwardButton, [this] { up_fClick(); });
    OnClick(playBackwardButton, [this] { dn_fClick(); });
    OnClick(stopButton, [this] { stop_fClick(); });
    // stopPressed gets no handler: a click on it while stopped does nothing here.
    OnClick(playForwardPressed, [this] { up_tClick(); });
    OnClick(playBackwardPressed, [this] { dn_tClick(); });
    OnClick(stepForwardButton, [this] { plusClick(); });
    OnClick(stepBackwardButton, [this] { minusClick(); });
}

void ReplayButtonsPanel::Arrange()
{
    playForwardPressed->move(ButtonLeft, FirstButtonTop);
    playForwardButton->move(ButtonLeft, FirstButtonTop);
    // Each top is read from the image placed just before, so the moves must keep this order. With
    // pressed images 20 px high, stop lands at 17 + 20 + 3 = 40 and play backward at 40 + 20 + 3 =
    // 63. Only the pressed images' heights count, and the plain button takes the same spot as its
    // pressed image.
    const int stopTop = playForwardPressed->y() + playForwardPressed->height() + ButtonGap;
    stopPressed->move(ButtonLeft, stopTop);
    stopButton->move(ButtonLeft, stopTop);
    const int downTop = stopPressed->y() + stopPressed->height() + ButtonGap;
    playBackwardPressed->move(ButtonLeft, downTop);
    playBackwardButton->move(ButtonLeft, downTop);
    stepForwardButton->move(StepLeft, playForwardPressed->y());
    stepBackwardButton->move(StepLeft, playBackwardPressed->y());
    stepForwardButton->show();
    stepBackwardButton->show();
}

void ReplayButtonsPanel::Reset()
{
    playForwardPressed->hide();
    stopPressed->hide();
    playBackwardPressed->hide();
    playForwardButton->show();
    stopButton->show();
    playBackwardButton->show();
}

void ReplayButtonsPanel::ShowChoice(ReplayChoice choice)
{
    // Starting from the reset state leaves at most one pressed image visible, whichever choice was
    // shown before.
    Reset();
    ImageBox* pressed = choice == ReplayChoice::Forward ? playForwardPressed
                        : choice == ReplayChoice::Stop  ? stopPressed
                                                        : playBackwardPressed;
    pressed->show();
    // The plain button stays visible at the same position, so the pressed image has to be on top
    // to cover it and take the next click.
    pressed->raise();
}

void ReplayButtonsPanel::PlayReplay(int direction)
{
    up_tClick(); // the 2010 edition replays with Auto Trace only
    ShowChoice(direction > 0 ? ReplayChoice::Forward : ReplayChoice::Backward);
    // Direction and interval are set before the ticks are enabled, so the first tick already finds
    // them. Pressing the opposite button during a replay just turns the direction round, as no
    // stop is needed in between.
    routes_.clock.PlayDirection = direction > 0 ? 1 : -1;
    routes_.replayTick.SetInterval(routes_.clock.TickInterval);
    routes_.replayTick.SetEnabled(true);
    routes_.oneSecondTick.SetEnabled(true);
}

void ReplayButtonsPanel::up_fClick()
{
    PlayReplay(1);
}

void ReplayButtonsPanel::dn_fClick()
{
    PlayReplay(-1);
}

void ReplayButtonsPanel::stop_fClick()
{
    // Stopping in the 2010 edition switches Auto Trace on as well, just as playing does. The
    // replay time is not touched here.
    up_tClick();
    ShowChoice(ReplayChoice::Stop);
    routes_.oneSecondTick.SetEnabled(false);
    routes_.replayTick.SetEnabled(false);
}

void ReplayButtonsPanel::up_tClick()
{
    // Nothing in the current edition; the 2010 edition switches Auto Trace on.
    if (Is2010()) {
        // The state is set before the route is called, so whatever runs there already sees Auto
        // Trace on. Play and stop come through here too, not just clicks on the pressed images.
        routes_.ui.AutoTrace = 1;
        routes_.tickAutoTrace();
    }
}

void ReplayButtonsPanel::dn_tClick()
{
    up_tClick();
}

void ReplayButtonsPanel::StepReplay(int direction)
{
    // While loading, a step is dropped whole: buttons, ticks and replay time stay as they were.
    if (routes_.loading()) {
        return;
    }
    ShowChoice(ReplayChoice::Stop);
    // Both ticks are off before the time moves, so a step always ends a running replay. Unlike
    // play and stop, a step leaves Auto Trace alone, which is why the 2010 edition can still take
    // the overview branch below.
    routes_.replayTick.SetEnabled(false);
    routes_.oneSecondTick.SetEnabled(false);
    StepReplaySecond(routes_.clock, routes_.model.header, direction);
    if (Is2010() && routes_.ui.AutoTrace <= 0) {
        routes_.drawStillOverview(); // that edition's fixed chart is the still overview at the replay time
    } else {
        routes_.drawChartFrame();
    }
    // Just the clock's text gets the rounded time; ReplayTime keeps its fraction. This follows the
    // step, so the text shows the new time.
    routes_.showClock(
        ReplayClockText(routes_.model.header, static_cast<double>(Round(routes_.clock.ReplayTime))));
}

void ReplayButtonsPanel::plusClick()
{
    if (!Is2010()) {
        // StepReplay draws at once, so the hovered boat has to be cleared before it is called.
        routes_.ui.HoverBoat = 0;
    }
    StepReplay(1);
}

void ReplayButtonsPanel::minusClick()
{
    StepReplay(-1);
}

} // namespace qarvel
