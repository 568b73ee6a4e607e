#include "window/shell_opener.h"

#include "window/language.h"

namespace qarvel {

void ShellOpener::Open(const std::string& target, ShellTarget kind) const
{
    const bool opened = kind == ShellTarget::WebPage ? shell.OpenWebPage(target) : shell.OpenFile(target);
    if (!opened) {
        boxes.ShowMessage(ShellOpenFailedText(kind, target, settings.Language), "qarvel");
    }
}

} // namespace qarvel
