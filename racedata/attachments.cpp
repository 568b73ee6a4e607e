/*
 * Turns an attachment name into a real path that may be opened, or an empty string. The name is
 * checked as text, then resolved in the folder, and the file it leads to is checked for place,
 * kind and permissions.
 */
#include "racedata/attachments.h"

#include "platform/core/files.h"
#include "platform/core/text_util.h"

#include <filesystem>
#include <system_error>

namespace qarvel {

namespace fs = std::filesystem;

namespace {

bool IsPlainName(const std::string& name)
{
    // A NUL would end the path early in calls that take C strings.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// ending must be given in lower case, since only the text is lowered.
bool EndsWithIgnoringCase(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && ToLowerAscii(text.substr(text.size() - ending.size())) == ending;
}

} // namespace

std::string AttachmentFolder(const std::string& appDir)
{
    return JoinPath(appDir, "attachment");
}

std::string OpenableAttachmentPath(const std::string& appDir, const std::string& name)
{
    if (!IsPlainName(name) || EndsWithIgnoringCase(name, ".desktop")) {
        return "";
    }
    const std::string folder = AttachmentFolder(appDir);
    const std::string path = ResolveDataFile(folder, name);
    std::error_code error;
    const fs::path realFolder = fs::canonical(folder, error);
    if (error) {
        return "";
    }
    const fs::path realPath = fs::canonical(path, error);
    // Both sides have their links resolved, so the folder may itself be a link. A target in a
    // subfolder is refused too.
    if (error || realPath.parent_path() != realFolder) {
        return "";
    }
    const fs::file_status status = fs::status(realPath, error);
    if (error || !fs::is_regular_file(status)) {
        return "";
    }
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // One execute bit is enough to refuse: mode 0644 passes, 0744 does not. The ending is tested
    // again because a link "plan.pdf" may lead to a launcher.
    if ((status.permissions() & exec) != fs::perms::none ||
        EndsWithIgnoringCase(realPath.string(), ".desktop")) {
        return "";
    }
    return realPath.string();
}

} // namespace qarvel
