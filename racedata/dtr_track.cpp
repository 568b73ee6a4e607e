// dtr and trk tracks: text lines of blank-separated fields. A point line is
//   T  <latitude>  <longitude>  <date>  <time>  <unused>
// with coordinates in the form the last "DMS" or "DEG" line chose (degrees and decimal minutes
// until then).
#include "platform/core/conversion_error.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "racedata/race_math.h"
#include "racedata/text_fields.h"
#include "racedata/track_frame.h"
#include "racedata/track_readers.h"

#include <string>

namespace qarvel {

namespace {

constexpr int DtrIntervalThreshold = 100;
constexpr int DtrPointFieldCount = 6;
constexpr int CoordDegrees = 1;
constexpr int CoordDegreesMinutes = 2;
constexpr int CoordDegreesMinutesSeconds = 3;

// A bad date or time only drops the point: its time then falls before every window.
int PointSeconds(RaceModel& model, const std::string& date, const std::string& time)
{
    try {
        NormalizeTrackDate(model, date);
        TDateTime utc = TextToDateTime(model.text.TrackDate + " " + time);
        return CalcSecondsFrom(model.header.RaceStartUtc, utc);
    } catch (const ConversionError&) {
        return BadTimeSec;
    }
}

double Coordinate(const std::string& text, int mode, const std::string& path, long line, const char* field)
{
    return ReadAt(path, line, field, [&] { return ParseCoordinate(text, mode); });
}

} // namespace

void ReadDtrTrack(RaceModel& model, int n)
{
    const std::string path = model.paths.TrackFilePath;
    TextFileContent content = ReadTextFile(path);
    TrackFrame frame = BeginTrack(model, n);
    TTextFields& fields = model.text;
    fields.CoordMode = CoordDegreesMinutes;
    long lineNumber = 0;
    for (const std::string& line : content.lines) {
        ++lineNumber;
        SplitFields(fields, line, ' ');
        if (line.find("DMS") != std::string::npos) {
            fields.CoordMode = CoordDegreesMinutesSeconds;
        }
        if (line.find("DEG") != std::string::npos) {
            fields.CoordMode = CoordDegrees;
        }
        if (fields.SplitFieldCount != DtrPointFieldCount ||
            fields.SplitField[1].find('T') == std::string::npos) {
            continue;
        }
        int seconds = PointSeconds(model, fields.SplitField[4], fields.SplitField[5]);
        double lat = Coordinate(fields.SplitField[2], fields.CoordMode, path, lineNumber, "latitude");
        double lon = Coordinate(fields.SplitField[3], fields.CoordMode, path, lineNumber, "longitude");
        AddTrackPointSeconds(frame, seconds, lat, lon);
    }
    EndTrack(frame, DtrIntervalThreshold);
}

} // namespace qarvel
