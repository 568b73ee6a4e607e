#pragma once
// The race written out for other programs and opened with them: the two Google Earth documents
// and the performance table ("Excell Table" on the Analysis page), each written whole to the
// Documents folder and opened through the shell. A race that did not load whole is never
// exported.

#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "racedata/boat_frame.h"
#include "racedata/race_model.h"
#include "window/shell_opener.h"
#include "window/state/export_state.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"

#include <QPushButton>

#include <functional>

namespace qarvel {

// The groups an export reads and keeps, and the window's answers to what it asks.
struct RaceExportsRoutes {
    const RaceModel& model;
    const TBoatFrame& frame;
    const TReplayClock& clock;
    const TSettings& settings;
    TExportState& exports;
    MessageBoxes& boxes;
    ShellOpener opener;
    // The load of the race shown ended in an error.
    std::function<bool()> loadFailed;
    std::function<void()> beep;
};

class RaceExports {
public:
    // Makes the "Excell Table" button, hidden (the Analysis page shows it), on the window and
    // connects its click.
    RaceExports(QWidget* window, RaceExportsRoutes routes);

    void btnExcellClick();
    // Writes Documents/NoName.csv, beeps and has the shell open it; a failed write is told with
    // its reason and path, and a table no program could open is told where it was saved.
    void ExportCsvTable();
    // A press on "Google Earth": with boats out of focus asks whether to hide them, then the whole
    // race (left button) or the scene at the replay time (right button).
    void Button3MouseDown(MouseButton button);
    void ExportKml(bool wholeRace);
    // True, after telling the user, when the race shown did not load whole (its load ended in an
    // error): an export would write a race half made of the one before.
    bool ExportRefused();

    QPushButton* performanceTableButton; // btnExcell

private:
    RaceExportsRoutes routes_;
};

} // namespace qarvel
