/*
 * Paints a loading bar in two steps, a framed ground and then a fill over it.
 */
#include "window/panels/load_progress.h"

#include "platform/core/rounding.h"

namespace qarvel {

void DrawEmptyProgressBar(Canvas& c, int width, int height)
{
    c.BrushColor = YellowColor;
    c.BrushMode = BrushStyle::Solid;
    c.PenColor = BlackColor;
    c.PenMode = PenStyle::Solid;
    c.PenWidth = 1;
    c.Rectangle(0, 0, width, height);
}

void DrawLoadProgress(Canvas& c, int width, int height, int boat, int boatCount)
{
    if (boatCount <= 0) {
        return;
    }
    c.BrushColor = BlueColor;
    c.BrushMode = BrushStyle::Solid;
    // Width 200 with boat 3 of 8 fills 75 pixels; the product is a double, so no integer division
    // cuts it.
    c.Rectangle(0, 0, RoundToInt(static_cast<double>(width) * boat / boatCount), height);
}

} // namespace qarvel
