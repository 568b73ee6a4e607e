#pragma once
// The two rounding rules the algorithms are written with.

#include <cmath>
#include <cstdint>
#include <limits>

namespace qarvel {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline double RoundHalfEven(double x)
{
    return std::nearbyint(x); // the default floating-point rounding mode is to-nearest-even
}

// Round to a 64-bit integer, halves to even. Values beyond the range saturate.
inline int64_t Round(double x)
{
    double r = RoundHalfEven(x);
    if (std::isnan(r)) {
        return 0;
    }
    if (r >= 9.2e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (r <= -9.2e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(r);
}

// Round to an int, halves to even, saturating at the int range (pixel coordinates, counts).
inline int RoundToInt(double x)
{
    double r = RoundHalfEven(x);
    if (std::isnan(r)) {
        return 0;
    }
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(r);
}

// Cut towards zero (the algorithms' Int and Trunc), saturating at the int64 range.
inline int64_t Trunc(double x)
{
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= 9.2e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (x <= -9.2e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(x);
}

} // namespace qarvel
