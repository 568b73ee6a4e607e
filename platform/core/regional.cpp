/*
 * Converts numbers and date-times to text and back under one process-wide format.
 * CurrentRegionalFormat supplies that format: the one last set, or else the system's, which is
 * built once from the environment and the C library. The Try functions do the parsing and write
 * their result only on success; the throwing ones wrap them and put the failed text into a
 * ConversionError. Date-time text is split first, then its parts go to ParseDatePart and
 * ParseTimePart. The format is shared without a lock, so it must not be set while another thread
 * converts.
 */
#include "platform/core/regional.h"

#include "platform/core/conversion_error.h"
#include "platform/core/text_util.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <vector>

namespace qarvel {

RegionalFormat RegionalFormat::Japanese()
{
    RegionalFormat f;
    f.dateOrder = DateOrder::YearMonthDay;
    f.dateSeparator = '/';
    f.decimalSeparator = '.';
    f.localeId = 1041;
    f.name = "ja_JP";
    return f;
}

RegionalFormat RegionalFormat::UnitedStates()
{
    RegionalFormat f;
    f.dateOrder = DateOrder::MonthDayYear;
    f.dateSeparator = '/';
    f.decimalSeparator = '.';
    f.twoDigitDayMonth = false;
    f.localeId = 1033;
    f.name = "en_US";
    return f;
}

RegionalFormat RegionalFormat::German()
{
    RegionalFormat f;
    f.dateOrder = DateOrder::DayMonthYear;
    f.dateSeparator = '.';
    f.decimalSeparator = ',';
    f.localeId = 1031;
    f.name = "de_DE";
    return f;
}

RegionalFormat RegionalFormat::British()
{
    RegionalFormat f;
    f.dateOrder = DateOrder::DayMonthYear;
    f.dateSeparator = '/';
    f.decimalSeparator = '.';
    f.localeId = 2057;
    f.name = "en_GB";
    return f;
}

namespace {

// Empty until the first SetRegionalFormat, which means that the system's format applies. Being a
// local static, it is built on first use and so is ready even for calls made during static
// initialisation.
std::optional<RegionalFormat>& OverrideFormat()
{
    static std::optional<RegionalFormat> format;
    return format;
}

std::string LocaleNameFromEnvironment()
{
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        // An empty variable counts as unset, so the search goes on to the next one.
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') {
            return v;
        }
    }
    return "C";
}

int LocaleIdOf(const std::string& name)
{
    // Matches only at the start of the name, so "de_DE.UTF-8" and "de_AT" both give 1031. English
    // other than en_GB, like every language not listed, ends at 1033.
    auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
    if (starts("ja")) {
        return 1041;
    }
    if (starts("de")) {
        return 1031;
    }
    if (starts("en_GB")) {
        return 2057;
    }
    if (starts("fr")) {
        return 1036;
    }
    return 1033;
}

// Date order and separator from a strftime date format such as "%d.%m.%Y".
void ReadDateFormat(const char* fmt, RegionalFormat& f)
{
    std::string order;
    char sep = 0;
    for (const char* p = fmt; *p != '\0'; ++p) {
        // Collects the order of the fields as letters: "%d.%m.%Y" gives "dmy" and the separator
        // ".". Conversions other than day, month and year are passed over.
        if (*p == '%' && p[1] != '\0') {
            char c = p[1];
            if (c == 'd' || c == 'e') {
                order += 'd';
            } else if (c == 'm') {
                order += 'm';
            } else if (c == 'Y' || c == 'y') {
                order += 'y';
            }
            // Steps over the conversion letter as well, so that it is not looked at as a possible
            // separator.
            ++p;
        } else if (sep == 0 && (*p == '/' || *p == '-' || *p == '.')) {
            sep = *p;
        }
    }
    // The first two letters settle the order. Anything that starts with neither day-month nor
    // month-day counts as year-month-day.
    if (order.rfind("dm", 0) == 0) {
        f.dateOrder = DateOrder::DayMonthYear;
    } else if (order.rfind("md", 0) == 0) {
        f.dateOrder = DateOrder::MonthDayYear;
    } else {
        f.dateOrder = DateOrder::YearMonthDay;
    }
    if (sep != 0) {
        f.dateSeparator = sep;
    }
}

