// The chart area's bitmaps, frames and controls with their handlers; the pictures are drawn by
// chart/ (the frame, the fixed chart), panels/compass and panels/wind_graph, and the window does
// what the chart area asks of the other panels.

#include "window/chart_area.h"

#include "platform/core/rounding.h"
#include "platform/gui/control_table.h"
#include "window/chart/fixed_chart.h"
#include "window/chart/lights.h"
#include "window/chart/replay_frame.h"
#include "window/chart/replay_step.h"
#include "window/input/chart_mouse.h"
#include "window/input/view_controls.h"
#include "window/panels/compass.h"
#include "window/panels/design_pictures.h"
#include "window/panels/small_map.h"
#include "window/panels/time_bar.h"
#include "window/panels/wind_graph.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace qarvel {

namespace {

// Start flags and stopwatch at the chart's edges.
constexpr int FlagMargin = 5;
constexpr int StopWatchWidth = 73;
constexpr int StopWatchHeight = 20;
// Measured from the chart's right edge to the controls' left edge: 78 less the width of 73 leaves
// a gap of 5 px.
constexpr int StopWatchRight = 78;
constexpr int StopWatchButtonUp = 140;
// The display's top is 162 px above the chart's bottom and it is 20 px high, so it ends 2 px above
// the button, which starts at 140.
constexpr int StopWatchDisplayUp = 162;
constexpr int StopWatchFontSize = 12;
// The ruler's and a mark's readout at the mouse: one line.
constexpr int PointerMemoHeight = 17;

// Shows or hides a one-line readout as the memo says. Text and place are set before it is shown,
// and it is raised so that no sibling control covers it.
void ShowMemo(TextBox* memo, const PointerMemo& m)
{
    if (!m.Shown) {
        memo->hide();
        return;
    }
    memo->SetText(m.Text);
    memo->setGeometry(m.Left, m.Top, m.Width, PointerMemoHeight);
    memo->show();
    memo->raise();
}

} // namespace

