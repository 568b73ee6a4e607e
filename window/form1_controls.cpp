// The form's controls, made once when the window is created: one function per panel, each a
// table of its controls (what they are, their names, captions and places) and the few settings
// that a table row does not say.
#include "platform/gui/control_table.h"
#include "platform/gui/fonts.h"
#include "window/attachment_list.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/form1.h"
#include "window/language_flags.h"
#include "window/layout.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/design_pictures.h"
#include "window/panels/finish_panels.h"
#include "window/panels/focus_lists.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/small_map.h"
#include "window/panels/time_bar_panel.h"
#include "window/race_exports.h"
#include "window/screen_size_panel.h"
#include "window/shell_opener.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"
#include "window/wind_making_panel.h"

#include <algorithm>

namespace qarvel {

namespace {

// What a move or a press on the time bar asks of the rest of the window.
TimeBarRoutes RoutesOfTimeBar(TForm1& f)
{
    return TimeBarRoutes{
        f.model,
        f.clock,
        f.announced,
        f.settings,
        f.ui,
        f.frame,
        f.exports,
        [&f] { return f.Controls().boatNameBox->isChecked(); },
        [&f](const TimeBarHoverResult& r) {
            f.Chart().rulerReadout->hide();
            f.Logo().clock->SetText(r.ClockText);
            ShowSmallMapPreview(r, *f.Logo().boatDots);
            if (r.ShowTip) {
                f.Tips().Show(r.TipText, r.TipWidth, r.TipHeight);
            }
        },
        [&f] { f.Chart().RestoreChartView(); },
        [&f](const TimeBarPressResult& r) {
            if (r.HideFinishPanels) {
                f.Finish().Hide();
            }
            if (r.Redraw == TimeBarRedraw::ChartFrame) {
                // Over the plain fixed chart: a jump shows no hover highlight.
                f.Chart().DrawReplayFrame(false);
            } else if (r.Redraw == TimeBarRedraw::StillOverview) {
                // The 2010 edition's fixed chart is the still overview at ReplayTime.
                f.Chart().DrawFixedChart();
            }
            if (r.Jumped) {
                f.Logo().clock->SetText(r.ClockText);
            }
        },
        [&f] { f.Layout().pnlTimeBarMouseMove(); },
    };
}

// The shown page's picture put back over the chart area of the window.
void CopyPageToWindow(TForm1& f)
{
    f.surface.CopyFrom(f.bitmaps.PageBitmap, 0, 0, f.model.view.ChartWidth, f.model.view.ChartHeight);
}

// What the mouse on the boat list asks of the rest of the window.
BoatListRoutes RoutesOfBoatList(TForm1& f)
{
    return BoatListRoutes{
        f.model,
        f.settings,
        f.ui,
        f.exports,
        f.layout,
        [&f] { f.HighlightGraphBoat(); },
        [&f] { f.HighlightAnalysisBoat(); },
        [&f] { f.Chart().HighlightBoatTrack(); },
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.Tips().Hide(); },
        [&f] { f.Layout().FitSidePanels(); },
        [&f] { f.Chart().DrawFixedChart(); },
        [&f] { f.RedrawShownPage(); },
        [&f] { f.Beep(); },
        [&f] { f.Chart().RestoreChartView(); },
        [&f] { CopyPageToWindow(f); },
        [&f] { f.OverlayWindOnGraphPage(); },
    };
}

// What a click on the replay buttons asks of the rest of the window.
ReplayButtonsRoutes RoutesOfReplayButtons(TForm1& f)
{
    return ReplayButtonsRoutes{
        f.model,
        f.clock,
        f.ui,
        f.Timer1,
        f.Timer2,
        [&f] { return f.Loading(); },
        [&f] { f.Controls().autoTraceBox->setChecked(true); },
        [&f] { f.Chart().DrawReplayFrame(false); },
        [&f] { f.Chart().DrawFixedChart(); },
        [&f](const std::string& text) { f.Logo().clock->SetText(text); },
    };
}

// What the finish panels ask of the rest of the window.
FinishPanelsRoutes RoutesOfFinishPanels(TForm1& f)
{
    return FinishPanelsRoutes{
        f.model,
        f.announced,
        f.settings,
        f.ui,
        f.layout,
        [&f] { return f.TimeBar().column->x(); },
        [&f] {
            f.Timer1.SetEnabled(false);
            f.Timer2.SetEnabled(false);
        },
    };
}

// The help label's click: the program's help index.
void OpenHelpLabel(TForm1& f)
{
    OpenHelpIndex(f.Opener(), f.model.paths.AppDir, [&f] { f.Beep(); });
}

// What the chart area reads of the other panels and asks of them.
ChartAreaRoutes RoutesOfChartArea(TForm1& f)
{
    return ChartAreaRoutes{
        f.model,
        f.settings,
        f.clock,
        f.announced,
        f.ui,
        f.frame,
        f.style,
        f.bitmaps,
        f.layout,
        f.surface,
        [&f]() -> const QImage& { return f.Logo().smallMap->Picture(); },
        [&f] { return f.Controls().northUp->isChecked(); },
        [&f] { return f.Controls().autoTraceBox->isChecked(); },
        [&f] { return f.Controls().boatNameBox->isChecked(); },
        [&f] { return f.Controls().bigBoatBox->isChecked(); },
        [&f] { return f.Controls().laylineBox->isChecked(); },
        [&f] { return f.Controls().compLineBox->isChecked(); },
        [&f](int b) { return f.BoatList().BoatChecked(b); },
        [&f] { return f.TimeBar().BarHeight(); },
        [&f](int top) { f.TimeBar().MovePointer(top); },
        [&f](const ChartFrame& drawn) {
            if (drawn.ViewFrame) {
                f.Logo().PlaceViewFrame(*drawn.ViewFrame);
            }
            f.Logo().boatDots->Place(drawn.Dots);
            if (drawn.RefocusedAll) {
                f.BoatList().ShowEveryBoxChecked(f.model.classes.ClassesOn > 0);
            }
        },
        [&f] { f.BeginFrame(); },
        [&f] { f.EndFrame(); },
        [&f] { f.Beep(); },
        [&f] { return f.Timer1.Enabled(); },
        [&f](bool run) {
            f.ReplayButtons().ShowChoice(run ? ReplayChoice::Forward : ReplayChoice::Stop);
            f.Timer1.SetEnabled(run);
            f.Timer2.SetEnabled(run);
        },
        [&f](bool shown) { f.CourseEdit().panel->setVisible(shown); },
        [&f] { f.Controls().smallScreenBox->setChecked(false); },
        [&f] { return f.Logo().panel->width() + f.TimeBar().column->width(); },
        [&f](int x, int y) { f.WindMaking().WindMakingMouseMove(x, y); },
        [&f](int x, int y) { return f.WindMaking().WindMakingMouseDown(x, y); },
        [&f] { f.Layout().ShowSidePanels(); },
        [&f](const std::string& caption) { f.setWindowTitle(WindowTitle(caption)); },
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.HideHintBox(); },
        [&f] { f.ShowCourseEditLists(); },
        [&f] { f.PlaceSmallMapBoatDots(); },
        [&f](const std::string& text) { f.Logo().clock->SetText(text); },
    };
}
// What the logo panel's mouse asks of the rest of the window.
LogoPanelRoutes RoutesOfLogoPanel(TForm1& f)
{
    return LogoPanelRoutes{
        f.model,
        f.settings,
        f.ui,
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.Chart().RestoreChartView(); },
        [&f] { f.Layout().ClearTipsLeftBehind(); },
        [&f] { CopyPageToWindow(f); },
        [&f] { f.Chart().DrawFixedChart(); },
        [&f] { return f.Timer1.Enabled(); },
        [&f] { f.Chart().DrawReplayFrame(false); },
        [&f](const std::string& target, ShellTarget kind) { f.Opener().Open(target, kind); },
        [&f] { OpenHelpLabel(f); },
    };
}

