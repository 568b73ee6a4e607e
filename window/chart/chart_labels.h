#pragma once
// Boat labels on the chart by name level: the name, the speed, and the difference between two
// compared boats; at name level 0 the blinking names.

#include "platform/gui/canvas.h"
#include "window/chart/chart_boats.h"

#include <string>

namespace qarvel {

// A number as the general format writes it, with the user's decimal separator: no trailing zeros,
// no separator for a whole number ("6.4", "7", "-0.35"; "6,4" under a German format).
std::string GeneralNumber(double value);
// "Name  6.37Kts": the name, two blanks, the speed rounded to 0.01 kt and "Kts".
std::string BoatNameAndSpeed(const std::string& name, double speed);

struct BoatLabel {
    std::string Text; // empty: no label
    TColor Color = 0xFFFFFF;
};
// What boat b's label says at the present name level. ownSpeed and otherSpeed are the speeds of
// the two compared boats (b's own first) when b is one of them, else compared is false.
BoatLabel BoatLabelOf(const ChartBoats& s, const TUiState& ui, int b, bool compared, double ownSpeed,
                      double otherSpeed);

// Boat b's label (or its blinking name at name level 0) beside its hull, on the sea colour.
// blinkOn is the replay clock's blink phase.
void DrawBoatLabel(Canvas& c, const ChartProjection& p, const ChartBoats& s, const TUiState& ui,
                   TColor seaColor, int blinkOn, int b);

} // namespace qarvel
