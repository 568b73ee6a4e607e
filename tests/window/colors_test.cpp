// The boats' screen and KML colours and the layline colours.
#include "tests/case_print.h"
#include "window/chart/colors.h"

#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

// A boat number, the palette row from 1 to 15 whose colours it must share, and the test's name.
struct RepeatCase {
    int boat;
    int sameAs;
    const char* name;
};
QARVEL_PRINTS_CASE(RepeatCase, boat, sameAs, name)

class ColourRepetition : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(ColourRepetition, BoatTakesTheRowOfItsPlaceInTheFifteen)
{
    TBoatTable boats;
    TDrawStyle style;
    // Fills the whole table, so that the high boat numbers of the cases have colours to compare.
    boats.BoatCount = MaxBoats;
    SetupColors(boats, style);
    const RepeatCase c = GetParam();
    EXPECT_EQ(boats.BoatColor[c.boat], boats.BoatColor[c.sameAs]);
    EXPECT_EQ(boats.KmlColor[c.boat], boats.KmlColor[c.sameAs]);
    EXPECT_EQ(BoatPaletteRow(c.boat), c.sameAs);
}

// The row is (boat - 1) % 15 + 1: boat 16 gives 1 and boat 81 gives 80 % 15 + 1 = 6. Multiples of
// 15 are tested because they must give 15 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Boats, ColourRepetition,
    ::testing::Values(RepeatCase{16, 1, "Boat16LikeBoat1"}, RepeatCase{30, 15, "Boat30LikeBoat15"},
                      RepeatCase{31, 1, "Boat31LikeBoat1"}, RepeatCase{45, 15, "Boat45LikeBoat15"},
                      RepeatCase{60, 15, "Boat60LikeBoat15"}, RepeatCase{75, 15, "Boat75LikeBoat15"},
                      RepeatCase{81, 6, "Boat81LikeBoat6"}),
    [](const auto& info) { return std::string(info.param.name); });

// On the screen rows 13 to 15 repeat the colours of rows 3 to 5, while the KML colours all differ.
// Boats count from 1 and these arrays from 0, hence b - 1.
TEST(Colours, FirstFifteenRowsAreThePalette)
{
    TBoatTable boats;
    TDrawStyle style;
    boats.BoatCount = 15;
    SetupColors(boats, style);
    const TColor screen[] = {RGB(255, 0, 0),   RGB(0, 0, 255),   RGB(0, 128, 0),  RGB(128, 128, 0),
                             RGB(128, 0, 128), RGB(0, 128, 128), RGB(0, 0, 0),    RGB(128, 128, 128),
                             RGB(192, 192, 0), RGB(96, 96, 0),   RGB(192, 0, 0),  RGB(0, 0, 192),
                             RGB(0, 128, 0),   RGB(128, 128, 0), RGB(128, 0, 128)};
    const char* kml[] = {"FFFF0000", "FF00FF00", "FF0000FF", "FF00FFFF", "FFFF00FF",
                         "FFFFFF00", "FFFFFFFF", "FFFF8080", "FF80FF80", "FF8080FF",
                         "FFFF8000", "FF80FF00", "FF8000FF", "FFFF0080", "FF00FF80"};
    for (int b = 1; b <= 15; ++b) {
        EXPECT_EQ(boats.BoatColor[b], screen[b - 1]) << "boat " << b;
        EXPECT_EQ(boats.KmlColor[b], kml[b - 1]) << "boat " << b;
    }
}

TEST(Colours, LaylineColoursAreSetAtEveryLoad)
{
    TBoatTable boats;
    TDrawStyle style;
    // A value unlike the expected colours, so that the test passes only if SetupColors overwrites
    // all three.
    style.WindLineColor = style.StbdLaylineColor = style.PortLaylineColor = 0x123456;
    SetupColors(boats, style);
    EXPECT_EQ(style.WindLineColor, RGB(98, 162, 225));
    EXPECT_EQ(style.StbdLaylineColor, RGB(0, 128, 0));
    EXPECT_EQ(style.PortLaylineColor, RGB(225, 0, 0));
}

// A count of 500 must stop at MaxBoats, whose boat falls on row 6. Entry 0 belongs to no boat and
// stays empty.
TEST(Colours, BoatCountBeyondTheTableFillsOnlyTheTable)
{
    TBoatTable boats;
    TDrawStyle style;
    boats.BoatCount = 500;
    SetupColors(boats, style);
    EXPECT_EQ(boats.KmlColor[MaxBoats], boats.KmlColor[6]);
    EXPECT_EQ(boats.KmlColor[0], "");
}

} // namespace
} // namespace qarvel
