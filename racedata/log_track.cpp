// NMEA 0183 logs: of all sentences only RMC is read,
//   $GPRMC,hhmmss.ss,A,ddmm.mmmm,N,dddmm.mmmm,E,speed,course,ddmmyy,variation,E*cs
// time from field 2, position from fields 4 to 7, date from field 10. A sentence without a
// position (no fix yet) is passed over.
#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "racedata/race_math.h"
#include "racedata/text_fields.h"
#include "racedata/track_frame.h"
#include "racedata/track_readers.h"

#include <string>
#include <string_view>

namespace qarvel {

namespace {

constexpr int LogIntervalThreshold = 100;
constexpr int CoordDegreesMinutes = 2;

// Plain numbers that index SentenceFields directly, counting the sentence name itself as 1.
enum RmcField {
    Sentence = 1,
    Time = 2,
    Latitude = 4,
    NorthSouth = 5,
    Longitude = 6,
    EastWest = 7,
    Date = 10
};

// The comma-separated fields of one sentence, trimmed, 1-based; a field the sentence does not
// have is empty (an empty field stays empty, so that a missing position can be told from 0).
struct SentenceFields {
    // Views own no text, so a SentenceFields must not outlive the line it was split from.
    Table<std::string_view, MaxSplitFields> field{};

    explicit SentenceFields(std::string_view line)
    {
        int k = 1;
        // Slot 20 takes whatever is left of the line, commas included. "$GPRMC,,A" gives "$GPRMC",
        // an empty field 2 and "A"; slots 4 to 20 stay empty.
        while (k <= MaxSplitFields) {
            std::size_t comma = line.find(',');
            field[static_cast<std::size_t>(k)] = TrimText(
                k == MaxSplitFields || comma == std::string_view::npos ? line : line.substr(0, comma));
            if (comma == std::string_view::npos || k == MaxSplitFields) {
                break;
            }
            line.remove_prefix(comma + 1);
            ++k;
        }
    }
    std::string_view operator[](int k) const { return field[static_cast<std::size_t>(k)]; }
};

// Looks for the three letters anywhere in the first field, in either case, so the prefix does not
// matter: "$GNRMC" matches at i = 3. Writing the bound as i + 3 <= size keeps it right for a field
// of fewer than three letters, where size - 3 would wrap round.
bool IsRmc(std::string_view first)
{
    for (std::size_t i = 0; i + 3 <= first.size(); ++i) {
        auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
        if (up(first[i]) == 'R' && up(first[i + 1]) == 'M' && up(first[i + 2]) == 'C') {
            return true;
        }
    }
    return false;
}

class LogReader {
public:
    LogReader(RaceModel& model, TrackFrame& frame, const std::string& path)
        : model_(model), frame_(frame), path_(path)
    {
    }

    // Coordinates are parsed last, so a malformed position stops the read only when the point's
    // time is kept.
    void ReadLine(std::string_view line, long lineNumber)
    {
        line_ = lineNumber;
        SentenceFields f(line);
        if (!IsRmc(f[Sentence])) {
            return;
        }
        if (f[Latitude].empty() || f[NorthSouth].empty() || f[Longitude].empty() || f[EastWest].empty()) {
            return; // no fix yet
        }
        std::string_view date = f[Date];
        // "120507" gives day 12, month 5, year 7. substr throws when it starts past the end, hence
        // the size tests for month and year; position 0 is valid even in an empty field.
        int day = DateNumber(date.substr(0, 2));
        int month = DateNumber(date.size() > 2 ? date.substr(2, 2) : std::string_view());
        int year = DateNumber(date.size() > 4 ? date.substr(4, 2) : std::string_view());
        if (day <= 0 || month <= 0 || year <= 0) {
            return;
        }
        // RaceStartUtc must already hold the start of this race, since points are stored as
        // seconds from it.
        int seconds = CalcSecondsFrom(model_.header.RaceStartUtc, PointTime(date, f[Time], day, month, year));
        if (!TrackPointTimeKept(frame_, seconds)) {
            return;
        }
        double lat = Coordinate(f[NorthSouth], f[Latitude], "latitude");
        double lon = Coordinate(f[EastWest], f[Longitude], "longitude");
        AddTrackPointSeconds(frame_, seconds, lat, lon);
    }

private:
    int DateNumber(std::string_view text)
    {
        int value = 0;
        if (!TryTextToInt(text, value)) {
            throw ConversionError(std::string(text), "integer").At(path_, line_, "date");
        }
        return value;
    }

    // UTC date-time of the sentence; the fraction of a second is not used.
    TDateTime PointTime(std::string_view date, std::string_view time, int day, int month, int year)
    {
        int h = 0, m = 0, s = 0;
        bool digits = time.size() >= 6 && TryTextToInt(time.substr(0, 2), h) &&
                      TryTextToInt(time.substr(2, 2), m) && TryTextToInt(time.substr(4, 2), s);
        if (digits && date.size() >= 6 && IsValidDate(2000 + year, month, day) && IsValidTime(h, m, s)) {
            return EncodeDateTime(2000 + year, month, day, h, m, s);
        }
        auto part = [&](std::size_t at) {
            return time.size() > at ? time.substr(at, 2) : std::string_view();
        };
        // Whatever the direct way refused is put together as text, such as "2007/05/12 09:30:" for
        // the short time "0930", and judged by TryTextToDateTime. ReadLine has seen a positive
        // year by now, so the date has at least five characters and substr(4, 2) starts inside it.
        std::string text = "20" + std::string(date.substr(4, 2)) + "/" + std::string(date.substr(2, 2)) +
                           "/" + std::string(date.substr(0, 2)) + " " + std::string(part(0)) + ":" +
                           std::string(part(2)) + ":" + std::string(part(4));
        TDateTime value = 0;
        if (!TryTextToDateTime(text, value)) {
            throw ConversionError(text, "date-time").At(path_, line_, "time");
        }
        return value;
    }

    double Coordinate(std::string_view hemisphere, std::string_view number, const char* field)
    {
        // ParseCoordinate gets the hemisphere in front of the number, as in "N3518.1234".
        std::string text = std::string(hemisphere) + std::string(number);
        return ReadAt(path_, line_, field, [&] { return ParseCoordinate(text, CoordDegreesMinutes); });
    }

    RaceModel& model_;
    TrackFrame& frame_;
    const std::string& path_;
    long line_ = 0;
};

} // namespace

void ReadLogTrack(RaceModel& model, int n)
{
    const std::string path = model.paths.TrackFilePath;
    // Read before BeginTrack, so a read that throws leaves the track not begun.
    TextFileContent content = ReadTextFile(path);
    TrackFrame frame = BeginTrack(model, n);
    model.text.CoordMode = CoordDegreesMinutes;
    LogReader reader(model, frame, path);
    long lineNumber = 0;
    for (const std::string& line : content.lines) {
        // Lines passed over are counted too, so an error names the line of the file.
        reader.ReadLine(line, ++lineNumber);
    }
    EndTrack(frame, LogIntervalThreshold);
}

} // namespace qarvel
