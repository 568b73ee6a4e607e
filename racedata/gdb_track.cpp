#include "racedata/track_readers.h"

namespace qarvel {

void ReadGdbTrack(RaceModel& model, int n) {
    (void)model;
    (void)n;
}

} // namespace qarvel
