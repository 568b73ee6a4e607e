#pragma once
// Screen colours as the race model and the window keep them: 0xRRGGBB.

namespace qarvel {

using TColor = unsigned int;

constexpr TColor RGB(int r, int g, int b)
{
    return (static_cast<TColor>(r & 0xFF) << 16) | (static_cast<TColor>(g & 0xFF) << 8) |
           static_cast<TColor>(b & 0xFF);
}

constexpr TColor WhiteColor = RGB(255, 255, 255);
constexpr TColor RedColor = RGB(255, 0, 0);

} // namespace qarvel
