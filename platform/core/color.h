#pragma once
// Screen colours as the race model and the window keep them: 0xRRGGBB.

namespace qarvel {

using TColor = unsigned int;

constexpr TColor RGB(int r, int g, int b)
{
    return (static_cast<TColor>(r & 0xFF) << 16) | (static_cast<TColor>(g & 0xFF) << 8) |
           static_cast<TColor>(b & 0xFF);
}

// The named colours the window draws with.
constexpr TColor WhiteColor = RGB(255, 255, 255);
constexpr TColor BlackColor = RGB(0, 0, 0);
constexpr TColor RedColor = RGB(255, 0, 0);
constexpr TColor BlueColor = RGB(0, 0, 255);
constexpr TColor YellowColor = RGB(255, 255, 0);
constexpr TColor GreenColor = RGB(0, 128, 0);
constexpr TColor GreyColor = RGB(128, 128, 128);
constexpr TColor SilverColor = RGB(192, 192, 192);

} // namespace qarvel
