/*
 * Streams JSON straight to the output and remembers only the open brackets and whether a key
 * awaits its value. Values and opening brackets pass through BeforeValue, and keys through
 * Separate and NewLine, which is where commas and line breaks come from. In an object the caller
 * writes Key and then one value, or Field for both; in an array it writes values alone. Nothing
 * checks that order or that Begin and End calls match, so the caller has to keep to it.
 */
#pragma once
// A very small JSON writer: objects, arrays, strings, numbers, booleans and null, written as they
// come, with the commas and indentation handled. Numbers are written in their shortest exact form;
// a value that is no finite number is written as null.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qarvel {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& BeginObject() { return Open('{', true); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('[', false); }
    JsonWriter& EndArray() { return Close(']'); }

    // The key of the next value of the present object.
    JsonWriter& Key(std::string_view key)
    {
        Separate();
        NewLine();
        String(key);
        out_ << ": ";
        // The comma and the indentation went out with the key, so this tells the next BeforeValue
        // to add nothing.
        afterKey_ = true;
        return *this;
    }

    JsonWriter& Null()
    {
        BeforeValue();
        out_ << "null";
        return *this;
    }
    JsonWriter& Value(bool v)
    {
        BeforeValue();
        out_ << (v ? "true" : "false");
        return *this;
    }
    JsonWriter& Value(std::string_view v)
    {
        BeforeValue();
        String(v);
        return *this;
    }
    JsonWriter& Value(const std::string& v) { return Value(std::string_view(v)); }
    // Needed for string literals: without it a pointer would convert to bool and be written as
    // true.
    JsonWriter& Value(const char* v) { return Value(std::string_view(v)); }
    // Leaves bool out, so that it goes to the overload that writes true or false instead of a
    // number.
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, int> = 0>
    JsonWriter& Value(T v)
    {
        BeforeValue();
        if constexpr (std::is_floating_point_v<T>) {
            // JSON has no notation for infinity or NaN. The comma is already written here, so the
            // element keeps its place in an array.
            if (!std::isfinite(v)) {
                out_ << "null";
                return *this;
            }
        }
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        out_ << std::string_view(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
        return *this;
    }

    // key: value
    template <typename T> JsonWriter& Field(std::string_view key, const T& v)
    {
        Key(key);
        return Value(v);
    }

    // key: [elements 1..count] of a 1-based table (never beyond the table).
    template <typename TableT> JsonWriter& TableField(std::string_view key, const TableT& table, int count)
    {
        Key(key);
        BeginArray();
        // A count of 0 or less gives an empty array. With a count of 5 and a table of size 4,
        // elements 1 to 3 are written.
        for (int i = 1; i <= count && static_cast<std::size_t>(i) < table.size(); ++i) {
            Value(table[static_cast<std::size_t>(i)]);
        }
        return EndArray();
    }

private:
    struct Level {
        bool object = false;
        int count = 0;
    };

    JsonWriter& Open(char c, bool object)
    {
        // Must come before the push, so that the new bracket counts as an element of its parent
        // and not of itself.
        BeforeValue();
        out_ << c;
        levels_.push_back({object, 0});
        return *this;
    }
    JsonWriter& Close(char c)
    {
        // Both facts are read before the pop, and the line break comes after it, so the closing
        // brace lines up with the parent's indentation. An empty object stays on one line as {},
        // and an array closes on the line of its last element.
        bool object = !levels_.empty() && levels_.back().object;
        bool any = !levels_.empty() && levels_.back().count > 0;
        if (!levels_.empty()) {
            levels_.pop_back();
        }
        if (object && any) {
            NewLine();
        }
        out_ << c;
        return *this;
    }
    void Separate()
    {
        // Counts the element in any case and writes a comma from the second one on.
        if (!levels_.empty() && levels_.back().count++ > 0) {
            out_ << ',';
        }
    }
    void BeforeValue()
    {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!levels_.empty()) {
            bool object = levels_.back().object;
            // Has to be read before Separate, which raises the count.
            bool first = levels_.back().count == 0;
            Separate();
            if (object) {
                NewLine();
            } else if (!first) {
                // Array elements share a line, as in [1, 2, 3]; the first follows the bracket
                // without a space.
                out_ << ' ';
            }
        }
    }
    void NewLine() { out_ << '\n' << std::string(2 * levels_.size(), ' '); }
    void String(std::string_view s)
    {
        out_ << '"';
        for (char ch : s) {
            // Where char is signed, the bytes of UTF-8 letters are negative and would pass for
            // control characters below; as unsigned they go out unchanged.
            unsigned char c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                out_ << "\\\"";
                break;
            case '\\':
                out_ << "\\\\";
                break;
            case '\n':
                out_ << "\\n";
                break;
            case '\r':
                out_ << "\\r";
                break;
            case '\t':
                out_ << "\\t";
                break;
            default:
                if (c < 0x20) {
                    const char* hex = "0123456789abcdef";
                    out_ << "\\u00" << hex[c >> 4] << hex[c & 15];
                } else {
                    out_ << ch;
                }
            }
        }
        out_ << '"';
    }

    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace qarvel
