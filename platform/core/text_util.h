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

// ASCII letters lower-cased; other bytes (UTF-8 included) as they are.
inline std::string ToLowerAscii(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

} // namespace qarvel
