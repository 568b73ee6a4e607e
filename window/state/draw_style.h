#pragma once
// The fixed drawing colours and the hull outline.

#include "racedata/model_bounds.h"

namespace qarvel {

// Slots of the hull outline tables; points 1 to 9 are used.
constexpr int HullOutlineSlots = 12;
constexpr int HullOutlinePoints = 9;

// The fixed colours of the laylines, 0xRRGGBB.
constexpr TColor DefaultWindLineColor = 0x62A2E1;    // (98, 162, 225): dotted wind axis
constexpr TColor DefaultStbdLaylineColor = 0x008000; // (0, 128, 0)
constexpr TColor DefaultPortLaylineColor = 0xE10000; // (225, 0, 0)

struct TDrawStyle {
    TColor WindLineColor = DefaultWindLineColor;
    TColor StbdLaylineColor = DefaultStbdLaylineColor;
    TColor PortLaylineColor = DefaultPortLaylineColor;
    // Outline units: the hull is 100 long, y from -50 at the bow to 50 at the stern.
    Table<double, HullOutlineSlots> HullX{};
    Table<double, HullOutlineSlots> HullY{};
};

} // namespace qarvel
