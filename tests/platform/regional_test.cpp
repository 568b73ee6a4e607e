// Regional formats: texts to numbers and date-times and back under several locales.
#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "tests/c_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qarvel {
namespace {

// Sets a regional format for one test and restores the system's afterwards.
class RegionalTest : public ::testing::Test {
protected:
    // The regional format is one setting shared by the whole process. TearDown runs even after a
    // failed ASSERT, so a test that ends under the German format can't hand its decimal comma to
    // the next one.
    void TearDown() override { SetRegionalFormat(RegionalFormatFromSystem()); }
};

struct DateCase {
    const char* text;
    int y, m, d, hh, mm, ss;
};

// Parses the text, splits the value back into fields and compares each one. The checks are
// EXPECTs, so a wrong order of day and month shows up as two failures, each with the text that
// caused it.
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
    // Under year-month-day order a two-digit first number is the year, so "09/06/21" is 21 June
    // 2009. Parts of the time left out count as zero: "03:04" gives second 0, and a date alone
    // gives midnight. Blanks around the text are ignored.
    for (const DateCase& c : {DateCase{"2009/06/21 10:00:00", 2009, 6, 21, 10, 0, 0},
                              DateCase{"2009/6/1 9:05:07", 2009, 6, 1, 9, 5, 7},
                              DateCase{"2009-06-21 23:59:59", 2009, 6, 21, 23, 59, 59},
                              DateCase{"09/06/21", 2009, 6, 21, 0, 0, 0},
                              DateCase{"  2008/05/12 03:04  ", 2008, 5, 12, 3, 4, 0}}) {
        ExpectDate(c);
    }
}

TEST_F(RegionalTest, DayMonthYearLocalesStillReadALeadingFourDigitYear)
{
    SetRegionalFormat(RegionalFormat::German());
    ExpectDate({"21.06.2009 10:00:00", 2009, 6, 21, 10, 0, 0});
    // Four digits in first place mean a year whatever the format's order; read by the German
    // day-month-year order, 2009 would have to be a day.
    ExpectDate({"2009/06/21 10:00:00", 2009, 6, 21, 10, 0, 0});
    SetRegionalFormat(RegionalFormat::British());
    ExpectDate({"21/06/2009 10:00", 2009, 6, 21, 10, 0, 0});
    SetRegionalFormat(RegionalFormat::UnitedStates());
    ExpectDate({"6/21/2009 2:30:00 PM", 2009, 6, 21, 14, 30, 0});
}

TEST_F(RegionalTest, BadDateTimesThrowWithTheText)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    // Among these are a day its month lacks (30 February), an hour and a minute out of range (25,
    // 61) and a date without its day. Each must throw, not roll over into a neighbouring date or
    // time.
    for (const char* bad :
         {"", "abc", "2009/13/01", "2009/02/30 10:00", "2009/06/21 25:00:00", "10:61", "2009/06"}) {
        try {
            TextToDateTime(bad);
            // ADD_FAILURE doesn't end the test, so the remaining texts are still tried after one
            // is wrongly accepted.
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.Text(), bad);
        }
    }
}

TEST_F(RegionalTest, NumbersAcceptThePointInEveryLocale)
{
    SetRegionalFormat(RegionalFormat::German());
    EXPECT_DOUBLE_EQ(TextToFloat("2070,25"), 2070.25);
    // The point is a decimal separator here too, not a thousands separator: the result is 2070.25,
    // not 207025.
    EXPECT_DOUBLE_EQ(TextToFloat("2070.25"), 2070.25);
    EXPECT_DOUBLE_EQ(TextToFloat(" -7 "), -7);
    // FloatToText follows the regional format, while FloatToDataText writes a point under any
    // format tested here.
    EXPECT_EQ(FloatToText(2070.25), "2070,25");
    EXPECT_EQ(FloatToDataText(2070.25), "2070.25");
    EXPECT_THROW(TextToFloat("1.2.3"), ConversionError);
    EXPECT_THROW(TextToFloat("12abc"), ConversionError);
    EXPECT_THROW(TextToInt("1.5"), ConversionError);
    EXPECT_EQ(TextToInt(" 42"), 42);
}

TEST_F(RegionalTest, GeneralNumberTexts)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    EXPECT_EQ(FloatToText(0), "0");
    EXPECT_EQ(FloatToText(30), "30");
    EXPECT_EQ(FloatToText(-0.5), "-0.5");
    // Texts hold at most 15 significant digits: this value has 16 and loses its last. The same
    // rounding turns 0.1 + 0.2, stored as about 0.30000000000000004, into "0.3".
    EXPECT_EQ(FloatToText(2070.123456789012), "2070.12345678901");
    EXPECT_EQ(FloatToText(0.1 + 0.2), "0.3");
}