// What a tip asks of the rest of the window.
TipsBoxRoutes RoutesOfTips(TForm1& f)
{
    return TipsBoxRoutes{
        f.model,
        f.settings,
        f.ui,
        [&f] { f.Chart().RestoreChartView(); },
        [&f] { CopyPageToWindow(f); },
    };
}

// What an export asks of the rest of the window.
RaceExportsRoutes RoutesOfRaceExports(TForm1& f)
{
    return RaceExportsRoutes{
        f.model,
        f.frame,
        f.clock,
        f.settings,
        f.exports,
        f.Boxes(),
        f.Opener(),
        [&f] { return f.LoadFailed(); },
        [&f] { f.Beep(); },
    };
}

} // namespace

void TForm1::CreateControls()
{
    setFont(FormFont());
    // The side and time bar columns have fixed widths; a narrower window would leave the chart
    // no width at all (negative sizes and scales). The user's smallest small-screen chart fits.
    setMinimumWidth(SideColumnWidth + TimeBarColumnWidth + MinUserChartWidth);
    resize(1024, 740);
    // Chart-side controls first, so the side panels and the splash lie above them.
    finish_ = std::make_unique<FinishPanels>(this, RoutesOfFinishPanels(*this));
    correctedTime_ = std::make_unique<CorrectedTimePanel>(
        this, CorrectedTimeRoutes{model, ui,
                                  [this](std::function<void()> request) { RunOrDefer(std::move(request)); },
                                  [this] { Beep(); }, [this] { LoadRace(); }});
    CreateScreenSizePanel();
    raceExports_ = std::make_unique<RaceExports>(this, RoutesOfRaceExports(*this));
    // The chart area's compass, wind graph and flags go under the panels made so far, its
    // readouts over them.
    chartArea_ = std::make_unique<ChartArea>(this, RoutesOfChartArea(*this));
    CreateEditPanels();
    timeBar_ = std::make_unique<TimeBarPanel>(this, RoutesOfTimeBar(*this));
    boatList_ = std::make_unique<BoatListPanel>(this, RoutesOfBoatList(*this));
    logo_ = std::make_unique<LogoPanel>(this, RoutesOfLogoPanel(*this));
    CreateControlPanel();
    // The tips box and the splash panel cover everything else.
    CreateSplashPanel();
}

