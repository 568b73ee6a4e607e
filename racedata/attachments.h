#pragma once
// Attachment names come from the race file and are handed to the shell's "open": only a plain
// file name inside the attachment folder that is a regular, non-executable document, by its name
// and by its content, is opened.

#include <string>

namespace qarvel {

// The attachment folder of a program folder.
std::string AttachmentFolder(const std::string& appDir);

// Path to open for the attachment `name`, or empty when it must not be opened: not a plain file
// name ("", ".", "..", a folder separator), not inside the attachment folder once links are
// followed, not a regular file, executable, or a program by its name or content (a desktop
// launcher, a script, an executable format).
std::string OpenableAttachmentPath(const std::string& appDir, const std::string& name);

} // namespace qarvel
