#pragma once
// The boats' screen and KML colours and the fixed layline colours, set at every load.

#include "racedata/boat_table.h"
#include "window/state/draw_style.h"

#include <string>

namespace qarvel {

// Boats 1 to 15 have colours of their own; from boat 16 on the rows repeat in order.
constexpr int BoatPaletteSize = 15;

// Row of the palette that boat b (from 1) takes.
int BoatPaletteRow(int b);
TColor PaletteScreenColor(int row);
// Eight hex digits in KML's order alpha, blue, green, red. A palette of its own: boat 1 is red on
// the screen and blue in Google Earth.
const std::string& PaletteKmlColor(int row);

// Fills BoatColor and KmlColor of boats 1 to BoatCount (at most the table's bound) and the three
// layline colours of the draw style.
void SetupColors(TBoatTable& boats, TDrawStyle& style);

} // namespace qarvel
