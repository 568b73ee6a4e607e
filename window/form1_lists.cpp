// The finish lists: each asks panels/finish_lists what changes and hands that to the controls.

#include "window/form1.h"
#include "window/panels/finish_lists.h"
#include "window/panels/finish_panels.h"

namespace qarvel {

namespace {

// A list's picture box takes the size of the picture just drawn.
void FitPicture(ImageBox* picture, QSize size)
{
    picture->setGeometry(0, 0, size.width(), size.height());
    picture->Changed();
}

} // namespace

FinishListInputs TForm1::FinishListsNow() const
{
    return {model.boats, model.classes, model.course, model.results};
}

void TForm1::DrawResultList()
{
    Canvas list(Image5->Picture());
    const ResultListShape s =
        qarvel::DrawResultList(list, FinishListsNow(), model.view.ChartHeight, MaxBoats);
    if (!s.Drawn) {
        return;
    }
    FitPicture(Image5, s.Picture);
    pnlScore->resize(s.Picture);
    Image5->show();
    Image6->hide();
}

void TForm1::RevealResultRows()
{
    Canvas list(Image5->Picture());
    const ResultListShape s =
        qarvel::DrawResultList(list, FinishListsNow(), model.view.ChartHeight, model.results.FinisherCount);
    if (!s.Drawn) {
        return;
    }
    FitPicture(Image5, s.Picture);
    const QSize shown = RevealedResultList(s, model.results.FinisherCount);
    pnlScore->setGeometry(GrownScoreLeft(pnlScore->x(), pnlScore->width(), shown.width()), pnlScore->y(),
                          shown.width(), shown.height());
    pnlScore->show();
    pnlScore->raise();
}

void TForm1::DrawClassResults()
{
    Canvas lists(Image4->Picture());
    const ClassResultsShape s = qarvel::DrawClassResults(lists, FinishListsNow());
    if (!s.Drawn) {
        return;
    }
    FitPicture(Image4, s.Picture);
    pnlScore2->resize(s.Picture);
}

bool TForm1::DrawFullScreenResults()
{
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Canvas results(Image6->Picture());
    const int w = model.view.ChartWidth;
    const int h = model.view.ChartHeight;
    if (!qarvel::DrawFullScreenResults(results, FinishListsNow(), w, h, settings.SeaColor).Drawn) {
        return false;
    }
    pnlScore->setGeometry(0, 0, w, h);
    Image6->setGeometry(0, 0, w, h);
    Image6->Changed();
    Image5->hide();
    Image6->show();
    pnlScore->show();
    pnlScore->raise();
    return true;
}

} // namespace qarvel
