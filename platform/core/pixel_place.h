#pragma once
// Whole-pixel places of drawings, held far enough inside int that a drawing step can add a
// radius, a text width or an offset to them without overflowing.

#include "platform/core/rounding.h"

#include <algorithm>

namespace qarvel {

// A place this far outside a picture is as invisible as one further out; every radius and
// offset a drawing adds stays below it, so the sums stay within int.
constexpr int FarOffPicture = 1 << 24;

// x rounded to a whole pixel (halves to even) and held within +-FarOffPicture; NaN gives 0.
inline int PixelPlace(double x)
{
    return std::clamp(RoundToInt(x), -FarOffPicture, FarOffPicture);
}

} // namespace qarvel
