#pragma once
// What the view's own controls do to the view: the orientation buttons, the zoom slider and the
// Shift key.

#include "window/state/chart_view.h"
#include "window/state/ui_state.h"

namespace qarvel {

// What the window redraws after an orientation button.
struct OrientationChange {
    bool Changed = false;          // false: the button found the orientation already set
    double CompassTurn = 0;        // degrees to turn the compass by
    bool RedrawFixedChart = false; // Auto Trace off and the Track page shown
};
// North up ("Northwd"): acts only when the chart is wind up.
OrientationChange ApplyNorthUp(TChartView& view, double magVariation, int autoTrace, int pageMode);
// Wind up ("Windwd"): acts only when the chart is north up.
OrientationChange ApplyWindUp(TChartView& view, double magVariation, int meanWindDirTrue, int autoTrace,
                              int pageMode);

// Zoom slider (0..100) to TraceZoom: 10 - position / 10, at least 1.
double TraceZoomFromSlider(int position);

// "SPEED" slider: the position for a replay speed, and the replay speed of a position (1 to 10
// in steps of 1, then tens, then hundreds, four positions a step).
int SpeedSliderPosition(double replaySpeed);
double ReplaySpeedOfSlider(int position);

// Keys: the Shift flag after a key goes down.
constexpr int ShiftVirtualKey = 16;
int ShiftHeldAfterKeyDown(int virtualKey);

// Any key going up, or the application losing the focus: the Shift flag goes and the ruler
// forgets its base point, so a Shift released in another window does not leave later clicks
// placing marks.
void ForgetShiftAndRuler(TUiState& ui);

} // namespace qarvel
