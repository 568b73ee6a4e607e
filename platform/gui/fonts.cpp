/*
 * Picks an ordered list of font families by use and builds a QFont from it, so that Qt can fall
 * back to a later family when an earlier one is not installed.
 */
#include "platform/gui/fonts.h"

namespace qarvel {

QStringList FontFamiliesFor(FontUse use)
{
    switch (use) {
    case FontUse::Form:
        return {"Noto Sans CJK JP", "DejaVu Sans Condensed", "DejaVu Sans"};
    case FontUse::ListBox:
        return {"DejaVu Sans Condensed", "Noto Sans CJK JP", "DejaVu Sans"};
    case FontUse::Banner:
        return {"DejaVu Sans Condensed", "DejaVu Sans"};
    }
    return {};
}

QFont FontFor(FontUse use, int pixelSize)
{
    QFont f;
    f.setFamilies(FontFamiliesFor(use));
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace qarvel
