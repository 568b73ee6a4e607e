/*
 * Path and directory helpers over the POSIX calls. FindFiles lists a folder through WildcardMatch
 * and keeps regular files only. ResolveDataFile tries a name as written and then searches each
 * folder level ignoring case, because the file system here may tell apart names that Windows
 * treats as equal. Failures come back as false, an empty list or a fallback path, not as
 * exceptions of their own.
 */
#include "platform/core/files.h"

#include "platform/core/text_util.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qarvel {

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool MatchFrom(const std::string& p, size_t pi, const std::string& n, size_t ni)
{
    // Iterative matcher with backtracking to the last "*".
    size_t starP = std::string::npos;
    size_t starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || LowerAscii(p[pi]) == LowerAscii(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            // The star first stands for nothing; each later mismatch makes it take one more
            // character. With "*.dat" and "a.b.dat" the first dot matches but "b" is not "d", so
            // the star grows until it covers "a.b". Only the last star needs retrying.
            starN = ni;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest of the name.
    while (pi < p.size() && p[pi] == '*') {
        ++pi;
    }
    return pi == p.size();
}

} // namespace

bool FileExists(const std::string& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // With no folder the name is returned untouched, so an absolute path keeps its leading slash.
    if (folder.empty()) {
        return name;
    }
    std::string n = name;
    while (!n.empty() && (n[0] == '/' || n[0] == '\\')) {
        n.erase(0, 1);
    }
    if (folder.back() == '/') {
        return folder + n;
    }
    return folder + "/" + n;
}

std::string FileNameOf(const std::string& path)
{
    size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string FolderOf(const std::string& path)
{
    size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? std::string() : path.substr(0, p);
}

bool WildcardMatch(const std::string& pattern, const std::string& name)
{
    return MatchFrom(pattern, 0, name, 0);
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> out;
    DIR* d = ::opendir(folder.c_str());
    if (d == nullptr) {
        return out;
    }
    while (dirent* e = ::readdir(d)) {
        // The name is copied because the entry may be overwritten by the next readdir.
        std::string name = e->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        if (WildcardMatch(pattern, name) && FileExists(JoinPath(folder, name))) {
            out.push_back(name);
        }
    }
    ::closedir(d);
    return out;
}

std::string ResolveDataFile(const std::string& folder, const std::string& name)
{
    std::string n = name;
    for (char& c : n) {
        if (c == '\\') {
            c = '/';
        }
    }
    // The exact name is tried first, which spares the directory search and prefers it over an
    // entry that differs only in case.
    std::string exact = JoinPath(folder, n);
    if (FileExists(exact)) {
        return exact;
    }
    // Walk the name's parts, matching each ignoring case.
    std::string current = folder;
    size_t start = 0;
    while (start <= n.size()) {
        size_t slash = n.find('/', start);
        std::string part = n.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        bool last = slash == std::string::npos;
        std::string found;
        if (DIR* d = ::opendir(current.c_str())) {
            while (dirent* e = ::readdir(d)) {
                // The first entry that matches is taken; if a later part is not found below it,
                // other spellings of this folder are not tried.
                if (EqualIgnoringCase(e->d_name, part)) {
                    found = e->d_name;
                    break;
                }
            }
            ::closedir(d);
        }
        if (found.empty()) {
            // Returning the plain joined path gives the caller a full name even when no such file
            // exists. For "Data\Boat.TXT" the search can instead end at "data/boat.txt".
            return exact;
        }
        current = JoinPath(current, found);
        if (last) {
            break;
        }
        start = slash + 1;
    }
    // The last part may have matched a folder, so the result is checked again.
    return FileExists(current) ? current : exact;
}

std::string ProgramFolder()
{
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) {
        return "./";
    }
    // readlink writes no terminator; reading one byte less than the buffer leaves room for it.
    buf[n] = '\0';
    std::string folder = FolderOf(buf);
    return folder + "/";
}

} // namespace qarvel
