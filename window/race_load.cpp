#include "window/race_load.h"

#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/gui/controls.h"
#include "platform/gui/fonts.h"
#include "platform/gui/jpeg_image.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/system.h"
#include "window/chart/chart_boats.h"
#include "window/chart/colors.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/layout.h"
#include "window/logo_panel.h"
#include "window/page_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/race_exports.h"
#include "window/race_panels_link.h"
#include "window/replay_ticks.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"
#include "window/wind_making_panel.h"

#include <QApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <cassert>
#include <utility>

namespace qarvel {

namespace {

// The work area below which the splash panel drops its lower lines.
constexpr int LowWorkAreaHeight = 610;

// The end of a load without a boat: what was missing, named.
std::string NoBoatMessage(const TFilePaths& paths, const TLoadState& load)
{
    std::string text = "GPS file not exists.";
    const std::string& race = paths.RaceAdminPath;
    if (race.empty()) {
        text += "\r\nThere is no race file in " + paths.AppDir + "raceadmin.";
    } else if (!FileExists(race)) {
        text += "\r\n" + race + ": no such race file.";
    } else if (!load.FirstMissingTrack.empty()) {
        text += "\r\n" + race + ": no boat's track file was found; the first is " + paths.AppDir + "gpsdat/" +
                load.FirstMissingTrack + ".";
    } else {
        text += "\r\n" + race + ": the race names no boat with a track file.";
    }
    return text;
}

} // namespace

std::string UntimedCourseMessage(int courseCount)
{
    return "The course has " + std::to_string(courseCount) + " items; only the first " +
           std::to_string(MaxTimedCourseItems) + " can be timed.";
}

RaceLoad::RaceLoad(RaceLoadRoutes routes) : r_(std::move(routes))
{
    assert(r_.exit && r_.applyLanguage && r_.drawSmallMap && r_.showCourseEditLists);
}

void RaceLoad::RunOrDefer(std::function<void()> request)
{
    if (Busy()) {
        pending_ = std::move(request); // the last request wins
        return;
    }
    RunHandler(request);
    RunPendingRequests();
}

void RaceLoad::EndFrame()
{
    if (frameDepth_ > 0) {
        --frameDepth_;
    }
    RunPendingRequests();
}

void RaceLoad::RunPendingRequests()
{
    if (Busy()) {
        return;
    }
    // Ending the program comes before any race still asked for.
    if (exitRequested_ || closeRequested_) {
        pending_ = nullptr;
        const bool exit = exitRequested_;
        exitRequested_ = false;
        closeRequested_ = false;
        RunHandler([this, exit] {
            if (exit) {
                r_.exit();
            } else {
                r_.window.close();
            }
        });
        return;
    }
    while (!Busy() && pending_) {
        std::function<void()> request = std::move(pending_);
        pending_ = nullptr;
        RunHandler(request);
    }
}

void RaceLoad::LoadRace()
{
    // Nothing loads into a window that has closed.
    if (closing_) {
        pending_ = nullptr;
        return;
    }
    if (Busy()) {
        pending_ = [this] { LoadRace(); };
        return;
    }
    ++loadDepth_;
    loadFailed_ = false;
    std::string error;
    try {
        LoadRaceSteps();
    } catch (const ConversionError& e) {
        error = e.Message();
    } catch (const FileError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = std::string("Error while loading ") + r_.model.paths.RaceAdminPath + ": " + e.what();
    }
    --loadDepth_;
    ++loadCount_;
    if (!error.empty()) {
        ReportLoadError(error);
    }
    RunPendingRequests();
}

void RaceLoad::ReportLoadError(const std::string& message)
{
    loadFailed_ = true;
    // The later steps did not run and the one-second timer stays off; give the window back to the
    // user so that another race can be chosen and shown.
    r_.panels.replay->HideSplash();
    r_.panels.panelLayout->ShowSidePanels();
    r_.panels.controls->raceBox->setEnabled(true);
    r_.panels.controls->showButton->setEnabled(true);
    r_.window.setWindowTitle(
        WindowTitle(r_.model.header.RaceTitle.empty() ? "qarvel" : r_.model.header.RaceTitle));
    r_.boxes.ShowError(message);
}

void RaceLoad::LoadRaceSteps()
{
    PrepareWindowForLoad();
    RaceDataLoadOptions options;
    // Corrected time: the file decides at the first load, the ET/CT buttons afterwards.
    if (r_.model.load.RaceShown > 0) {
        options.CorrectedTime = r_.panels.correctedTime->CorrectedTimeChosen() ? 1 : 0;
    }
    RaceLoadHooks hooks;
    hooks.AfterRaceFile = [this] {
        r_.view.TraceZoom = 1.0; // every race starts at zoom 1
        ShowRaceFile();
    };
    // And again once its tracks are in: the slider may have moved while they loaded.
    hooks.AfterTracks = [this] { r_.view.TraceZoom = 1.0; };
    hooks.BeforeChartGeometry = [this] {
        // The passing times are the new race's: its finishes are all still to be announced.
        r_.announced = TFinishAnnouncements{};
        qarvel::SetupColors(r_.model.boats, r_.style);
        r_.panels.panelLayout->ArrangeLayout();
        return ChartSize{r_.view.ChartWidth, r_.view.ChartHeight};
    };
    hooks.AfterChartGeometry = [this](const ReplaySunTimes& sun) { SetsMap(sun); };
    hooks.AfterCoastline = [this] { r_.drawSmallMap(); };
    hooks.AfterHeadingsAndSpeeds = [this] { r_.panels.link->Beep(); };
    hooks.AfterTrim = [this] { ShowRaceResults(); };
    LoadRaceData(r_.model, r_.model.paths.RaceAdminPath, options, hooks);
    StartReplayOfRace();
}

void RaceLoad::PrepareWindowForLoad()
{
    const bool is2010 = r_.model.Is2010();
    // No repeat span survives a load.
    if (!is2010) {
        r_.clock.RepeatSpanOn = 0;
    }
    LoadCoverPicture();
    // The window takes the work area.
    const QRect workArea = r_.options.workArea.isEmpty() ? ScreenWorkArea() : r_.options.workArea;
    r_.layout.WorkAreaWidth = workArea.width();
    r_.layout.WorkAreaHeight = workArea.height();
    const bool lowWorkArea = r_.layout.WorkAreaHeight < LowWorkAreaHeight;
    FitToWorkArea(workArea);
    // The splash panel covers the window while the race loads.
    r_.panels.splash->panel->setGeometry(0, 0, r_.window.width(), r_.window.height());
    r_.panels.tips->Hide();
    r_.panels.splash->Show();
    r_.panels.courseEdit->panel->move(120, 5);
    r_.panels.windMaking->panel->move(5, 5);
    // The window font keeps 12 pixels at any display setting.
    r_.window.setFont(FormFont());
    ResetSettingsForLoad();
    // Both replay timers stop until the load is done.
    r_.replayTimer.SetEnabled(false);
    r_.secondTimer.SetEnabled(false);
    r_.panels.replay->StopForLoad();
    if (is2010) {
        FitToWorkArea(workArea);
    }
    // What the race shown before made goes.
    FreeRaceObjects();
    ResetRaceState();
    r_.panels.link->ProcessMessages();
    const int screenWidth =
        r_.options.workArea.isEmpty()
            ? (r_.window.screen() ? r_.window.screen()->geometry().width() : r_.window.width())
            : r_.options.workArea.width();
    r_.panels.splash->Place(lowWorkArea, r_.model.Is2010(), screenWidth);
    r_.panels.raceExports->performanceTableButton->move(5, 5);
    r_.panels.splash->progressLine->SetText("");
    r_.panels.splash->panel->repaint();
    r_.panels.chartArea->MakeChartBitmaps();
    ResetViewForLoad();
}

void RaceLoad::LoadCoverPicture()
{
    std::string cover = ResolveDataFile(r_.model.paths.AppDir + "raceadmin", "cover.jpg");
    r_.model.load.HasCover = 0;
    if (FileExists(cover)) {
        try {
            r_.panels.splash->coverPicture->SetPicture(LoadJpegFile(cover), true);
            r_.model.load.HasCover = 1;
        } catch (const FileError& e) {
            // A broken picture keeps the old one; the race itself still loads.
            r_.panels.link->ShowReadWarning(e.what());
        }
    }
}

void RaceLoad::FitToWorkArea(const QRect& workArea)
{
    int frameW = r_.window.isVisible() ? r_.window.frameGeometry().width() - r_.window.width() : 0;
    int frameH = r_.window.isVisible() ? r_.window.frameGeometry().height() - r_.window.height() : 0;
    r_.window.resize(std::max(1, r_.layout.WorkAreaWidth - frameW),
                     std::max(1, r_.layout.WorkAreaHeight - frameH));
    r_.window.move(workArea.left(), workArea.top());
    r_.panels.panelLayout->ArrangeLayout(); // the original's resize handler runs at once
}

void RaceLoad::ResetSettingsForLoad()
{
    auto& view = r_.view;
    // Editing a course: no AutoNext, and the chart wind up.
    if (r_.ui.EditMode > 0) {
        r_.settings.AutoNext = 0;
        r_.panels.controls->windUp->setChecked(true);
        view.NorthUp = 0;
    } else {
        r_.settings.AutoNext = 1;
    }
    r_.panels.controls->autoNextBox->setChecked(r_.settings.AutoNext > 0);
    r_.settings.TipsOn = 1;
    r_.settings.CrLf = "\r\n";
    view.DrawPxPerMinLat = 1.0;
    view.DrawPxPerMinLon = 1.0;
    // The language, anew at every load.
    r_.settings.LocaleId = r_.options.localeId != 0 ? r_.options.localeId : DefaultLocaleId();
    if (r_.settings.LocaleId == JapaneseLocaleId) {
        r_.settings.Language = LanguageJapanese;
        r_.panels.controls->japaneseFlag->hide();
        r_.panels.controls->englishFlag->show();
        r_.panels.controls->englishFlag->move(r_.panels.controls->japaneseFlag->pos());
    } else {
        r_.settings.Language = LanguageEnglishLocale;
        r_.panels.controls->japaneseFlag->hide();
        r_.panels.controls->englishFlag->hide();
    }
    // Qt's own buttons (Yes, No) speak the language from the start of the load.
    UseQtTranslations(r_.settings.Language <= 0);
}

void RaceLoad::ResetViewForLoad()
{
    auto& view = r_.view;
    // The start flags at the chart's top right corner.
    ChartArea& chart = *r_.panels.chartArea;
    chart.startFlags->resize(chart.pFlag->size());
    chart.pFlag->move(0, 0);
    chart.flagLogo->move(0, 0);
    chart.PlaceStartFlags();
    chart.startFlags->hide();
    chart.speedReadout->hide();
    // The Track page at zoom 1, names shown, replaying forwards.
    view.TraceZoom = 1.0;
    r_.ui.PageMode = TrackPage;
    r_.ui.AnalysisDots = {}; // the dots of the race shown before
    r_.exports.UnfocusedCount = 0;
    r_.panels.controls->pageTrack->setChecked(true);
    r_.panels.controls->boatNameBox->setChecked(true);
    r_.clock.PlayDirection = 1;
    r_.panels.controls->zoomBar->setValue(r_.panels.controls->zoomBar->maximum());
    r_.clock.TimeStep = InitialTimeStep;
    r_.panels.link->Beep();
    r_.panels.panelLayout->ShowSidePanels();
    r_.panels.finish->WaitAtCorners();
}

void RaceLoad::ShowRaceTitles(bool splashLines)
{
    SetComboText(r_.panels.controls->raceBox,
                 QString::fromStdString(FileNameOf(r_.model.paths.RaceAdminPath)));
    r_.window.setWindowTitle(WindowTitle(r_.model.header.RaceTitle));
    if (splashLines) {
        r_.panels.splash->title->SetText(r_.model.header.RaceTitle);
        r_.panels.splash->subtitle->SetText(r_.model.header.RaceSubtitle);
    }
}

void RaceLoad::ShowRaceFile()
{
    if (!r_.model.Is2010()) {
        ShowRaceTitles(true);
    }
    if (r_.model.boats.HasHandicaps < 1) {
        r_.panels.correctedTime->Hide();
    }
    r_.panels.boatList->MakeRoomForLists();
    // On a real screen the window is maximized, so that under a window manager the frame and
    // the client together fit the work area (the frame's size is not known before the first show);
    // the resize handler then lays the window out for the client it really has.
    if (r_.options.workArea.isEmpty()) {
        r_.window.showMaximized();
    } else {
        r_.window.show();
    }
    r_.window.setWindowTitle(WindowTitle(r_.model.header.RaceTitle));
    // No track file at all: the program ends once this load has run to its end.
    if (r_.model.boats.BoatCount < 1) {
        r_.boxes.ShowMessage(NoBoatMessage(r_.model.paths, r_.model.load), "qarvel");
        if (r_.options.terminate) {
            r_.options.terminate();
        } else {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }
}

void RaceLoad::SetsMap(const ReplaySunTimes& sun)
{
    r_.panels.logo->PlaceForRace();
    CreateFocusLists();
    r_.panels.logo->ClearSmallMap();
    r_.clock.Sunrise = sun.Sunrise;
    r_.clock.Sunset = sun.Sunset;
    r_.clock.StartTimeOfDay = sun.StartTimeOfDay;
}

void RaceLoad::ShowRaceResults()
{
    r_.panels.finish->DrawResultList();
    r_.panels.replayButtons->Arrange();
    r_.panels.replayButtons->ShowChoice(ReplayChoice::Forward);
    r_.applyLanguage();
    FillHullOutlineForRace();
    r_.clock.ReplayTime = r_.model.header.TimelineStart;
    ShowRaceTitles(!r_.model.Is2010());
}

void RaceLoad::StartReplayOfRace()
{
    const bool is2010 = r_.model.Is2010();
    r_.panels.controls->SetReplaySpeedSlider();
    if (!r_.model.wind.WindFileName.empty()) {
        r_.panels.chartArea->DrawWindGraph();
    }
    r_.panels.panelLayout->ArrangeLayout();
    r_.panels.pages->DrawGraphPage();
    // The one-second tick starts the replay at the start of the timeline.
    r_.clock.ReplayTime = r_.model.header.TimelineStart;
    r_.secondTimer.SetInterval(1000);
    r_.secondTimer.SetEnabled(true);
    r_.panels.chartArea->stopWatchButton->show();
    r_.model.load.RaceShown = 1;
    if (!is2010) {
        r_.panels.controls->SetNorthUpButton(r_.view.NorthUp > 0);
        // A course being edited is seen on the fixed chart, without Auto Trace.
        r_.panels.controls->autoTraceBox->setChecked(r_.ui.EditMode < 1);
        r_.ui.AutoTrace = r_.ui.EditMode > 0 ? 0 : 1;
    } else {
        // That edition's load leaves the box alone, but the race state it resets has Auto Trace on
        // and the replay it starts follows the boats: the box says so, without switching anything.
        const QSignalBlocker quiet(r_.panels.controls->autoTraceBox);
        r_.panels.controls->autoTraceBox->setChecked(r_.ui.AutoTrace > 0);
    }
    if (r_.ui.EditMode > 0) {
        r_.showCourseEditLists();
    }
    // Passing times have room for the first items of the course only; the rest gets no times and
    // the race no timed finish. Told once per load, while the load still holds off other requests.
    if (r_.model.results.UntimedItemCount > 0) {
        r_.panels.link->ShowReadWarning(UntimedCourseMessage(r_.model.course.CourseCount));
    }
}

void RaceLoad::FreeRaceObjects()
{
    // Frees what the previous load made, whatever step it reached; a load that ended by an error
    // may have read its boat count without creating the boats' controls.
    r_.panels.logo->boatDots->Clear();
    r_.panels.boatList->FreeLists();
    r_.bitmaps = TPageBitmaps{};
}

void RaceLoad::ResetRaceState()
{
    r_.model.header.Title1.clear();
    r_.model.header.Title2.clear();
    r_.model.header.RaceNote.clear();
    r_.model.wind.WindFileName.clear();
    r_.ui.AutoTrace = 1;
    r_.model.coast.CoastTileCount = 0;
    r_.model.coast.CoastPointCount = 0;
    r_.announced.FinisherCount = 0;
    r_.model.wind.WindTime.clear();
    r_.ui.HighlightBoat = 0;
}

void RaceLoad::FillHullOutlineForRace()
{
    qarvel::FillHullOutline(r_.style, r_.model.header.BoatLength, !r_.model.Is2010());
}

void RaceLoad::CreateFocusLists()
{
    // The small map moves the dots to the boats.
    r_.panels.logo->boatDots->Reset(r_.model.boats);
    r_.panels.boatList->CreateLists();
}

} // namespace qarvel
