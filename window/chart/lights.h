#pragma once
// Navigation lights: the blink step of the one-second light timer, and the lights on the chart.

#include "platform/gui/canvas.h"
#include "racedata/coastline.h"

#include <QPoint>

#include <functional>
#include <string>

namespace qarvel {

constexpr TColor LightRed = 0xFF0000;
constexpr TColor LightGreen = 0x008000;
constexpr TColor LightWhite = 0xFFFFFF;

// Colour of a code letter: "R" red, "G" green, any other white.
TColor LightColorOfLetter(char letter);

// What one tick of the light timer changed.
struct LightBlinkStep {
    int ChangedLights = 0; // lights whose state or colour is not what it was
};

// One tick of the light timer: counts the tick, restarts the ring's growth, and sets every
// blinking light's state and colour for its phase. Lights with a period of 0 or less keep what
// they had. Only lights present in every table are stepped.
LightBlinkStep StepLightBlink(TLightTable& lights);

// The frame values the lights on the chart depend on.
struct LightChartFrame {
    int Night = 0;
    double TraceZoom = 1.0;
    double ViewTopLat = 0;
    double ViewBottomLat = 0;
    double ViewLeftLon = 0;
    double ViewRightLon = 0;
    double DrawPxPerMinLat = 0;
    int ChartWidth = 0;
    int ChartHeight = 0;
    TColor SeaColor = 0;
    int NameLevel = 0;
};

// Chart point (px) of a position (minutes of arc) in the present frame.
using LightPointOf = std::function<QPoint(double lat, double lon)>;

// A light close enough to the view that its ring may reach into it.
bool LightNearView(const LightChartFrame& f, double lat, double lon);
// Radius of the night ring: it grows during each second to half the light's range.
int LightRingRadius(double rangeMin, double drawPxPerMinLat, double tickElapsed);
// The night ring about (x, y): pen in the light's colour, filled with the sea.
void DrawLightRing(Canvas& c, QPoint at, int radius, TColor lightColor, TColor seaColor);
// The yellow dot of a light inside the chart, and its name at a high name level.
void DrawLightDot(Canvas& c, const LightChartFrame& f, QPoint at, const std::string& name);

// Every light of the table in order: its night ring while lit at night, then its dot.
void DrawChartLights(Canvas& c, const TLightTable& lights, const LightChartFrame& f,
                     const LightPointOf& chartPoint);

} // namespace qarvel
