// The splash's progress bar: empty yellow in a black frame, then blue from the left in step with
// the tracks read.
#include "window/panels/load_progress.h"

#include <QImage>

#include <gtest/gtest.h>

namespace qarvel {
namespace {

constexpr int W = 300;
constexpr int H = 18;

QImage EmptyBar()
{
    QImage bar(W, H, QImage::Format_RGB32);
    bar.fill(Qt::white);
    Canvas c(bar);
    DrawEmptyProgressBar(c, W, H);
    return bar;
}

TEST(LoadProgress, TheEmptyBarIsYellowInABlackFrame)
{
    const QImage bar = EmptyBar();
    EXPECT_EQ(bar.pixelColor(0, H / 2), QColor(Qt::black));
    EXPECT_EQ(bar.pixelColor(W - 1, H / 2), QColor(Qt::black));
    EXPECT_EQ(bar.pixelColor(W / 2, 0), QColor(Qt::black));
    EXPECT_EQ(bar.pixelColor(W / 2, H - 1), QColor(Qt::black));
    EXPECT_EQ(bar.pixelColor(W / 2, H / 2), QColor(Qt::yellow));
}

TEST(LoadProgress, TheBlueReachesTheShareOfTracksRead)
{
    struct Case {
        int boat;
        int boatCount;
        int blueUpTo; // the last blue column inside the frame, -1 for none
    };
    const Case cases[] = {{1, 4, 73}, {2, 4, 148}, {4, 4, W - 2}, {0, 4, -1}, {3, 0, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.boat) + " of " + std::to_string(k.boatCount));
        QImage bar = EmptyBar();
        {
            Canvas c(bar);
            DrawLoadProgress(c, W, H, k.boat, k.boatCount);
        }
        const QColor blue(Qt::blue);
        if (k.blueUpTo >= 0) {
            EXPECT_EQ(bar.pixelColor(k.blueUpTo, H / 2), blue);
        }
        if (k.blueUpTo + 2 < W - 1) {
            EXPECT_EQ(bar.pixelColor(k.blueUpTo + 2, H / 2), QColor(Qt::yellow));
        }
    }
}

} // namespace
} // namespace qarvel
