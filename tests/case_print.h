#pragma once
// Readable parameters of parameterized cases: GoogleTest prints a case's parameter after its name
// when it fails, and without a printer of its own a struct comes out as its raw bytes.
//
//   struct StepCase { const char* name; int from; double expected; };
//   QARVEL_PRINTS_CASE(StepCase, name, from, expected)
//
// after the struct, in its namespace, prints {name = "up", from = 3, expected = 2.5}. A member of
// a struct member is listed by its path (in.Width).

#include "racedata/edition.h"
#include "tests/case_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <type_traits>

namespace qarvel {

inline void PrintTo(Edition edition, std::ostream* os)
{
    *os << testing_names::EditionName(edition);
}

namespace testing_print {

// Writes each value after its name; names holds the names as listed, separated by commas.
template <class... Values> void PrintFields(std::ostream* os, std::string_view names, const Values&... values)
{
    bool first = true;
    auto one = [&](const auto& value) {
        const std::size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        while (!name.empty() && name.front() == ' ') {
            name.remove_prefix(1);
        }
        *os << (first ? "" : ", ") << name << " = ";
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, Edition>) {
            PrintTo(value, os);
        } else if constexpr (std::is_enum_v<Value>) {
            *os << static_cast<std::underlying_type_t<Value>>(value); // an enumerator as its number
        } else {
            *os << ::testing::PrintToString(value);
        }
        first = false;
    };
    *os << "{";
    (one(values), ...);
    *os << "}";
}

} // namespace testing_print
} // namespace qarvel

// Qt's geometry types as their numbers, in the test programs that have Qt.
#if __has_include(<QPoint>)
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QPointF& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
#endif

// One expansion of a macro per argument (up to 27 arguments).
#define QARVEL_PRINT_PARENS ()
#define QARVEL_PRINT_EXPAND(...) QARVEL_PRINT_EXPAND3(QARVEL_PRINT_EXPAND3(QARVEL_PRINT_EXPAND3(__VA_ARGS__)))
#define QARVEL_PRINT_EXPAND3(...)                                                                            \
    QARVEL_PRINT_EXPAND2(QARVEL_PRINT_EXPAND2(QARVEL_PRINT_EXPAND2(__VA_ARGS__)))
#define QARVEL_PRINT_EXPAND2(...)                                                                            \
    QARVEL_PRINT_EXPAND1(QARVEL_PRINT_EXPAND1(QARVEL_PRINT_EXPAND1(__VA_ARGS__)))
#define QARVEL_PRINT_EXPAND1(...) __VA_ARGS__
#define QARVEL_PRINT_FOR_EACH(macro, ...)                                                                    \
    __VA_OPT__(QARVEL_PRINT_EXPAND(QARVEL_PRINT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QARVEL_PRINT_FOR_EACH_STEP(macro, first, ...)                                                        \
    macro(first) __VA_OPT__(QARVEL_PRINT_FOR_EACH_AGAIN QARVEL_PRINT_PARENS(macro, __VA_ARGS__))
#define QARVEL_PRINT_FOR_EACH_AGAIN() QARVEL_PRINT_FOR_EACH_STEP
#define QARVEL_PRINT_MEMBER(member) , printed.member

// A PrintTo for the case struct Type that writes the listed members with their names.
#define QARVEL_PRINTS_CASE(Type, ...)                                                                        \
    [[maybe_unused]] inline void PrintTo(const Type& printed, std::ostream* os)                              \
    {                                                                                                        \
        ::qarvel::testing_print::PrintFields(                                                                \
            os, #__VA_ARGS__ QARVEL_PRINT_FOR_EACH(QARVEL_PRINT_MEMBER, __VA_ARGS__));                       \
    }
