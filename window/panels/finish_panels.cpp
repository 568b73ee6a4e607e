#include "window/panels/finish_panels.h"

namespace qarvel {

namespace {

// The finish panels keep this far from the chart's edges.
constexpr int ScoreMargin = 5;
// A panel nearer the left or top edge than this stands on that side.
constexpr int ScoreFlipLimit = 50;

int RightOfChart(const FinishPanelFrame& f)
{
    return f.TimeBarLeft - f.Score.width() - ScoreMargin;
}

int BottomOfChart(const FinishPanelFrame& f)
{
    return f.FullChartHeight - f.Score2.height() - ScoreMargin;
}

} // namespace

FinishPanelPlaces ScorePanelGivesWay(const FinishPanelPlaces& now, const FinishPanelFrame& frame)
{
    FinishPanelPlaces p = now;
    if (now.Score.x() > ScoreFlipLimit) {
        p.Score.setX(ScoreMargin);
        if (now.Score2.y() < ScoreFlipLimit) {
            p.Score2.setY(BottomOfChart(frame));
        }
    } else {
        p.Score.setX(RightOfChart(frame));
    }
    return p;
}

FinishPanelPlaces ClassScorePanelGivesWay(const FinishPanelPlaces& now, const FinishPanelFrame& frame)
{
    FinishPanelPlaces p = now;
    p.Score2.setY(now.Score2.y() < ScoreFlipLimit ? BottomOfChart(frame) : ScoreMargin);
    p.Score.setX(RightOfChart(frame));
    return p;
}

} // namespace qarvel
