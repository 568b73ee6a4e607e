// Regional formats: texts to numbers and date-times and back under several locales.
#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

namespace qarvel {
namespace {

// Sets a regional format for one test and restores the system's afterwards.
class RegionalTest : public ::testing::Test {
protected:
    // The format is shared by the whole process, so it is reset even when a test fails; otherwise
    // later tests would read numbers and dates under the wrong locale.
    void TearDown() override { SetRegionalFormat(RegionalFormatFromSystem()); }
};

// A text and the parts it should give. Parts of the time that the text leaves out are expected as
// zero.
struct DateCase {
    const char* text;
    int y, m, d, hh, mm, ss;
};

// Splits the parsed value back into its parts and compares each one. The text goes with every
// check, because the calls from a loop share the same lines and a failure would not show which
// case it was.
void ExpectDate(const DateCase& c)
{
    TDateTime v = TextToDateTime(c.text);
    CivilDate date;
    TimeOfDay time;
    DecodeDateTime(v, date, time);
    EXPECT_EQ(date.year, c.y) << c.text;
    EXPECT_EQ(date.month, c.m) << c.text;
    EXPECT_EQ(date.day, c.d) << c.text;
    EXPECT_EQ(time.hour, c.hh) << c.text;
    EXPECT_EQ(time.minute, c.mm) << c.text;
    EXPECT_EQ(time.second, c.ss) << c.text;
}

TEST_F(RegionalTest, JapaneseYearMonthDay)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    // Covers missing leading zeros, dashes as separators, a two-digit year (09 gives 2009), a time
    // without seconds and spaces around the text.
    for (const DateCase& c : {DateCase{"2009/06/21 10:00:00", 2009, 6, 21, 10, 0, 0},
                              DateCase{"2009/6/1 9:05:07", 2009, 6, 1, 9, 5, 7},
                              DateCase{"2009-06-21 23:59:59", 2009, 6, 21, 23, 59, 59},
                              DateCase{"09/06/21", 2009, 6, 21, 0, 0, 0},
                              DateCase{"  2008/05/12 03:04  ", 2008, 5, 12, 3, 4, 0}}) {
        ExpectDate(c);
    }
}

// A first number of four digits can only be a year, so it overrides the locale's order; otherwise
// the locale decides which of the first two numbers is the day. The afternoon mark adds twelve
// hours, so 2:30 PM gives 14:30.
TEST_F(RegionalTest, DayMonthYearLocalesStillReadALeadingFourDigitYear)
{
    SetRegionalFormat(RegionalFormat::German());
    ExpectDate({"21.06.2009 10:00:00", 2009, 6, 21, 10, 0, 0});
    ExpectDate({"2009/06/21 10:00:00", 2009, 6, 21, 10, 0, 0});
    SetRegionalFormat(RegionalFormat::British());
    ExpectDate({"21/06/2009 10:00", 2009, 6, 21, 10, 0, 0});
    SetRegionalFormat(RegionalFormat::UnitedStates());
    ExpectDate({"6/21/2009 2:30:00 PM", 2009, 6, 21, 14, 30, 0});
}

// Each text is either no date at all, incomplete or out of range, such as month 13, 30 February or
// minute 61. The error must carry the text as it was given.
TEST_F(RegionalTest, BadDateTimesThrowWithTheText)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    for (const char* bad :
         {"", "abc", "2009/13/01", "2009/02/30 10:00", "2009/06/21 25:00:00", "10:61", "2009/06"}) {
        try {
            TextToDateTime(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.Text(), bad);
        }
    }
}

// Under a comma locale the point is still a decimal sign and not a thousands separator, so
// "2070.25" does not become 207025. FloatToText follows the locale, while FloatToDataText keeps
// the point. Whole-number reading refuses "1.5" instead of rounding it.
TEST_F(RegionalTest, NumbersAcceptThePointInEveryLocale)
{
    SetRegionalFormat(RegionalFormat::German());
    EXPECT_DOUBLE_EQ(TextToFloat("2070,25"), 2070.25);
    EXPECT_DOUBLE_EQ(TextToFloat("2070.25"), 2070.25);
    EXPECT_DOUBLE_EQ(TextToFloat(" -7 "), -7);
    EXPECT_EQ(FloatToText(2070.25), "2070,25");
    EXPECT_EQ(FloatToDataText(2070.25), "2070.25");
    EXPECT_THROW(TextToFloat("1.2.3"), ConversionError);
    EXPECT_THROW(TextToFloat("12abc"), ConversionError);
    EXPECT_THROW(TextToInt("1.5"), ConversionError);
    EXPECT_EQ(TextToInt(" 42"), 42);
}

// Texts carry at most 15 significant digits. That drops the last digit of 2070.123456789012 and
// hides the binary rounding error of 0.1 + 0.2, which is slightly more than 0.3.
TEST_F(RegionalTest, GeneralNumberTexts)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    EXPECT_EQ(FloatToText(0), "0");
    EXPECT_EQ(FloatToText(30), "30");
    EXPECT_EQ(FloatToText(-0.5), "-0.5");
    EXPECT_EQ(FloatToText(2070.123456789012), "2070.12345678901");
    EXPECT_EQ(FloatToText(0.1 + 0.2), "0.3");
}

// A value at midnight is written as a date alone. In the Japanese format the hour has no leading
// zero, while minutes and seconds do.
TEST_F(RegionalTest, DateTimeTextsLeaveOutMidnight)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    EXPECT_EQ(DateTimeToText(EncodeDateTime(2009, 6, 21)), "2009/06/21");
    EXPECT_EQ(DateTimeToText(EncodeDateTime(2009, 6, 21, 9, 5, 7)), "2009/06/21 9:05:07");
    SetRegionalFormat(RegionalFormat::German());
    EXPECT_EQ(DateToText(EncodeDateTime(2009, 6, 1)), "01.06.2009");
}

} // namespace
} // namespace qarvel
