#include "racedata/track_readers.h"

namespace qarvel {

void ReadTrbTrack(RaceModel& model, int n) {
    (void)model;
    (void)n;
}

} // namespace qarvel
