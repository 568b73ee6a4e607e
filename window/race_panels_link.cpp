/*
 * Hands the race data routines' calls on to the panels and boxes it holds by reference, or to Qt's
 * event loop, adding only the copy of the header's orientation into the view and the choice of a
 * beep.
 */
#include "window/race_panels_link.h"

#include "platform/gui/system.h"
#include "window/control_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"

#include <QCoreApplication>

#include <utility>

namespace qarvel {

// The beep is moved in; the rest are kept as references, so their objects must outlive the link.
RacePanelsLink::RacePanelsLink(const TRaceHeader& header, TChartView& view, ControlPanel& controls,
                               CorrectedTimePanel& correctedTime, SplashPanel& splash, TipsBox& tips,
                               MessageBoxes& boxes, std::function<void()> beep)
    : header_(header), view_(view), controls_(controls), correctedTime_(correctedTime), splash_(splash),
      tips_(tips), boxes_(boxes), beep_(std::move(beep))
{
}

void RacePanelsLink::SetCorrectedTimeButton(bool correctedTime)
{
    correctedTime_.SetCorrectedTimeButton(correctedTime);
}

void RacePanelsLink::SetNorthUpButton(bool northUp)
{
    // The race file's orientation is the view's before the buttons show it, so that their
    // handlers find nothing to change.
    view_.NorthUp = header_.NorthUp;
    // The view took the header's value and the buttons take the argument, so both agree only when
    // the caller passes the header's orientation.
    controls_.SetNorthUpButton(northUp);
}

void RacePanelsLink::EnableAttachmentButton(bool enabled)
{
    controls_.attachmentButton->setEnabled(enabled);
}

void RacePanelsLink::ShowReadWarning(const std::string& message)
{
    boxes_.ShowMessage(message, "qarvel");
}

void RacePanelsLink::AddRaceListItem(const std::string& name)
{
    controls_.AddRaceListItem(name);
}

void RacePanelsLink::HideHintBox()
{
    tips_.Hide();
}

void RacePanelsLink::ShowSplashPanel()
{
    splash_.Show();
}

void RacePanelsLink::HideCorrectedTimePanel()
{
    correctedTime_.Hide();
}

void RacePanelsLink::ShowSplashTitle(const std::string& title)
{
    splash_.ShowTitle(title);
}

void RacePanelsLink::ShowSplashSubtitle(const std::string& subtitle)
{
    splash_.ShowSubtitle(subtitle);
}

void RacePanelsLink::ShowLoadingProgress(int boat, int boatCount, const std::string& text)
{
    splash_.ShowProgress(boat, boatCount, text);
}

void RacePanelsLink::ProcessMessages()
{
    // Timers and clicks waiting now run inside this call, so their handlers can come in the middle
    // of a load.
    QCoreApplication::processEvents();
}

void RacePanelsLink::Beep()
{
    if (beep_) {
        beep_();
    } else {
        // Qualified, since a bare Beep() here would find this method and call itself without end.
        qarvel::Beep();
    }
}

} // namespace qarvel
