// The copy of the page picture to the window that both pages and their highlights rely on.
#include "pages/page.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

TEST(CopyPageToWindow, CoversTheChartAreaAndLeavesTheRestOfTheWindow)
{
    TChartView view;
    view.ChartWidth = 30;
    view.ChartHeight = 20;
    QImage page = MakeBitmap(30, 20);
    page.fill(ToQColor(RGB(10, 20, 30)));
    QImage window = MakeBitmap(50, 40);
    Canvas c(window);
    c.SetPixel(5, 5, RGB(255, 0, 0)); // a highlight drawn over an earlier copy

    CopyPageToWindow(c, page, view);

    EXPECT_EQ(c.Pixel(5, 5), RGB(10, 20, 30));
    EXPECT_EQ(c.Pixel(29, 19), RGB(10, 20, 30));
    EXPECT_EQ(c.Pixel(30, 19), RGB(255, 255, 255));
    EXPECT_EQ(c.Pixel(29, 20), RGB(255, 255, 255));
}

TEST(CopyPageToWindow, ChartOfNoSizeCopiesNothing)
{
    TChartView view; // a window not laid out yet
    QImage page = MakeBitmap(10, 10);
    page.fill(Qt::black);
    QImage window = MakeBitmap(10, 10);
    Canvas c(window);
    CopyPageToWindow(c, page, view);
    EXPECT_EQ(c.Pixel(0, 0), RGB(255, 255, 255));
}

} // namespace
} // namespace qarvel
