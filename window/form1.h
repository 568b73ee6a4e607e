#pragma once
// The main window: the model and the window's state groups, the panels and the routes between
// them, window creation with the choice of the first race, and the race loader.

#include "platform/gui/dialogs.h"
#include "platform/gui/gun_sound.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_surface.h"
#include "racedata/boat_frame.h"
#include "racedata/race_data_load.h"
#include "racedata/race_model.h"
#include "window/form_options.h"
#include "window/state/chart_view.h"
#include "window/state/draw_style.h"
#include "window/state/export_state.h"
#include "window/state/finish_announcements.h"
#include "window/state/page_bitmaps.h"
#include "window/state/replay_clock.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"
#include "window/state/window_layout.h"
#include "window/window_panels.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace qarvel {

struct ShellOpener;

class TForm1 : public QWidget {
public:
    explicit TForm1(const FormOptions& options, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- State ----
    RaceModel model;
    TPageBitmaps bitmaps;
    TSettings settings;
    TUiState ui;
    TWindowLayout layout;
    TChartView view; // the chart's size, orientation, zoom and the view the last frame kept
    TReplayClock clock;
    TFinishAnnouncements announced;
    TDrawStyle style;
    TBoatFrame frame;
    TExportState exports;
    GunSound gunSound; // TFilePaths' GunSound
    WindowSurface surface;

    bool Is2010() const { return model.Is2010(); }
    // The window's beep: the options' own, or the desktop's.
    void Beep();
    MessageBoxes& Boxes() { return *boxes_; }
    // The desktop's "open"; a failure is told to the user.
    ShellOpener Opener() const;

    // ---- Start-up and the race loader ----
    void FormCreate();
    void LoadFirstRace();
    // Loads the race RaceAdminPath names. Never starts while a load or a chart frame runs: the
    // request then waits until that returns (the last request wins).
    void LoadRace();
    void FreeRaceObjects();
    void ResetRaceState();
    // True while a load or a chart frame runs.
    bool Busy() const { return loadDepth_ > 0 || frameDepth_ > 0; }
    bool Loading() const { return loadDepth_ > 0; }
    // Runs a request now, or once the running load or frame returns.
    void RunOrDefer(std::function<void()> request);
    // A chart frame marks itself busy with this, so no load frees what it draws.
    void BeginFrame() { ++frameDepth_; }
    void EndFrame();
    // The load ended by an error (the error box was shown); cleared by the next load.
    bool LoadFailed() const { return loadFailed_; }
    int LoadCount() const { return loadCount_; }

    // ---- Handlers of this window ----
    // "SHOW" with the combo box text and chosen entry of the click.
    void ShowRace(const std::string& comboText, int selectedRaceIndex);
    void Button1Click(); // "EXIT": the race file rewritten (in edit mode when asked), then closed
    void FormClose();
    void FormResize();
    // A later start asked for this window: out of the task bar if minimized, then to the front;
    // a maximized window stays maximized.
    void BringToFront();

    // ---- The window's parts (window_panels.h), each of its own class ----
    SplashPanel& Splash() { return *panels_.splash; }
    ControlPanel& Controls() { return *panels_.controls; }
    const ControlPanel& Controls() const { return *panels_.controls; }
    ReplayButtonsPanel& ReplayButtons() { return *panels_.replayButtons; }
    LogoPanel& Logo() { return *panels_.logo; }
    BoatListPanel& BoatList() { return *panels_.boatList; }
    const BoatListPanel& BoatList() const { return *panels_.boatList; }
    TimeBarPanel& TimeBar() { return *panels_.timeBar; }
    ChartArea& Chart() { return *panels_.chartArea; }
    PageArea& Pages() { return *panels_.pages; }
    const PageArea& Pages() const { return *panels_.pages; }
    FinishPanels& Finish() { return *panels_.finish; }
    CorrectedTimePanel& CorrectedTime() { return *panels_.correctedTime; }
    CourseEditPanel& CourseEdit() { return *panels_.courseEdit; }
    WindMakingPanel& WindMaking() { return *panels_.windMaking; }
    RaceExports& Exports() { return *panels_.raceExports; }
    TipsBox& Tips() { return *panels_.tips; }
    PanelLayout& Layout() { return *panels_.panelLayout; }
    ScreenSizePanel& ScreenSize() { return *panels_.screenSize; }

    // The list half of the map set-up: small-map dots, class and boat check boxes, list height.
    void CreateFocusLists();

    // ---- Steps whose bodies live in the window's parts ----
    // Each is a one-line forwarder (form1.cpp, "Forwarders"); those still empty wait for the
    // part named beside them.
    void ApplyLanguage();                 // window/language
    void SetupColors();                   // chart/colors
    void DrawSmallMap();                  // panels/small_map
    void PlaceSmallMapBoatDots();         // chart/chart_small_map: the 2010 edition's paused replay
    void ShowCourseEditLists(); // input: course editing

    // ---- The replay ticks ----
    void Timer1Timer(); // the replay tick (window/replay_ticks)
    void Timer2Timer(); // the one-second tick
    Timer Timer1; // replay, 50 ms
    Timer Timer2; // one second

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Keys for the window whatever control has the focus, and the boat list's mouse wheel.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Edit mode's "Rewrite File? (instead of old data)"; true for Yes.
    bool AskRewriteRaceFile();
    // Rewrites the race file; a failure is shown and leaves the file as it was.
    void RewriteRaceFileOrSay();
    // What the panels other than the control panel show on a page: every page button decides it
    // here, after the control panel's own (ControlPanel::ShowPageControls).
    void ShowPanelsForPage(int page);
    // The controls, one panel at a time.
    void CreateControls();
    void CreateScreenSizePanel();
    void CreateEditPanels();
    void CreateControlPanel();
    void CreateSplashPanel();
    void ConnectHandlers();
    // The load: the window's steps before the race data, the race data with the window's hooks,
    // and the start of the replay.
    void LoadRaceSteps();
    void PrepareWindowForLoad();
    void LoadCoverPicture();
    void FitToWorkArea(const QRect& workArea);
    void ResetSettingsForLoad();
    void ResetViewForLoad();
    void ShowRaceTitles(bool splashLines);
    void ShowRaceFile();
    // The map set-up once the race's extent is known: the logo panel, the lists, the sun times.
    void SetsMap(const ReplaySunTimes& sun);
    void ShowRaceResults();
    void StartReplayOfRace();
    void ReportLoadError(const std::string& message);
    void RunPendingRequests();
    void ChooseFirstRace();
    void FillHullOutlineForRace();
    int ClientHeight() const { return height(); }
    int ClientWidth() const { return width(); }

    FormOptions options_;
    std::unique_ptr<QtMessageBoxes> ownBoxes_;
    std::unique_ptr<DesktopShell> ownShell_;
    WindowPanels panels_;
    MessageBoxes* boxes_;
    Shell* shell_;
    int loadDepth_ = 0;
    int frameDepth_ = 0;
    bool loadFailed_ = false;
    int loadCount_ = 0;
    bool closing_ = false;
    bool exitRequested_ = false;  // "EXIT" pressed during a load
    bool closeRequested_ = false; // the window closed during a load
    bool rewriteAnswered_ = false; // "EXIT" in edit mode asked "Rewrite File?" already
    std::function<void()> pending_;
};

// What the user is told when a course has more items than can be timed.
std::string UntimedCourseMessage(int courseCount);

} // namespace qarvel
