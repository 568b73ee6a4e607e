#pragma once
// The control panel at the foot of the side column (pnlCTRL): the race list and "SHOW", "EXIT",
// the page buttons, the orientation, the view's check boxes, Google Earth and the attachments,
// the sea colour, the zoom and speed sliders and the language flags. The replay buttons stand on
// it too, in ReplayButtonsRoom, but are a part of their own.

#include "platform/gui/controls.h"
#include "racedata/edition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>

namespace qarvel {

// Where the replay buttons' panel stands on the control panel.
constexpr QRect ReplayButtonsRoom{10, 116, 69, 72};

class ControlPanel {
public:
    // Makes the panel and its controls on the window; Place puts them where they stand.
    ControlPanel(QWidget* window, Edition edition);

    // Every control to its place in the panel, the captions fitted.
    void Place();
    // Captions too wide for their controls get a smaller font; after a change of language too.
    void FitCaptions();

    Panel* panel;                   // pnlCTRL
    QLabel* raceFileLabel;          // Label5: "Race File Name"
    QComboBox* raceBox;             // ComboBox1: the races of the program folder
    QCheckBox* autoNextBox;         // chkAutoNext: the next race after the replay's end
    QLabel* helpLabel;              // Label12: "?", the help pages
    QPushButton* exitButton;        // Button1: "EXIT"
    QPushButton* showButton;        // Button4: "SHOW"
    QGroupBox* pageGroup;           // GroupBox2
    QRadioButton* pageTrack;        // RadioButton1: "Track"
    QRadioButton* pageGraph;        // RadioButton2: "Graph"
    QRadioButton* pageAnalysis;     // RadioButton3: "Anlss"
    QGroupBox* orientationGroup;    // GroupBox1: "Orientation"
    QRadioButton* northUp;          // RadioN: "NorthWd"
    QRadioButton* windUp;           // RadioW: "WindWd"
    QCheckBox* autoTraceBox;        // CheckBox1: "Auto Trace"
    QCheckBox* laylineBox;          // chkLL: "Layline"
    QCheckBox* compLineBox;         // ChkRefLine: "Comp Ht"
    QCheckBox* boatNameBox;         // CheckBox2: "Boat Name"
    QCheckBox* bigBoatBox;          // ChkBigBoat: "Boat Size"
    QCheckBox* smallScreenBox;      // CheckBox4: "Small Scr"
    QPushButton* googleEarthButton; // Button3: "Google Earth"
    QPushButton* attachmentButton;  // Button2: "Attachment"
    QListWidget* attachmentList;    // ListBox1: opens above the Attachment button
    QGroupBox* seaColorGroup;       // GroupBox4: "Sea Color"
    QCheckBox* autoSeaColorBox;     // CheckBox3: "AUTO"
    QScrollBar* seaColorBar;        // ScrollBar3
    QLabel* zoomLabel;              // Label3: "ZOOM"
    QScrollBar* zoomBar;            // ScrollBar2
    ImageBox* englishFlag;          // usa
    ImageBox* japaneseFlag;         // jpn
    QLabel* speedLabel;             // Label2: "SPEED"
    QScrollBar* speedBar;           // ScrollBar1: the replay speed
    TextBox* speedReadout;          // Memo2: the replay speed, "5X"

private:
    Edition edition_;
};

} // namespace qarvel
