#pragma once
// Where the yellow tips box goes for a control's tip, and the font its text takes.

#include "racedata/edition.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

namespace qarvel {

// Where a tip's box goes, relative to the control's place in the window.
enum class TipAnchor {
    LastPlace,           // where the last tip was
    AboveRightAligned,   // right edge on the control's right edge, bottom 5 px above its top
    LeftOfControl,       // right edge 5 px left of the control, top on its top
    LeftOfBoatList,      // left of the boat list panel, at the heading's height
    ChartRightAtControl, // at the chart's right edge, at the control's height
};

struct TipGeometry {
    QRect Control;      // the control's place in the window
    QRect BoatList;     // pnlBOATlist in the window
    int HeadingTop = 0; // Label1's top inside the boat list
    int ChartWidth = 0;
};

// The box's top left corner for a tip of width x height; nothing for LastPlace.
std::optional<QPoint> PlaceTip(TipAnchor anchor, const TipGeometry& g, int width, int height);

// Whether a control's tip is shown straight from the table when the mouse moves over it: the small
// map's, the help button's and the Graph button's (also the Attachment button's) have handlers
// of their own; the 2010 edition shows none for the help label and the Track button.
bool TipFollowsTable(const std::string& control, Edition edition);

// What a control's tip does beyond its table entry.
struct ControlTipRules {
    bool ForgetHoverBoat =
        false;                // the boat list's heading, "Big Boat" and "Small Scr" forget the hovered boat
    bool RestorePage = false; // a page button over the Graph or Analysis page: the page's picture back
    TipAnchor Anchor = TipAnchor::LastPlace;
    bool BesideBigBoat = false; // "Small Scr": in the check box column (ChkBigBoat's left), at its own height
};
ControlTipRules ControlTipRulesFor(const std::string& control, TipAnchor tableAnchor, int pageMode,
                                   Edition edition);

// The tip's box at (x, y), moved the least that keeps it inside a window of the given size; a box
// wider or taller than the window keeps its left or top edge on the window's.
QRect TipBoxInWindow(int x, int y, int width, int height, QSize window);

// The box of a tip has the size its handler gives, made for the original's small font: the text
// (lines split at "\n") takes the largest pixel size from TipFontPx down whose lines fit the box,
// and SmallestTipFontPx when none does.
constexpr int TipFontPx = 12;
constexpr int SmallestTipFontPx = 8;
QFont TipFontThatFits(QFont font, const QString& text, int width, int height);
// The box a tip's text needs in that font: the size its handler gives, made wider or higher where
// even the smallest font would leave a line cut off.
QSize TipBoxSize(const QFont& font, const QString& text, int width, int height);

} // namespace qarvel
