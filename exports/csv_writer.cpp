/*
 * Builds the text from the inside out: CsvDocument calls CsvLine for each row, which passes each
 * cell through CsvCell. SpreadsheetText is called by none of them, so a caller applies it to a
 * cell's text before putting it in a row.
 */
#include "exports/csv_writer.h"

#include <string_view>

namespace qarvel {

std::string CsvCell(const std::string& cell)
{
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (char c : cell) {
        // For example, a "b" becomes "a ""b""".
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvLine(const CsvRow& row)
{
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        line += CsvCell(row[i]);
    }
    return line;
}

std::string CsvDocument(const std::vector<CsvRow>& rows)
{
    std::string text = Utf8ByteOrderMark;
    for (const CsvRow& row : rows) {
        text += CsvLine(row);
        text += "\r\n";
    }
    return text;
}

std::string SpreadsheetText(const std::string& text)
{
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        return "'" + text;
    }
    return text;
}

} // namespace qarvel
