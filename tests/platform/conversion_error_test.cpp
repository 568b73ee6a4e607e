// A conversion error names the file, the line and the field of the text that failed.
#include "platform/core/conversion_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qarvel {
namespace {

ConversionError Thrown(const std::function<void()>& read)
{
    try {
        read();
    } catch (const ConversionError& e) {
        return e;
    }
    ADD_FAILURE() << "no conversion error";
    return ConversionError("", "");
}

TEST(ReadAt, GivesTheResultOfARead)
{
    EXPECT_EQ(ReadAt("race.txt", 3, "MK latitude", [] { return 2070.5; }), 2070.5);
    int calls = 0;
    ReadAt("race.txt", 3, {}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

// An inner read names the field, an outer one the file and the line; neither undoes the other.
TEST(ReadAt, InnerAndOuterReadsNameFieldFileAndLine)
{
    ConversionError e = Thrown([] {
        ReadAt("wind.csv", 7, {}, [] {
            ReadAt({}, 0, "field 2, wind speed", []() -> double { throw ConversionError("x5", "number"); });
        });
    });
    EXPECT_EQ(e.File(), "wind.csv");
    EXPECT_EQ(e.Line(), 7);
    EXPECT_EQ(e.Field(), "field 2, wind speed");
    EXPECT_EQ(e.Text(), "x5");
    EXPECT_EQ(e.Message(), "wind.csv, line 7: 'x5' is not a valid number (field 2, wind speed)");

    // A place the error already has is kept where the caller gives none.
    ConversionError named = Thrown([] {
        ReadAt({}, 0, {}, [] { throw ConversionError("N35x", "coordinate").At("boat.log", 2, "latitude"); });
    });
    EXPECT_EQ(named.Message(), "boat.log, line 2: 'N35x' is not a valid coordinate (latitude)");
}

TEST(ReadAt, OtherErrorsPassUntouched)
{
    EXPECT_THROW(ReadAt("race.txt", 1, "ST", []() -> int { throw std::runtime_error("disk"); }),
                 std::runtime_error);
}

} // namespace
} // namespace qarvel
