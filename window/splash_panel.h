#pragma once
// The splash panel that covers the window while a race loads: the cover picture, the race's
// title and subtitle, the progress bar and line, and the maker's lines at the foot.

#include "platform/gui/controls.h"

#include <QLabel>

#include <string>

namespace qarvel {

// The splash panel's column, top to bottom: the subtitle and title lines, the picture, the progress
// line and bar, and the maker's lines at the bottom.
struct SplashColumnInput {
    int PanelWidth = 0;
    int PanelHeight = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int TitleHeight = 30; // memo5
    // Top of the maker's lines (Label8), or the panel's height when they are hidden.
    int MakerLinesTop = 0;
};
struct SplashColumn {
    int PictureLeft = 0, PictureTop = 0, PictureWidth = 0, PictureHeight = 0;
    int TitleTop = 0;    // memo5
    int SubtitleTop = 0; // Memo7
    int ProgressTop = 0; // memo4, 18 high
    int BarTop = 0;      // Image3, 18 high
};
constexpr int SplashSubtitleHeight = 28;
constexpr int SplashProgressHeight = 18;
// The picture centred, the title 70 and the subtitle 130 above it (at least at 110 and 50), the
// progress line 20 and the bar 45 below it. Where that does not fit the panel, the picture moves
// down below the title lines and, when it still reaches the maker's lines, is made smaller with its
// shape kept, so that no two parts overlap.
SplashColumn LayOutSplashColumn(const SplashColumnInput& in);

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
