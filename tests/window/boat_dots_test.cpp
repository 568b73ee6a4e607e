// The boats' dots on the small map: one layer over the logo panel that draws every shown dot.

#include "platform/core/color.h"
#include "platform/gui/canvas.h"
#include "window/panels/boat_dots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace qarvel {
namespace {

TColor PixelAt(const QImage& image, QPoint p)
{
    return FromQColor(image.pixelColor(p));
}

// A white panel with three boats' dots over it: red, green and blue.
struct DotsOnAPanel {
    QWidget window;
    QWidget* panel;
    BoatDots* dots;

    DotsOnAPanel()
    {
        window.resize(120, 100);
        panel = new QWidget(&window);
        panel->setGeometry(10, 5, 100, 80);
        QPalette white = panel->palette();
        white.setColor(QPalette::Window, Qt::white);
        panel->setPalette(white);
        panel->setAutoFillBackground(true);
        dots = new BoatDots(panel);
        TBoatTable boats;
        boats.BoatCount = 3;
        boats.BoatColor[1] = RGB(255, 0, 0);
        boats.BoatColor[2] = RGB(0, 255, 0);
        boats.BoatColor[3] = RGB(0, 0, 255);
        dots->Reset(boats);
    }
    // What the window shows now: its backing store after the pending paints.
    QImage Shown()
    {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().copy(panel->geometry());
    }
};

TEST(BoatDots, ANewRaceShowsEveryDotInTheColumnOverThePanel)
{
    DotsOnAPanel d;
    EXPECT_EQ(d.dots->geometry(), d.panel->rect());
    ASSERT_EQ(d.dots->Count(), 3);
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(d.dots->Box(b), QRect(BoatDotLeft, b * BoatDotPitch, BoatDotSize, BoatDotSize)) << b;
        EXPECT_TRUE(d.dots->Shown(b)) << b;
    }
    d.window.show(); // a hidden panel is told its size when it shows
    d.panel->resize(150, 90);
    EXPECT_EQ(d.dots->geometry(), d.panel->rect());
    d.dots->Clear();
    EXPECT_EQ(d.dots->Count(), 0);
    EXPECT_FALSE(d.dots->Shown(1));
}

TEST(BoatDots, DrawsEachShownDotInsideAWhiteRingWithBoatOneOnTop)
{
    DotsOnAPanel d;
    d.dots->Move(1, QPoint(10, 10)); // boxes 10..16 and 13..19 overlap
    d.dots->Move(2, QPoint(13, 10));
    d.dots->Move(3, QPoint(40, 40));
    d.dots->SetShown(3, false);
    const QImage shown = d.panel->grab().toImage();
    EXPECT_EQ(PixelAt(shown, {13, 13}), RGB(255, 0, 0)); // boat 1 over boat 2
    EXPECT_EQ(PixelAt(shown, {18, 13}), RGB(0, 255, 0)); // boat 2 beside it
    EXPECT_EQ(PixelAt(shown, {10, 13}), WhiteColor);     // boat 1's ring
    EXPECT_EQ(PixelAt(shown, {43, 43}), WhiteColor);     // boat 3 hidden
    EXPECT_EQ(PixelAt(shown, {BoatDotLeft + 3, 4 * BoatDotPitch + 3}), WhiteColor);
}

// What the window shows, not a fresh drawing of it: a dot that moves, hides or shows repaints
// the window where it was and where it is.
TEST(BoatDots, TheWindowShowsADotWhereItGoesAndNotWhereItWas)
{
    DotsOnAPanel d;
    d.window.show();
    const QPoint was(10, 10);
    const QPoint now(50, 30);
    const QPoint middle(BoatDotSize / 2, BoatDotSize / 2);
    d.dots->Move(1, was);
    ASSERT_EQ(PixelAt(d.Shown(), was + middle), RGB(255, 0, 0));
    d.dots->Move(1, now);
    QImage shown = d.Shown();
    EXPECT_EQ(PixelAt(shown, was + middle), WhiteColor);
    EXPECT_EQ(PixelAt(shown, now + middle), RGB(255, 0, 0));
    d.dots->SetShown(1, false);
    EXPECT_EQ(PixelAt(d.Shown(), now + middle), WhiteColor);
    d.dots->SetShown(1, true);
    EXPECT_EQ(PixelAt(d.Shown(), now + middle), RGB(255, 0, 0));
}

} // namespace
} // namespace qarvel
