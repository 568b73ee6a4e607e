#pragma once
// The control panel at the foot of the side column (pnlCTRL): the race list and "SHOW", "EXIT",
// the page buttons, the orientation, the view's check boxes, Google Earth and the attachments,
// the sea colour, the zoom and speed sliders and the language flags. The replay buttons stand on
// it too, in ReplayButtonsRoom, but are a part of their own. The panel's handlers change the
// groups they own a setting of; what a click asks of the rest of the window (a load, the end of
// the program, a page, the chart) goes back through ControlPanelRoutes.

#include "platform/gui/controls.h"
#include "racedata/race_model.h"
#include "window/input/view_controls.h"
#include "window/state/chart_view.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>

#include <functional>
#include <string>

class QEvent;
class QObject;

namespace qarvel {

// Where the replay buttons' panel stands on the control panel.
constexpr QRect ReplayButtonsRoom{10, 116, 69, 72};

// The groups the panel's handlers set, and the window's answers to what its clicks ask.
struct ControlPanelRoutes {
    RaceModel& model;
    TChartView& view; // the orientation and zoom the buttons set
    TSettings& settings;
    TUiState& ui;
    TReplayClock& clock;
    // "SHOW": the race file named in the box, with the entry chosen at the click; the window
    // loads it once no load or frame runs any more.
    std::function<void(const std::string& raceFile, int selectedRaceIndex)> showRace;
    // "EXIT": the window rewrites the race file and closes (once a running load is over).
    std::function<void()> exit;
    // What the other panels show on a page (the stopwatch, the compass, the banner, ...).
    std::function<void(int page)> showPanelsForPage;
    std::function<bool()> loading;
    // The Track page: the replay tick runs again.
    std::function<void()> startReplayTick;
    // The Graph or Analysis page drawn anew and shown on the window.
    std::function<void(int page)> drawPage;
    std::function<void()> beep;
    // The replay follows the boats, or the fixed chart of the whole race, as "Auto Trace" says.
    std::function<void()> applyAutoTrace;
    std::function<void()> drawFixedChart;
    std::function<bool()> replayRunning;
    std::function<void(bool hoverHighlight)> drawReplayFrame;
    std::function<void()> drawSmallMap;
    std::function<void(double turnDegrees)> drawCompass;
    // The mouse over the panel's ground: the leave handler puts the still chart back.
    std::function<void()> left;
    // The mouse over the page buttons' frame.
    std::function<void()> pageGroupHovered;
};

class ControlPanel {
public:
    // Makes the panel and its controls on the window; Place puts them where they stand.
    ControlPanel(QWidget* window, Edition edition, ControlPanelRoutes routes);
    // The handlers of the panel's controls, from the window's creation on.
    void ConnectHandlers();

    // Every control to its place in the panel, the captions fitted.
    void Place();
    // Captions too wide for their controls get a smaller font; after a change of language too.
    void FitCaptions();

    // ---- Handlers ----
    void ShowClick();         // Button4Click: "SHOW"
    void RaceChosen();        // ComboBox1Change: the entry chosen in the race box
    void ExitClick();         // Button1Click: "EXIT"
    void PageTrackClick();    // RadioButton1Click: "Track"
    void PageGraphClick();    // RadioButton2Click: "Graph"
    void PageAnalysisClick(); // RadioButton3Click: "Anlss"
    // What each page lets the user use: another race and "Small Scr" on the Track page only.
    void ShowPageControls(int page);
    void NorthUpClick();      // RadioNClick
    void WindUpClick();       // RadioWClick
    void ZoomChange();        // ScrollBar2Change: "ZOOM"
    void SpeedChange();       // ScrollBar1Change: "SPEED"
    void AutoNextClick();     // chkAutoNextClick
    void AutoTraceClick();    // CheckBox1Click: "Auto Trace"
    void BoatNameClick();     // CheckBox2Click: "Boat Name"
    void AutoSeaColorClick(); // CheckBox3Click: "AUTO"
    void SeaColorChange();    // ScrollBar3Change: "Sea Color"
    // FormKeyDown and FormKeyUp. virtualKey: ShiftVirtualKey for Shift.
    void KeyDown(int virtualKey);
    void KeyUp(int virtualKey);
    // The window previews every key, whatever control has the focus: a key press or release of
    // the window runs KeyDown or KeyUp. Never takes the event from the control.
    void PreviewKey(QObject* watched, QEvent* event);

    // ---- What the race load sets ----
    // The orientation the race file asks for (its click handler runs).
    void SetNorthUpButton(bool northUp);
    void AddRaceListItem(const std::string& name);
    // The slider at the race's default replay speed.
    void SetReplaySpeedSlider();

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
    // After an orientation button: the small map, compass and (when asked) fixed chart anew.
    void RedrawForOrientation(const OrientationChange& change);
    void ShowPage(int page);

    QWidget* window_;
    Edition edition_;
    ControlPanelRoutes routes_;
};

} // namespace qarvel
