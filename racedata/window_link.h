#pragma once
// What the race data routines do to the window, and nothing more. The window implements it;
// tools and tests use the default, which does nothing, or a double that records the calls.

#include <string>

namespace qarvel {

class RaceWindowLink {
public:
    virtual ~RaceWindowLink() = default;

    // Race administration file: the ET/CT and orientation buttons, the attachment button.
    virtual void SetCorrectedTimeButton(bool /*correctedTime*/) {}
    virtual void SetNorthUpButton(bool /*northUp*/) {}
    virtual void EnableAttachmentButton(bool /*enabled*/) {}
    // Lines of a race file (or race files of the folder) that were ignored because a table was
    // full, and course items naming a mark or line the race does not have; the window tells the
    // user.
    virtual void ShowReadWarning(const std::string& /*message*/) {}
    // Race list: the race combo box.
    virtual void AddRaceListItem(const std::string& /*name*/) {}

    // Track loading: the splash panel and its progress.
    virtual void HideHintBox() {}
    virtual void ShowSplashPanel() {}
    virtual void HideCorrectedTimePanel() {}
    // The splash title memo; the subtitle memo, hidden when the subtitle is empty.
    virtual void ShowSplashTitle(const std::string& /*title*/) {}
    virtual void ShowSplashSubtitle(const std::string& /*subtitle*/) {}
    // The progress line, and the bar filled to boat / boatCount of its width.
    virtual void ShowLoadingProgress(int /*boat*/, int /*boatCount*/, const std::string& /*text*/) {}
    // Lets the window handle pending messages during a long read.
    virtual void ProcessMessages() {}
    virtual void Beep() {}
};

// The link that does nothing.
RaceWindowLink& NoWindowLink();

} // namespace qarvel
