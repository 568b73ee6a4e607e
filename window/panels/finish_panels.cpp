/*
 * Creates the two finish panels, fills their pictures by means of the finish list drawing
 * functions, and decides where the panels stand. Where a panel goes is worked out by plain
 * functions on positions and sizes, which the class feeds from its widgets and whose answers it
 * applies. The finish list panel holds two pictures, its normal list and the full-window results,
 * and the drawing methods switch between them. Drawing the whole list or the class lists only
 * sizes a panel; showing it is a separate step.
 */
#include "window/panels/finish_panels.h"

#include "platform/gui/control_table.h"

#include <algorithm>
#include <cassert>

namespace qarvel {

namespace {

int RightOfChart(const FinishPanelFrame& f)
{
    // A list 185 wide beside a time bar at 800 goes to x 610, leaving ScoreMargin between them.
    return f.TimeBarLeft - f.Score.width() - ScoreMargin;
}

int BottomOfChart(const FinishPanelFrame& f)
{
    return f.FullChartHeight - f.Score2.height() - ScoreMargin;
}

// The class lists wait here for a new race.
const QPoint ClassListsCorner(2, 2);

// A list's picture box takes the size of the picture just drawn.
void FitPicture(ImageBox* picture, QSize size)
{
    picture->setGeometry(0, 0, size.width(), size.height());
    picture->Changed();
}

} // namespace

// Only the finish list's x decides the direction; exactly ScoreFlipLimit counts as left. Class
// lists already at the bottom stay there, also when the finish list returns to the right.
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
    // The waiting corner's y of 2 counts as the top, so the first touch sends the lists down. The
    // way back ends at ScoreMargin, not at the corner.
    p.Score2.setY(now.Score2.y() < ScoreFlipLimit ? BottomOfChart(frame) : ScoreMargin);
    p.Score.setX(RightOfChart(frame));
    return p;
}

int GrownScoreLeft(int left, int width, int shownWidth)
{
    // From x 610 and width 185, growing to 370 gives x 425, and the right edge stays at 795. From
    // x 200, growing to 555 would give -170, so the list stops at 5.
    return left > ScoreFlipLimit ? std::max(ScoreMargin, left + width - shownWidth) : left;
}

FinishPanels::FinishPanels(QWidget* window, FinishPanelsRoutes routes) : routes_(std::move(routes))
{
    // The parameter has been moved from, so the member is checked. Both functions are later called
    // without a test for empty.
    assert(routes_.timeBarLeft && routes_.stopReplayTimers);
    MakeControls(window, {
                             {&finishList, "pnlScore", nullptr, {400, 5, 200, 200}},
                             {&classLists, "pnlScore2", nullptr, {2, 2, 200, 150}},
                         });
    // The panels must exist before this, as they are the parents of the pictures.
    MakeControls(finishList, {
                                 {&finishListPicture, "Image5", nullptr, {0, 0, 200, 200}},
                                 {&fullResultsPicture, "Image6", nullptr, {0, 0, 200, 200}},
                             });
    MakeControls(classLists, {{&classListsPicture, "Image4", nullptr, {0, 0, 200, 150}}});
    HideAll({fullResultsPicture, finishList, classLists});

    // A picture covers its panel, so panel and picture get the same handler.
    OnMouseMove(finishList, [this](const MouseArgs&) { MouseOverFinishList(); });
    OnMouseMove(finishListPicture, [this](const MouseArgs&) { MouseOverFinishList(); });
    OnMouseMove(classLists, [this](const MouseArgs&) { MouseOverClassLists(); });
    OnMouseMove(classListsPicture, [this](const MouseArgs&) { MouseOverClassLists(); });
}

// The result holds references into the model and the announcements, so it reads their present
// state and must not outlive them.
FinishListInputs FinishPanels::FinishListsNow() const
{
    const RaceModel& m = routes_.model;
    return {m.boats, m.classes, m.course, m.results, routes_.announced};
}

ResultListShape FinishPanels::DrawListRows(int shownRows)
{
    Canvas list(finishListPicture->Picture());
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    const ResultListShape s =
        qarvel::DrawResultList(list, FinishListsNow(), routes_.view.ChartHeight, shownRows);
    if (s.Drawn) {
        FitPicture(finishListPicture, s.Picture);
    }
    return s;
}

