#pragma once
// The user's regional formats: date order and separator, decimal separator, locale id.
// Conversions of texts to numbers and date-times and back follow them.

#include "platform/core/date_time.h"

#include <string>
#include <string_view>

namespace qarvel {

enum class DateOrder { YearMonthDay, DayMonthYear, MonthDayYear };

struct RegionalFormat {
    DateOrder dateOrder = DateOrder::YearMonthDay;
    char dateSeparator = '/';
    char decimalSeparator = '.';
    bool twoDigitDayMonth = true; // short dates written as 2009/06/21 rather than 2009/6/21
    int localeId = 1033;          // the platform's locale id: 1041 is Japanese
    std::string name = "C";

    static RegionalFormat Japanese();     // 2009/06/21, decimal point, 1041
    static RegionalFormat UnitedStates(); // 6/21/2009, decimal point, 1033
    static RegionalFormat German();       // 21.06.2009, decimal comma, 1031
    static RegionalFormat British();      // 21/06/2009, decimal point, 2057
};

// The format in force: the system's, unless a test set another one.
const RegionalFormat& CurrentRegionalFormat();
void SetRegionalFormat(const RegionalFormat& format);

// Puts a format in force for as long as it lives, then the one that was in force before.
class ScopedRegionalFormat {
public:
    explicit ScopedRegionalFormat(const RegionalFormat& format) : saved_(CurrentRegionalFormat())
    {
        SetRegionalFormat(format);
    }
    ~ScopedRegionalFormat() { SetRegionalFormat(saved_); }
    ScopedRegionalFormat(const ScopedRegionalFormat&) = delete;
    ScopedRegionalFormat& operator=(const ScopedRegionalFormat&) = delete;

private:
    RegionalFormat saved_;
};
// Reads the user's locale from the environment (LC_ALL, LC_TIME, LANG) and the C library.
RegionalFormat RegionalFormatFromSystem();
// The format of a locale such as "de_DE.UTF-8", from the C library's data for it.
RegionalFormat RegionalFormatOfLocale(const std::string& name);

// Text to number. The locale's decimal separator and "." are both accepted, so that data files
// written with "." read the same under any locale. Blanks around the number are allowed.
// Throw ConversionError on anything else.
double TextToFloat(std::string_view text);
int TextToInt(std::string_view text);
bool TryTextToFloat(std::string_view text, double& value);
bool TryTextToInt(std::string_view text, int& value);

// Text to date-time, lenient the way the platform's conversion is: 1- or 2-digit fields,
// "/", "-" or "." between date fields, a leading 4-digit year means year-month-day, otherwise the
// locale's date order; a time of h:m or h:m:s (fraction allowed, optional AM/PM); either part alone.
// Throws ConversionError when the text is no date-time.
TDateTime TextToDateTime(std::string_view text);
bool TryTextToDateTime(std::string_view text, TDateTime& value);

// Number to text in general form: up to 15 significant digits, no trailing zeros, no separator
// when whole. FloatToText uses the locale's decimal separator (texts shown to the user);
// FloatToDataText always uses "." (numbers written into comma-separated data files).
std::string FloatToText(double value);
std::string FloatToDataText(double value);

// Date-time texts: the short date, a blank, the long time (24-hour hh:mm:ss); at exactly
// midnight the time part is left out.
std::string DateToText(TDateTime value);
std::string TimeToText(TDateTime value);
std::string DateTimeToText(TDateTime value);

} // namespace qarvel
