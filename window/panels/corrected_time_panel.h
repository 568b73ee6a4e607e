#pragma once
// Elapsed or corrected time: the "ET mode" and "CT mode" buttons at the chart's bottom edge for a
// race with handicaps, and the banner over the chart while a race is shown in corrected time. A
// click on the other mode loads the race anew in it; what that asks of the rest of the window
// goes back through CorrectedTimeRoutes.

#include "platform/gui/controls.h"
#include "racedata/race_model.h"
#include "window/state/ui_state.h"

#include <functional>

class QRadioButton;
class QWidget;

namespace qarvel {

// The groups the panel reads, and the window's answers to what its buttons ask.
struct CorrectedTimeRoutes {
    const RaceModel& model;
    const TUiState& ui;
    // A reload asked for by the user waits while a load or a chart frame runs.
    std::function<void(std::function<void()> request)> runOrDefer;
    std::function<void()> beep;
    std::function<void()> loadRace;
};

class CorrectedTimePanel {
public:
    // Makes the buttons' panel and the banner on the window, "ET mode" chosen, and connects the
    // buttons' clicks.
    CorrectedTimePanel(QWidget* window, CorrectedTimeRoutes routes);

    // The mode the buttons stand at, which the next load of the race shown reads.
    bool CorrectedTimeChosen() const;
    // The race file's mode shown on the buttons, without a reload.
    void SetCorrectedTimeButton(bool correctedTime);
    // The buttons at the chart's bottom right corner.
    void PlaceButtons(int chartWidth, int chartHeight);
    // The buttons over the chart, or away.
    void Show();
    void Hide();
    // The banner right of the compass while the race is in corrected time on the Track page of
    // the full-window layout; else hidden.
    void PlaceBanner(const QWidget* compass);
    // The banner for the page about to be shown (Track or another), at its place.
    void ShowBannerOnPage(bool trackPage);

    void RadioButton10Click(); // "ET mode"
    void RadioButton11Click(); // "CT mode"

    Panel* panel;                      // pnlCT
    QRadioButton* elapsedTimeButton;   // RadioButton10: "ET mode"
    QRadioButton* correctedTimeButton; // RadioButton11: "CT mode"
    TextBox* banner;                   // Memo10

private:
    bool BannerShows(bool trackPage) const;

    CorrectedTimeRoutes routes_;
};

} // namespace qarvel
