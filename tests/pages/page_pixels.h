#pragma once
// Reading the pixels of a page picture or of the window's image in the page tests.

#include "platform/gui/canvas.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace qarvel::testing_pages {

inline TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

// Pixels of this colour inside the box; the part of the box outside the image counts none.
inline int CountInRect(const QImage& image, const QRect& box, TColor color)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.rect().contains(x, y) && PixelAt(image, x, y) == color) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace qarvel::testing_pages
