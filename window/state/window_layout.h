#pragma once
// The window's layout: the client size it was laid out at, the screen's work area, and the chart
// of the full-window layout.

namespace qarvel {

struct TWindowLayout {
    int FullChartWidth = 0; // chart size of the full-window layout
    int FullChartHeight = 0;
    int LayoutWidth = 0; // window size the layout was computed on
    int LayoutHeight = 0;
    int WorkAreaWidth = 0;
    int WorkAreaHeight = 0;
    int WindowFillsScreen = 0;
};

} // namespace qarvel
