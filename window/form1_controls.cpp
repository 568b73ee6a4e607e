// The form's controls, made once when the window is created: one function per panel, each a
// table of its controls (what they are, their names, captions and places) and the few settings
// that a table row does not say.
#include "platform/gui/control_table.h"
#include "platform/gui/fonts.h"
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/layout.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/design_pictures.h"
#include "window/panels/finish_panels.h"
#include "window/panels/focus_lists.h"
#include "window/panels/replay_buttons_panel.h"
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
        [&f] { return f.CheckBox2->isChecked(); },
        [&f](const TimeBarHoverResult& r) {
            f.Chart().rulerReadout->hide();
            f.Logo().clock->SetText(r.ClockText);
            ShowSmallMapPreview(r, f.BoatDot);
            if (r.ShowTip) {
                f.Tips().Show(r.TipText, r.TipWidth, r.TipHeight);
            }
        },
        [&f] { f.RestoreChartView(); },
        [&f](const TimeBarPressResult& r) {
            if (r.HideFinishPanels) {
                f.Finish().Hide();
            }
            if (r.Redraw == TimeBarRedraw::ChartFrame) {
                f.DrawReplayFrame(false); // over the plain fixed chart: a jump shows no hover highlight
            } else if (r.Redraw == TimeBarRedraw::StillOverview) {
                f.DrawFixedChart(); // the 2010 edition's fixed chart is the still overview at ReplayTime
            }
            if (r.Jumped) {
                f.Logo().clock->SetText(r.ClockText);
            }
        },
        [&f] { f.pnlTimeBarMouseMove(); },
    };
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
        [&f] { f.HighlightBoatTrack(); },
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.Tips().Hide(); },
        [&f] { f.FitSidePanels(); },
        [&f] { f.DrawFixedChart(); },
        [&f] { f.RedrawShownPage(); },
        [&f] { f.Beep(); },
        [&f] { f.RestoreChartView(); },
        [&f] { f.surface.CopyFrom(f.bitmaps.PageBitmap, 0, 0, f.model.view.ChartWidth, f.model.view.ChartHeight); },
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
        [&f] { f.CheckBox1->setChecked(true); },
        [&f] { f.DrawReplayFrame(false); },
        [&f] { f.DrawFixedChart(); },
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

// What the logo panel's mouse asks of the rest of the window.
LogoPanelRoutes RoutesOfLogoPanel(TForm1& f)
{
    return LogoPanelRoutes{
        f.model,
        f.settings,
        f.ui,
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.RestoreChartView(); },
        [&f] { f.ClearTipsLeftBehind(); },
        [&f] {
            f.surface.CopyFrom(f.bitmaps.PageBitmap, 0, 0, f.model.view.ChartWidth, f.model.view.ChartHeight);
        },
        [&f] { f.DrawFixedChart(); },
        [&f] { return f.Timer1.Enabled(); },
        [&f] { f.DrawReplayFrame(false); },
        [&f](const std::string& target, ShellTarget kind) { f.Opener().Open(target, kind); },
        [&f] { f.Label12Click(); },
    };
}

// What a tip asks of the rest of the window.
TipsBoxRoutes RoutesOfTips(TForm1& f)
{
    return TipsBoxRoutes{
        f.model,
        f.settings,
        f.ui,
        [&f] { f.RestoreChartView(); },
        [&f] {
            f.surface.CopyFrom(f.bitmaps.PageBitmap, 0, 0, f.model.view.ChartWidth, f.model.view.ChartHeight);
        },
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
        this, CorrectedTimeRoutes{model, ui, [this](std::function<void()> request) { RunOrDefer(std::move(request)); },
                                  [this] { Beep(); }, [this] { LoadRace(); }});
    CreateScreenSizePanel();
    CreateChartReadouts();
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
    screenSize_ = std::make_unique<ScreenSizePanel>(this, [this] { ApplyScreenPreset(); });
}

void TForm1::CreateChartReadouts()
{
    raceExports_ = std::make_unique<RaceExports>(this, RoutesOfRaceExports(*this));
    // The chart area's compass, wind graph and flags go under the panels made so far, its
    // readouts over them.
    chartArea_ = std::make_unique<ChartArea>(this, ChartAreaRoutes{model, settings, clock});
}

