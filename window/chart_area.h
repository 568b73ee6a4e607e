#pragma once
// The chart area of the window: the compass, the wind graph and the start flags over the chart,
// the readouts on it (stopwatch, ruler and mark readout, the small screen's title and speed), the
// 2010 edition's still-overview picture and the lights' timer. What it asks of the rest of the
// window goes back through ChartAreaRoutes.

#include "platform/gui/controls.h"
#include "platform/gui/timer.h"
#include "racedata/race_model.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"

#include <QPushButton>

namespace qarvel {

// The groups the chart area reads and changes.
struct ChartAreaRoutes {
    RaceModel& model;
    TSettings& settings;
    TReplayClock& clock;
};

class ChartArea {
public:
    // Makes the chart area's controls on the window and connects their handlers. The compass,
    // the wind graph and the start flags go under every control made before them (the finish
    // lists and the banners cover them); the readouts lie over those.
    ChartArea(QWidget* window, ChartAreaRoutes routes);

    // The compass picture with the rose turned by turnDegrees, and the wind graph of the race's
    // wind under it.
    void DrawCompass(double turnDegrees);
    void DrawWindGraph();

    // The stopwatch at the chart's bottom right, its display above it.
    void PlaceStopWatch();
    // The start flags at the chart's top right corner.
    void PlaceStartFlags();
    // The flags as the one-second tick says: the panel, and the P flag or the logo in it.
    void ShowStartFlags(bool panelVisible, bool pFlagVisible);
    // The 2010 edition's still overview takes the chart's size.
    void FitStillOverview();

    void StopWatchClick(); // btnStopWatchClick

    // The compass (Panel1) with its picture, the wind box in the middle and the hidden rose it
    // is turned from.
    Panel* compassPanel;      // Panel1
    ImageBox* compassPicture; // compasst
    TextBox* windBox;         // Memo3
    ImageBox* compassRose;    // compasss
    // The wind graph under the compass.
    Panel* windGraphPanel;      // PnlWindGr
    ImageBox* windGraphPicture; // Image10
    // The start flags at the top right: the P flag, or the logo once it is down.
    Panel* startFlags;  // pnlFLAG
    ImageBox* pFlag;    // blue_p
    ImageBox* flagLogo; // vlmlogo
    // Readouts on the chart.
    QPushButton* stopWatchButton; // btnStopWatch
    TextBox* stopWatchDisplay;    // Memo8
    TextBox* rulerReadout;        // Memo6: the ruler's and a mark's readout at the mouse
    TextBox* smallTitle;          // Memo11: the small screen's race title
    TextBox* smallCtMode;         // Memo12: the small screen's "CT mode"
    TextBox* speedReadout;        // Memo13: the small screen's replay speed
    ImageBox* stillOverview;      // UraMap: the 2010 edition's still overview, never shown
    // Steps the lights' blink once a second; the chart's next frame draws them as they stand.
    Timer lightsTimer; // Timer3

private:
    ChartAreaRoutes routes_;
};

} // namespace qarvel
