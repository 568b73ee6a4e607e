/*
 * Builds the text of a conversion failure from the failed text, the expected kind and, once At has
 * been called, the place it was found.
 */
#include "platform/core/conversion_error.h"

namespace qarvel {

ConversionError::ConversionError(std::string text, std::string what)
    : std::runtime_error(""), text_(std::move(text)), expected_(std::move(what))
{
    Rebuild();
}

ConversionError& ConversionError::At(const std::string& file, long line, const std::string& field)
{
    file_ = file;
    line_ = line;
    field_ = field;
    Rebuild();
    return *this;
}

std::string ConversionError::Message() const
{
    return message_;
}

void ConversionError::Rebuild()
{
    std::string m = "'" + text_ + "' is not a valid " + expected_;
    if (!field_.empty()) {
        m += " (" + field_ + ")";
    }
    if (!file_.empty()) {
        m = file_ + (line_ > 0 ? ", line " + std::to_string(line_) : std::string()) + ": " + m;
    }
    message_ = m;
}

} // namespace qarvel
