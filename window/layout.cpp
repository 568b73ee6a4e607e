// Placement of the window's panels at every change of size, and the "Small Scr" mode with its size
// presets.
#include "window/layout.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/form1.h"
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

void TForm1::FormResize()
{
    ArrangeLayout();
}

void TForm1::PlaceControlPanelControls()
{
    controls_->Place();
    replayButtons_->panel->setGeometry(ReplayButtonsRoom);
}

void TForm1::ArrangeLayout()
{
    auto& view = model.view;
    // The layout works in client coordinates: the client width is what the panels can use
    // (the frame of the window manager is no part of it).
    const QRect outer = frameGeometry();
    layout.LayoutWidth = ClientWidth();
    // The chart and the side column end at the client's foot: rows below it are never seen.
    layout.LayoutHeight = ClientHeight();
    // The window fills the screen when its outer height reaches the work area's.
    layout.WindowFillsScreen =
        layout.WorkAreaHeight - FillsScreenMargin < outer.height() + LayoutHeightExtra ? 1 : 0;
    // The size readout under the logo shows the outer size.
    logo_->windowSize->SetText(std::to_string(outer.width()) + "x" + std::to_string(outer.height()));
    splash_->panel->setGeometry(0, 0, layout.LayoutWidth, layout.LayoutHeight);
    // The side column: the logo panel at the top, the control panel at the foot.
    const int sideLeft = layout.LayoutWidth - SideColumnWidth;
    // Where no panel lies in the side column (under the boat list while the control panel is
    // hidden) the window shows the panels' ground, not white.
    surface.FillRect(QRect(sideLeft, 0, SideColumnWidth, ClientHeight()),
                     FromQColor(boatList_->panel->palette().color(QPalette::Window)));
    logo_->panel->setGeometry(sideLeft, 0, SideColumnWidth, LogoPanelHeight);
    controls_->panel->setGeometry(sideLeft, layout.LayoutHeight - ControlPanelHeight, SideColumnWidth,
                                  ControlPanelHeight);
    PlaceControlPanelControls();
    correctedTime_->PlaceBanner(chartArea_->compassPanel);
    // The help label, checked anew at every layout.
    model.paths.HelpPath = model.paths.AppDir + "help/index.html";
    controls_->helpLabel->setVisible(FileExists(model.paths.HelpPath));
    // The small-screen title and "CT mode" belong to "Small Scr" only.
    ChartArea& chart = *chartArea_;
    chart.smallTitle->hide();
    chart.smallCtMode->hide();
    // The start flags go by the chart width of the previous layout.
    chart.PlaceStartFlags();
    boatList_->Place(logo_->panel, controls_->panel);
    timeBar_->column->setGeometry(logo_->panel->x() - TimeBarColumnWidth, 0, TimeBarColumnWidth,
                                  layout.LayoutHeight);
    // The chart takes what is left of the time bar, once a race has boats.
    if (model.boats.BoatCount > 0 && ui.SmallScreenMode == NormalLayout) {
        chartArea_->SetChartSize(timeBar_->column->x(), layout.LayoutHeight);
        chartArea_->ResizeChartBitmaps();
        timeBar_->Draw();
        // The stopwatch at the chart's bottom right, the ET/CT buttons left of it.
        chart.PlaceStopWatch();
        if (model.boats.HasHandicaps > 0) {
            correctedTime_->PlaceButtons(view.ChartWidth, view.ChartHeight);
        }
    }
    // A page shown is drawn anew for the new size.
    RedrawShownPage();
}

void TForm1::ShowSidePanels()
{
    logo_->panel->show();
    controls_->panel->show();
}

