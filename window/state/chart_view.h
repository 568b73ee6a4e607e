#pragma once
// The window's view of the chart: its size, the orientation and zoom the controls chose, the view
// box, centre and scale the last frame drew with, and the fixed chart's centre, zoom and turn. A
// frame works out its own view from it (FrameState::View); the window keeps what outlasts it.

namespace qarvel {

// Rectangle of background fills: right and bottom one past the last pixel.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The rotation results (RotX, RotY) and the bearing scratch value are returned by the routines
// that compute them (ScreenOffset, BearingOfVector) instead of kept here.
struct TChartView {
    int NorthUp = 0;        // above 0: north up, else wind up
    double TraceZoom = 1.0; // zoom divisor of the following chart, 1 to 10
    int ChartWidth = 0;
    int ChartHeight = 0;
    TRect ChartRect{}; // (0, 0, ChartWidth + 1, ChartHeight + 1)
    // View box: extent of the focused boats at the replay time, or the whole race on the fixed chart.
    double ViewMaxLat = -50000.0;
    double ViewMinLat = 50000.0;
    double ViewMaxLon = -50000.0;
    double ViewMinLon = 50000.0;
    double DrawCenterLat = 0; // centre of the chart as drawn
    double DrawCenterLon = 0;
    double DrawPxPerMinLat = 0; // scale of the chart as drawn
    double DrawPxPerMinLon = 0;
    double PxPerKm = 0;
    double ViewCenterLat = 0; // centre of the fixed chart
    double ViewCenterLon = 0;
    double ViewZoom = 1.0;
    double DrawnHalfWidth = 0; // of the last fixed chart
    double DrawnHalfHeight = 0;
    double DrawnAngle = 0; // radians, minus the true mean wind
};

} // namespace qarvel
