#include "platform/core/text_file.h"

#include "platform/core/regional.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qarvel {

namespace {

const char* IconvName(TextEncoding e)
{
    switch (e) {
    case TextEncoding::Cp932:
        return "CP932";
    case TextEncoding::Cp1252:
        return "CP1252";
    case TextEncoding::Utf8:
        break;
    }
    return "UTF-8";
}

// Converts with iconv; bytes that have no counterpart become '?', so nothing is lost silently
// beyond that one character and no read goes past the input.
std::string Convert(const std::string& in, const char* from, const char* to)
{
    if (in.empty()) {
        return in;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw FileError(std::string("no conversion from ") + from + " to " + to);
    }
    std::string out;
    out.resize(in.size() * 4 + 16);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (r != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            size_t used = out.size() - outLeft;
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL: skip one input byte and put a '?' in its place.
        if (outLeft < 1) {
            size_t used = out.size() - outLeft;
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
        }
        *outPtr++ = '?';
        --outLeft;
        ++inPtr;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(out.size() - outLeft);
    iconv_close(cd);
    return out;
}

bool IsValidUtf8(const std::string& s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            len = 4;
        } else {
            return false;
        }
        if (i + len > n) {
            return false;
        }
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += len;
    }
    return true;
}

bool IsAscii(const std::string& s)
{
    for (unsigned char c : s) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

TextEncoding SystemCodePage()
{
    return CurrentRegionalFormat().localeId == 1041 ? TextEncoding::Cp932 : TextEncoding::Cp1252;
}

std::string ReadFileBytes(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        throw FileError(path + ": cannot open (" + std::strerror(errno) + ")");
    }
    std::string data;
    char buf[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        data.append(buf, n);
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        throw FileError(path + ": read error");
    }
    return data;
}

TextEncoding DetectEncoding(const std::string& bytes)
{
    if (IsAscii(bytes)) {
        return SystemCodePage();
    }
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : SystemCodePage();
}

std::string DecodeText(const std::string& bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || IsAscii(bytes)) {
        return bytes;
    }
    return Convert(bytes, IconvName(encoding), "UTF-8");
}

std::string EncodeText(const std::string& utf8, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || IsAscii(utf8)) {
        return utf8;
    }
    return Convert(utf8, "UTF-8", IconvName(encoding));
}

TextFileContent ReadTextFile(const std::string& path)
{
    std::string bytes = ReadFileBytes(path);
    TextFileContent content;
    content.encoding = DetectEncoding(bytes);
    std::string text = DecodeText(bytes, content.encoding);
    size_t start = 0;
    size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            content.lines.emplace_back(text, start, i - start);
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < n) {
        content.lines.emplace_back(text, start, n - start);
    }
    return content;
}

std::string EncodeLines(const std::vector<std::string>& lines, TextEncoding encoding)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return EncodeText(text, encoding);
}

void WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string temp = path + ".tmp-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        throw FileError(path + ": cannot create a temporary file beside it (" + std::strerror(errno) + ")");
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    int savedErrno = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    // mkstemp makes the file readable by the owner only; a data file gets the usual rights.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        throw FileError(path + ": cannot write (" + std::strerror(savedErrno) + ")");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        throw FileError(path + ": cannot replace (" + std::strerror(savedErrno) + ")");
    }
}

void WriteTextFileAtomically(const std::string& path, const std::vector<std::string>& lines,
                             TextEncoding encoding)
{
    WriteFileAtomically(path, EncodeLines(lines, encoding));
}

} // namespace qarvel
