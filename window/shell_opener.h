#pragma once
// The desktop's "open" as the window uses it: every shell open of the window goes through here.

#include "platform/gui/dialogs.h"
#include "window/state/settings.h"

#include <functional>
#include <string>

namespace qarvel {

struct ShellOpener {
    Shell& shell;
    MessageBoxes& boxes;
    const TSettings& settings; // the language a failure is told in

    // Shell "open" of a local file or the program's web page; when nothing could open it, tells
    // the user what it was and where.
    void Open(const std::string& target, ShellTarget kind = ShellTarget::File) const;
};

// The help label: the program's help index (help/index.html in the program folder), opened with a
// beep when it is there.
void OpenHelpIndex(const ShellOpener& opener, const std::string& appDir, const std::function<void()>& beep);

} // namespace qarvel
