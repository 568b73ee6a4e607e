#pragma once
// Progress of a load, once-per-run flags, and the program's folders and file paths.

#include "platform/core/date_time.h"
#include "racedata/model_bounds.h"

#include <string>

namespace qarvel {

struct TLoadState {
    TDateTime LoadStartTime = 0;
    int DroppedCount = 0;
    int LoadingBoat = 0;
    int HasCover = 0;
    int RaceShown = 0;
    // Track file (as the race file names it) of the first boat left out for want of it, at the
    // last read of a race file; empty when every boat had its file.
    std::string FirstMissingTrack;
};

struct TFilePaths {
    std::string AppDir;       // program folder, ends with "/"
    std::string DocumentsDir; // without a trailing "/"
    std::string EditFilePath;
    std::string RaceAdminPath;
    std::string RaceAdminName;
    Table<std::string, MaxRaces> RaceList{};
    int RaceCount = 0;
    int RaceIndex = 0;
    int SelectedRaceIndex = 0;
    std::string TrackFilePath;
    std::string WindFilePath;
    std::string HelpPath;
    std::string HelpFileEnglish;
    std::string HelpFileJapanese;
    Table<std::string, MaxAttachments> Attachment{};
    int AttachmentCount = 0;
    std::string SelectedAttachment;
};

} // namespace qarvel
