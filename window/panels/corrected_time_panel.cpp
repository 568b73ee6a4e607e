#include "window/panels/corrected_time_panel.h"

#include "platform/gui/control_table.h"
#include "platform/gui/fonts.h"

#include <QRadioButton>

#include <cassert>

namespace qarvel {

namespace {

// The banner over the chart, right of the compass.
constexpr int BannerWidth = 329;
constexpr int BannerHeight = 33;
constexpr int BannerFontSize = 20;
constexpr int BannerGap = 10;
constexpr int BannerTop = 5;
constexpr const char* BannerText = "CT(Corrected Time) Mode";

// The buttons at the chart's bottom edge.
constexpr int CtPanelRight = 260;
constexpr int CtPanelUp = 30;

} // namespace

CorrectedTimePanel::CorrectedTimePanel(QWidget* window, CorrectedTimeRoutes routes)
    : routes_(std::move(routes))
{
    assert(routes_.runOrDefer && routes_.beep && routes_.loadRace);
    MakeControls(window, {{&panel, "pnlCT", nullptr, {400, 700, 180, 24}}});
    MakeControls(panel, {
                            {&elapsedTimeButton, "RadioButton10", "ET mode", {4, 3, 80, 18}},
                            {&correctedTimeButton, "RadioButton11", "CT mode", {92, 3, 80, 18}},
                        });
    elapsedTimeButton->setChecked(true);
    MakeControls(window, {{&banner, "Memo10"}});
    banner->hide();

    // Only a click that asks for a reload waits for a running load; the reader's own setting of
    // the buttons asks for none and must not take the place of the user's request.
    OnRadioClick(elapsedTimeButton, [this] {
        if (routes_.model.header.CTMode > 0) {
            routes_.runOrDefer([this] { RadioButton10Click(); });
        }
    });
    OnRadioClick(correctedTimeButton, [this] {
        if (routes_.model.header.CTMode == 0) {
            routes_.runOrDefer([this] { RadioButton11Click(); });
        }
    });
}

bool CorrectedTimePanel::CorrectedTimeChosen() const
{
    return correctedTimeButton->isChecked();
}

void CorrectedTimePanel::SetCorrectedTimeButton(bool correctedTime)
{
    if (correctedTime) {
        correctedTimeButton->setChecked(true);
    } else {
        elapsedTimeButton->setChecked(true);
    }
}

void CorrectedTimePanel::PlaceButtons(int chartWidth, int chartHeight)
{
    panel->move(chartWidth - CtPanelRight, chartHeight - CtPanelUp);
}

void CorrectedTimePanel::Show()
{
    panel->show();
    panel->raise();
}

void CorrectedTimePanel::Hide()
{
    panel->hide();
}

bool CorrectedTimePanel::BannerShows(bool trackPage) const
{
    // Not in "Small Scr", whose own "CT mode" stands beside its title.
    return trackPage && routes_.model.header.CTMode > 0 && routes_.ui.SmallScreenMode == 0;
}

void CorrectedTimePanel::PlaceBanner(const QWidget* compass)
{
    if (BannerShows(routes_.ui.PageMode == TrackPage)) {
        banner->setGeometry(compass->x() + compass->width() + BannerGap, BannerTop, BannerWidth,
                            BannerHeight);
        // A face whose line fits the banner's height at this size.
        QFont face = banner->font();
        face.setFamilies(FontFamiliesFor(FontUse::Banner));
        banner->setFont(face);
        banner->SetFontSize(BannerFontSize);
        banner->SetText(BannerText);
        banner->show();
    } else {
        banner->hide();
    }
}

void CorrectedTimePanel::ShowBannerOnPage(bool trackPage)
{
    banner->setVisible(BannerShows(trackPage));
}

void CorrectedTimePanel::RadioButton11Click()
{
    if (correctedTimeButton->isChecked() && routes_.model.header.CTMode == 0) {
        routes_.beep();
        routes_.loadRace();
    }
}

void CorrectedTimePanel::RadioButton10Click()
{
    if (elapsedTimeButton->isChecked() && routes_.model.header.CTMode > 0) {
        routes_.beep();
        routes_.loadRace();
    }
}

} // namespace qarvel
