/*
 * Gives each boat a screen colour and a KML colour from one fixed table, and resets the layline
 * colours to their defaults. SetupColors finds a boat's row with BoatPaletteRow and reads both
 * colours from that row.
 */
#include "window/chart/colors.h"

#include "platform/gui/canvas.h"

#include <algorithm>
#include <array>

namespace qarvel {

namespace {

struct PaletteRow {
    TColor screen;
    std::string kml;
};

// Row 0 is a filler that lets rows count from 1 as boats do; RowOf never returns it.
const std::array<PaletteRow, BoatPaletteSize + 1> Palette = {{
    {0, ""},
    {RGB(255, 0, 0), "FFFF0000"},
    {RGB(0, 0, 255), "FF00FF00"},
    {RGB(0, 128, 0), "FF0000FF"},
    {RGB(128, 128, 0), "FF00FFFF"},
    {RGB(128, 0, 128), "FFFF00FF"},
    {RGB(0, 128, 128), "FFFFFF00"},
    {RGB(0, 0, 0), "FFFFFFFF"},
    {RGB(128, 128, 128), "FFFF8080"},
    {RGB(192, 192, 0), "FF80FF80"},
    {RGB(96, 96, 0), "FF8080FF"},
    {RGB(192, 0, 0), "FFFF8000"},
    {RGB(0, 0, 192), "FF80FF00"},
    {RGB(0, 128, 0), "FF8000FF"},
    {RGB(128, 128, 0), "FFFF0080"},
    {RGB(128, 0, 128), "FF00FF80"},
}};

const PaletteRow& RowOf(int row)
{
    // Clamped, so a row outside the table yields the first or last colour instead of reading past
    // the array.
    return Palette[std::clamp(row, 1, BoatPaletteSize)];
}

} // namespace

int BoatPaletteRow(int b)
{
    // Boat 15 takes row 15 and boat 16 starts again at row 1; numbers below 1 also take row 1.
    return b < 1 ? 1 : (b - 1) % BoatPaletteSize + 1;
}

TColor PaletteScreenColor(int row)
{
    return RowOf(row).screen;
}

const std::string& PaletteKmlColor(int row)
{
    return RowOf(row).kml;
}

void SetupColors(TBoatTable& boats, TDrawStyle& style)
{
    style.WindLineColor = DefaultWindLineColor;
    style.StbdLaylineColor = DefaultStbdLaylineColor;
    style.PortLaylineColor = DefaultPortLaylineColor;
    const int count = boats.HeldCount();
    // The first 15 rows are written whatever the boat count, as the tables are fixed.
    for (int b = 1; b <= std::max(count, BoatPaletteSize); ++b) {
        const int row = BoatPaletteRow(b);
        boats.BoatColor[b] = PaletteScreenColor(row);
        boats.KmlColor[b] = PaletteKmlColor(row);
    }
}

} // namespace qarvel