ChartArea::ChartArea(QWidget* window, ChartAreaRoutes routes)
    : lightsTimer(window, 1000, true), routes_(std::move(routes))
{
    // The checks read routes_ because the parameter has been moved from by now. The reference
    // counts as unused in a build where NDEBUG removes the assert.
    [[maybe_unused]] const ChartAreaRoutes& r = routes_;
    assert(r.smallMapPicture && r.northUpTicked && r.autoTraceTicked && r.showNameTicked && r.bigBoatTicked &&
           r.laylinesTicked && r.compLineTicked && r.boatTicked && r.timeBarHeight && r.moveTimePointer &&
           r.frameDrawn && r.beginFrame && r.endFrame && r.beep && r.replayRunning && r.runReplay &&
           r.showEditPanel && r.leaveSmallScreen && r.sideColumnsWidth && r.windMakingMove &&
           r.windMakingPress && r.showSidePanels && r.setCaption && r.showTip && r.hideTip &&
           r.showCourseEditLists && r.placeSmallMapDots && r.writeClock && r.restorePage);
    // These panels have to be made first: compassPanel, windGraphPanel and startFlags are handed
    // to the later MakeControls calls that fill them.
    MakeControls(window, {
                             {&compassPanel, "Panel1", nullptr, {5, 5, 100, 120}},
                             {&compassRose, "compasss"},
                             {&windGraphPanel, "PnlWindGr", nullptr, {5, 130, 100, 100}},
                             {&startFlags, "pnlFLAG"},
                         });
    // Lowest first: the compass, its rose, the wind graph, then the flags.
    for (QWidget* under : {static_cast<QWidget*>(startFlags), static_cast<QWidget*>(windGraphPanel),
                           static_cast<QWidget*>(compassRose), static_cast<QWidget*>(compassPanel)}) {
        // Each lower() puts its widget beneath all its siblings, so the last one handled ends up
        // lowest. The list therefore runs from the flags down to the compass panel.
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
    // The rose control is hidden but still needed: DrawCompass takes its picture as the source for
    // the compass.
    HideAll({compassRose, windGraphPanel});

    MakeControls(startFlags, {{&pFlag, "blue_p"}, {&flagLogo, "vlmlogo"}});
    pFlag->SetPicture(DesignPFlag(), true);
    flagLogo->SetPicture(DesignFlagLogo(), true);
    // The panel takes its size from the P flag, which has just been given its picture;
    // PlaceStartFlags later works from the panel's width.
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

    // The handlers from here on keep a pointer to this object, so it must stay at its address for
    // as long as the controls and the timer can still call them.
    OnButtonClick(stopWatchButton, [this] { StopWatchClick(); });
    // A readout under the mouse takes the window's mouse moves. Hiding it at the first one lets
    // the next move reach the window again.
    OnMouseMove(rulerReadout, [this](const MouseArgs&) { rulerReadout->hide(); });
    lightsTimer.OnTimer([this] { StepLightBlink(routes_.model.lights); });
    OnMouseMove(window, [this](const MouseArgs& a) { FormMouseMove(a); });
    OnMouseDown(window, [this](const MouseArgs& a) { FormMouseDown(a); });
    OnMouseMove(compassPicture, [this](const MouseArgs& a) { compasstMouseMove(a); });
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

// Both controls are placed from the chart's right and bottom edges, so this has to run again after
// the chart size changes. On a chart of 1000 by 700 the button goes to (922, 560) and the display
// to (922, 538).
void ChartArea::PlaceStopWatch()
{
    const auto& view = routes_.view;
    stopWatchButton->setGeometry(view.ChartWidth - StopWatchRight, view.ChartHeight - StopWatchButtonUp,
                                 StopWatchWidth, StopWatchHeight);
    stopWatchDisplay->SetFontSize(StopWatchFontSize);
    stopWatchDisplay->setGeometry(view.ChartWidth - StopWatchRight, view.ChartHeight - StopWatchDisplayUp,
                                  StopWatchWidth, StopWatchHeight);
}

void ChartArea::PlaceStartFlags()
{
    // The panel's own width is taken off too, which leaves FlagMargin free at its right: a panel
    // 120 px wide on a chart of 1000 starts at 875.
    startFlags->move(routes_.view.ChartWidth - startFlags->width() - FlagMargin, FlagMargin);
}

// The P flag and the logo take turns in the panel: one is set visible exactly when the other is
// not. With panelVisible false neither is seen, since both sit inside the panel.
void ChartArea::ShowStartFlags(bool panelVisible, bool pFlagVisible)
{
    startFlags->setVisible(panelVisible);
    pFlag->setVisible(pFlagVisible);
    flagLogo->setVisible(!pFlagVisible);
}

void ChartArea::FitStillOverview()
{
    const auto& view = routes_.view;
    // A chart size below zero is taken as 0. The control is resized first because the picture is
    // then fitted to it.
    stillOverview->resize(std::max(0, view.ChartWidth), std::max(0, view.ChartHeight));
    stillOverview->FitPicture();
}

void ChartArea::StopWatchClick()
{
    // The press changes the state in the shared clock, and the replay tick reads that state to
    // decide whether to write a new text. Here only the caption and the display's visibility
    // follow.
    const StopWatchShow s = PressStopWatch(routes_.clock);
    stopWatchButton->setText(s.Caption);
    stopWatchDisplay->setVisible(s.MemoVisible);
    if (s.MemoVisible) {
        stopWatchDisplay->raise();
    }
}

// ---------------------------------------------------------------------------------------------
// The chart bitmaps

void ChartArea::MakeChartBitmaps()
{
    // The bitmaps are made empty and get their size at the end, because the size is known only
    // after several steps: small-screen mode is left, the side columns are measured, and
    // SetChartSize stores the result in the view, from which the resizes read it.
    TPageBitmaps& bitmaps = routes_.bitmaps;
    TWindowLayout& layout = routes_.layout;
    const auto& view = routes_.view;
    const bool is2010 = Is2010();
    // The page bitmaps (the 2010 edition has two and the hidden still-overview picture).
    bitmaps.ChartBitmap = MakeBitmap(0, 0);
    if (!is2010) {
        bitmaps.StaticChartBitmap = MakeBitmap(0, 0);
        bitmaps.HighlightBitmap = MakeBitmap(0, 0);
    }
    bitmaps.PageBitmap = MakeBitmap(0, 0);
    routes_.leaveSmallScreen();
    // The chart takes the window less the side and time bar columns.
    layout.FullChartWidth = layout.LayoutWidth - routes_.sideColumnsWidth();
    // Only the width gives way to the side columns; the chart keeps the whole layout height. A
    // LayoutWidth of 1200 with columns of 200 leaves 1000.
    layout.FullChartHeight = layout.LayoutHeight;
    routes_.ui.SmallScreenMode = NormalLayout;
    SetChartSize(layout.FullChartWidth, layout.FullChartHeight);
    ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
    if (!is2010) {
        ResizeBitmap(bitmaps.StaticChartBitmap, view.ChartWidth, view.ChartHeight);
        ResizeBitmap(bitmaps.HighlightBitmap, view.ChartWidth, view.ChartHeight);
    } else {
        FitStillOverview();
    }
    ResizeBitmap(bitmaps.PageBitmap, view.ChartWidth, view.ChartHeight);
}

void ChartArea::ResizeChartBitmaps()
{
    TPageBitmaps& bitmaps = routes_.bitmaps;
    const auto& view = routes_.view;
    ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
    // The still chart, its highlight copy and the page follow, so that a larger window shows
    // none of them cut off; each is drawn anew before it is shown.
    for (QImage* b : {&bitmaps.StaticChartBitmap, &bitmaps.HighlightBitmap, &bitmaps.PageBitmap}) {
        // A null bitmap is left null. The frame painter relies on this: it takes a null still
        // chart as not drawn yet and fills the background with the sea colour.
        if (!b->isNull()) {
            ResizeBitmap(*b, view.ChartWidth, view.ChartHeight);
        }
    }
    if (Is2010()) {
        FitStillOverview();
    }
}

// Sets the width, the height and ChartRect together so that they agree. The rectangle reaches one
// past the size: 800 by 600 gives a right of 801 and a bottom of 601. The bitmaps are not touched,
// so the caller resizes them afterwards.
void ChartArea::SetChartSize(int width, int height)
{
    auto& view = routes_.view;
    view.ChartWidth = width;
    view.ChartHeight = height;
    view.ChartRect = TRect{0, 0, width + 1, height + 1};
}

void ChartArea::PaintFullChartAreaWhite()
{
    const TWindowLayout& layout = routes_.layout;
    // This goes by the full chart size and not the view's, so the white also covers what lies
    // beside a chart that is drawn smaller.
    routes_.surface.FillRect(QRect(0, 0, layout.FullChartWidth + 1, layout.FullChartHeight + 1), WhiteColor);
}

// ---------------------------------------------------------------------------------------------
// The replay frame

ChartInsets ChartArea::Insets()
{
    // The pictures and the wind graph's position are read anew at each call, so each replay frame
    // gets them as they stand at that moment.
    return ChartInsets{routes_.smallMapPicture(), compassPicture->Picture(), windGraphPicture->Picture(),
                       windGraphPanel->y()};
}

FrameControls ChartArea::ReadFrameControls() const
{
    // The controls are read once into plain values, so the drawing code works from one set of them
    // and needs no access to the widgets.
    FrameControls c;
    c.NorthUpChecked = routes_.northUpTicked();
    c.AutoTraceChecked = routes_.autoTraceTicked();
    c.BigBoatChecked = routes_.bigBoatTicked();
    c.LaylinesChecked = routes_.laylinesTicked();
    c.CompLineChecked = routes_.compLineTicked();
    // Boats are numbered from 1, so slot 0 is left as it is. Every slot up to MaxBoats is asked
    // for, however many boats the race holds.
    for (int b = 1; b <= MaxBoats; ++b) {
        c.BoatChecked[b] = routes_.boatTicked(b) ? 1 : 0;
    }
    c.TimeBarHeight = routes_.timeBarHeight();
    c.LayoutHeight = routes_.layout.LayoutHeight;
    return c;
}

void ChartArea::DrawReplayFrame(bool hoverHighlight)
{
    TPageBitmaps& bitmaps = routes_.bitmaps;
    const auto& view = routes_.view;
    // With no bitmap or an empty chart there is nothing to paint on. The return stands before
    // beginFrame, so that each beginFrame is followed by its endFrame.
    if (bitmaps.ChartBitmap.isNull() || view.ChartWidth <= 0 || view.ChartHeight <= 0) {
        return;
    }
    routes_.beginFrame();
    // A QImage whose pixels are shared makes a full copy of them at the first write, so the
    // surface has to give up its share before the canvas paints.
    routes_.surface.LetGo(bitmaps.ChartBitmap); // copied again below: drawn without a copy first
    // Declared outside the block below because the area is needed after the canvas is gone: the
    // block ends the canvas before the bitmap is copied to the surface.
    QRegion changed;
    {
        Canvas canvas(bitmaps.ChartBitmap);
        ChartScene scene{routes_.model, routes_.view,     routes_.frame, routes_.clock, routes_.announced,
                         routes_.ui,    routes_.settings, routes_.style, Insets()};
        // The namespace is spelled out because inside this class the plain name finds the member
        // function. frameMemory_ outlives the call, and it is what lets the painter tell this
        // frame's differences from the last.
        const FrameState drawn =
            qarvel::DrawReplayFrame(canvas, frameMemory_, scene, bitmaps, ReadFrameControls(), hoverHighlight);
        changed = drawn.ChangedArea;
        // A skipped frame leaves the model, the view and the controls as the last drawn frame set
        // them. The steps after the block still run for it.
        if (!drawn.Frame.Skipped) {
            // The view, the wind and the focus outlast the frame: the mouse, the pages and the
            // next frame read them.
            KeepFrameState(routes_.model, routes_.view, drawn);
            ActOnFrame(drawn.Frame);
        }
    }
    routes_.endFrame();
    routes_.surface.CopyFrom(bitmaps.ChartBitmap, 0, 0, view.ChartWidth, view.ChartHeight, changed);
}

// Carries the frame's findings to the controls: the time pointer, the wind box and the speed
// readout, then whoever listens to frameDrawn. It is called while the canvas on ChartBitmap still
// exists and before endFrame.
void ChartArea::ActOnFrame(const ChartFrame& drawn)
{
    routes_.moveTimePointer(drawn.TimePointerTop);
    // Without this flag the wind box keeps its earlier text, unlike the speed readout below, which
    // is hidden when there is nothing to show.
    if (drawn.WriteWindMemo) {
        windBox->SetText(std::to_string(drawn.WindMemoValue));
    }
    if (drawn.ShowSpeedMemo) {
        speedReadout->SetText(drawn.SpeedMemoText);
        speedReadout->show();
        speedReadout->raise();
    } else {
        speedReadout->hide();
    }
    routes_.frameDrawn(drawn);
}

// ---------------------------------------------------------------------------------------------
// The fixed chart

void ChartArea::DrawFixedChart()
{
    RaceModel& model = routes_.model;
    TPageBitmaps& bitmaps = routes_.bitmaps;
    const TUiState& ui = routes_.ui;
    // Both editions fill this one result, so that keeping the view, beeping and copying to the
    // window are shared below.
    FixedChartDrawn drawn;
    if (Is2010()) {
        // Only the 2010 branch asks whether the fixed chart is on show, and it returns before any
        // control or bitmap is touched. The other branch draws in any case and reports through
        // Drawn whether there is something to copy.
        if (!FixedChartShown(ui)) {
            return;
        }
        compassPanel->show();
        const double replayTime = routes_.clock.ReplayTime;
        routes_.moveTimePointer(TimePointerTop(model.header, replayTime, routes_.timeBarHeight()));
        drawn = DrawStillOverview(bitmaps.ChartBitmap, model, routes_.view, routes_.frame, routes_.settings, ui,
                                  routes_.style, replayTime, routes_.showNameTicked());
        DrawCompass(SmallMapCompassAngle(routes_.view, model.header.MagVariation, model.wind.MeanWindDirTrue));
    } else {
        drawn = qarvel::DrawFixedChart(bitmaps, model, routes_.view, routes_.settings, ui);
    }
    // The view is kept whether or not anything was drawn; only the copy to the window depends on
    // Drawn.
    KeepFixedChartView(routes_.view, drawn);
    for (int i = 0; i < drawn.Beeps; ++i) {
        routes_.beep();
    }
    if (drawn.Drawn) {
        // No changed area is passed here, unlike after a replay frame: the fixed chart replaces
        // the whole picture.
        routes_.surface.CopyFrom(bitmaps.ChartBitmap, 0, 0, routes_.view.ChartWidth, routes_.view.ChartHeight);
        routes_.surface.Changed();
    }
}

void ChartArea::HighlightBoatTrack()
{
    const RaceModel& model = routes_.model;
    TPageBitmaps& bitmaps = routes_.bitmaps;
    const int hovered = routes_.ui.HoverBoat;
    if (Is2010()) {
        // The still overview stands alone: the highlight over a copy of it goes straight to the window.
        HighlightTrackOver(stillOverview->Picture(), bitmaps.ChartBitmap, model, routes_.view, hovered);
        // The window is filled from the overview's own picture. RestoreChartView copies
        // ChartBitmap instead.
        routes_.surface.CopyFrom(stillOverview->Picture(), 0, 0, routes_.view.ChartWidth,
                                 routes_.view.ChartHeight);
        routes_.surface.Changed();
        return;
    }
    qarvel::HighlightBoatTrack(bitmaps, model, routes_.view, hovered);
    // With the replay stopped no tick would bring the highlight to the window, so a frame is drawn
    // here. While it runs, this method only prepares the bitmap.
    if (FixedChartShown(routes_.ui) && !routes_.replayRunning()) {
        DrawReplayFrame(true); // the boats at the replay time over the highlight
    }
}

void ChartArea::ApplyAutoTrace()
{
    RaceModel& model = routes_.model;
    routes_.beep();
    // SwitchAutoTrace changes the shared state and returns what is left to do; the flags are then
    // worked off in a fixed order, the replay first and the fixed chart last.
    const AutoTraceChange c = SwitchAutoTrace(routes_.autoTraceTicked(), routes_.ui, routes_.view,
                                              model.geometry, routes_.clock, model.edition);
    if (c.StartReplay || c.StopReplay) {
        // One call serves both cases: StartReplay is the argument, so true runs the replay and
        // false stops it. If both flags were set, starting would win.
        routes_.runReplay(c.StartReplay);
    }
    if (c.HideEditPanel) {
        routes_.showEditPanel(false);
    }
    if (c.ShowEditPanel) {
        routes_.showEditPanel(true);
    }
    if (c.HideStopWatch) {
        stopWatchButton->hide();
    }
    // The chart is drawn after the replay has been switched and the panels set, so it is drawn
    // from the new state.
    if (c.DrawFixedChart) {
        DrawFixedChart();
    }
}

// Puts ChartBitmap back over whatever was drawn straight onto the window, such as the ruler line.
// Nothing is drawn anew, so this is quick enough for every mouse move, but the bitmap must already
// hold the wanted picture.
void ChartArea::RestoreChartView()
{
    if (!FixedChartShown(routes_.ui)) {
        return;
    }
    // The 2010 edition's still overview is shown whether the replay runs or not.
    if (Is2010() || !routes_.replayRunning()) {
        const auto& view = routes_.view;
        routes_.surface.CopyFrom(routes_.bitmaps.ChartBitmap, 0, 0, view.ChartWidth, view.ChartHeight);
        routes_.surface.Changed();
    }
}

// ---------------------------------------------------------------------------------------------
// The mouse over the chart and the compass

void ChartArea::FormMouseMove(const MouseArgs& a)
{
    RaceModel& model = routes_.model;
    TUiState& ui = routes_.ui;
    // This decides everything from the mouse position, and the lines below carry it out. Their
    // order matters: the page is put back first, as doing it later would wipe out what the
    // following steps draw.
    const WindowMoveResult r =
        MoveOverWindow(ui, model, routes_.view, a.x, a.y, routes_.showNameTicked(), routes_.settings.Language);
    if (r.RestorePage) {
        // The page back over every hover drawing; the wind overlay is the boat list's alone.
        routes_.restorePage();
    }
    routes_.windMakingMove(a.x, a.y); // the cursor over the page just copied back
    if (Is2010()) {
        MoveOverWindow2010();
    }
    routes_.showSidePanels();
    routes_.setCaption(r.Caption);
    if (r.ShowTip) {
        routes_.showTip(r.Tip.Text, r.Tip.Width, r.Tip.Height);
    } else {
        routes_.hideTip();
    }
    // Called on each move, also with a memo that is not to be shown, because that is what hides
    // the readout again.
    ShowMemo(rulerReadout, r.Memo);
    if (r.DrawRulerLine) {
        // One line from the base point: the chart is put back under the last one first.
        RestoreChartView();
        // The line goes onto the window and not into ChartBitmap. The bitmap thus stays without it
        // and can wipe it out at the next move.
        Canvas window = routes_.surface.WindowCanvas();
        DrawRulerLineTo(window, ui, a.x, a.y);
        routes_.surface.Changed();
    }
}

void ChartArea::MoveOverWindow2010()
{
    const RaceModel& model = routes_.model;
    const TUiState& ui = routes_.ui;
    // The names are written straight onto the window, so they have to follow the page's restoring
    // in FormMouseMove.
    if (ui.PageMode == AnalysisPage && ui.NameLevel > 0) {
        Canvas window = routes_.surface.WindowCanvas();
        WriteAnalysisDotNames(window, model, ui.AnalysisDots);
        routes_.surface.Changed();
    }
    // The paused replay: the small map's dots and the clock at the replay time, the still
    // overview back over what the mouse drew.
    if (ui.AutoTrace <= 0) {
        routes_.placeSmallMapDots();
        // The time is rounded to a whole second as in AfterReplayFrame, so the paused clock reads
        // the same as the running one did at that time.
        routes_.writeClock(
            ReplayClockText(model.header, static_cast<double>(Round(routes_.clock.ReplayTime))));
        // The copy covers the whole chart area, so it is made on the track page alone; on another
        // page it would paint the chart over that page.
        if (ui.PageMode == TrackPage) {
            RestoreChartView();
        }
    }
}

void ChartArea::FormMouseDown(const MouseArgs& a)
{
    // Wind making is asked first and can claim the press; then neither the selection nor the ruler
    // sees it.
    if (routes_.windMakingPress(a.x, a.y)) {
        return; // a wind-making press on the Graph page is nothing else
    }
    const WindowPressResult r =
        PressOnWindow(routes_.ui, routes_.model, routes_.view, a.button, a.x, a.y, routes_.settings.Language);
    if (r.Beep) {
        routes_.beep();
    }
    if (r.ShowTip) {
        routes_.showTip(r.Tip.Text, r.Tip.Width, r.Tip.Height);
    }
    // The fixed chart has to be redrawn before the frame below, which uses it as its background;
    // the other way round the frame would show the old one.
    if (r.RedrawFixedChart) {
        DrawFixedChart();
    }
    // A running replay draws its own next frame, so only a stopped one needs it here. The frame is
    // drawn without the hover highlight.
    if (r.DrawFrameIfStopped && !routes_.replayRunning()) {
        DrawReplayFrame(false);
    }
    if (r.RefreshEditLists) {
        routes_.showCourseEditLists();
    }
}

void ChartArea::compasstMouseMove(const MouseArgs& a)
{
    // The width passed is that of the picture control, the one whose coordinates a.x and a.y are
    // in.
    MoveOverCompass(routes_.ui, a.x, a.y, compassPicture->width());
}

// While another application has the focus, the release of the Shift key is not reported here, so a
// held Shift would seem to stay down. The ruler is dropped with it, and its readout has to go as
// well.
void ChartArea::ApplicationDeactivated()
{
    ForgetShiftAndRuler(routes_.ui);
    rulerReadout->hide();
}

} // namespace qarvel
