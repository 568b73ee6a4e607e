/*
 * Works out what a boat's label says and puts it on the chart. DrawBoatLabel finds out whether the
 * boat belongs to a compared pair and fetches the speeds, and BoatLabelOf turns them into text and
 * colour. An empty text is the signal between the two that nothing is to be drawn.
 */
#include "window/chart/chart_labels.h"

#include "platform/core/color.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"

#include <cmath>

namespace qarvel {

namespace {

double Hundredths(double v)
{
    // Ties go to the even hundredth: 0.125 becomes 0.12.
    return RoundHalfEven(v * 100) / 100;
}

} // namespace

std::string GeneralNumber(double value)
{
    // A text on the screen: the user's decimal separator, never the C library's locale.
    return std::isfinite(value) ? FloatToText(value) : "0";
}

std::string BoatNameAndSpeed(const std::string& name, double speed)
{
    return name + "  " + GeneralNumber(Hundredths(speed)) + "Kts";
}

// Level 1 names focused boats only. From level 2 the others get their name and focused boats their
// speed as well; the difference needs level 3.
BoatLabel BoatLabelOf(const ChartBoats& s, const TUiState& ui, int b, bool compared, double ownSpeed,
                      double otherSpeed)
{
    BoatLabel label;
    if (ui.NameLevel <= 0) {
        return label;
    }
    const std::string& name = s.table.BoatName[b];
    if (s.focused[b] != 1) {
        if (ui.NameLevel >= 2) {
            label.Text = name;
        }
        return label;
    }
    if (ui.NameLevel == 1) {
        label.Text = name;
        return label;
    }
    label.Text = BoatNameAndSpeed(name, TrackSpeedAt(s.tracks, b, s.boats.CurPoint[b]));
    if (compared && ui.NameLevel > 2) {
        // Rounded before the sign is tested, so a lead of 0.004 kt counts as 0 and gets neither
        // red nor a plus. A minus comes from the number itself.
        const double d = Hundredths(ownSpeed - otherSpeed);
        const bool ahead = d > 0;
        label.Color = ahead ? RedColor : WhiteColor;
        label.Text += " (" + std::string(ahead ? "+" : "") + GeneralNumber(d) + "kts)";
    }
    return label;
}

void DrawBoatLabel(Canvas& c, const ChartProjection& p, const ChartBoats& s, const TUiState& ui,
                   TColor seaColor, int blinkOn, int b)
{
    const ChartFrame& f = p.Frame();
    BoatLabel label;
    if (ui.NameLevel > 0) {
        const bool compared =
            f.FocusedActiveCount == 2 && ui.NameLevel > 2 && (b == f.FocusSlots[1] || b == f.FocusSlots[2]);
        // Means something only when b is one of the pair; the speeds below are read only if
        // compared is true.
        const int other = b == f.FocusSlots[1] ? f.FocusSlots[2] : f.FocusSlots[1];
        label = BoatLabelOf(s, ui, b, compared, compared ? TrackSpeedAt(s.tracks, b, s.boats.CurPoint[b]) : 0,
                            compared ? TrackSpeedAt(s.tracks, other, s.boats.CurPoint[other]) : 0);
    } else if (ui.BlinkNamesOn == 1 && blinkOn == 1) {
        label.Text = s.table.BoatName[b];
    }
    if (label.Text.empty()) {
        return;
    }
    const QPoint at = p.Point(s.boats.CurLat[b], s.boats.CurLon[b]);
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = seaColor;
    c.FontColor = label.Color;
    // Starts 7 px beyond half the hull length: a hull of 30 px puts the text 22 px right of the
    // boat's position.
    c.TextOut(at.x() + RoundToInt(f.HullPx / 2) + 7, at.y() - 6, label.Text);
}

} // namespace qarvel
