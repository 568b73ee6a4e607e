#pragma once
// A polyline in whole pixels with repeated pixels dropped. Lines are drawn between whole pixels,
// so a point that rounds to the pixel already reached adds nothing to the picture: a long track
// on a small picture costs one segment per pixel step instead of one per point.

#include "platform/gui/canvas.h"

#include <QPoint>

#include <vector>

namespace qarvel {

class PixelPath {
public:
    // Starts a new polyline at p, drawing the one under way first.
    void MoveTo(Canvas& c, QPoint p)
    {
        Flush(c);
        points_.push_back(p);
    }
    void LineTo(QPoint p)
    {
        if (points_.empty() || points_.back() != p) {
            points_.push_back(p);
        }
    }
    // Draws the polyline under way with the canvas's pen.
    void Flush(Canvas& c)
    {
        c.Polyline(points_);
        points_.clear();
    }

private:
    std::vector<QPoint> points_;
};

} // namespace qarvel
