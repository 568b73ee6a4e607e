#include "pages/page.h"

#include <QRect>

namespace qarvel {

void CopyPageToWindow(Canvas& window, const QImage& pageBitmap, const TChartView& view)
{
    if (view.ChartWidth <= 0 || view.ChartHeight <= 0) {
        return;
    }
    const QRect area(0, 0, view.ChartWidth, view.ChartHeight);
    window.CopyRect(area, pageBitmap, area);
}

} // namespace qarvel
