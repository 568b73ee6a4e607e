#include "window/form1.h"

#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/core/text_util.h"
#include "platform/gui/fonts.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/system.h"
#include "racedata/first_race.h"
#include "racedata/race_admin_file.h"
#include "window/attachment_list.h"
#include "window/chart/colors.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/language.h"
#include "window/language_flags.h"
#include "window/layout.h"
#include "window/logo_panel.h"
#include "window/page_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/small_map.h"
#include "window/panels/time_bar_panel.h"
#include "window/race_exports.h"
#include "window/race_load.h"
#include "window/race_panels_link.h"
#include "window/replay_ticks.h"
#include "window/screen_size_panel.h"
#include "window/shell_opener.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"
#include "window/wind_making_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace qarvel {

namespace {

// Name of the "GUN" wave in the program's resources.
constexpr const char* GunResource = ":/GUN.wav";

// Why a race file cannot be shown: it is not there, or it cannot be read. Empty when it can.
std::string RaceFileProblem(const std::string& path)
{
    if (!FileExists(path)) {
        return path + ": no such race file. The race shown stays.";
    }
    try {
        (void)ReadTextFile(path);
    } catch (const FileError& e) {
        return std::string(e.what()) + "\nThe race shown stays.";
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

// The parts are made and taken down here, where every part's class is known.
WindowPanels::WindowPanels() = default;
WindowPanels::~WindowPanels() = default;

TForm1::TForm1(const FormOptions& options, QWidget* parent)
    : QWidget(parent), surface(*this), Timer1(this, 0, true), Timer2(this, 1000, true), options_(options)
{
    model.edition = options.edition;
    if (options_.messageBoxes == nullptr) {
        ownBoxes_ = std::make_unique<QtMessageBoxes>(this);
        boxes_ = ownBoxes_.get();
    } else {
        boxes_ = options_.messageBoxes;
    }
    if (options_.shell == nullptr) {
        ownShell_ = std::make_unique<DesktopShell>();
        shell_ = ownShell_.get();
    } else {
        shell_ = options_.shell;
    }
    load_ = std::make_unique<RaceLoad>(RaceLoadRoutes{
        *this,
        options_,
        model,
        view,
        settings,
        ui,
        layout,
        clock,
        announced,
        style,
        exports,
        bitmaps,
        Timer1,
        Timer2,
        *boxes_,
        panels_,
        [this] { Button1Click(); },
        [this] { ApplyLanguage(); },
        [this] { DrawSmallMap(); },
        [this] { ShowCourseEditLists(); },
    });
    setObjectName("Form1");
    setWindowTitle("qarvel");
    setMouseTracking(true);
    // The paint event sets every pixel it is asked for: no background fill under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    panels_.link =
        std::make_unique<RacePanelsLink>(model.header, view, *panels_.controls, *panels_.correctedTime,
                                         *panels_.splash, *panels_.tips, *boxes_, options_.beep);
    model.link = panels_.link.get();
    panels_.panelLayout = std::make_unique<PanelLayout>(PanelLayoutRoutes{
        *this,
        model,
        view,
        layout,
        ui,
        bitmaps,
        surface,
        *panels_.splash,
        *panels_.logo,
        *panels_.controls,
        *panels_.replayButtons,
        *panels_.correctedTime,
        *panels_.chartArea,
        *panels_.boatList,
        *panels_.timeBar,
        *panels_.screenSize,
        *panels_.finish,
        *panels_.tips,
        [this] { panels_.pages->RedrawShown(); },
        [this] { panels_.pages->CopyToWindow(); },
    });
    panels_.replay = std::make_unique<ReplayTicks>(ReplayTicksRoutes{
        model,
        view,
        clock,
        announced,
        frame,
        ui,
        settings,
        layout,
        Timer1,
        Timer2,
        *panels_.chartArea,
        *panels_.logo,
        *panels_.finish,
        *panels_.replayButtons,
        *panels_.splash,
        *panels_.correctedTime,
        *panels_.tips,
        [this] { return load_->Loading(); },
        [this] { return panels_.controls->northUp->isChecked(); },
        // The bar's handler sets the sea and grid colours.
        [this](int level) { panels_.controls->seaColorBar->setValue(level); },
        [this] {
            RunOrDefer([this] {
                Beep();
                LoadRace();
            });
        },
        [this] { Beep(); },
        [this] {
            if (options_.playGunSound) {
                options_.playGunSound();
            } else {
                gunSound.Play();
            }
        },
        options_.fullWindowResultsMs,
    });
    ConnectHandlers();
    // Keys reach the window whatever control has the focus.
    qApp->installEventFilter(this);
    try {
        FormCreate();
    } catch (const std::exception& e) {
        boxes_->ShowError(e.what());
    }
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // Controls still signal while they are taken down (an editable combo box on losing the
    // focus); by then no handler of this window may run.
    for (QObject* child : findChildren<QObject*>()) {
        child->blockSignals(true);
    }
    panels_.replay->Stop();
    model.link = &NoWindowLink();
}

void TForm1::ConnectHandlers()
{
    panels_.controls->ConnectHandlers();
    OnCheckBoxClick(panels_.controls->smallScreenBox, [this] { panels_.panelLayout->CheckBox4Click(); });
    panels_.tips->ConnectControlTips();
    // The platform's own tooltips, beside the tips box, in English in both languages.
    panels_.controls->helpLabel->setToolTip(QStringLiteral("HELP"));
    if (!Is2010()) {
        panels_.correctedTime->elapsedTimeButton->setToolTip(QStringLiteral("Elapse Time Mode"));
        panels_.correctedTime->correctedTimeButton->setToolTip(QStringLiteral("Corrected Time Mode"));
    }
    OnMouseDown(panels_.controls->googleEarthButton,
                [this](const MouseArgs& m) { panels_.raceExports->Button3MouseDown(m.button); });
    panels_.windMaking->UseMarkers(
        {panels_.logo->viewFrameTop, panels_.logo->viewFrameLeft, panels_.logo->viewFrameBottom});

    Timer1.OnTimer([this] { Timer1Timer(); });
    Timer2.OnTimer([this] { Timer2Timer(); });
}

// ---------------------------------------------------------------------------------------------
// Window creation

void TForm1::FormCreate()
{
    auto& paths = model.paths;
    paths.DocumentsDir = options_.documentsDir.empty() ? DocumentsFolder() : options_.documentsDir;
    model.load.RaceShown = 0;
    panels_.link->ProcessMessages();
    paths.AppDir = options_.programFolder.empty() ? ProgramFolder() : options_.programFolder;
    if (paths.AppDir.empty() || paths.AppDir.back() != '/') {
        paths.AppDir += '/';
    }
    gunSound.LoadResource(GunResource);
    FillRaceList(model);
    paths.EditFilePath = paths.AppDir + "ctrl/editfile.edt";
    paths.RaceAdminPath.clear();
    ChooseFirstRace();
    clock.TickInterval = ReplayTickMs;
    panels_.controls->seaColorBar->setValue(100);
    settings.SeaColorAuto = 1;
    panels_.controls->autoSeaColorBox->setChecked(true);
    LoadFirstRace();
}

void TForm1::ChooseFirstRace()
{
    auto& paths = model.paths;
    const FirstRace first = ChooseFirstRaceIn(paths.AppDir);
    ui.EditMode = first.EditMode ? 1 : 0;
    paths.RaceAdminPath = first.RaceAdminPath;
    if (first.EditMode) {
        paths.EditFilePath = first.EditFilePath;
        return;
    }
    if (const int index = RaceIndexOf(paths); index > 0) {
        paths.RaceIndex = index;
    }
}

void TForm1::LoadFirstRace()
{
    LoadRace();
}

// ---------------------------------------------------------------------------------------------
// The race loader

void TForm1::LoadRace()
{
    load_->LoadRace();
}

void TForm1::RunOrDefer(std::function<void()> request)
{
    load_->RunOrDefer(std::move(request));
}

void TForm1::FormResize()
{
    panels_.panelLayout->ArrangeLayout();
}

void TForm1::ShowCourseEditLists()
{
    panels_.courseEdit->ShowLists();
    // The panel goes with the fixed Track page in edit mode.
    panels_.courseEdit->panel->setVisible(ui.EditMode > 0 && FixedChartShown(ui));
    settings.AutoNext = 0;
    panels_.controls->autoNextBox->setChecked(false);
    if (Is2010()) {
        panels_.controls->windUp->setChecked(true);
        view.NorthUp = 0;
    }
}

void TForm1::Timer1Timer()
{
    panels_.replay->ReplayTick();
}

void TForm1::Timer2Timer()
{
    panels_.replay->OneSecondTick();
}

// ---------------------------------------------------------------------------------------------
// Handlers that start or end a load

void TForm1::ShowRace(const std::string& text, int selectedRaceIndex)
{
    auto& paths = model.paths;
    std::string path = paths.AppDir + "raceadmin/" + std::string(TrimText(text));
    if (paths.RaceAdminPath.find(text) != std::string::npos) {
        boxes_->ShowMessage("Already shown.", "qarvel");
        return;
    }
    // A name that is not there, or a file that cannot be read, loads nothing: the window stays on
    // the race it shows.
    const std::string problem = RaceFileProblem(path);
    if (!problem.empty()) {
        boxes_->ShowError(problem);
        SetComboText(panels_.controls->raceBox, QString::fromStdString(FileNameOf(paths.RaceAdminPath)));
        return;
    }
    paths.RaceAdminPath = path;
    paths.RaceIndex = selectedRaceIndex;
    Beep();
    LoadRace();
}

void TForm1::Button1Click()
{
    Timer1.SetInterval(0);
    Timer2.SetInterval(0);
    // In edit mode the officer is asked before the file is touched, so "No" throws the edits away
    // and leaves the file as it was; closing then asks no second time.
    const bool rewrite = ui.EditMode <= 0 || AskRewriteRaceFile();
    rewriteAnswered_ = ui.EditMode > 0;
    if (rewrite) {
        RewriteRaceFileOrSay();
    }
    close();
}

bool TForm1::AskRewriteRaceFile()
{
    return boxes_->AskYesNo("Rewrite File? (instead of old data)", "Race Admin Data");
}

void TForm1::RewriteRaceFileOrSay()
{
    try {
        RewriteRaceAdminFile(model);
    } catch (const std::exception& e) {
        // The file was not rewritten; say so, and close all the same.
        boxes_->ShowError(e.what());
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (load_->Busy()) {
        // Closing waits for the running load or frame: the edit mode's rewrite must not take a
        // half-loaded race.
        load_->RequestClose();
        event->ignore();
        return;
    }
    if (!load_->Closing()) {
        load_->Close();
        // No tick runs into a closed window (the gun sound is freed below).
        Timer1.SetEnabled(false);
        Timer2.SetEnabled(false);
        panels_.chartArea->lightsTimer.SetEnabled(false);
        panels_.replay->Stop();
        RunHandler([this] { FormClose(); });
    }
    event->accept();
}

void TForm1::BringToFront()
{
    if (load_->Closing()) {
        return;
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void TForm1::FormClose()
{
    // The whole-race export stays in the Documents folder; nothing outside it is deleted.
    if (ui.EditMode > 0 && !rewriteAnswered_ && AskRewriteRaceFile()) {
        RewriteRaceFileOrSay();
    }
    gunSound.Free();
    if (Is2010() && FileExists(model.paths.EditFilePath)) {
        std::remove(model.paths.EditFilePath.c_str());
    }
    Beep();
}

// ---------------------------------------------------------------------------------------------
// Steps more than one panel asks for

void TForm1::ApplyLanguage()
{
    ApplyLanguageCaptions(*this, settings.Language);
    UseQtTranslations(settings.Language <= 0);
    // The other language's captions are wider or narrower: each fits its control again.
    panels_.controls->FitCaptions();
}

void TForm1::DrawSmallMap()
{
    panels_.logo->DrawSmallMap();
    panels_.chartArea->DrawCompass(
        SmallMapCompassAngle(view, model.header.MagVariation, model.wind.MeanWindDirTrue));
}

// ---------------------------------------------------------------------------------------------
// What each page shows

void TForm1::ShowPanelsForPage(int page)
{
    const bool track = page == TrackPage;
    // The stopwatch and the compass go with the chart; the Auto Trace switch may hide the
    // stopwatch again.
    panels_.chartArea->stopWatchButton->setVisible(track);
    panels_.chartArea->compassPanel->setVisible(track);
    panels_.correctedTime->ShowBannerOnPage(track);
    if (track) {
        panels_.raceExports->performanceTableButton->hide(); // the Analysis page shows it
        panels_.windMaking->panel->hide();
    } else if (page == GraphPage) {
        panels_.courseEdit->panel->hide();
        panels_.windMaking->panel->setVisible(ui.EditMode > 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The desktop

ShellOpener TForm1::Opener() const
{
    return ShellOpener{*shell_, *boxes_, settings};
}

void TForm1::Beep()
{
    panels_.link->Beep();
}

// ---------------------------------------------------------------------------------------------
// Events the window sees before its controls

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        panels_.controls->PreviewKey(watched, event);
        return false;
    case QEvent::ApplicationDeactivate:
        // A key released in another program never reaches this window.
        if (watched == qApp) {
            RunHandler([this] { panels_.chartArea->ApplicationDeactivated(); });
        }
        return false;
    case QEvent::Wheel:
        return panels_.boatList->WheelOver(watched, event);
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

void TForm1::paintEvent(QPaintEvent* event)
{
    // Only the part asked for, and white only where the surface does not reach: a replay frame
    // asks for the whole chart twenty times a second.
    QPainter painter(this);
    const QRegion shown(surface.Rect());
    for (const QRect& r : event->region() - shown) {
        painter.fillRect(r, Qt::white);
    }
    surface.Paint(painter, event->region() & shown);
}

void TForm1::resizeEvent(QResizeEvent* /*event*/)
{
    surface.Resize(width(), height());
    if (!load_->Loading()) {
        RunHandler([this] { FormResize(); });
    }
}

// ---- The controls, made once when the window is created: one function per panel, each a
// table of its controls (what they are, their names, captions and places), and the routes by which
// each panel reaches the rest of the window. ----

namespace {

// What a move or a press on the time bar asks of the rest of the window.
TimeBarRoutes RoutesOfTimeBar(TForm1& f)
{
    return TimeBarRoutes{
        f.model,
        f.view,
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

// What the mouse on the boat list asks of the rest of the window.
BoatListRoutes RoutesOfBoatList(TForm1& f)
{
    return BoatListRoutes{
        f.model,
        f.settings,
        f.ui,
        f.exports,
        f.layout,
        [&f] { f.Pages().HighlightGraphBoat(); },
        [&f] { f.Pages().HighlightAnalysisBoat(); },
        [&f] { f.Chart().HighlightBoatTrack(); },
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.Tips().Hide(); },
        [&f] { f.Layout().FitSidePanels(); },
        [&f] { f.Chart().DrawFixedChart(); },
        [&f] { f.Pages().RedrawShown(); },
        [&f] { f.Beep(); },
        [&f] { f.Chart().RestoreChartView(); },
        [&f] { f.Pages().CopyToWindow(); },
        [&f] { f.Pages().OverlayWindOnGraphPage(); },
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
        [&f] { return f.Load().Loading(); },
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
        f.view,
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

// The small map's dots at the boats while the 2010 edition's replay is paused.
void PlaceSmallMapBoatDots(TForm1& f)
{
    Canvas chart(f.bitmaps.ChartBitmap);
    f.Logo().boatDots->Place(qarvel::PlaceSmallMapBoatDots(chart, SmallMapProjectionOf(f.model, f.view),
                                                           f.model.boats, f.frame, f.announced, f.ui,
                                                           f.view.ChartWidth));
}

// What the chart area reads of the other panels and asks of them.
ChartAreaRoutes RoutesOfChartArea(TForm1& f)
{
    return ChartAreaRoutes{
        f.model,
        f.view,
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
        [&f] { f.Load().BeginFrame(); },
        [&f] { f.Load().EndFrame(); },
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
        [&f] { f.Tips().Hide(); },
        [&f] { f.ShowCourseEditLists(); },
        [&f] { PlaceSmallMapBoatDots(f); },
        [&f](const std::string& text) { f.Logo().clock->SetText(text); },
        [&f] { f.Pages().CopyToWindow(); },
    };
}
// What the logo panel's mouse asks of the rest of the window.
LogoPanelRoutes RoutesOfLogoPanel(TForm1& f)
{
    return LogoPanelRoutes{
        f.model,
        f.view,
        f.settings,
        f.ui,
        [&f](const std::string& text, int width, int height) { f.Tips().Show(text, width, height); },
        [&f] { f.Chart().RestoreChartView(); },
        [&f] { f.Layout().ClearTipsLeftBehind(); },
        [&f] { f.Pages().CopyToWindow(); },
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
        f.view,
        f.settings,
        f.ui,
        [&f] { f.Chart().RestoreChartView(); },
        [&f] { f.Pages().CopyToWindow(); },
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
        [&f] { return f.Load().LoadFailed(); },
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
    panels_.finish = std::make_unique<FinishPanels>(this, RoutesOfFinishPanels(*this));
    panels_.correctedTime = std::make_unique<CorrectedTimePanel>(
        this, CorrectedTimeRoutes{model, ui,
                                  [this](std::function<void()> request) { RunOrDefer(std::move(request)); },
                                  [this] { Beep(); }, [this] { LoadRace(); }});
    panels_.screenSize =
        std::make_unique<ScreenSizePanel>(this, [this] { panels_.panelLayout->ApplyScreenPreset(); });
    panels_.raceExports = std::make_unique<RaceExports>(this, RoutesOfRaceExports(*this));
    panels_.pages = std::make_unique<PageArea>(PageAreaRoutes{model, view, settings, ui, bitmaps, surface,
                                                              *panels_.raceExports->performanceTableButton,
                                                              [this] { return ClientHeight(); }});
    // The chart area's compass, wind graph and flags go under the panels made so far, its
    // readouts over them.
    panels_.chartArea = std::make_unique<ChartArea>(this, RoutesOfChartArea(*this));
    CreateEditPanels();
    panels_.timeBar = std::make_unique<TimeBarPanel>(this, RoutesOfTimeBar(*this));
    panels_.boatList = std::make_unique<BoatListPanel>(this, RoutesOfBoatList(*this));
    panels_.logo = std::make_unique<LogoPanel>(this, RoutesOfLogoPanel(*this));
    CreateControlPanel();
    // The tips box and the splash panel cover everything else.
    panels_.tips = std::make_unique<TipsBox>(this, RoutesOfTips(*this));
    panels_.splash = std::make_unique<SplashPanel>(this);
}

void TForm1::CreateEditPanels()
{
    // Edit mode only.
    panels_.courseEdit = std::make_unique<CourseEditPanel>(
        this, CourseEditRoutes{model, ui, settings, Boxes(),
                               [this] {
                                   ShowCourseEditLists();
                                   panels_.chartArea->DrawFixedChart();
                               },
                               [this] {
                                   panels_.controls->autoTraceBox->setChecked(false);
                                   panels_.chartArea->ApplyAutoTrace();
                                   DrawSmallMap();
                               },
                               [this] { panels_.panelLayout->pnlEDIT1MouseMove(); }});

    panels_.windMaking = std::make_unique<WindMakingPanel>(
        this, WindMakingRoutes{model, view, settings, ui, bitmaps, surface, Boxes(),
                               [this] { return panels_.pages->InputsNow(); },
                               [this] { panels_.pages->DrawGraphPage(); },
                               [this] { panels_.chartArea->DrawWindGraph(); }});
}

void TForm1::CreateControlPanel()
{
    ControlPanelRoutes routes{
        model,
        view,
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
            if (load_->Busy()) {
                load_->RequestExit();
            } else {
                Button1Click();
            }
        },
        [this](int page) { ShowPanelsForPage(page); },
        [this] { return load_->Loading(); },
        [this] {
            Timer1.SetInterval(clock.TickInterval);
            Timer1.SetEnabled(true);
        },
        [this](int page) { panels_.pages->Show(page); },
        [this] { Beep(); },
        [this] { panels_.chartArea->ApplyAutoTrace(); },
        [this] { panels_.chartArea->DrawFixedChart(); },
        [this] { return Timer1.Enabled(); },
        [this](bool hoverHighlight) { panels_.chartArea->DrawReplayFrame(hoverHighlight); },
        [this] { DrawSmallMap(); },
        [this](double turnDegrees) { panels_.chartArea->DrawCompass(turnDegrees); },
        [this] { panels_.panelLayout->pnlCTRLMouseMove(); },
        [this] { panels_.panelLayout->groupbox2move(); },
    };
    panels_.controls = std::make_unique<ControlPanel>(this, model.edition, std::move(routes));
    panels_.replayButtons =
        std::make_unique<ReplayButtonsPanel>(panels_.controls->panel, RoutesOfReplayButtons(*this));
    panels_.languageFlags =
        std::make_unique<LanguageFlags>(panels_.controls->englishFlag, panels_.controls->japaneseFlag,
                                        LanguageFlagsRoutes{settings, [this] { ApplyLanguage(); }});
    panels_.attachments =
        std::make_unique<AttachmentList>(panels_.controls->attachmentButton, panels_.controls->attachmentList,
                                         AttachmentListRoutes{model.paths, Opener(), [this] { Beep(); }});
    OnClick(panels_.controls->helpLabel, [this] { OpenHelpLabel(*this); });
    PlaceControlPanelControls(*panels_.controls, *panels_.replayButtons);
}

} // namespace qarvel
