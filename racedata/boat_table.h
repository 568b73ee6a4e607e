#pragma once
// Classes and boats of the race. The check boxes and small-map dots belong to the window.

#include "racedata/model_bounds.h"

#include <algorithm>
#include <string>

namespace qarvel {

struct TClassTable {
    int ClassCount = 0;
    int ClassesOn = 0;
    Table<std::string, MaxClasses> ClassName{};
};

struct TBoatTable {
    int BoatCount = 0;
    // The boats the tables hold: BoatCount within 0..MaxBoats, so that no loop reads past them.
    int HeldCount() const { return std::clamp(BoatCount, 0, MaxBoats); }
    int BoatRows = 0;
    Table<std::string, MaxBoats> TrackFile{};
    Table<std::string, MaxBoats> BoatName{};
    Table<int, MaxBoats> BoatClass{};
    Table<double, MaxBoats> Handicap{};
    int HasHandicaps = 0;
    Table<int, MaxBoats> TimeOffset{};
    Table<int, MaxBoats> BoatFocused{};
    Table<TColor, MaxBoats> BoatColor{};
    Table<std::string, MaxBoats> KmlColor{};
};

// Boats with BoatFocused below 1.
inline int CountUnfocused(const TBoatTable& boats)
{
    int count = 0;
    for (int b = 1; b <= boats.HeldCount(); ++b) {
        count += boats.BoatFocused[b] < 1 ? 1 : 0;
    }
    return count;
}

} // namespace qarvel
