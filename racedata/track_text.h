#pragma once
// Small text helpers shared by the text track readers: fast number and ISO date-time reading with
// the locale's conversions as the fallback, so that what the fast path does not know still reads
// the way the regional settings say.

#include "platform/core/date_time.h"

#include <cstddef>
#include <string_view>

namespace qarvel {

// Decimal number as TextToFloat reads it; throws ConversionError(text, "number") when it is none.
double TrackTextToFloat(std::string_view text);

// "yyyy-mm-dd" and "hh:mm:ss" followed by an optional fraction and an optional zone (Z, or an
// offset +hh:mm, +hhmm, +hh that is taken off to give UTC). keepFraction keeps the fraction of a
// second; otherwise it is cut. Returns false when the texts do not have this form or are no real
// date and time; the caller then goes the locale's way.
bool ParseIsoDateAndTime(std::string_view date, std::string_view time, bool keepFraction, TDateTime& utc);

// Line (1-based) of byte offset in text.
long LineOfOffset(std::string_view text, std::size_t offset);

} // namespace qarvel