void TForm1::FitSidePanels()
{
    if (boatList_->Top() == 0) {
        logo_->panel->hide();
    }
    if (ClientHeight() - logo_->panel->height() - controls_->panel->height() < ui.BoatListHeight) {
        controls_->panel->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// "Small Scr"

void TForm1::CheckBox4Click()
{
    auto& view = model.view;
    ChartArea& chart = *chartArea_;
    chartArea_->PaintFullChartAreaWhite();
    const bool on = controls_->smallScreenBox->isChecked();
    ui.SmallScreenMode = on ? Preset640x480 : NormalLayout;
    ui.SmallMapOn = on ? 1 : 0;
    if (on) {
        // "Small Scr" starts at 800 x 480, with the title and the presets under the chart.
        screenSize_->FillUserSizeBoxes();
        screenSize_->size800x480->setChecked(true);
        chartArea_->SetChartSize(SmallScreenStartWidth, SmallScreenStartHeight);
        ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
        correctedTime_->banner->hide();
        chart.smallTitle->show();
        chart.smallCtMode->show();
        LayoutSmallScreen();
    } else {
        // Back to the full chart and both pages.
        chartArea_->SetChartSize(layout.LayoutWidth - logo_->panel->width() - timeBar_->column->width(),
                                 layout.LayoutHeight);
        ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
        screenSize_->panel->hide();
        chart.stopWatchButton->show();
        controls_->pageGraph->setEnabled(true);
        controls_->pageAnalysis->setEnabled(true);
        chart.smallTitle->hide();
        chart.smallCtMode->hide();
        chart.speedReadout
            ->hide(); // the speed memo is the small screen's; a stopped replay draws no frame to hide it
        ArrangeLayout();
        finish_->PlaceListAtRight(timeBar_->column->x());
    }
    // The start flags follow the chart's right edge.
    chart.PlaceStartFlags();
}

void TForm1::ApplyScreenPreset()
{
    auto& view = model.view;
    const std::optional<ScreenPreset> preset = screenSize_->ChosenPreset(view.ChartWidth, view.ChartHeight);
    if (!preset) {
        return;
    }
    ui.SmallScreenMode = preset->Mode;
    chartArea_->SetChartSize(preset->Width, preset->Height);
    chartArea_->PaintFullChartAreaWhite();
    ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
    LayoutSmallScreen();
}

void TForm1::LayoutSmallScreen()
{
    const auto& view = model.view;
    // Small-screen mode shows the Track page only.
    screenSize_->panel->show();
    screenSize_->panel->raise();
    ChartArea& chart = *chartArea_;
    chart.stopWatchButton->hide();
    controls_->pageGraph->setEnabled(false);
    controls_->pageAnalysis->setEnabled(false);
    // The title, at least as wide as its text in the window's font.
    const std::string& title = model.header.RaceTitle;
    const int titleWidth =
        std::max(SmallTitlePxPerByte * ByteLengthInCodePage(title) + SmallTitleExtra,
                 QFontMetrics(chart.smallTitle->font()).horizontalAdvance(QString::fromStdString(title)) + 8);
    chart.smallTitle->SetText(title);
    chart.smallTitle->setGeometry(SmallTitleLeft, SmallTitleTop, titleWidth, chart.smallTitle->height());
    chart.smallTitle->show();
    // The presets centred under the chart; kept inside the window when the chart leaves no room under it.
    screenSize_->PlaceUnderChart(view.ChartWidth, view.ChartHeight);
    // The replay speed under the title, beside the compass.
    chart.speedReadout->move(SmallTitleLeft, SmallTitleTop + chart.smallTitle->height() + 2);
    // The finish list and the ET/CT buttons stand on the chart, which is what is recorded.
    finish_->PlaceListAtRight(view.ChartWidth);
    correctedTime_->PlaceButtons(view.ChartWidth, view.ChartHeight);
    // "CT mode" right of the title.
    if (model.header.CTMode > 0) {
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

void TForm1::pnlTimeBarMouseMove()
{
    chartArea_->RestoreChartView();
    ClearTipsLeftBehind();
    ShowSidePanels();
    ui.HoverBoat = 0;
}

void TForm1::groupbox2move()
{
    if (ui.PageMode == GraphPage || ui.PageMode == AnalysisPage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
}

void TForm1::pnlCTRLMouseMove()
{
    chartArea_->RestoreChartView();
    ui.HoverBoat = 0;
    ClearTipsLeftBehind();
    ShowSidePanels();
    if (ui.PageMode == GraphPage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
}

void TForm1::pnlEDIT1MouseMove()
{
    tips_->Hide();
    chartArea_->RestoreChartView();
}

void TForm1::ClearTipsLeftBehind()
{
    tips_->Hide();
    chartArea_->rulerReadout->hide();
    ui.TimeBarHover = 0;
    setWindowTitle(WindowTitle(model.header.RaceTitle));
    if (!controls_->boatNameBox->isChecked()) {
        ui.NameLevel = 0;
    }
}

} // namespace qarvel
