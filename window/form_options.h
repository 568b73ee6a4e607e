#pragma once
// How the window is started: the program folder and the edition, and what tests put in place of
// the message boxes, the shell, the folders, the locale and the screen.

#include "platform/gui/dialogs.h"
#include "racedata/edition.h"

#include <QRect>

#include <functional>
#include <string>

namespace qarvel {

// ProgramMain passes the program folder and the edition; tests also replace the message boxes,
// the shell, the folders, the locale and the screen.
struct FormOptions {
    std::string programFolder; // the program folder (AppDir); empty: the executable's folder
    Edition edition = Edition::Current;
    MessageBoxes* messageBoxes = nullptr; // null: real message boxes
    Shell* shell = nullptr;               // null: the desktop's "open"
    std::string documentsDir;             // empty: the user's Documents folder
    int localeId = 0;                     // 0: the user's default locale id
    QRect workArea;                       // empty: the primary screen's work area
    // Ends the program when a race has no track file; null: the application quits.
    std::function<void()> terminate;
    std::function<void()> beep; // null: the desktop's beep
    // Plays the start gun; null: the "GUN" sound. Tests count the shots here.
    std::function<void()> playGunSound;
    // How long the small screen's results stand at the end of the replay, ms; tests shorten it.
    int fullWindowResultsMs = 10000;
};

} // namespace qarvel
