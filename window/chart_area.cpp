// The chart area's controls and their handlers; the pictures they show are drawn by
// panels/compass and panels/wind_graph, the steps they follow by chart/.

#include "window/chart_area.h"

#include "platform/gui/control_table.h"
#include "window/chart/lights.h"
#include "window/chart/replay_step.h"
#include "window/panels/compass.h"
#include "window/panels/design_pictures.h"
#include "window/panels/wind_graph.h"

#include <algorithm>

namespace qarvel {

namespace {

// Start flags and stopwatch at the chart's edges.
constexpr int FlagMargin = 5;
constexpr int StopWatchWidth = 73;
constexpr int StopWatchHeight = 20;
constexpr int StopWatchRight = 78;
constexpr int StopWatchButtonUp = 140;
constexpr int StopWatchDisplayUp = 162;
constexpr int StopWatchFontSize = 12;

} // namespace

ChartArea::ChartArea(QWidget* window, ChartAreaRoutes routes)
    : lightsTimer(window, 1000, true), routes_(routes)
{
    MakeControls(window, {
                             {&compassPanel, "Panel1", nullptr, {5, 5, 100, 120}},
                             {&compassRose, "compasss"},
                             {&windGraphPanel, "PnlWindGr", nullptr, {5, 130, 100, 100}},
                             {&startFlags, "pnlFLAG"},
                         });
    // Lowest first: the compass, its rose, the wind graph, then the flags.
    for (QWidget* under : {static_cast<QWidget*>(startFlags), static_cast<QWidget*>(windGraphPanel),
                           static_cast<QWidget*>(compassRose), static_cast<QWidget*>(compassPanel)}) {
        under->lower();
    }
    MakeControls(compassPanel, {
                                   {&compassPicture, "compasst", nullptr, {0, 0, 100, 120}},
                                   {Centred{&windBox}, "Memo3", nullptr, {30, 50, 40, 18}},
                               });
    MakeControls(windGraphPanel, {{&windGraphPicture, "Image10", nullptr, {0, 0, 100, 120}}});
    compassPicture->FitPicture();
    // The wind box in the middle of the rose is part of the compass for the mouse: a move over
    // it is a move over the compass picture.
    windBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    compassRose->SetPicture(DesignCompassRose(), true);
    windGraphPicture->FitPicture();
    HideAll({compassRose, windGraphPanel});

    MakeControls(startFlags, {{&pFlag, "blue_p"}, {&flagLogo, "vlmlogo"}});
    pFlag->SetPicture(DesignPFlag(), true);
    flagLogo->SetPicture(DesignFlagLogo(), true);
    startFlags->resize(pFlag->size());
    startFlags->hide();

    MakeControls(window, {
                             {&stopWatchButton, "btnStopWatch", "TIMER/ON", {600, 560, 73, 20}},
                             {Centred{&stopWatchDisplay}, "Memo8", nullptr, {600, 538, 73, 20}},
                             {&rulerReadout, "Memo6", nullptr, {0, 0, 200, 18}},
                             {&smallTitle, "Memo11"},
                             {&smallCtMode, "Memo12"},
                             {&speedReadout, "Memo13", nullptr, {5, 5, 140, 18}},
                             {&stillOverview, "UraMap"},
                         });
    HideAll({stopWatchButton, stopWatchDisplay, rulerReadout, smallTitle, smallCtMode, speedReadout,
             stillOverview});

    OnButtonClick(stopWatchButton, [this] { StopWatchClick(); });
    OnMouseMove(rulerReadout, [this](const MouseArgs&) { rulerReadout->hide(); });
    lightsTimer.OnTimer([this] { StepLightBlink(routes_.model.lights); });
}

void ChartArea::DrawCompass(double turnDegrees)
{
    DrawCompassPicture(compassPanel, compassPicture, windBox, compassRose->Picture(), turnDegrees,
                       routes_.settings.AboutWebAddress);
}

void ChartArea::DrawWindGraph()
{
    const RaceModel& m = routes_.model;
    DrawWindGraphPicture(windGraphPanel, compassPanel, windGraphPicture, m.header, m.wind, m.edition);
}

void ChartArea::PlaceStopWatch()
{
    const auto& view = routes_.model.view;
    stopWatchButton->setGeometry(view.ChartWidth - StopWatchRight, view.ChartHeight - StopWatchButtonUp,
                                 StopWatchWidth, StopWatchHeight);
    stopWatchDisplay->SetFontSize(StopWatchFontSize);
    stopWatchDisplay->setGeometry(view.ChartWidth - StopWatchRight, view.ChartHeight - StopWatchDisplayUp,
                                  StopWatchWidth, StopWatchHeight);
}

void ChartArea::PlaceStartFlags()
{
    startFlags->move(routes_.model.view.ChartWidth - startFlags->width() - FlagMargin, FlagMargin);
}

void ChartArea::ShowStartFlags(bool panelVisible, bool pFlagVisible)
{
    startFlags->setVisible(panelVisible);
    pFlag->setVisible(pFlagVisible);
    flagLogo->setVisible(!pFlagVisible);
}

void ChartArea::FitStillOverview()
{
    const auto& view = routes_.model.view;
    stillOverview->resize(std::max(0, view.ChartWidth), std::max(0, view.ChartHeight));
    stillOverview->FitPicture();
}

void ChartArea::StopWatchClick()
{
    const StopWatchShow s = PressStopWatch(routes_.clock);
    stopWatchButton->setText(s.Caption);
    stopWatchDisplay->setVisible(s.MemoVisible);
    if (s.MemoVisible) {
        stopWatchDisplay->raise();
    }
}

} // namespace qarvel
