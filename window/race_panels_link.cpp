#include "window/race_panels_link.h"

#include "platform/gui/system.h"
#include "window/control_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"

#include <QCoreApplication>

#include <utility>

namespace qarvel {

RacePanelsLink::RacePanelsLink(ControlPanel& controls, CorrectedTimePanel& correctedTime, SplashPanel& splash,
                               TipsBox& tips, MessageBoxes& boxes, std::function<void()> beep)
    : controls_(controls), correctedTime_(correctedTime), splash_(splash), tips_(tips), boxes_(boxes),
      beep_(std::move(beep))
{
}

void RacePanelsLink::SetCorrectedTimeButton(bool correctedTime)
{
    correctedTime_.SetCorrectedTimeButton(correctedTime);
}

void RacePanelsLink::SetNorthUpButton(bool northUp)
{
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
    QCoreApplication::processEvents();
}

void RacePanelsLink::Beep()
{
    if (beep_) {
        beep_();
    } else {
        qarvel::Beep();
    }
}

} // namespace qarvel
