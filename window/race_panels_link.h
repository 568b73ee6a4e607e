#pragma once
// What the race data routines do to the window, each call handed to the panel it concerns: the
// ET/CT buttons, the orientation and attachment buttons, the race list, the splash panel and its
// progress, the tips box, the message boxes and the beep.

#include "platform/gui/dialogs.h"
#include "racedata/race_header.h"
#include "racedata/window_link.h"
#include "window/state/chart_view.h"

#include <functional>
#include <string>

namespace qarvel {

class ControlPanel;
class CorrectedTimePanel;
class SplashPanel;
class TipsBox;

class RacePanelsLink : public RaceWindowLink {
public:
    // `beep` is the window's own beep; null: the desktop's.
    RacePanelsLink(const TRaceHeader& header, TChartView& view, ControlPanel& controls,
                   CorrectedTimePanel& correctedTime, SplashPanel& splash, TipsBox& tips, MessageBoxes& boxes,
                   std::function<void()> beep);

    void SetCorrectedTimeButton(bool correctedTime) override;
    void SetNorthUpButton(bool northUp) override;
    void EnableAttachmentButton(bool enabled) override;
    void ShowReadWarning(const std::string& message) override;
    void AddRaceListItem(const std::string& name) override;
    void HideHintBox() override;
    void ShowSplashPanel() override;
    void HideCorrectedTimePanel() override;
    void ShowSplashTitle(const std::string& title) override;
    void ShowSplashSubtitle(const std::string& subtitle) override;
    void ShowLoadingProgress(int boat, int boatCount, const std::string& text) override;
    void ProcessMessages() override;
    void Beep() override;

private:
    const TRaceHeader& header_;
    TChartView& view_;
    ControlPanel& controls_;
    CorrectedTimePanel& correctedTime_;
    SplashPanel& splash_;
    TipsBox& tips_;
    MessageBoxes& boxes_;
    std::function<void()> beep_;
};

} // namespace qarvel
