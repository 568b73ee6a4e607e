#pragma once
// Where the yellow tips box goes for a control's tip.

#include <QPoint>
#include <QRect>

#include <optional>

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

} // namespace qarvel