void TForm1::CreateEditPanels()
{
    // Edit mode only.
    courseEdit_ = std::make_unique<CourseEditPanel>(this, CourseEditRoutes{model, ui, settings, Boxes(),
                                                                           [this] {
                                                                               ShowCourseEditLists();
                                                                               DrawFixedChart();
                                                                           },
                                                                           [this] {
                                                                               CheckBox1->setChecked(false);
                                                                               ApplyAutoTrace();
                                                                               DrawSmallMap();
                                                                           },
                                                                           [this] { pnlEDIT1MouseMove(); }});

    windMaking_ = std::make_unique<WindMakingPanel>(
        this,
        WindMakingRoutes{model, settings, ui, bitmaps, surface, Boxes(), [this] { return PageInputsNow(); },
                         [this] { DrawGraphPage(); }, [this] { chartArea_->DrawWindGraph(); }});
}

void TForm1::CreateControlPanel()
{
    // The controls stand where PlaceControlPanelControls puts them.
    MakeControls(this, {{&pnlCTRL, "pnlCTRL", nullptr, {759, 485, 265, 255}}});
    MakeControls(pnlCTRL, {
                              {&Label5, "Label5", "Race File Name"},
                              {&ComboBox1, "ComboBox1"},
                              {&chkAutoNext, "chkAutoNext", "AutoNext"},
                              {&Label12, "Label12", "?"},
                              {&Button1, "Button1", "EXIT"},
                              {&Button4, "Button4", "SHOW"},
                              {&GroupBox2, "GroupBox2"},
                              {&GroupBox1, "GroupBox1", "Orientation"},
                              {&CheckBox1, "CheckBox1", "Auto Trace"},
                              {&chkLL, "chkLL", "Layline"},
                              {&ChkRefLine, "ChkRefLine", "Comp Ht"},
                              {&CheckBox2, "CheckBox2", "Boat Name"},
                              {&ChkBigBoat, "ChkBigBoat", "Boat Size"},
                              {&CheckBox4, "CheckBox4", "Small Scr"},
                              {&Button3, "Button3", "Google Earth"},
                              {&Button2, "Button2", "Attachment"},
                              {&ListBox1, "ListBox1", nullptr, {100, 170 - 73 - 3, 153, 73}},
                          });
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    HideAll({Label12, ListBox1});
    MakeControls(GroupBox2, {
                                {&RadioButton1, "RadioButton1", "Track", {6, 4, 58, 16}},
                                {&RadioButton2, "RadioButton2", "Graph", {6, 20, 58, 16}},
                                {&RadioButton3, "RadioButton3", "Anlss", {6, 36, 58, 16}},
                            });
    MakeControls(GroupBox1, {
                                {&RadioN, "RadioN", "NorthWd", {4, 15, 66, 14}},
                                {&RadioW, "RadioW", "WindWd", {4, 30, 66, 14}},
                            });
    // Auto Trace starts on, as the race state does; the 2010 edition's loads never tick it.
    CheckBox1->setChecked(true);
    replayButtons_ = std::make_unique<ReplayButtonsPanel>(pnlCTRL, RoutesOfReplayButtons(*this));
    MakeControls(pnlCTRL, {
                              {&GroupBox4, "GroupBox4", "Sea Color"},
                              {&Label3, "Label3", "ZOOM"},
                              {&ScrollBar2, "ScrollBar2"},
                              {&usa, "usa"},
                              {&jpn, "jpn"},
                              {&Label2, "Label2", "SPEED"},
                              {&ScrollBar1, "ScrollBar1"},
                              {&Memo2, "Memo2"},
                          });
    MakeControls(GroupBox4, {
                                {&CheckBox3, "CheckBox3", "AUTO", {6, 18, 60, 16}},
                                {&ScrollBar3, "ScrollBar3", nullptr, {6, 44, 60, 16}},
                            });
    usa->SetPicture(DesignFlag(false), false);
    jpn->SetPicture(DesignFlag(true), false);
    ScrollBar1->setRange(0, Is2010() ? 100 : 136);
    PlaceControlPanelControls();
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
    const TBoatTable& boats = model.boats;
    // The small map moves the dots to the boats.
    for (int b = boats.HeldCount(); b >= 1; --b) {
        BoatDot[b] = MakeBoatDot(logo_->panel, b, boats.BoatColor[b]);
        BoatDot[b]->show();
    }
    boatList_->CreateLists();
}

} // namespace qarvel