void TForm1::CreateScreenSizePanel()
{
    screenSize_ = std::make_unique<ScreenSizePanel>(this, [this] { panelLayout_->ApplyScreenPreset(); });
}

void TForm1::CreateEditPanels()
{
    // Edit mode only.
    courseEdit_ = std::make_unique<CourseEditPanel>(
        this, CourseEditRoutes{model, ui, settings, Boxes(),
                               [this] {
                                   ShowCourseEditLists();
                                   chartArea_->DrawFixedChart();
                               },
                               [this] {
                                   controls_->autoTraceBox->setChecked(false);
                                   chartArea_->ApplyAutoTrace();
                                   DrawSmallMap();
                               },
                               [this] { panelLayout_->pnlEDIT1MouseMove(); }});

    windMaking_ = std::make_unique<WindMakingPanel>(
        this,
        WindMakingRoutes{model, settings, ui, bitmaps, surface, Boxes(), [this] { return PageInputsNow(); },
                         [this] { DrawGraphPage(); }, [this] { chartArea_->DrawWindGraph(); }});
}

void TForm1::CreateControlPanel()
{
    ControlPanelRoutes routes{
        model,
        settings,
        ui,
        clock,
        // Requests that start a load wait while a load or a frame runs.
        [this](const std::string& raceFile, int selected) {
            RunOrDefer([this, raceFile, selected] { ShowRace(raceFile, selected); });
        },
        // "EXIT" during a load would rewrite the race file from a model half made of the race
        // before (the file's path is already the new race's); it waits, and no load follows it.
        [this] {
            if (Busy()) {
                exitRequested_ = true;
            } else {
                Button1Click();
            }
        },
        [this](int page) { ShowPanelsForPage(page); },
        [this] { return Loading(); },
        [this] {
            Timer1.SetInterval(clock.TickInterval);
            Timer1.SetEnabled(true);
        },
        [this](int page) {
            if (page == GraphPage) {
                DrawGraphPage();
            } else {
                DrawAnalysisPage();
            }
            surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
        },
        [this] { Beep(); },
        [this] { chartArea_->ApplyAutoTrace(); },
        [this] { chartArea_->DrawFixedChart(); },
        [this] { return Timer1.Enabled(); },
        [this](bool hoverHighlight) { chartArea_->DrawReplayFrame(hoverHighlight); },
        [this] { DrawSmallMap(); },
        [this](double turnDegrees) { chartArea_->DrawCompass(turnDegrees); },
        [this] { panelLayout_->pnlCTRLMouseMove(); },
        [this] { panelLayout_->groupbox2move(); },
    };
    controls_ = std::make_unique<ControlPanel>(this, model.edition, std::move(routes));
    replayButtons_ = std::make_unique<ReplayButtonsPanel>(controls_->panel, RoutesOfReplayButtons(*this));
    languageFlags_ =
        std::make_unique<LanguageFlags>(controls_->englishFlag, controls_->japaneseFlag,
                                        LanguageFlagsRoutes{settings, [this] { ApplyLanguage(); }});
    attachments_ =
        std::make_unique<AttachmentList>(controls_->attachmentButton, controls_->attachmentList,
                                         AttachmentListRoutes{model.paths, Opener(), [this] { Beep(); }});
    OnClick(controls_->helpLabel, [this] { OpenHelpLabel(*this); });
    PlaceControlPanelControls(*controls_, *replayButtons_);
}

void TForm1::CreateSplashPanel()
{
    tips_ = std::make_unique<TipsBox>(this, RoutesOfTips(*this));
    splash_ = std::make_unique<SplashPanel>(this);
}

// ---------------------------------------------------------------------------------------------
// The boat and class lists, made anew at every race load

void TForm1::CreateFocusLists()
{
    // The small map moves the dots to the boats.
    logo_->boatDots->Reset(model.boats);
    boatList_->CreateLists();
}

} // namespace qarvel
