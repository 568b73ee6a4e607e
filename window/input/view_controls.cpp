/*
 * Turns control input into view state and slider values. The two orientation functions write the
 * new orientation into the view and hand back what the window must redraw; the rest are
 * conversions, plus one reset of Shift and ruler.
 */
#include "window/input/view_controls.h"

#include "platform/core/rounding.h"

namespace qarvel {

namespace {

// The fixed chart is drawn anew only when it is what the Track page shows.
bool FixedChartShown(int autoTrace, int pageMode)
{
    return autoTrace < 1 && pageMode == TrackPage;
}

} // namespace

OrientationChange ApplyNorthUp(TChartView& view, double magVariation, int autoTrace, int pageMode)
{
    OrientationChange c;
    if (view.NorthUp != 0) {
        return c;
    }
    view.NorthUp = 1;
    c.Changed = true;
    c.CompassTurn = magVariation;
    c.RedrawFixedChart = FixedChartShown(autoTrace, pageMode);
    return c;
}

OrientationChange ApplyWindUp(TChartView& view, double magVariation, int meanWindDirTrue, int autoTrace,
                              int pageMode)
{
    OrientationChange c;
    if (view.NorthUp <= 0) {
        return c;
    }
    view.NorthUp = 0;
    c.Changed = true;
    // Variation 5 and mean wind 200 give -195; the turn is not wrapped into 0..360.
    c.CompassTurn = magVariation - meanWindDirTrue;
    c.RedrawFixedChart = FixedChartShown(autoTrace, pageMode);
    return c;
}

double TraceZoomFromSlider(int position)
{
    // Position 35 gives 6.5; from 90 on the result stays at 1.
    double zoom = 10 - position / 10.0;
    return zoom < 1 ? 1.0 : zoom;
}

int ShiftHeldAfterKeyDown(int virtualKey)
{
    return virtualKey == ShiftVirtualKey ? 1 : 0;
}

void ForgetShiftAndRuler(TUiState& ui)
{
    ui.ShiftHeld = 0;
    ui.RulerLat = RulerUnsetLat;
    ui.RulerLon = RulerUnsetLon;
}

int SpeedSliderPosition(double s)
{
    double p;
    if (s <= 10) {
        // The -1 picks the last of a step's four positions: speed 1 gives 3, which reads back as
        // 1, while 4 would read back as 2.
        p = s * 4 - 1;
    } else if (s <= 90) {
        p = (s / 10 - 1) * 4 + 40;
    } else {
        p = (s / 100 - 1) * 4 + 80;
    }
    return RoundToInt(p);
}

double ReplaySpeedOfSlider(int p)
{
    if (p < 40) {
        return static_cast<double>(Trunc(p / 4.0 + 1));
    }
    if (p < 80) {
        // Positions 76 to 79 already give 100, as 80 does.
        return static_cast<double>(Trunc((p - 40) / 4.0 + 1) * 10);
    }
    return static_cast<double>(Trunc((p - 80) / 4.0 + 1) * 100);
}

} // namespace qarvel
