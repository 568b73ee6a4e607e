#pragma once
// The two finish panels over the chart (the finish list and the class finish lists) give way
// to the mouse: touched, each jumps to the chart's other side.

#include <QPoint>
#include <QSize>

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

} // namespace qarvel
