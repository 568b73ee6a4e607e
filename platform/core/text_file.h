#pragma once
// Text files as the race's files are kept: lines in the system's 8-bit code page (CP932 under a
// Japanese locale, else CP1252), CR LF line ends, no encoding marker. A file that is valid UTF-8
// is read as UTF-8 and written back the same way; one that is not, but is valid CP932 Japanese
// text (as the race offices write it), is CP932 under any locale. A UTF-8
// byte-order mark is taken off when read and put back when rewritten. In memory every text is
// UTF-8; a byte the code page lacks is held as one private-use character and written back as that
// byte, so nothing is lost on the way through.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace qarvel {

enum class TextEncoding { Utf8, Cp932, Cp1252 };

// CP932 when the regional format is Japanese, else CP1252.
TextEncoding SystemCodePage();

struct TextFileContent {
    std::vector<std::string> lines; // UTF-8, without line ends
    TextEncoding encoding = TextEncoding::Utf8;
    std::vector<std::string> rawLines; // each line's bytes as the file holds them, without line ends
    bool byteOrderMark = false;        // the file began with a UTF-8 byte-order mark
};

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file as bytes. Throws FileError when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Lines of a text file, decoded. Line ends LF, CR LF or CR. Throws FileError when it cannot be read.
TextFileContent ReadTextFile(const std::string& path);

// Encoding of bytes: UTF-8 when they are valid UTF-8, else CP932 when they are valid CP932 whose
// double-byte characters are mostly kana, symbols and common kanji, else the system code page.
TextEncoding DetectEncoding(const std::string& bytes);

std::string DecodeText(const std::string& bytes, TextEncoding encoding);
std::string EncodeText(const std::string& utf8, TextEncoding encoding);

// Joins lines, each ended by CR LF, in the given encoding.
std::string EncodeLines(const std::vector<std::string>& lines, TextEncoding encoding);

// Writes bytes to a temporary file in the same folder (<name>.tmp-XXXXXX) and renames it over the
// target, so a failure or crash leaves the old file untouched; the new file keeps the old one's
// permissions. Temporary files of that naming left by a write that was cut short are removed
// first. Throws FileError naming the file on failure, and refuses a file that is read-only (no
// write permission for anyone), which would otherwise be replaced by a writable one.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// A file read before, written back: the lines kept go out byte for byte as the file held them,
// the lines added in the file's encoding, each ended by CR LF, after the file's byte-order mark.
class TextFileRewrite {
public:
    explicit TextFileRewrite(const TextFileContent& original);
    // Line `index` (0-based) of the original, unchanged.
    void KeepLine(std::size_t index);
    // A new line in the file's encoding, then keptBytes (bytes of the original, such as what stood
    // after a line's fields) as they were.
    void AddLine(const std::string& utf8, const std::string& keptBytes = {});
    const std::string& Bytes() const { return bytes_; }

private:
    const TextFileContent& original_;
    std::string bytes_;
};

// WriteFileAtomically of EncodeLines.
void WriteTextFileAtomically(const std::string& path, const std::vector<std::string>& lines,
                             TextEncoding encoding);

} // namespace qarvel
