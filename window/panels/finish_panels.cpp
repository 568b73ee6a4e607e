/*
 * Works out, without touching a widget, where two panels over a chart stand after the mouse has
 * reached one of them: the two jump functions copy the places given, change only the coordinates
 * that jump and return the copy.
 */
#include "window/panels/finish_panels.h"

#include <algorithm>

namespace qarvel {

namespace {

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

int GrownScoreLeft(int left, int width, int shownWidth)
{
    // With left 600, width 100 and shownWidth 180 the right edge stays at 700 and the left becomes
    // 520.
    return left > ScoreFlipLimit ? std::max(ScoreMargin, left + width - shownWidth) : left;
}

} // namespace qarvel
