#pragma once
// Scratch values of the text readers, and the field splitter they share.

#include "platform/core/text_util.h"
#include "racedata/model_bounds.h"

#include <string>
#include <string_view>

namespace qarvel {

struct TTextFields {
    // The trimmed fields of the line last split. Fields 11..20 keep an earlier line's values
    // when the last line had fewer fields; SplitFieldVar keeps them beyond SplitFieldCount.
    Table<std::string, MaxSplitFields> SplitField{};
    Table<std::string, MaxSplitFields> SplitFieldVar{};
    int SplitFieldCount = 0;
    int TimeDiffSec = 0;
    std::string TrackDate;
    int CoordMode = 2; // 1 decimal degrees, 2 degrees and decimal minutes, 3 degrees minutes seconds

    // Field k (1-based) of the line last split, empty beyond the table.
    const std::string& Field(int k) const;
};

// Splits line at separator ("," or " ") into at most 20 trimmed fields; an empty field reads "0";
// with a blank as separator runs of blanks count as one. A line of more than 20 fields keeps its
// rest, unsplit, in field 20.
void SplitFields(TTextFields& fields, std::string_view line, char separator);

} // namespace qarvel