// The general form of up to 15 significant digits ("%.15G" of the C locale), written by
// std::to_chars so that the C library's locale never puts its own decimal separator in.
std::string FormatGeneral(double value, char decimal)
{
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    // Also catches negative zero, which would otherwise be written as "-0".
    if (value == 0) {
        return "0";
    }
    char buf[64];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3, or as 0,3 with a
    // decimal comma. The buffer has ample room for sign, digits, separator and exponent.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, ec == std::errc() ? end : buf);
    for (char& c : s) {
        if (c == 'e') {
            c = 'E'; // the exponent as the platform wrote it: 1E-05, 1.5E+20
        } else if (c == '.') {
            c = decimal;
        }
    }
    return s;
}

// Accepts digits only, with no sign or blanks. The limit of nine digits keeps the value at or
// below 999999999, so the sum cannot overflow an int.
bool ParseUnsigned(std::string_view s, int& out)
{
    if (s.empty() || s.size() > 9) {
        return false;
    }
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

bool IsDateSeparator(char c)
{
    return c == '/' || c == '-' || c == '.';
}

// Date part: three numeric fields separated by "/", "-" or "." (or the locale's separator).
bool ParseDatePart(std::string_view s, const RegionalFormat& f, int& y, int& m, int& d)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so that the last field is stored too; the length test must come
    // first because it guards s[i]. Empty fields are kept, so "2009//21" has three parts and then
    // fails in ParseUnsigned.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || IsDateSeparator(s[i]) || s[i] == f.dateSeparator) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 3) {
        return false;
    }
    int a = 0;
    int b = 0;
    int c = 0;
    if (!ParseUnsigned(parts[0], a) || !ParseUnsigned(parts[1], b) || !ParseUnsigned(parts[2], c)) {
        return false;
    }
    size_t yearDigits = 0;
    // Three or more digits in front can only be a year, so "2009-06-21" reads the same under every
    // date order.
    if (parts[0].size() >= 3) {
        y = a;
        m = b;
        d = c;
        yearDigits = parts[0].size();
    } else {
        switch (f.dateOrder) {
        case DateOrder::YearMonthDay:
            y = a;
            m = b;
            d = c;
            yearDigits = parts[0].size();
            break;
        case DateOrder::DayMonthYear:
            d = a;
            m = b;
            y = c;
            yearDigits = parts[2].size();
            break;
        case DateOrder::MonthDayYear:
            m = a;
            d = b;
            y = c;
            yearDigits = parts[2].size();
            break;
        }
    }
    // Short years fall in 1950 to 2049: 49 becomes 2049 and 50 becomes 1950. The test counts
    // digits rather than looking at the value, so "0050" stays the year 50.
    if (yearDigits <= 2) {
        y += y < 50 ? 2000 : 1900;
    }
    return IsValidDate(y, m, d);
}

// Time part: h:m[:s[.fff]] with an optional AM/PM.
bool ParseTimePart(std::string_view s, double& seconds)
{
    bool pm = false;
    bool am = false;
    std::string_view body = s;
    // Only the text is put into upper case, so the suffix passed in must already be upper case.
    auto endsWithCi = [&](std::string_view suffix) {
        if (body.size() < suffix.size()) {
            return false;
        }
        for (size_t i = 0; i < suffix.size(); ++i) {
            if (UpperAscii(body[body.size() - suffix.size() + i]) != suffix[i]) {
                return false;
            }
        }
        return true;
    };
    if (endsWithCi("PM")) {
        pm = true;
        // Trimming again drops the blank in "3:05 PM", which would otherwise make the minutes
        // unreadable.
        body = TrimText(body.substr(0, body.size() - 2));
    } else if (endsWithCi("AM")) {
        am = true;
        body = TrimText(body.substr(0, body.size() - 2));
    }
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= body.size(); ++i) {
        if (i == body.size() || body[i] == ':') {
            parts.push_back(body.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() < 2 || parts.size() > 3) {
        return false;
    }
    int h = 0;
    int mi = 0;
    if (!ParseUnsigned(parts[0], h) || !ParseUnsigned(parts[1], mi)) {
        return false;
    }
    double sec = 0;
    if (parts.size() == 3) {
        std::string_view sp = parts[2];
        // Point and comma both start the fraction, whatever the locale. Without either, dot is
        // npos and the substr below takes the whole field.
        size_t dot = sp.find_first_of(".,");
        int whole = 0;
        if (!ParseUnsigned(sp.substr(0, dot), whole)) {
            return false;
        }
        sec = whole;
        if (dot != std::string_view::npos) {
            std::string_view frac = sp.substr(dot + 1);
            // Each digit weighs a tenth of the one before: "7.25" gives 7 + 0.2 + 0.05. A
            // separator with no digits after it adds nothing.
            double scale = 0.1;
            for (char c : frac) {
                if (c < '0' || c > '9') {
                    return false;
                }
                sec += (c - '0') * scale;
                scale /= 10;
            }
        }
        if (whole > 59) {
            return false;
        }
    }
    if (am || pm) {
        if (h < 1 || h > 12) {
            return false;
        }
        // Twelve counts as hour 0 before the PM shift, so 12:30 AM becomes 0:30, 12:30 PM stays
        // 12:30 and 3:05 PM becomes 15:05.
        if (h == 12) {
            h = 0;
        }
        if (pm) {
            h += 12;
        }
    }
    // 24:00 is refused; midnight has to be written as 0:00.
    if (h > 23 || mi > 59) {
        return false;
    }
    seconds = h * 3600.0 + mi * 60.0 + sec;
    return true;
}

} // namespace

