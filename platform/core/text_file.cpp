#include "platform/core/text_file.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"

#include <algorithm>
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

// A byte the code page lacks is held in UTF-8 as the private-use character U+F700 + byte (three
// bytes EF 9E xx or EF 9F xx), which no code page here maps to, and written back as that byte.
constexpr unsigned char HeldLead = 0xEF;
constexpr unsigned char HeldSecondLow = 0x9E;
constexpr unsigned char HeldSecondHigh = 0x9F;

void AppendHeldByte(std::string& out, unsigned char byte)
{
    const unsigned code = 0xF700u + byte;
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

// The byte held at p (3 bytes of UTF-8 left at least), or -1 when p holds no held byte.
int HeldByteAt(const unsigned char* p, size_t left)
{
    if (left < 3 || p[0] != HeldLead || (p[1] != HeldSecondLow && p[1] != HeldSecondHigh) ||
        (p[2] & 0xC0) != 0x80) {
        return -1;
    }
    const unsigned code = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    return code >= 0xF780u ? static_cast<int>(code - 0xF700u) : -1;
}

// Length of the UTF-8 character that starts with lead (1 for a stray byte).
size_t Utf8Length(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

// One iconv conversion, kept open for the lines of a file. Decoding, a byte the code page lacks
// becomes a held byte; encoding, a held byte becomes its byte again and a character the code page
// lacks becomes '?'. No read goes past the input.
class Converter {
public:
    Converter(TextEncoding encoding, bool decode) : decode_(decode)
    {
        const char* page = IconvName(encoding);
        from_ = decode ? page : "UTF-8";
        to_ = decode ? "UTF-8" : page;
    }
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Whether the last Convert met a byte or character the other side lacks.
    bool Lossy() const { return lossy_; }

    std::string Convert(const std::string& in)
    {
        lossy_ = false;
        if (in.empty()) {
            return in;
        }
        Open();
        std::string out;
        const auto* p = reinterpret_cast<const unsigned char*>(in.data());
        size_t left = in.size();
        while (left > 0) {
            size_t run = RunLength(p, left);
            ConvertRun(p, run, out);
            p += run;
            left -= run;
            if (left == 0) {
                break;
            }
            // What iconv stopped at, or a held byte.
            lossy_ = true;
            if (decode_) {
                AppendHeldByte(out, *p);
                ++p;
                --left;
            } else if (int held = HeldByteAt(p, left); held >= 0) {
                out += static_cast<char>(held);
                p += 3;
                left -= 3;
            } else {
                out += '?';
                size_t n = std::min(Utf8Length(*p), left);
                p += n;
                left -= n;
            }
        }
        return out;
    }

private:
    void Open()
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            cd_ = iconv_open(to_, from_);
            if (cd_ == reinterpret_cast<iconv_t>(-1)) {
                throw FileError(std::string("no conversion from ") + from_ + " to " + to_);
            }
        }
    }

    // Bytes from p up to the next held byte (encoding) or the whole rest.
    size_t RunLength(const unsigned char* p, size_t left) const
    {
        if (decode_) {
            return left;
        }
        for (size_t i = 0; i < left; ++i) {
            if (p[i] == HeldLead && HeldByteAt(p + i, left - i) >= 0) {
                return i;
            }
        }
        return left;
    }

    // Converts the first `length` bytes at p as far as iconv can; `length` is lowered to the bytes taken.
    void ConvertRun(const unsigned char* p, size_t& length, std::string& out)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(p));
        size_t inLeft = length;
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, sizeof buffer - outLeft);
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                break; // EILSEQ or EINVAL: the caller deals with the byte at inPtr
            }
        }
        length -= inLeft;
    }

    bool decode_;
    const char* from_ = nullptr;
    const char* to_ = nullptr;
    iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
    bool lossy_ = false;
};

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

// Whether bytes read as Japanese CP932: well-formed (single bytes, half-width katakana and
// lead-trail pairs), with double-byte characters of which most have a lead byte 0x81 to 0x9F (kana,
// symbols, the common kanji). A Western CP1252 text can be well-formed CP932 too ("é" before a
// letter makes a pair), but its pairs then lead with an accented letter, 0xC0 to 0xFF.
bool LooksLikeCp932(const std::string& s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t commonLead = 0;
    size_t otherLead = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) {
            continue;
        }
        const bool common = c >= 0x81 && c <= 0x9F;
        if ((!common && (c < 0xE0 || c > 0xFC)) || i + 1 >= n) {
            return false;
        }
        const unsigned char t = p[++i];
        if (t < 0x40 || t == 0x7F || t > 0xFC) {
            return false;
        }
        ++(common ? commonLead : otherLead);
    }
    return commonLead > 0 && commonLead >= otherLead;
}

