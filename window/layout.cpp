// Placement of the window's panels at every change of size, and the "Small Scr" mode with its size
// presets.
#include "window/layout.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"
#include "platform/gui/window_surface.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window/screen_size_panel.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <cassert>
#include <utility>

namespace qarvel {

namespace {

// Small-screen mode: the title memo.
constexpr int SmallTitleTop = 2;
constexpr int SmallTitleLeft = 112;
constexpr int SmallTitlePxPerByte = 6;
constexpr int SmallTitleExtra = 15;

int ByteLengthInCodePage(const std::string& utf8)
{
    try {
        return static_cast<int>(EncodeText(utf8, SystemCodePage()).size());
    } catch (const std::exception&) {
        // A title the code page cannot hold: its UTF-8 length is as good a measure.
        return static_cast<int>(utf8.size());
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The normal layout

void PlaceControlPanelControls(ControlPanel& controls, ReplayButtonsPanel& replayButtons)
{
    controls.Place();
    replayButtons.panel->setGeometry(ReplayButtonsRoom);
}

PanelLayout::PanelLayout(PanelLayoutRoutes routes) : routes_(std::move(routes))
{
    assert(routes_.redrawShownPage && routes_.restorePage);
}

void PanelLayout::ArrangeLayout()
{
    auto& view = routes_.view;
    // The layout works in client coordinates: the client width is what the panels can use
    // (the frame of the window manager is no part of it).
    const QRect outer = routes_.window.frameGeometry();
    routes_.layout.LayoutWidth = routes_.window.width();
    // The chart and the side column end at the client's foot: rows below it are never seen.
    routes_.layout.LayoutHeight = routes_.window.height();
    // The window fills the screen when its outer height reaches the work area's.
    routes_.layout.WindowFillsScreen =
        routes_.layout.WorkAreaHeight - FillsScreenMargin < outer.height() + LayoutHeightExtra ? 1 : 0;
    // The size readout under the logo shows the outer size.
    routes_.logo.windowSize->SetText(std::to_string(outer.width()) + "x" + std::to_string(outer.height()));
    routes_.splash.panel->setGeometry(0, 0, routes_.layout.LayoutWidth, routes_.layout.LayoutHeight);
    // The side column: the logo panel at the top, the control panel at the foot.
    const int sideLeft = routes_.layout.LayoutWidth - SideColumnWidth;
    // Where no panel lies in the side column (under the boat list while the control panel is
    // hidden) the window shows the panels' ground, not white.
    routes_.surface.FillRect(QRect(sideLeft, 0, SideColumnWidth, routes_.window.height()),
                             FromQColor(routes_.boatList.panel->palette().color(QPalette::Window)));
    routes_.logo.panel->setGeometry(sideLeft, 0, SideColumnWidth, LogoPanelHeight);
    routes_.controls.panel->setGeometry(sideLeft, routes_.layout.LayoutHeight - ControlPanelHeight,
                                        SideColumnWidth, ControlPanelHeight);
    PlaceControlPanelControls(routes_.controls, routes_.replayButtons);
    routes_.correctedTime.PlaceBanner(routes_.chart.compassPanel);
    // The help label, checked anew at every layout.
    routes_.model.paths.HelpPath = routes_.model.paths.AppDir + "help/index.html";
    routes_.controls.helpLabel->setVisible(FileExists(routes_.model.paths.HelpPath));
    // The small-screen title and "CT mode" belong to "Small Scr" only.
    ChartArea& chart = routes_.chart;
    chart.smallTitle->hide();
    chart.smallCtMode->hide();
    // The start flags go by the chart width of the previous layout.
    chart.PlaceStartFlags();
    routes_.boatList.Place(routes_.logo.panel, routes_.controls.panel);
    routes_.timeBar.column->setGeometry(routes_.logo.panel->x() - TimeBarColumnWidth, 0, TimeBarColumnWidth,
                                        routes_.layout.LayoutHeight);
    // The chart takes what is left of the time bar, once a race has boats.
    if (routes_.model.boats.BoatCount > 0 && routes_.ui.SmallScreenMode == NormalLayout) {
        routes_.chart.SetChartSize(routes_.timeBar.column->x(), routes_.layout.LayoutHeight);
        routes_.chart.ResizeChartBitmaps();
        routes_.timeBar.Draw();
        // The stopwatch at the chart's bottom right, the ET/CT buttons left of it.
        chart.PlaceStopWatch();
        if (routes_.model.boats.HasHandicaps > 0) {
            routes_.correctedTime.PlaceButtons(view.ChartWidth, view.ChartHeight);
        }
    }
    // A page shown is drawn anew for the new size.
    routes_.redrawShownPage();
}

void PanelLayout::ShowSidePanels()
{
    routes_.logo.panel->show();
    routes_.controls.panel->show();
}

void PanelLayout::FitSidePanels()
{
    if (routes_.boatList.Top() == 0) {
        routes_.logo.panel->hide();
    }
    if (routes_.window.height() - routes_.logo.panel->height() - routes_.controls.panel->height() <
        routes_.ui.BoatListHeight) {
        routes_.controls.panel->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// "Small Scr"

void PanelLayout::CheckBox4Click()
{
    auto& view = routes_.view;
    ChartArea& chart = routes_.chart;
    routes_.chart.PaintFullChartAreaWhite();
    const bool on = routes_.controls.smallScreenBox->isChecked();
    routes_.ui.SmallScreenMode = on ? Preset640x480 : NormalLayout;
    routes_.ui.SmallMapOn = on ? 1 : 0;
    if (on) {
        // "Small Scr" starts at 800 x 480, with the title and the presets under the chart.
        routes_.screenSize.FillUserSizeBoxes();
        routes_.screenSize.size800x480->setChecked(true);
        routes_.chart.SetChartSize(SmallScreenStartWidth, SmallScreenStartHeight);
        ResizeBitmap(routes_.bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
        routes_.correctedTime.banner->hide();
        chart.smallTitle->show();
        chart.smallCtMode->show();
        LayoutSmallScreen();
    } else {
        // Back to the full chart and both pages.
        routes_.chart.SetChartSize(routes_.layout.LayoutWidth - routes_.logo.panel->width() -
                                       routes_.timeBar.column->width(),
                                   routes_.layout.LayoutHeight);
        ResizeBitmap(routes_.bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
        routes_.screenSize.panel->hide();
        chart.stopWatchButton->show();
        routes_.controls.pageGraph->setEnabled(true);
        routes_.controls.pageAnalysis->setEnabled(true);
        chart.smallTitle->hide();
        chart.smallCtMode->hide();
        chart.speedReadout
            ->hide(); // the speed memo is the small screen's; a stopped replay draws no frame to hide it
        ArrangeLayout();
        routes_.finish.PlaceListAtRight(routes_.timeBar.column->x());
    }
    // The start flags follow the chart's right edge.
    chart.PlaceStartFlags();
}

void PanelLayout::ApplyScreenPreset()
{
    auto& view = routes_.view;
    const std::optional<ScreenPreset> preset =
        routes_.screenSize.ChosenPreset(view.ChartWidth, view.ChartHeight);
    if (!preset) {
        return;
    }
    routes_.ui.SmallScreenMode = preset->Mode;
    routes_.chart.SetChartSize(preset->Width, preset->Height);
    routes_.chart.PaintFullChartAreaWhite();
    ResizeBitmap(routes_.bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
    LayoutSmallScreen();
}

void PanelLayout::LayoutSmallScreen()
{
    const auto& view = routes_.view;
    // Small-screen mode shows the Track page only.
    routes_.screenSize.panel->show();
    routes_.screenSize.panel->raise();
    ChartArea& chart = routes_.chart;
    chart.stopWatchButton->hide();
    routes_.controls.pageGraph->setEnabled(false);
    routes_.controls.pageAnalysis->setEnabled(false);
    // The title, at least as wide as its text in the window's font.
    const std::string& title = routes_.model.header.RaceTitle;
    const int titleWidth =
        std::max(SmallTitlePxPerByte * ByteLengthInCodePage(title) + SmallTitleExtra,
                 QFontMetrics(chart.smallTitle->font()).horizontalAdvance(QString::fromStdString(title)) + 8);
    chart.smallTitle->SetText(title);
    chart.smallTitle->setGeometry(SmallTitleLeft, SmallTitleTop, titleWidth, chart.smallTitle->height());
    chart.smallTitle->show();
    // The presets centred under the chart; kept inside the window when the chart leaves no room under it.
    routes_.screenSize.PlaceUnderChart(view.ChartWidth, view.ChartHeight);
    // The replay speed under the title, beside the compass.
    chart.speedReadout->move(SmallTitleLeft, SmallTitleTop + chart.smallTitle->height() + 2);
    // The finish list and the ET/CT buttons stand on the chart, which is what is recorded.
    routes_.finish.PlaceListAtRight(view.ChartWidth);
    routes_.correctedTime.PlaceButtons(view.ChartWidth, view.ChartHeight);
    // "CT mode" right of the title.
    if (routes_.model.header.CTMode > 0) {
        chart.smallCtMode->SetText("CT mode");
        chart.smallCtMode->move(chart.smallTitle->x() + chart.smallTitle->width() + 2, SmallTitleTop);
        chart.smallCtMode->show();
    } else {
        chart.smallCtMode->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Leave handlers: the mouse coming back to the chart, the time bar or the control panel brings
// the side panels back; over the boat list they give way to it.

void PanelLayout::pnlTimeBarMouseMove()
{
    routes_.chart.RestoreChartView();
    ClearTipsLeftBehind();
    ShowSidePanels();
    routes_.ui.HoverBoat = 0;
}

void PanelLayout::groupbox2move()
{
    if (routes_.ui.PageMode == GraphPage || routes_.ui.PageMode == AnalysisPage) {
        routes_.restorePage();
    }
}

void PanelLayout::pnlCTRLMouseMove()
{
    routes_.chart.RestoreChartView();
    routes_.ui.HoverBoat = 0;
    ClearTipsLeftBehind();
    ShowSidePanels();
    if (routes_.ui.PageMode == GraphPage) {
        routes_.restorePage();
    }
}

void PanelLayout::pnlEDIT1MouseMove()
{
    routes_.tips.Hide();
    routes_.chart.RestoreChartView();
}

void PanelLayout::ClearTipsLeftBehind()
{
    routes_.tips.Hide();
    routes_.chart.rulerReadout->hide();
    routes_.ui.TimeBarHover = 0;
    routes_.window.setWindowTitle(WindowTitle(routes_.model.header.RaceTitle));
    if (!routes_.controls.boatNameBox->isChecked()) {
        routes_.ui.NameLevel = 0;
    }
}

} // namespace qarvel
