#pragma once
// The speed axis of the Graph page.

namespace qarvel {

struct TGraphScale {
    // Largest boat speed, knots. Zeroed at every load by the per-point computation (which in the
    // 2010 edition also fills it); the Graph page's axis routine sets it at every drawing.
    double MaxBoatSpeed = 0;
    int SpeedAxisMax = 5; // one-knot divisions of the speed axis, 5..16
};

} // namespace qarvel
