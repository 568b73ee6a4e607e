#pragma once
// The four off-screen bitmaps of the main window, made anew at every load in the size of the chart.

#include <QImage>

namespace qarvel {

struct TPageBitmaps {
    QImage ChartBitmap;       // frame buffer of the Track page
    QImage StaticChartBitmap; // the still chart without moving boats (fixed chart background)
    QImage HighlightBitmap;   // the fixed chart with one hovered boat's track highlighted
    QImage PageBitmap;        // picture of the Graph and Analysis pages
};

} // namespace qarvel
