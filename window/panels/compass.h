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
// Written under the rose: the product's web address (a setting; 100 px hold about 14 letters).
inline constexpr const char* CompassWebAddress = "example.org";

// Draws the compass picture on c: black, the rose turned clockwise by angle degrees about
// (50, 50), and the web address at the bottom. At exactly 0 the rose is copied whole; at any
// other angle (also a full turn) it is turned pixel by pixel and clipped to its circle.
void DrawCompass(Canvas& c, const QImage& rose, double angle,
                 const std::string& webAddress = CompassWebAddress);

// Top left of the wind direction box Memo3 of the given size, centred in the rose's square.
QPoint CompassMemoPlace(int memoWidth, int memoHeight);

// The window's compass step: sizes the compass panel and its picture, centres the wind direction
// box in it, and draws the picture from the rose.
void DrawCompassPicture(QWidget* panel, ImageBox* picture, QWidget* memo, const QImage& rose, double angle);

} // namespace qarvel
