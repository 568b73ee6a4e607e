// The compass picture: the rose copied or turned, clipped to its circle, and the text under it.
#include "tests/case_print.h"
#include "window/panels/compass.h"

#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qarvel {
namespace {

constexpr TColor Grey = 0x808080;
constexpr TColor Red = 0xFF0000;
constexpr TColor Corner = 0x00FF00;

// An 83 x 83 rose: grey, a red mark at the top (north) centre, green corners outside the circle.
QImage TestRose()
{
    QImage rose(83, 83, QImage::Format_RGB32);
    rose.fill(ToQColor(Grey));
    Canvas c(rose);
    for (int y = 0; y < 83; ++y) {
        for (int x = 0; x < 83; ++x) {
            if ((x < 6 && y < 6) || (x > 76 && y > 76)) {
                c.SetPixel(x, y, Corner);
            }
        }
    }
    for (int y = 3; y <= 10; ++y) {
        for (int x = 39; x <= 43; ++x) {
            c.SetPixel(x, y, Red);
        }
    }
    return rose;
}

QImage Compass(double angle)
{
    QImage img = MakeBitmap(CompassWidth, CompassHeight);
    Canvas c(img);
    DrawCompass(c, TestRose(), angle);
    return img;
}

TColor At(const QImage& img, int x, int y)
{
    return FromQColor(QColor(img.pixel(x, y)));
}

TEST(Compass, AngleZeroCopiesTheWholeRoseUnturned)
{
    const QImage img = Compass(0);
    // Box (8, 8)-(92, 92): 84 px for the 83-px rose, stretched.
    EXPECT_EQ(At(img, 8, 8), Corner); // the corners are not clipped
    EXPECT_EQ(At(img, 91, 91), Corner);
    EXPECT_EQ(At(img, 7, 7), 0x000000u);
    EXPECT_EQ(At(img, 92, 92), 0x000000u);
    EXPECT_EQ(At(img, 49, 14), Red); // the mark points up
    EXPECT_EQ(At(img, 50, 50), Grey);
}

struct TurnCase {
    double angle;
    QPoint mark;    // where the north mark lands
    QPoint notMark; // where it stood unturned
    const char* name;
};
QARVEL_PRINTS_CASE(TurnCase, angle, mark, notMark, name)

class CompassTurned : public ::testing::TestWithParam<TurnCase> {};

// Whether any pixel within 3 px of (x, y) has the colour.
bool NearColour(const QImage& img, QPoint at, TColor colour)
{
    for (int y = at.y() - 3; y <= at.y() + 3; ++y) {
        for (int x = at.x() - 3; x <= at.x() + 3; ++x) {
            if (At(img, x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_P(CompassTurned, RoseTurnsClockwiseAboutTheCentreAndIsClippedToItsCircle)
{
    const TurnCase c = GetParam();
    const QImage img = Compass(c.angle);
    EXPECT_TRUE(NearColour(img, c.mark, Red));
    if (c.notMark != c.mark) {
        EXPECT_FALSE(NearColour(img, c.notMark, Red));
    }
    EXPECT_EQ(At(img, 50, 50), Grey);
    // Outside the circle everything stays black, the corners of the rose included.
    EXPECT_EQ(At(img, 10, 10), 0x000000u);
    EXPECT_EQ(At(img, 89, 89), 0x000000u);
    EXPECT_EQ(At(img, 50, 7), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(Angles, CompassTurned,
                         ::testing::Values(TurnCase{90, {85, 50}, {50, 15}, "QuarterTurnPointsEast"},
                                           TurnCase{-90, {15, 50}, {50, 15}, "NegativeQuarterPointsWest"},
                                           TurnCase{180, {50, 85}, {50, 15}, "HalfTurnPointsDown"},
                                           TurnCase{197, {40, 84}, {50, 15}, "OddAngleTurnsClockwise"},
                                           TurnCase{360, {50, 15}, {50, 15}, "FullTurnIsClipped"},
                                           TurnCase{-360, {50, 15}, {50, 15}, "NegativeFullTurnIsClipped"}),
                         [](const auto& info) { return std::string(info.param.name); });

class CompassWithoutGaps : public ::testing::TestWithParam<double> {};

TEST_P(CompassWithoutGaps, TurnedRoseLeavesNoHoles)
{
    const QImage img = Compass(GetParam());
    // Everything within 38 px of the centre lies inside the rose's circle at any angle.
    for (int y = 12; y <= 88; ++y) {
        for (int x = 12; x <= 88; ++x) {
            if ((x - 50) * (x - 50) + (y - 50) * (y - 50) <= 38 * 38) {
                ASSERT_NE(At(img, x, y), 0x000000u) << x << "," << y;
            }
        }
    }
}

// Quarter turns put every turned pixel on a half pixel, where rounding alone would leave holes.
INSTANTIATE_TEST_SUITE_P(Angles, CompassWithoutGaps, ::testing::Values(33.0, 90.0, 180.0, -90.0, 360.0, -7.5),
                         [](const auto& info) {
                             const double a = info.param;
                             std::string name =
                                 (a < 0 ? "Minus" : "") + std::to_string(static_cast<int>(std::abs(a)));
                             return name + (a != std::floor(a) ? "Point5Degrees" : "Degrees");
                         });

TEST(Compass, WebAddressInWhiteUnderTheRose)
{
    QImage img = MakeBitmap(CompassWidth, CompassHeight);
    Canvas c(img);
    DrawCompass(c, TestRose(), 0, "example.org");
    int white = 0;
    for (int y = 100; y < CompassHeight; ++y) {
        for (int x = 0; x < CompassWidth; ++x) {
            const TColor p = At(img, x, y);
            white += p == 0xFFFFFF ? 1 : 0;
            ASSERT_TRUE(p == 0xFFFFFF || p == 0x000000) << x << "," << y;
        }
    }
    EXPECT_GT(white, 30);
    EXPECT_EQ(At(img, 4, 110), 0x000000u); // the text starts at x = 5
}

TEST(Compass, MemoCentredInTheRoseSquare)
{
    EXPECT_EQ(CompassMemoPlace(40, 20), QPoint(30, 42));
    EXPECT_EQ(CompassMemoPlace(41, 21), QPoint(30, 42)); // 29.5 -> 30, 39.5 + 2 = 41.5 -> 42
}

} // namespace
} // namespace qarvel
