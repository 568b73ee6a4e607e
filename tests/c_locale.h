#pragma once
// A real C library locale in force for a scope. On Unix the QApplication calls
// setlocale(LC_ALL, ""), so the program runs under the user's locale: printf-family floating-point
// formats, strtod and unimbued streams then write and read a comma under de_DE. These scopes put
// such a locale in force and the one before back after. A locale the machine lacks is a test
// failure, never a skip: tools/install-deps.sh makes de_DE.UTF-8, ja_JP.UTF-8 and en_US.UTF-8.

#include "platform/core/regional.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace qarvel::testing_locale {

inline constexpr const char* CLocale = "C";
inline constexpr const char* GermanLocale = "de_DE.UTF-8"; // decimal comma
inline constexpr const char* JapaneseLocale = "ja_JP.UTF-8";
inline constexpr const char* UsLocale = "en_US.UTF-8";

// The C library's locale only; the program's regional format stays as it was.
class ScopedCLocale {
public:
    explicit ScopedCLocale(const std::string& name)
    {
        const char* before = std::setlocale(LC_ALL, nullptr);
        saved_ = before != nullptr ? before : "C";
        inForce_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        if (!inForce_) {
            ADD_FAILURE() << "the locale " << name
                          << " is missing on this machine; tools/install-deps.sh makes it";
        }
    }
    ~ScopedCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

    bool InForce() const { return inForce_; }
    // The decimal separator the C library now writes ("," under de_DE).
    static std::string DecimalPoint() { return std::localeconv()->decimal_point; }

private:
    std::string saved_;
    bool inForce_ = false;
};

// The program as a user of that locale runs it: the C library's locale and the regional format
// the program reads from it (date order, decimal separator, locale id).
class ScopedUserLocale {
public:
    explicit ScopedUserLocale(const std::string& name) : c_(name), format_(RegionalFormatOfLocale(name)) {}
    bool InForce() const { return c_.InForce(); }
    const RegionalFormat& Format() const { return CurrentRegionalFormat(); }

private:
    ScopedCLocale c_;
    ScopedRegionalFormat format_;
};

} // namespace qarvel::testing_locale
