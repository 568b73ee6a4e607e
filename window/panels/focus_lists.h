#pragma once
// The boat and class lists of the boat list panel: where their check boxes go, the boxes
// themselves and the boats' dots on the small map.

#include "platform/gui/controls.h"
#include "racedata/boat_table.h"
#include "racedata/edition.h"
#include "window/state/ui_state.h"

#include <QRect>

#include <functional>
#include <string>

class QCheckBox;

namespace qarvel {

// One row of the list; check boxes are a little lower than the row.
constexpr int ListRowPitch = 14;
constexpr int ListBoxHeight = 12;
constexpr int ListBoxWidth = 120;
// Left edges of the two boat columns, and of the class boxes without regrouping.
constexpr int BoatLeftColumn = 5;
constexpr int BoatRightColumn = 132;
constexpr int ClassBoxLeft = 80;
constexpr int ClassBoxUp = 8;
// Regrouped by class: a class box starts a group this far below the group above.
constexpr int ClassGroupPitch = 21;
constexpr int RegroupedHeadingLeft = 9;
// Room under the last row, and under the class boxes above the boats.
constexpr int ListBottomMargin = 20;
constexpr int ClassListMargin = 10;

// Where the lists' boxes go for a race. Regrouped by class when the race has classes: each class
// box heads its boats, two to a row; boats of no class (or of a class the race does not have)
// come first, two to a row under the heading, so no box lies over another.
struct FocusListLayout {
    bool Regrouped = false; // the heading then stands at (RegroupedHeadingLeft, 0)
    int HeadingTop = 0;     // of Label1, whose left stays when not regrouped
    Table<QRect, MaxClasses> ClassBox{};
    Table<QRect, MaxBoats> BoatBox{};
    int ListHeight = 0; // the panel's height the list needs, px
};
FocusListLayout LayOutFocusLists(const TBoatTable& boats, const TClassTable& classes);

// A box of the lists: the caption in colour on its own ground, in the list's narrow face.
QCheckBox* MakeListBox(QWidget* parent, const std::string& caption, TColor background, TColor text);

// The boxes of the lists of the race shown, and what a gesture on them changes.
struct FocusListBoxes {
    Table<QCheckBox*, MaxBoats>& Boat;
    Table<QCheckBox*, MaxClasses>& Class;
    int BoatCount = 0;  // boxes 1..BoatCount exist
    int ClassCount = 0; // boxes 1..ClassCount exist
};

// A button pressed on boat box b. Shift (either button) toggles the permanent highlight; Shift +
// right also turns the box over; a right click focuses this boat only and unchecks the classes.
// Returns true when the press has changed the focus or the highlight now; a plain left press
// changes nothing: the box's own toggle follows on release (BoatBoxClicked).
bool PressBoatBox(const FocusListBoxes& boxes, TBoatTable& boats, TUiState& ui, int boat, MouseButton button);
// The user's click has turned box b to `checked`.
void BoatBoxClicked(TBoatTable& boats, int boat, bool checked);
// A right click on class box c: this class only.
void FocusOnlyClass(const FocusListBoxes& boxes, int boatClass);
// The boats take their class boxes' state; the permanently highlighted boat keeps its box's
// check mark but follows its class's focus. Boats of no class are left as they are.
void ApplyClassFocus(const FocusListBoxes& boxes, TBoatTable& boats, const TUiState& ui);
// The heading pressed: every class and every boat in focus.
void FocusAllBoats(const FocusListBoxes& boxes, TBoatTable& boats);
// A chart frame refocused every boat itself: the boxes only show it, the class boxes too when
// the race's classes are on.
void ShowEveryBoxChecked(const FocusListBoxes& boxes, bool classesToo);

// The tips beside the list, in the language's texts (CR LF breaks lines).
struct ListTip {
    std::string Text;
    int Width = 0;
    int Height = 0;
};
ListTip BoatFocusTip(const std::string& boatName, int language);
ListTip ClassFocusTip(const std::string& className, int language);
// The tips show on the Track page when tips are on; in the 2010 edition only with Auto Trace on.
bool ListTipShows(const TUiState& ui, int tipsOn, Edition edition);

// The mouse over boat box b at (x, y) in the list: the boat is the hovered one, and what the
// window draws for it, in this order.
struct BoatBoxHover {
    bool HighlightGraph = false;       // the Graph page, when the mouse really moved
    bool HighlightAnalysis = false;    // the Analysis page
    bool HighlightTrackBefore = false; // the fixed chart's track highlight before the tip (2010)
    bool ShowTip = false;
    bool HighlightTrackAfter = false; // the same highlight after the tip (current edition)
};
BoatBoxHover HoverBoatBox(TUiState& ui, int boat, int x, int y, int tipsOn, Edition edition);

// A list box's own mouse: the press (which returns true to keep the box from toggling on this
// click), the release, and the user's click with the check state Qt gives the box.
struct ListBoxHandlers {
    std::function<bool(const MouseArgs&)> press;
    std::function<void(const MouseArgs&)> release;
    std::function<void(bool checked)> clicked;
};
void WatchListBox(QCheckBox* box, ListBoxHandlers handlers);

} // namespace qarvel
