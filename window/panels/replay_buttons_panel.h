#pragma once
// The replay buttons in their panel (pnlDIR) on the control panel: play forward, stop and play
// backward, each with a pressed image lying exactly on top of it, and the one-second steps
// beside them. The pressed image of the active choice covers its button, so a second click
// reaches the pressed image, which does nothing. What a click asks of the rest of the window (the
// replay ticks, Auto Trace, the chart and the clock) goes back through ReplayButtonsRoutes.

#include "platform/gui/controls.h"
#include "platform/gui/timer.h"
#include "racedata/race_model.h"
#include "window/state/replay_clock.h"
#include "window/state/ui_state.h"

#include <functional>
#include <string>

namespace qarvel {

enum class ReplayChoice { Forward, Stop, Backward };

// The groups the buttons read and change, the two replay ticks they start and stop, and the
// window's answers to what a click asks.
struct ReplayButtonsRoutes {
    const RaceModel& model;
    TReplayClock& clock;
    TUiState& ui;
    Timer& replayTick;    // Timer1
    Timer& oneSecondTick; // Timer2
    std::function<bool()> loading;
    // The 2010 edition replays with Auto Trace only: its box ticked (its click handler runs).
    std::function<void()> tickAutoTrace;
    // A one-second step: the chart frame at the new replay time, with no hover highlight.
    std::function<void()> drawChartFrame;
    // A one-second step in the 2010 edition with Auto Trace off: the still overview at that time.
    std::function<void()> drawStillOverview;
    // The logo panel's clock.
    std::function<void(const std::string&)> showClock;
};

class ReplayButtonsPanel {
public:
    // Makes the panel and its images on the control panel, the pressed images hidden, and
    // connects their clicks.
    ReplayButtonsPanel(QWidget* controlPanel, ReplayButtonsRoutes routes);

    // The column of forward, stop and backward buttons, 3 px apart, and the steps beside the first
    // and the last; the steps shown.
    void Arrange();
    // Every pressed image hidden, every button shown.
    void Reset();
    // The buttons reset and the pressed image of the choice shown over its button.
    void ShowChoice(ReplayChoice choice);

    void up_fClick();   // play forward
    void dn_fClick();   // play backward
    void stop_fClick(); // stop
    void up_tClick();   // the pressed images
    void dn_tClick();
    void plusClick(); // one second forward
    void minusClick();

    Panel* panel;                  // pnlDIR
    ImageBox* playForwardButton;   // up_f
    ImageBox* stopButton;          // stop_f
    ImageBox* playBackwardButton;  // dn_f
    ImageBox* playForwardPressed;  // up_t
    ImageBox* stopPressed;         // stop_t
    ImageBox* playBackwardPressed; // dn_t
    ImageBox* stepForwardButton;   // plus
    ImageBox* stepBackwardButton;  // minus

private:
    bool Is2010() const { return routes_.model.Is2010(); }
    void PlayReplay(int direction);
    void StepReplay(int direction);

    ReplayButtonsRoutes routes_;
};

} // namespace qarvel
