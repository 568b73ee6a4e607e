/*
 * Holds one shared do-nothing link, built on the first call.
 */
#include "racedata/window_link.h"

namespace qarvel {

RaceWindowLink& NoWindowLink()
{
    static RaceWindowLink none;
    return none;
}

} // namespace qarvel
