#include "racedata/attachments.h"

#include "platform/core/files.h"
#include "platform/core/text_util.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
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

// The first bytes of a file: enough to see what kind of file it is.
std::string FileStart(const fs::path& path, std::size_t count)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// Whether a file's content makes it a program rather than a document, whatever its name: the
// desktop would run it, not show it. A script ("#!"), an executable format (ELF, a Windows or DOS
// program "MZ", Mach-O) or a desktop entry, which the desktop recognises by its group header
// near the start even without the ".desktop" ending.
bool LooksLikeAProgram(const fs::path& path)
{
    constexpr std::size_t DesktopHeaderReach = 512;
    std::string start = FileStart(path, DesktopHeaderReach);
    const std::string_view bom = "\xEF\xBB\xBF";
    const std::string_view text =
        std::string_view(start).starts_with(bom) ? std::string_view(start).substr(bom.size()) : start;
    for (std::string_view magic : {"#!",
                                   "\x7F"
                                   "ELF",
                                   "MZ", "\xFE\xED\xFA\xCE", "\xFE\xED\xFA\xCF", "\xCE\xFA\xED\xFE",
                                   "\xCF\xFA\xED\xFE", "\xCA\xFE\xBA\xBE"}) {
        if (text.starts_with(magic)) {
            return true;
        }
    }
    for (std::string_view header : {"[Desktop Entry]", "[KDE Desktop Entry]", "[Desktop Action"}) {
        if (text.find(header) != std::string_view::npos) {
            return true;
        }
    }
    return false;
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
    if (error || realPath.parent_path() != realFolder) {
        return "";
    }
    const fs::file_status status = fs::status(realPath, error);
    if (error || !fs::is_regular_file(status)) {
        return "";
    }
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((status.permissions() & exec) != fs::perms::none ||
        EndsWithIgnoringCase(realPath.string(), ".desktop") || LooksLikeAProgram(realPath)) {
        return "";
    }
    return realPath.string();
}

} // namespace qarvel
