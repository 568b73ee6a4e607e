/*
 * Cuts a text line into numbered fields and hands them back by number. Numbering starts at 1, so
 * SplitFields never writes element 0.
 */
#include "racedata/text_fields.h"

namespace qarvel {

const std::string& TTextFields::Field(int k) const
{
    // Static, so the reference returned for a number outside the table stays valid after the call.
    static const std::string empty;
    if (k < 1 || k > MaxSplitFields) {
        return empty;
    }
    return SplitField[static_cast<size_t>(k)];
}

void SplitFields(TTextFields& fields, std::string_view line, char separator)
{
    for (int k = 1; k <= 10; ++k) {
        fields.SplitField[static_cast<size_t>(k)].clear();
    }
    std::string_view rest = line;
    int n = 0;
    size_t p = rest.find(separator);
    // The last table element takes whatever is left, so nothing is written beyond the table.
    while (p != std::string_view::npos && n < MaxSplitFields - 1) {
        ++n;
        std::string field = p == 0 ? std::string("0") : std::string(TrimText(rest.substr(0, p)));
        fields.SplitField[static_cast<size_t>(n)] = field;
        fields.SplitFieldVar[static_cast<size_t>(n)] = field;
        rest = rest.substr(p + 1);
        if (rest.size() > 5000) {
            rest = rest.substr(0, 5000);
        }
        // With a blank as separator this swallows the rest of a run; with commas it makes "a, ,b"
        // read a, 0, b.
        rest = TrimText(rest);
        p = rest.find(separator);
    }
    ++n;
    // A line ending in a separator still has a last field: "a," gives a and 0.
    std::string last = rest.empty() ? std::string("0") : std::string(rest);
    fields.SplitField[static_cast<size_t>(n)] = last;
    fields.SplitFieldVar[static_cast<size_t>(n)] = last;
    fields.SplitFieldCount = n;
}

} // namespace qarvel
