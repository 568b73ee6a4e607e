#pragma once
// A small writer of comma-separated tables that a spreadsheet opens with every cell in place:
// cells quoted the RFC 4180 way, UTF-8 with a byte-order mark so the encoding is detected, and
// CR LF line ends.

#include <string>
#include <vector>

namespace qarvel {

using CsvRow = std::vector<std::string>;

// The UTF-8 byte-order mark that leads the file.
inline constexpr const char* Utf8ByteOrderMark = "\xEF\xBB\xBF";

// A cell holding a comma, a double quote, a CR or an LF is put in double quotes with its quotes
// doubled; any other cell is written as it stands.
std::string CsvCell(const std::string& cell);

// The cells of a row joined by ",", without a line end.
std::string CsvLine(const CsvRow& row);

// The whole file: the byte-order mark, then every row ended by CR LF.
std::string CsvDocument(const std::vector<CsvRow>& rows);

// A text taken from the user's files (a boat name, a title) made safe for a spreadsheet cell: a
// text that a spreadsheet would take as a formula ("=", "+", "-", "@", a tab or a CR in front) gets
// an apostrophe in front, so it is shown as the text it is and never run.
std::string SpreadsheetText(const std::string& text);

} // namespace qarvel
