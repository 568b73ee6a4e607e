#pragma once
// What a chart frame puts on the small map, as the frame hands it to the window: the red frame of
// the chart's view and where the boats' dots go.

#include "racedata/model_bounds.h"

#include <QPoint>
#include <QRect>

namespace qarvel {

// The red frame of the chart's view on the small map, in logo panel coordinates: the top, left,
// bottom and right edges (Shape1 to Shape4). An edge is clipped to the small map; an empty
// rectangle hides it. The frame is not turned on a wind-up chart, only its centre is.
struct SmallMapViewFrame {
    QRect Top, Left, Bottom, Right;
};

// Where the boats' dot controls go (top left in the logo panel), or Move false when they stay as
// they are (the time bar is hovered and shows another time).
struct SmallMapDots {
    bool Move = false;
    int Count = 0;
    Table<QPoint, MaxBoats> TopLeft{};
};

} // namespace qarvel
