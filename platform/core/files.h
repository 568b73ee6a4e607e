#pragma once
// File-system helpers: paths, existence, wildcard search, and the case-insensitive lookup of
// names taken from data files (race files are written on Windows, where case does not matter).

#include <string>
#include <vector>

namespace qarvel {

bool FileExists(const std::string& path); // an existing regular file
bool DirectoryExists(const std::string& path);

// Joins a folder and a name with exactly one "/" between them.
std::string JoinPath(const std::string& folder, const std::string& name);

// The part after the last "/" (or "\").
std::string FileNameOf(const std::string& path);
// The folder part, without a trailing "/"; empty when there is none.
std::string FolderOf(const std::string& path);

// Names (without folder) of the files in folder that match the pattern ("*" and "?", ignoring
// case as Windows does), in the order the file system returns them. Missing folder: empty.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);

bool WildcardMatch(const std::string& pattern, const std::string& name);

// Path of a file named by a data file: folder + name when that exists; else the entry of folder
// whose name equals name ignoring case; else folder + name. Backslashes in name count as "/".
std::string ResolveDataFile(const std::string& folder, const std::string& name);

// Folder of the running program, with a trailing "/".
std::string ProgramFolder();

} // namespace qarvel
