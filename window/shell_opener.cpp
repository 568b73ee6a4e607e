/*
 * Opens files and web pages through the shell and tells the user when that fails; the help index
 * takes the same path once it is found on disk.
 */
#include "window/shell_opener.h"

#include "platform/core/files.h"
#include "window/language.h"

namespace qarvel {

void ShellOpener::Open(const std::string& target, ShellTarget kind) const
{
    const bool opened = kind == ShellTarget::WebPage ? shell.OpenWebPage(target) : shell.OpenFile(target);
    if (!opened) {
        boxes.ShowMessage(ShellOpenFailedText(kind, target, settings.Language), "qarvel");
    }
}

void OpenHelpIndex(const ShellOpener& opener, const std::string& appDir, const std::function<void()>& beep)
{
    const std::string help = JoinPath(JoinPath(appDir, "help"), "index.html");
    // With no index there, neither the beep nor a message comes.
    if (FileExists(help)) {
        beep();
        opener.Open(help);
    }
}

} // namespace qarvel
