#include "window/panels/load_progress.h"

#include "platform/core/rounding.h"

namespace qarvel {

void DrawEmptyProgressBar(Canvas& c, int width, int height)
{
    c.BrushColor = RGB(255, 255, 0);
    c.BrushMode = BrushStyle::Solid;
    c.PenColor = RGB(0, 0, 0);
    c.PenMode = PenStyle::Solid;
    c.PenWidth = 1;
    c.Rectangle(0, 0, width, height);
}

void DrawLoadProgress(Canvas& c, int width, int height, int boat, int boatCount)
{
    if (boatCount <= 0) {
        return;
    }
    c.BrushColor = RGB(0, 0, 255);
    c.BrushMode = BrushStyle::Solid;
    c.Rectangle(0, 0, RoundToInt(static_cast<double>(width) * boat / boatCount), height);
}

} // namespace qarvel
