#pragma once
// The one error type of the file readers: a text that is no number or date-time.

#include <stdexcept>
#include <string>

namespace qarvel {

class ConversionError : public std::runtime_error {
public:
    // text: the text that failed; what: what it should have been ("number", "date-time", ...).
    ConversionError(std::string text, std::string what);

    const std::string& Text() const { return text_; }
    const std::string& Expected() const { return expected_; }
    const std::string& File() const { return file_; }
    long Line() const { return line_; }
    const std::string& Field() const { return field_; }

    // Readers add where the text was found; the message then names the file, line and field.
    ConversionError& At(const std::string& file, long line, const std::string& field = {});

    // The message as the error box shows it.
    std::string Message() const;

private:
    void Rebuild();
    std::string text_;
    std::string expected_;
    std::string file_;
    long line_ = 0;
    std::string field_;
    std::string message_;

public:
    const char* what() const noexcept override { return message_.c_str(); }
};

// Runs read() and gives its result; a ConversionError it throws goes on naming the file, line and
// field where the text was found. An empty file or field, or a line of 0, leaves what the error
// already names, so an inner read can name the field and an outer one the file and line.
template <typename Read>
auto ReadAt(const std::string& file, long line, const std::string& field, Read&& read)
{
    try {
        return read();
    } catch (ConversionError& e) {
        const std::string knownFile = e.File();
        const std::string knownField = e.Field();
        e.At(file.empty() ? knownFile : file, line > 0 ? line : e.Line(), field.empty() ? knownField : field);
        throw;
    }
}

} // namespace qarvel