void FinishPanels::DrawResultList()
{
    // MaxBoats is cut down to the number listed, so this means every row.
    const ResultListShape s = DrawListRows(MaxBoats);
    if (!s.Drawn) {
        return;
    }
    finishList->resize(s.Picture);
    // Undoes the swap made by DrawFullScreenResults, which leaves the list picture hidden.
    finishListPicture->show();
    fullResultsPicture->hide();
}

void FinishPanels::RevealResultRows()
{
    const int announced = routes_.announced.FinisherCount;
    const ResultListShape s = DrawListRows(announced);
    if (!s.Drawn) {
        return;
    }
    const QSize shown = RevealedResultList(s, announced);
    // The old x and width are read before the new geometry is applied; the right edge to keep
    // comes from them. The picture is larger than the panel until all columns are revealed, and
    // the panel shows only its upper left part.
    finishList->setGeometry(GrownScoreLeft(finishList->x(), finishList->width(), shown.width()),
                            finishList->y(), shown.width(), shown.height());
    finishList->show();
    finishList->raise();
}

void FinishPanels::DrawClassResults()
{
    Canvas lists(classListsPicture->Picture());
    const ClassResultsShape s = qarvel::DrawClassResults(lists, FinishListsNow());
    if (!s.Drawn) {
        return;
    }
    // With classes off this is not reached, and the panel keeps its former size.
    FitPicture(classListsPicture, s.Picture);
    classLists->resize(s.Picture);
}

void FinishPanels::ShowClassLists()
{
    classLists->show();
}

// The timers stop first, so they are off even when the answer is false.
bool FinishPanels::DrawFullScreenResults()
{
    routes_.stopReplayTimers();
    Canvas results(fullResultsPicture->Picture());
    const int w = routes_.view.ChartWidth;
    const int h = routes_.view.ChartHeight;
    if (!qarvel::DrawFullScreenResults(results, FinishListsNow(), w, h, routes_.settings.SeaColor).Drawn) {
        return false;
    }
    // The panel itself grows over the whole chart, because the results picture is its child and
    // cannot show beyond it.
    finishList->setGeometry(0, 0, w, h);
    fullResultsPicture->setGeometry(0, 0, w, h);
    fullResultsPicture->Changed();
    finishListPicture->hide();
    fullResultsPicture->show();
    finishList->show();
    finishList->raise();
    return true;
}

void FinishPanels::Hide()
{
    finishList->hide();
    classLists->hide();
}

void FinishPanels::WaitAtCorners()
{
    PlaceListAtRight(routes_.timeBarLeft());
    classLists->move(ClassListsCorner);
    Hide();
}

void FinishPanels::PlaceListAtRight(int rightEdge)
{
    // The width at this moment counts. DrawResultList resizes the panel without moving it, so the
    // place must be set again after a change of width.
    finishList->move(rightEdge - finishList->width() - ScoreMargin, ScoreMargin);
}

void FinishPanels::GiveWay(FinishPanelPlaces (*givesWay)(const FinishPanelPlaces&, const FinishPanelFrame&))
{
    // On the small screen they stay on its chart.
    const TChartView& view = routes_.view;
    const bool small = routes_.ui.SmallScreenMode > 0;
    // Both new places are worked out from the old ones before either panel moves. On a small chart
    // 640 wide, a list of 185 goes to x 450 on the right.
    const FinishPanelPlaces p =
        givesWay({finishList->pos(), classLists->pos()},
                 {finishList->size(), classLists->size(), small ? view.ChartWidth : routes_.timeBarLeft(),
                  small ? view.ChartHeight : routes_.layout.FullChartHeight});
    finishList->move(p.Score);
    classLists->move(p.Score2);
}

void FinishPanels::MouseOverFinishList()
{
    GiveWay(ScorePanelGivesWay);
}

void FinishPanels::MouseOverClassLists()
{
    GiveWay(ClassScorePanelGivesWay);
}

} // namespace qarvel