// Under a C library locale with a decimal comma (the QApplication puts the user's in force), the
// data texts keep their point and the screen texts take the regional format's separator alone.
TEST_F(RegionalTest, NumberTextsNeverFollowTheCLibrarysLocale)
{
    struct NumberCase {
        double value;
        const char* data; // FloatToDataText, and FloatToText under a format with a point
    };
    // The last two rows sit on either side of the change to exponent form: 15 digits before the
    // point are written out, 16 are not, and 1234567890123460 becomes 1.23456789012346E+15.
    const NumberCase cases[] = {
        {2074.801899, "2074.801899"},
        {8213.041838, "8213.041838"},
        {-7.5, "-7.5"},
        {2070.123456789012, "2070.12345678901"},
        {0.1 + 0.2, "0.3"},
        {30, "30"},
        {0.00001234, "1.234E-05"},
        {1.5e20, "1.5E+20"},
        {123456789012345.0, "123456789012345"},
        {1234567890123460.0, "1.23456789012346E+15"},
    };
    for (const char* locale :
         {testing_locale::CLocale, testing_locale::GermanLocale, testing_locale::JapaneseLocale}) {
        SCOPED_TRACE(locale);
        const testing_locale::ScopedCLocale c(locale);
        // ASSERT, not EXPECT: if the locale can't be put in force, the checks below would run
        // under another one and prove nothing.
        ASSERT_TRUE(c.InForce());
        if (std::string(locale) == testing_locale::GermanLocale) {
            ASSERT_EQ(testing_locale::ScopedCLocale::DecimalPoint(), ","); // the case this is about
        }
        for (const NumberCase& n : cases) {
            SCOPED_TRACE(n.data);
            // Both formats are tried under each C locale, so a separator taken from the wrong one
            // of the two shows up.
            SetRegionalFormat(RegionalFormat::Japanese());
            EXPECT_EQ(FloatToDataText(n.value), n.data);
            EXPECT_EQ(FloatToText(n.value), n.data);
            EXPECT_DOUBLE_EQ(TextToFloat(n.data), n.value);
            SetRegionalFormat(RegionalFormat::German());
            EXPECT_EQ(FloatToDataText(n.value), n.data);
            // The German text differs from the data text in the separator alone: "1.234E-05"
            // becomes "1,234E-05", and "30" stays as it is.
            std::string comma = n.data;
            std::replace(comma.begin(), comma.end(), '.', ',');
            EXPECT_EQ(FloatToText(n.value), comma);
            EXPECT_DOUBLE_EQ(TextToFloat(comma), n.value);
        }
    }
}

// The program's regional format of a locale comes from the C library's data for it.
TEST_F(RegionalTest, FormatOfALocale)
{
    const RegionalFormat german = RegionalFormatOfLocale(testing_locale::GermanLocale);
    EXPECT_EQ(german.decimalSeparator, ',');
    EXPECT_EQ(german.dateOrder, DateOrder::DayMonthYear);
    EXPECT_EQ(german.dateSeparator, '.');
    EXPECT_EQ(german.localeId, 1031);
    EXPECT_EQ(RegionalFormatOfLocale(testing_locale::JapaneseLocale).localeId, 1041);
    const RegionalFormat us = RegionalFormatOfLocale(testing_locale::UsLocale);
    EXPECT_EQ(us.decimalSeparator, '.');
    EXPECT_EQ(us.dateOrder, DateOrder::MonthDayYear);
    EXPECT_EQ(RegionalFormatOfLocale("C").decimalSeparator, '.');
}

TEST_F(RegionalTest, DateTimeTextsLeaveOutMidnight)
{
    SetRegionalFormat(RegionalFormat::Japanese());
    EXPECT_EQ(DateTimeToText(EncodeDateTime(2009, 6, 21)), "2009/06/21");
    // The hour has no leading zero, but minutes and seconds keep two digits.
    EXPECT_EQ(DateTimeToText(EncodeDateTime(2009, 6, 21, 9, 5, 7)), "2009/06/21 9:05:07");
    SetRegionalFormat(RegionalFormat::German());
    EXPECT_EQ(DateToText(EncodeDateTime(2009, 6, 1)), "01.06.2009");
}

} // namespace
} // namespace qarvel
