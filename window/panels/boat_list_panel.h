#pragma once
// The boat list in the side column as a part of the window: the list panel with its heading, the
// scroll bar of a list taller than the window, and the boat and class check boxes that say which
// boats are in focus. The boxes are made anew at every race load; what the rest of the window
// needs of them it reads here. What a gesture on the list asks of the rest of the window (a page
// or the fixed chart anew, the tips box, the side panels) goes back through BoatListRoutes.

#include "platform/gui/controls.h"
#include "racedata/race_model.h"
#include "window/panels/focus_lists.h"
#include "window/state/export_state.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <functional>
#include <string>

class QCheckBox;
class QEvent;
class QLabel;
class QObject;
class QScrollBar;

namespace qarvel {

// Width of the boat list's scroll bar; the list's right column ends 13 pixels before the panel's
// right edge, so the bar covers no check box.
constexpr int BoatListScrollWidth = 12;
// Rows of the boat list one wheel step scrolls.
constexpr int BoatListWheelRows = 3;

// The groups the list reads and changes, and the window's answers to what its mouse asks.
struct BoatListRoutes {
    RaceModel& model;
    const TSettings& settings;
    TUiState& ui;
    TExportState& exports;
    const TWindowLayout& layout;
    // The mouse over a boat box: the hovered boat marked on the Graph page, the Analysis page or
    // the fixed chart.
    std::function<void()> highlightGraphBoat;
    std::function<void()> highlightAnalysisBoat;
    std::function<void()> highlightBoatTrack;
    // The tips box with this text and size at (ui.HintX, ui.HintY), and the tips box away.
    std::function<void(const std::string& text, int width, int height)> showHintBox;
    std::function<void()> hideHintBox;
    // The logo and control panels give way to a list under the mouse that reaches over them.
    std::function<void()> fitSidePanels;
    // After the focus changed: the fixed chart, or the page shown, drawn anew.
    std::function<void()> drawFixedChart;
    std::function<void()> redrawShownPage;
    std::function<void()> beep;
    // The mouse on the list off its boxes: the still chart put back over what a hover drew, the
    // page shown copied back without a highlight, and the wind over the Graph page.
    std::function<void()> restoreChart;
    std::function<void()> showPage;
    std::function<void()> overlayWindOnGraphPage;
};

class BoatListPanel {
public:
    // Makes the list panel, its heading and its scroll bar on the window and connects their
    // handlers; the boxes come with a race (CreateLists).
    BoatListPanel(QWidget* window, BoatListRoutes routes);

    // The class and boat boxes of the race just read, in their places, and the list's height.
    void CreateLists();
    // The boxes of the race shown go; a load that ended by an error may have made none.
    void FreeLists();
    // Once the race file is read: the list's height its boxes will take, so that the layout
    // during the load already gives the list that room.
    void MakeRoomForLists();

    // The list in the side column between the logo panel and the control panel as the layout
    // placed them (over the logo panel when it is taller), with the scroll bar when it is taller
    // than the window.
    void Place(QWidget* logoPanel, const QWidget* controlPanel);
    // The list follows its scroll bar.
    void Scroll();
    // A wheel over the list or its bar scrolls the list; true when it took the event.
    bool WheelOver(QObject* watched, QEvent* event);
    // Top of the list as Place put it, before the list is scrolled.
    int Top() const { return top_; }

    // What the rest of the window reads of the boxes: the box of boat b and of class c (null
    // where the race has none), whether boat b's box is ticked, and all of them for the focus
    // rules of panels/focus_lists.
    QCheckBox* BoatBox(int boat) const;
    QCheckBox* ClassBox(int boatClass) const;
    bool BoatChecked(int boat) const;
    FocusListBoxes FocusBoxesNow();
    // A chart frame refocused every boat: the boxes show it (the class boxes too when asked).
    void ShowEveryBoxChecked(bool classesToo);

    // x, y: the mouse in the list panel.
    void sboatMouseMove(int boat, int x, int y);
    void clsMouseMove(int boatClass);
    // A press on boat box b; true when the box keeps its state on this click (Shift + left).
    bool sBoatMouseDown(int boat, MouseButton button);
    void BoatBoxClick(int boat, bool checked); // the user's click, with the box's new state
    void clsMouseup(int boatClass, MouseButton button);
    void ClassBoxClick();   // a class box clicked: the boats follow the class boxes
    void Label1MouseDown(); // the heading: every boat in focus
    void Label1MouseUp();
    // The leave handler: the mouse on the list off its boxes.
    void pnlBOATlistMouseMove();
    // After a focus change: the unfocused count, and the fixed chart or the shown page anew.
    void FocusChanged();

    Panel* panel;          // pnlBOATlist
    QScrollBar* scrollBar; // BoatListScroll: stands at the list's right edge
    QLabel* heading;       // Label1

private:
    void WatchFocusListBoxes();
    void ShowListTip(const ListTip& tip, const QWidget* box);

    QWidget* window_;
    BoatListRoutes routes_;
    Table<QCheckBox*, MaxBoats> boatBoxes_{};    // BoatCheckBox
    Table<QCheckBox*, MaxClasses> classBoxes_{}; // ClassCheckBox
    int top_ = 0;
};

} // namespace qarvel
