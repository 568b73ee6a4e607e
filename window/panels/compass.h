#pragma once
// The compass picture: the compass rose turned about the centre of its square, with the product's
// web address under it.

#include "platform/gui/canvas.h"
#include "platform/gui/controls.h"

#include <QImage>
#include <QPoint>

#include <string>

namespace qarvel {

// The compass panel Panel1 and its picture compasst.
constexpr int CompassWidth = 100;
constexpr int CompassHeight = 120;
constexpr int CompassPanelTop = 2;
// Draws the compass picture on c: black, the rose turned clockwise by angle degrees about
// (50, 50), and the product's web address at the bottom (100 px hold about 14 letters; an empty
// address writes nothing). At exactly 0 the rose is copied whole; at any other angle (also a
// full turn) it is turned pixel by pixel and clipped to its circle.
void DrawCompass(Canvas& c, const QImage& rose, double angle, const std::string& webAddress = {});

// Top left of the wind direction box Memo3 of the given size, centred in the rose's square.
QPoint CompassMemoPlace(int memoWidth, int memoHeight);

// The window's compass step: sizes the compass panel and its picture, centres the wind direction
// box in it, and draws the picture from the rose with the web address under it.
void DrawCompassPicture(QWidget* panel, ImageBox* picture, QWidget* memo, const QImage& rose, double angle,
                        const std::string& webAddress);

} // namespace qarvel
