#pragma once
// The finish panels over the chart: the finish list (with the full-window results in its place at
// the end of a small-screen replay) and the class finish lists. They give way to the mouse:
// touched, each jumps to the chart's other side.

#include "platform/gui/controls.h"
#include "racedata/race_model.h"
#include "window/panels/finish_lists.h"
#include "window/state/chart_view.h"
#include "window/state/finish_announcements.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"

#include <QPoint>
#include <QSize>

#include <functional>

namespace qarvel {

// The finish panels keep this far from the chart's edges.
constexpr int ScoreMargin = 5;
// A panel nearer the left or top edge than this stands on that side.
constexpr int ScoreFlipLimit = 50;

// Where the two panels stand, and what decides their jumps.
struct FinishPanelPlaces {
    QPoint Score;  // pnlScore, at the top, right or left
    QPoint Score2; // pnlScore2, at the left, top or bottom
};
struct FinishPanelFrame {
    QSize Score;
    QSize Score2;
    int TimeBarLeft = 0;     // the right-hand place ends at the time bar
    int FullChartHeight = 0; // the bottom place ends at the full chart's foot
};

// The mouse over the finish list: it jumps to the left (and the class lists, when at the top,
// to the bottom, so the two never meet) or back to the right.
FinishPanelPlaces ScorePanelGivesWay(const FinishPanelPlaces& now, const FinishPanelFrame& frame);
// The mouse over the class finish lists: they jump to the bottom or back to the top; the finish
// list goes back to the right.
FinishPanelPlaces ClassScorePanelGivesWay(const FinishPanelPlaces& now, const FinishPanelFrame& frame);

// The finish list's left edge once it is shownWidth wide: on the right it grows a new column to
// the left, keeping its right edge, but stops ScoreMargin from the chart's left; on the left it
// keeps its left edge.
int GrownScoreLeft(int left, int width, int shownWidth);

// The groups the finish panels read, and what they ask of the rest of the window.
struct FinishPanelsRoutes {
    const RaceModel& model;      // the race's boats, classes, course and results
    const TChartView& view;      // the chart's size
    const TFinishAnnouncements& announced; // the rows the replay has announced
    const TSettings& settings;   // the sea colour under the full-window results
    const TUiState& ui;          // small-screen mode keeps the panels on its chart
    const TWindowLayout& layout; // the full chart's foot
    // Left edge of the time bar column: the right-hand place ends there.
    std::function<int()> timeBarLeft;
    // Both replay timers off: the full-window results stand over a stopped replay.
    std::function<void()> stopReplayTimers;
};

class FinishPanels {
public:
    // Makes both panels (hidden) on the window and connects their mouse handlers.
    FinishPanels(QWidget* window, FinishPanelsRoutes routes);

    // The whole finish list drawn, the panel sized to it; it stays hidden.
    void DrawResultList();
    // The finish list with the rows announced so far (FinisherCount) shown, grown to the left
    // when on the right, and shown over the chart.
    void RevealResultRows();
    // The class lists drawn and their panel sized to them; showing it is ShowClassLists.
    void DrawClassResults();
    void ShowClassLists();
    // The end of a small-screen replay: both replay timers off, the results over the chart in the
    // finish list's place; false for a race without a line.
    bool DrawFullScreenResults();
    FinishListInputs FinishListsNow() const;

    // Both panels out of sight.
    void Hide();
    // Back at their corners for a new race, hidden: the finish list at the top right of the full
    // chart, the class lists at the top left.
    void WaitAtCorners();
    // The finish list at the top, its right edge ScoreMargin left of rightEdge.
    void PlaceListAtRight(int rightEdge);

    // The mouse over a panel: it gets out of the way (ScorePanelGivesWay, ClassScorePanelGivesWay).
    void MouseOverFinishList();
    void MouseOverClassLists();

    Panel* finishList;            // pnlScore
    ImageBox* finishListPicture;  // Image5
    ImageBox* fullResultsPicture; // Image6: the full-window results
    Panel* classLists;            // pnlScore2
    ImageBox* classListsPicture;  // Image4

private:
    // The finish list's picture with its first shownRows rows, fitted to the list drawn.
    ResultListShape DrawListRows(int shownRows);
    void GiveWay(FinishPanelPlaces (*givesWay)(const FinishPanelPlaces&, const FinishPanelFrame&));

    FinishPanelsRoutes routes_;
};

} // namespace qarvel
