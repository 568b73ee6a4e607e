#pragma once
// Per-point headings and speeds, the trimming of tracks after the finish, and the mean upwind
// and downwind speeds of the focused boats.

#include "racedata/boat_frame.h"
#include "racedata/boat_table.h"
#include "racedata/race_model.h"

namespace qarvel {

// With the metre scales of the chart geometry: zeroes MaxBoatSpeed, and gives points 1..n-1 of every
// track of more than 5 points a heading (whole degrees true) and a speed (knots). In the 2010
// edition MaxBoatSpeed becomes the largest last computed speed (point n-1) between 0 and 20 knots.
void CalcHeadingsAndSpeeds(RaceModel& model);

// Cuts every finished boat's track at its last point before one minute after the finish.
void TrimTracksAfterFinish(RaceModel& model);

// Mean CurSpeed of the focused moving boats sailing upwind (|CurWindAngle| < 90) and downwind;
// NoMeanSpeed where no boat counts.
void CalcMeanSpeeds(TBoatFrame& frame, const TBoatTable& boats);

} // namespace qarvel
