#pragma once
// The logo panel at the top of the side column: where the small map, the logo, their notes and
// the 2010 edition's help button go, and the help pages that button opens.

#include "racedata/load_state.h"

class QWidget;

namespace qarvel {

// Where a control goes. A width or height of KeepSize leaves that size as it is.
constexpr int KeepSize = -1;
struct ControlPlace {
    int Left = 0;
    int Top = 0;
    int Width = KeepSize;
    int Height = KeepSize;
    bool Visible = true;
};
// Moves (and sizes) a control to its place; its visibility stays.
void ApplyPlace(QWidget* control, const ControlPlace& place);

struct LogoPanelPlacement {
    ControlPlace SmallMap;   // Image1
    ControlPlace Notes;      // Memo1, under the small map
    ControlPlace Logo;       // imgLOGO, right of the small map
    ControlPlace LogoNotes;  // Memo14, under the logo
    ControlPlace HelpButton; // btnHELP, the 2010 edition's "?" button
};

// Places of the logo panel's controls (logoWidth, logoHeight: size of the logo picture).
// helpFileExists: either help page is there (2010 edition).
LogoPanelPlacement PlaceLogoPanel(int logoWidth, int logoHeight, bool is2010, bool helpFileExists);

// The Japanese and English help pages in the program folder; true when either is there.
bool SetHelpFilePaths(TFilePaths& paths);

} // namespace qarvel
