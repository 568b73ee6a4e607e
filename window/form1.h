#pragma once
// The main window: the model and the window's state groups, the panels and the routes between
// them, window creation with the choice of the first race, and the race loader.

#include "platform/gui/dialogs.h"
#include "platform/gui/gun_sound.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_surface.h"
#include "racedata/boat_frame.h"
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

class RaceLoad;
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

    // ---- The race loader (race_load) ----
    // Loads the race RaceAdminPath names. Never starts while a load or a chart frame runs: the
    // request then waits until that returns (the last request wins).
    void LoadRace();
    // Runs a request now, or once the running load or frame returns.
    void RunOrDefer(std::function<void()> request);
    // Whether a load or a frame runs, and how the last load ended.
    RaceLoad& Load() { return *load_; }

    // ---- Handlers of this window ----
    // "SHOW" with the combo box text and chosen entry of the click.
    void ShowRace(const std::string& comboText, int selectedRaceIndex);
    void Button1Click(); // "EXIT": the race file rewritten (in edit mode when asked), then closed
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

    // The course-edit lists of a race opened for editing, with the panel on the fixed chart.
    void ShowCourseEditLists();

    // ---- The replay ticks ----
    void Timer1Timer(); // the replay tick (window/replay_ticks)
    void Timer2Timer(); // the one-second tick
    Timer Timer1;       // replay, 50 ms
    Timer Timer2;       // one second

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
    // The window closes: the edit mode's rewrite when not asked yet, the gun sound freed, the
    // 2010 edition's edit file removed.
    void FormClose();
    // What the panels other than the control panel show on a page: every page button decides it
    // here, after the control panel's own (ControlPanel::ShowPageControls).
    void ShowPanelsForPage(int page);
    // The controls, one panel at a time.
    void CreateControls();
    void CreateEditPanels();
    void CreateControlPanel();
    void ConnectHandlers();
    // Steps more than one panel asks for: every caption in the language, the small map with the
    // compass.
    void ApplyLanguage();
    void DrawSmallMap();
    // Window creation: the program folder, the race list, the first race chosen and loaded.
    void FormCreate();
    void ChooseFirstRace();
    void LoadFirstRace();
    int ClientHeight() const { return height(); }

    FormOptions options_;
    std::unique_ptr<QtMessageBoxes> ownBoxes_;
    std::unique_ptr<DesktopShell> ownShell_;
    WindowPanels panels_;
    std::unique_ptr<RaceLoad> load_;
    MessageBoxes* boxes_;
    Shell* shell_;
    bool rewriteAnswered_ = false; // "EXIT" in edit mode asked "Rewrite File?" already
};

} // namespace qarvel
