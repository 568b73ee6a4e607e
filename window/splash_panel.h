#pragma once
// The splash panel that covers the window while a race loads: the cover picture, the race's
// title and subtitle, the progress bar and line, and the maker's lines at the foot.

#include "platform/gui/controls.h"

#include <QLabel>

#include <string>

namespace qarvel {

class SplashPanel {
public:
    // Makes the panel over the whole window, above every control made before it.
    explicit SplashPanel(QWidget* window);

    // Lays the panel's parts out for the window as it stands. lowWorkArea: the current edition
    // drops the maker's lines and the subtitle; screenWidth centres the texts.
    void Place(bool lowWorkArea, bool is2010, int screenWidth);
    void Show(); // shown above everything
    void ShowTitle(const std::string& title);
    void ShowSubtitle(const std::string& subtitle); // hidden when empty
    // Boat `boat` of `boatCount` read, with the progress line's text.
    void ShowProgress(int boat, int boatCount, const std::string& text);

    Panel* panel;           // pnlSPLITE
    ImageBox* coverPicture; // Image2: the race's cover.jpg or the design picture
    ImageBox* progressBar;  // Image3
    TextBox* progressLine;  // memo4
    TextBox* title;         // memo5
    TextBox* subtitle;      // Memo7
    QLabel* versionLabel;   // Label8: "qarvel v11.3"
    QLabel* poweredByLabel; // Label9: "Powered by"
    QLabel* makerLabel;     // Label10: the maker's name
};

} // namespace qarvel
