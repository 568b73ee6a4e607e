#include "window/panels/tips.h"

namespace qarvel {

std::optional<QPoint> PlaceTip(TipAnchor anchor, const TipGeometry& g, int width, int height)
{
    const QRect& c = g.Control;
    switch (anchor) {
    case TipAnchor::LastPlace:
        return std::nullopt;
    case TipAnchor::AboveRightAligned:
        return QPoint(c.x() + c.width() - width, c.y() - 5 - height);
    case TipAnchor::LeftOfControl:
        return QPoint(c.x() - 5 - width, c.y());
    case TipAnchor::LeftOfBoatList:
        return QPoint(g.BoatList.x() - width - 5, g.BoatList.y() + g.HeadingTop);
    case TipAnchor::ChartRightAtControl:
        return QPoint(g.ChartWidth - width - 5, c.y());
    }
    return std::nullopt;
}

} // namespace qarvel
