// The small text helpers: ASCII case, characters of UTF-8 texts.
#include "platform/core/text_util.h"
#include "tests/case_print.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

// The name ends up in the name of the generated test, so it must be unique and hold only letters
// and digits.
struct CutCase {
    const char* name;
    std::string text;
    size_t maxChars;
    std::string kept;
};
QARVEL_PRINTS_CASE(CutCase, name, text, maxChars, kept)

class FirstCharactersTest : public ::testing::TestWithParam<CutCase> {};

// The result is also counted against the limit, so a row whose kept text is itself too long fails
// instead of agreeing with a wrong cut.
TEST_P(FirstCharactersTest, KeepsWholeCharacters)
{
    const CutCase& c = GetParam();
    const std::string kept = FirstCharacters(c.text, c.maxChars);
    EXPECT_EQ(kept, c.kept);
    EXPECT_LE(CharacterCount(kept), c.maxChars);
}

const std::string Lake = "\xe6\xb9\x96";     // one character, three bytes
const std::string Sail = "\xe2\x9b\xb5";     // three bytes
const std::string Boat = "\xf0\x9f\x9a\xa4"; // one character beyond 16 bits, four bytes

// The limit counts characters, not bytes or UTF-16 units: MixedText with 2 keeps "a" and Sail,
// four bytes, where a cut after two bytes would split Sail. Each Boat is two UTF-16 units, yet two
// Boats still leave room for the "a" within 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstCharactersTest,
    ::testing::Values(CutCase{"ShortAsciiStays", "race.txt", 50, "race.txt"},
                      CutCase{"AsciiIsCut", "abcdefgh", 3, "abc"},
                      CutCase{"ExactLengthStays", "abc", 3, "abc"},
                      CutCase{"JapaneseCutAfterThreeCharacters", Lake + Lake + Lake + Lake, 3,
                              Lake + Lake + Lake},
                      CutCase{"FourByteCharacterCountsOnce", Boat + Boat + "ab", 3, Boat + Boat + "a"},
                      CutCase{"MixedText", "a" + Sail + "b" + Lake, 2, "a" + Sail},
                      CutCase{"NothingKept", Lake + "a", 0, ""}, CutCase{"EmptyText", "", 5, ""}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(AsciiCase, OnlyAsciiLettersChange)
{
    EXPECT_EQ(ToLowerAscii("GPX Track-01" + Lake), "gpx track-01" + Lake);
    EXPECT_EQ(ToUpperAscii("bn,a.gpx" + Lake), "BN,A.GPX" + Lake);
    // A byte of a UTF-8 sequence is never taken for a letter.
    EXPECT_EQ(LowerAscii('\xC3'), '\xC3');
    // In Latin-1 this byte is a letter whose upper case is C9, so a conversion that follows such a
    // locale would damage UTF-8 text.
    EXPECT_EQ(UpperAscii('\xE9'), '\xE9');
    EXPECT_EQ(LowerAscii('Z'), 'z');
    EXPECT_EQ(UpperAscii('a'), 'A');
    EXPECT_EQ(CharacterCount("a" + Lake + Boat), 3u);
}

} // namespace
} // namespace qarvel
