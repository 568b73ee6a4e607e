#pragma once
// Small text helpers shared by the converters and the readers.

#include <string>
#include <string_view>

namespace qarvel {

// Leading and trailing blanks and control characters removed.
inline std::string_view TrimText(std::string_view s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') {
        --e;
    }
    return s.substr(b, e - b);
}

// ASCII letters lower- or upper-cased; other bytes (UTF-8 included) as they are.
constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline std::string ToLowerAscii(std::string s)
{
    for (char& c : s) {
        c = LowerAscii(c);
    }
    return s;
}
inline std::string ToUpperAscii(std::string s)
{
    for (char& c : s) {
        c = UpperAscii(c);
    }
    return s;
}

// Characters, not bytes, of a UTF-8 text: a one-letter Japanese title is one character.
inline size_t CharacterCount(std::string_view s)
{
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

// The first maxChars characters of a UTF-8 text; a character is never split.
inline std::string FirstCharacters(std::string_view s, size_t maxChars)
{
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == maxChars) {
            return std::string(s.substr(0, i));
        }
    }
    return std::string(s);
}

} // namespace qarvel