const char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The temporary file beside a file being written: mkstemp fills in the six X.
constexpr const char* TemporarySuffix = ".tmp-XXXXXX";

// Whether name is the name of a temporary file of ours beside a file named target.
bool IsTemporaryFileOf(const std::string& name, const std::string& target)
{
    const std::string stem = target + ".tmp-";
    if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0) {
        return false;
    }
    // mkstemp's letters and digits, tested without the C library's locale.
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// A write that was killed between making its temporary file and the rename leaves the temporary
// file behind (as large as the file); the next write of the same file removes them.
void RemoveStaleTemporaryFiles(const std::string& path)
{
    const std::string target = FileNameOf(path);
    std::string folder = FolderOf(path);
    if (folder.empty()) {
        folder = path.find_first_of("/\\") == 0 ? "/" : ".";
    }
    for (const std::string& name : FindFiles(folder, target + ".tmp-*")) {
        if (IsTemporaryFileOf(name, target)) {
            ::unlink(JoinPath(folder, name).c_str());
        }
    }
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
    if (IsValidUtf8(bytes)) {
        return TextEncoding::Utf8;
    }
    // Race offices write CP932; a file of theirs is CP932 whatever the locale, when it reads as
    // Japanese and every one of its characters is one CP932 has.
    if (SystemCodePage() != TextEncoding::Cp932 && LooksLikeCp932(bytes)) {
        Converter cp932(TextEncoding::Cp932, true);
        cp932.Convert(bytes);
        if (!cp932.Lossy()) {
            return TextEncoding::Cp932;
        }
    }
    return SystemCodePage();
}

std::string DecodeText(const std::string& bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || IsAscii(bytes)) {
        return bytes;
    }
    return Converter(encoding, true).Convert(bytes);
}

std::string EncodeText(const std::string& utf8, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 || IsAscii(utf8)) {
        return utf8;
    }
    return Converter(encoding, false).Convert(utf8);
}

TextFileContent ReadTextFile(const std::string& path)
{
    std::string bytes = ReadFileBytes(path);
    TextFileContent content;
    // Editors on Windows start a UTF-8 file with a byte-order mark; it is no part of the first line.
    if (bytes.compare(0, 3, Utf8ByteOrderMark) == 0) {
        content.byteOrderMark = true;
        bytes.erase(0, 3);
    }
    // The mark says UTF-8, also of a file that is ASCII apart from it.
    content.encoding =
        content.byteOrderMark && IsValidUtf8(bytes) ? TextEncoding::Utf8 : DetectEncoding(bytes);
    // Line ends are the same bytes in every encoding here (no CP932 trail byte is a CR or LF), so
    // the lines are cut from the bytes and each decoded; a kept line can go back byte for byte.
    size_t start = 0;
    const size_t n = bytes.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            content.rawLines.emplace_back(bytes, start, i - start);
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < n) {
        content.rawLines.emplace_back(bytes, start, n - start);
    }
    content.lines.reserve(content.rawLines.size());
    if (content.encoding == TextEncoding::Utf8) {
        content.lines = content.rawLines;
    } else {
        Converter decode(content.encoding, true);
        for (const std::string& raw : content.rawLines) {
            content.lines.push_back(IsAscii(raw) ? raw : decode.Convert(raw));
        }
    }
    return content;
}

TextFileRewrite::TextFileRewrite(const TextFileContent& original) : original_(original)
{
    if (original.byteOrderMark) {
        bytes_ = Utf8ByteOrderMark;
    }
}

void TextFileRewrite::KeepLine(std::size_t index)
{
    if (index < original_.rawLines.size()) {
        bytes_ += original_.rawLines[index];
    } else if (index < original_.lines.size()) {
        bytes_ += EncodeText(original_.lines[index], original_.encoding);
    }
    bytes_ += "\r\n";
}

void TextFileRewrite::AddLine(const std::string& utf8, const std::string& keptBytes)
{
    bytes_ += EncodeText(utf8, original_.encoding);
    bytes_ += keptBytes;
    bytes_ += "\r\n";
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
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // The rename would replace a read-only file as readily as any other; its owner made it
    // read-only so that it is not changed. (Checked on the bits: access() says yes to root.)
    if (replacing &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        throw FileError(path + ": the file is read-only, so it was not replaced");
    }
    RemoveStaleTemporaryFiles(path);
    std::string temp = path + TemporarySuffix;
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
    // mkstemp makes the file readable by the owner only; a data file gets the rights of the file it
    // replaces, or the usual ones.
    ::fchmod(fd, replacing ? (old.st_mode & 07777) : 0644);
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
