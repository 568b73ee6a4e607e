#pragma once
// The state of every boat at the replay time, as the last chart frame left it, and the mean
// upwind and downwind speeds worked out from it once a second.

#include "racedata/model_bounds.h"

namespace qarvel {

struct TBoatFrame {
    int ActiveCount = 0;              // boats with BoatActive = 1 in the last frame
    Table<int, MaxBoats> CurPoint{};  // bracket's first point; only where the next search starts
    Table<double, MaxBoats> CurLat{}; // minutes, linear between the bracketing points
    Table<double, MaxBoats> CurLon{};
    Table<double, MaxBoats> CurHeading{};   // whole degrees true, 0 to 360
    Table<double, MaxBoats> CurSpeed{};     // knots, the speed of the bracket's first point
    Table<double, MaxBoats> CurWindAngle{}; // CurWindDirTrue - CurHeading in -180..180, + = starboard
    Table<int, MaxBoats> BoatActive{};      // 1 when the track covers the replay time
    double MeanUpwindSpeed = NoMeanSpeed;   // focused boats with |CurWindAngle| < 90, knots
    double MeanDownwindSpeed = NoMeanSpeed; // focused boats with |CurWindAngle| >= 90
    int VisibleBoatCount = 0;               // active boats strictly inside the chart
};

} // namespace qarvel
