#pragma once
// The boat and class lists of the boat list panel: where their check boxes go, the boxes
// themselves and the boats' dots on the small map.

#include "platform/gui/controls.h"
#include "racedata/boat_table.h"

#include <QRect>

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
// Room under the last row.
constexpr int ListBottomMargin = 20;

// The small-map dots before the small map moves them.
constexpr int BoatDotSize = 7;
constexpr int BoatDotLeft = 70;
constexpr int BoatDotPitch = 4;

// Where the lists' boxes go for a race. Regrouped by class when the race has classes: each class
// box heads its boats, two to a row; boats of no class keep their places.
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
// A boat's dot on the small map, at its place before the small map moves it to the boat.
ShapeBox* MakeBoatDot(QWidget* parent, int boat, TColor color);

} // namespace qarvel
