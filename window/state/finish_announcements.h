#pragma once
// The finishes the replay has announced so far: which boats, and how many. The replay tick
// announces each finish as the replay passes it; going back before the first finish, a click on
// the time bar and every load start them over.

#include "racedata/model_bounds.h"

namespace qarvel {

struct TFinishAnnouncements {
    // 1 once the replay has announced boat b's finish.
    Table<int, MaxBoats> FinishShown{};
    int FinisherCount = 0; // finishes announced so far in the present replay; sizes the finish list
};

} // namespace qarvel
