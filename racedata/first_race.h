#pragma once
// The race the program shows first, chosen from the program folder's control files, and its
// place in the race list.

#include "racedata/load_state.h"

#include <string>

namespace qarvel {

struct FirstRace {
    std::string RaceAdminPath; // empty when the folder names no race and has none
    bool EditMode = false;     // ctrl/editfile.edt is there: the program starts in edit mode
    std::string EditFilePath;  // that file, when EditMode
};

// In edit mode the race the last line of ctrl/editfile.edt names; otherwise the first line of
// raceadmin/racefile.st when that race file is there, else the first raceadmin/*.txt. appDir ends
// with "/".
FirstRace ChooseFirstRaceIn(const std::string& appDir);

// The entry of the race list (1..RaceCount) whose name the race file path holds, any case; 0 when
// none does.
int RaceIndexOf(const TFilePaths& paths);

} // namespace qarvel
