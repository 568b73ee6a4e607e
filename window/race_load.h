#pragma once
// A race load in the window: the window's own steps before the race data, the race data with
// the window's hooks between its steps, and the start of the replay; a load that fails gives the
// window back to the user. A load never starts while another load or a chart frame runs: a
// request then waits until that returns (the last request wins), and an end of the program waits
// the same way and comes before any race still asked for.

#include "platform/gui/dialogs.h"
#include "platform/gui/timer.h"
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

#include <functional>
#include <string>

class QRect;
class QWidget;

namespace qarvel {

// What a load sets up, and what it asks of the rest of the window.
struct RaceLoadRoutes {
    QWidget& window;
    const FormOptions& options;
    RaceModel& model;
    TChartView& view;
    TSettings& settings;
    TUiState& ui;
    TWindowLayout& layout;
    TReplayClock& clock;
    TFinishAnnouncements& announced;
    TDrawStyle& style;
    TExportState& exports;
    TPageBitmaps& bitmaps;
    Timer& replayTimer; // 50 ms
    Timer& secondTimer; // one second
    MessageBoxes& boxes;
    WindowPanels& panels;
    std::function<void()> exit; // "EXIT": the race file rewritten when asked, then the window closed
    std::function<void()> applyLanguage;
    std::function<void()> drawSmallMap;
    std::function<void()> showCourseEditLists;
};

class RaceLoad {
public:
    explicit RaceLoad(RaceLoadRoutes routes);

    // Loads the race RaceAdminPath names, or, while a load or a chart frame runs, once it returns.
    void LoadRace();
    // True while a load or a chart frame runs.
    bool Busy() const { return loadDepth_ > 0 || frameDepth_ > 0; }
    bool Loading() const { return loadDepth_ > 0; }
    // Runs a request now, or once the running load or frame returns.
    void RunOrDefer(std::function<void()> request);
    // A chart frame marks itself busy with this, so no load frees what it draws.
    void BeginFrame() { ++frameDepth_; }
    void EndFrame();
    // "EXIT" or a close of the window while a load or a frame runs: it waits for it, and no load
    // follows it.
    void RequestExit() { exitRequested_ = true; }
    void RequestClose() { closeRequested_ = true; }
    // The window has closed: nothing loads into it any more.
    void Close() { closing_ = true; }
    bool Closing() const { return closing_; }
    // The load ended by an error (the error box was shown); cleared by the next load.
    bool LoadFailed() const { return loadFailed_; }
    int LoadCount() const { return loadCount_; }

private:
    void RunPendingRequests();
    void ReportLoadError(const std::string& message);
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
    // The list half of the map set-up: small-map dots, class and boat check boxes, list height.
    void CreateFocusLists();
    void ShowRaceResults();
    void StartReplayOfRace();
    void FreeRaceObjects();
    void ResetRaceState();
    void FillHullOutlineForRace();

    RaceLoadRoutes r_;
    int loadDepth_ = 0;
    int frameDepth_ = 0;
    bool loadFailed_ = false;
    int loadCount_ = 0;
    bool closing_ = false;
    bool exitRequested_ = false;  // "EXIT" pressed during a load
    bool closeRequested_ = false; // the window closed during a load
    std::function<void()> pending_;
};

// What the user is told when a course has more items than can be timed.
std::string UntimedCourseMessage(int courseCount);

} // namespace qarvel
