#pragma once
// Names of parameterized test cases, so that ctest and the GoogleTest output say which case ran
// (GoogleTest takes letters, digits and '_' in a name).

#include "racedata/edition.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel::testing_names {

// A text as a case name: letters and digits kept, every other run of characters one '_';
// "empty" for a text with neither.
inline std::string CaseName(const std::string& text)
{
    std::string name;
    bool gap = false;
    for (unsigned char c : text) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!keep) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        gap = false;
        name += static_cast<char>(c);
    }
    return name.empty() ? "empty" : name;
}

inline std::string EditionName(Edition edition)
{
    return edition == Edition::Edition2010 ? "Edition2010" : "Current";
}

// The name generator of a suite whose cases carry their name in a member `name`.
struct ByCaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const
    {
        return CaseName(info.param.name);
    }
};

} // namespace qarvel::testing_names