RegionalFormat RegionalFormatFromSystem()
{
    return RegionalFormatOfLocale(LocaleNameFromEnvironment());
}

RegionalFormat RegionalFormatOfLocale(const std::string& name)
{
    RegionalFormat f;
    f.name = name;
    f.localeId = LocaleIdOf(name);
    // Japanese uses the fixed format, so it works even where the C library has no data for that
    // locale. The caller's full name is kept.
    if (name.rfind("ja", 0) == 0) {
        RegionalFormat j = RegionalFormat::Japanese();
        j.name = name;
        return j;
    }
    // Must come before the C library is asked, since the POSIX locale's own date format puts the
    // month first.
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) {
        return f; // year-month-day with "/" and a decimal point
    }
    // Opens a separate locale object, so the locale of the running process stays as it is.
    locale_t loc = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    // A locale that is not installed keeps its name and id, with the default date order and
    // separators.
    if (loc == static_cast<locale_t>(nullptr)) {
        return f;
    }
    ReadDateFormat(nl_langinfo_l(D_FMT, loc), f);
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    // decimalSeparator holds a single char, so a separator of several bytes is passed over and the
    // point stays.
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') {
        f.decimalSeparator = radix[0];
    }
    f.twoDigitDayMonth = f.dateOrder != DateOrder::MonthDayYear;
    // Must follow the reads above, because the texts from nl_langinfo_l belong to loc.
    freelocale(loc);
    return f;
}

const RegionalFormat& CurrentRegionalFormat()
{
    // Read once, on the first call; later changes to the environment variables have no effect.
    static const RegionalFormat system = RegionalFormatFromSystem();
    const auto& o = OverrideFormat();
    return o ? *o : system;
}

void SetRegionalFormat(const RegionalFormat& format)
{
    // This always stores a format and never empties the slot. A ScopedRegionalFormat therefore
    // ends by storing the earlier format, even when that was the system's.
    OverrideFormat() = format;
}

