#pragma once

#include "racedata/edition.h"

namespace qarvel {

// The program entry of both editions: one instance at a time, the main window, the message loop.
int ProgramMain(int argc, char** argv, Edition edition);

} // namespace qarvel
