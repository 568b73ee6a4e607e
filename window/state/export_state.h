#pragma once
// State of the KML exports.

#include "platform/core/date_time.h"

#include <string>

namespace qarvel {

struct TExportState {
    int UnfocusedCount = 0;
    int HideUnfocused = 0; // the answer to "Hide Unfocused Boat ?"; kept across exports and loads
    double SnapshotStep = 0;
    TDateTime ClickedDateTime = 0;
    std::string KmlPath;
};

} // namespace qarvel