bool TryTextToFloat(std::string_view text, double& value)
{
    std::string_view t = TrimText(text);
    if (t.empty() || t.size() > 300) {
        return false;
    }
    char decimal = CurrentRegionalFormat().decimalSeparator;
    std::string s(t);
    // std::from_chars takes a minus sign but no plus sign.
    if (s[0] == '+') {
        s.erase(0, 1);
    }
    int separators = 0;
    // std::from_chars knows only the point, so both separators become one. Grouped thousands are
    // not supported: with a decimal comma "1.234,5" has two separators and fails, while "1.234" is
    // read as 1.234.
    for (char& c : s) {
        if (c == decimal || c == '.') {
            c = '.';
            ++separators;
        }
    }
    if (separators > 1 || s.empty()) {
        return false;
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing text such as "12kn". The finite check is needed because
    // std::from_chars also reads "inf" and "nan".
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

double TextToFloat(std::string_view text)
{
    double v = 0;
    if (!TryTextToFloat(text, v)) {
        throw ConversionError(std::string(text), "number");
    }
    return v;
}

bool TryTextToInt(std::string_view text, int& value)
{
    std::string_view t = TrimText(text);
    if (!t.empty() && t[0] == '+') {
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return false;
    }
    int v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // A value beyond the range of int sets ec, and "3.0" stops at the point, so both are refused.
    if (ec != std::errc() || ptr != t.data() + t.size()) {
        return false;
    }
    value = v;
    return true;
}

int TextToInt(std::string_view text)
{
    int v = 0;
    if (!TryTextToInt(text, v)) {
        throw ConversionError(std::string(text), "integer");
    }
    return v;
}

bool TryTextToDateTime(std::string_view text, TDateTime& value)
{
    std::string_view t = TrimText(text);
    if (t.empty()) {
        return false;
    }
    const RegionalFormat& f = CurrentRegionalFormat();
    std::string_view datePart;
    std::string_view timePart;
    // Splits at the first blank only, so in "6/21/2009 3:05 PM" the time part keeps its marker.
    // Without a blank, a colon tells a time from a date.
    size_t blank = t.find(' ');
    if (blank != std::string_view::npos) {
        datePart = t.substr(0, blank);
        timePart = TrimText(t.substr(blank + 1));
    } else if (t.find(':') != std::string_view::npos) {
        timePart = t;
    } else {
        datePart = t;
    }
    // A time alone leaves the days at 0, so its value is just the fraction of a day.
    double days = 0;
    if (!datePart.empty()) {
        int y = 0;
        int m = 0;
        int d = 0;
        if (!ParseDatePart(datePart, f, y, m, d)) {
            return false;
        }
        days = static_cast<double>(DaysFromCivil(y, m, d));
    }
    double seconds = 0;
    if (!timePart.empty() && !ParseTimePart(timePart, seconds)) {
        return false;
    }
    double fraction = seconds / SecondsPerDay;
    // Before the base date the fraction runs away from zero, because DatePart cuts towards zero.
    // Day -2 at 06:00 is -2.25; adding would give -1.75, which belongs to day -1.
    value = days >= 0 ? days + fraction : days - fraction;
    return true;
}

TDateTime TextToDateTime(std::string_view text)
{
    TDateTime v = 0;
    if (!TryTextToDateTime(text, v)) {
        throw ConversionError(std::string(text), "date-time");
    }
    return v;
}

std::string FloatToText(double value)
{
    return FormatGeneral(value, CurrentRegionalFormat().decimalSeparator);
}

std::string FloatToDataText(double value)
{
    return FormatGeneral(value, '.');
}

std::string DateToText(TDateTime value)
{
    const RegionalFormat& f = CurrentRegionalFormat();
    CivilDate d;
    TimeOfDay t;
    DecodeDateTime(value, d, t);
    char buf[48];
    // Applies to day and month alike, giving 06 or 6 for June; the year always has at least four
    // digits.
    const char* two = f.twoDigitDayMonth ? "%02d" : "%d";
    char dd[8];
    char mm[8];
    std::snprintf(dd, sizeof dd, two, d.day);
    std::snprintf(mm, sizeof mm, two, d.month);
    char sep = f.dateSeparator;
    switch (f.dateOrder) {
    case DateOrder::YearMonthDay:
        std::snprintf(buf, sizeof buf, "%04d%c%s%c%s", d.year, sep, mm, sep, dd);
        break;
    case DateOrder::DayMonthYear:
        std::snprintf(buf, sizeof buf, "%s%c%s%c%04d", dd, sep, mm, sep, d.year);
        break;
    case DateOrder::MonthDayYear:
        std::snprintf(buf, sizeof buf, "%s%c%s%c%04d", mm, sep, dd, sep, d.year);
        break;
    }
    return buf;
}

std::string TimeToText(TDateTime value)
{
    CivilDate d;
    TimeOfDay t;
    DecodeDateTime(value, d, t);
    char buf[16];
    // The hour has no leading zero, as in 9:05:03. Milliseconds are dropped, not rounded, so 59.9
    // seconds show as 59.
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::string DateTimeToText(TDateTime value)
{
    CivilDate d;
    TimeOfDay t;
    DecodeDateTime(value, d, t);
    // The milliseconds count too: a quarter of a second past midnight still gets its time part,
    // shown as 0:00:00.
    if (t.hour == 0 && t.minute == 0 && t.second == 0 && t.millisecond == 0) {
        return DateToText(value);
    }
    return DateToText(value) + " " + TimeToText(value);
}

} // namespace qarvel
