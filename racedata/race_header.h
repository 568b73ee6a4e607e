#pragma once
// The race administration file's single values and what is derived from them.

#include "platform/core/date_time.h"

#include <string>

namespace qarvel {

// Replay speed factor at load when the race file names none.
constexpr double DefaultReplaySpeedFactor = 5.0;
// Time shown before the gun when the race file names none.
constexpr int DefaultPreStartSec = 180;

struct TRaceHeader {
    int CTMode = 0; // 0 elapsed time, above 0 corrected time
    std::string Title1;
    std::string Title2;
    std::string RaceNote;
    TDateTime RaceStartLocal = 0; // ST: the gun, local time
    TDateTime RaceStartUtc = 0;   // reference of every track point time
    TDateTime RaceEndLocal = 0;   // FT
    TDateTime RaceDate = 0;       // whole days of RaceStartLocal
    double TimelineStart = -190;  // first replay second
    double TimelineEnd = 0;       // last replay second
    int TimelineLength = 0;
    double MagVariation = 0; // MG: true = magnetic + MagVariation
    int LaylineUpAngle = 0;
    int LaylineDownAngle = 0;
    double BoatLength = 0;                // LG, metres
    int TimeZoneHours = 0;                // TD: local = UTC + TimeZoneHours
    int PreStartSec = DefaultPreStartSec; // BT x 60
    std::string RaceTitle;
    std::string RaceSubtitle;
    double DefaultReplaySpeed = DefaultReplaySpeedFactor; // PS
    int NorthUp = 0; // NU: above 0 the race opens north up, else wind up (the window's view starts so)
    // Set while a read of the race file is under way and left set when it failed part way, so
    // the half-read race is never written back over the user's file.
    bool AdminReadIncomplete = false;
};

} // namespace qarvel
