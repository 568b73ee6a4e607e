#pragma once
// Geometry of the boat and class lists in the boat list panel.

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

} // namespace qarvel
