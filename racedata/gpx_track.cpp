// GPX tracks. A scanner over the whole file, not an XML parser: every <trkpt> up to its </trkpt>
// is one point, its latitude and longitude are the first quoted texts after "lat" and "lon", its
// time the <time> element. Elevation, extensions and everything outside track points are passed
// over; several segments simply follow one another.
#include "platform/core/conversion_error.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "platform/core/text_util.h"
#include "racedata/track_frame.h"
#include "racedata/track_readers.h"
#include "racedata/track_text.h"

#include <cstring>
#include <string>
#include <string_view>

namespace qarvel {

namespace {

constexpr int GpxIntervalThreshold = 100;
// How far after "lat", "lon" and "<time>" their values are looked for.
constexpr std::size_t ValueWindow = 50;
// hh:mm:ss
constexpr std::size_t WholeTimeLength = 8;

// p[0..n) equals the lower-case needle, ignoring case.
bool EqualsNoCase(const char* p, const char* needle, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (LowerAscii(p[i]) != needle[i]) {
            return false;
        }
    }
    return true;
}

const char* FindChar(const char* b, const char* e, char c)
{
    if (b >= e) {
        return e;
    }
    const void* p = std::memchr(b, c, static_cast<std::size_t>(e - b));
    return p ? static_cast<const char*>(p) : e;
}

// First occurrence of the lower-case needle in [b, e), ignoring case; nullptr when there is none.
const char* FindNoCase(const char* b, const char* e, std::string_view needle)
{
    const std::size_t n = needle.size();
    const char lower = needle[0];
    const char upper = (lower >= 'a' && lower <= 'z') ? static_cast<char>(lower - ('a' - 'A')) : lower;
    const char* lo = FindChar(b, e, lower);
    const char* up = upper == lower ? e : FindChar(b, e, upper);
    while (true) {
        const char* p = lo < up ? lo : up;
        if (p >= e || static_cast<std::size_t>(e - p) < n) {
            return nullptr;
        }
        if (EqualsNoCase(p + 1, needle.data() + 1, n - 1)) {
            return p;
        }
        if (p == lo) {
            lo = FindChar(p + 1, e, lower);
        } else {
            up = FindChar(p + 1, e, upper);
        }
    }
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>';
}

struct PointEnd {
    const char* end = nullptr; // first character after the point's text
    bool gpxClosed = false;    // the point ended at the closing gpx element
};

// The point's text runs from after "<trkpt" to its "</trkpt>", or to the closing gpx element of an
// unterminated point, or to the end of the file. A self-closing <trkpt .../> has no content.
PointEnd FindPointEnd(const char* body, const char* e)
{
    const char* tagEnd = FindChar(body, e, '>');
    if (tagEnd < e && tagEnd > body && tagEnd[-1] == '/') {
        return {tagEnd, false};
    }
    const char* p = body;
    while (true) {
        p = FindChar(p, e, '<');
        if (p >= e) {
            return {e, false};
        }
        std::size_t left = static_cast<std::size_t>(e - p);
        if (left >= 8 && EqualsNoCase(p + 1, "/trkpt>", 7)) {
            return {p, false};
        }
        if (left >= 6 && EqualsNoCase(p + 1, "/gpx", 4) && IsBlank(p[5])) {
            return {p, true};
        }
        ++p;
    }
}

class GpxScanner {
public:
    GpxScanner(RaceModel& model, TrackFrame& frame, const std::string& path, std::string_view data)
        : model_(model), frame_(frame), path_(path), data_(data)
    {
    }

    void Run()
    {
        const char* e = data_.data() + data_.size();
        const char* p = data_.data();
        while (p < e) {
            const char* lt = FindChar(p, e, '<');
            if (lt >= e) {
                break;
            }
            const char* q = lt + 1;
            std::size_t left = static_cast<std::size_t>(e - q);
            if (left >= 5 && EqualsNoCase(q, "/gpx>", 5)) {
                break;
            }
            if (left >= 5 && EqualsNoCase(q, "trkpt", 5)) {
                PointEnd end = FindPointEnd(q + 5, e);
                ReadPoint(q + 5, end.end);
                if (end.gpxClosed) {
                    break;
                }
                p = end.end;
                continue;
            }
            p = q;
        }
    }

private:
    [[noreturn]] void Fail(std::string_view text, const char* what, const char* at, const char* field)
    {
        ConversionError error{std::string(text), what};
        error.At(path_, LineOfOffset(data_, static_cast<std::size_t>(at - data_.data())), field);
        throw error;
    }

    // The text between the first two quotes (double, or single as XML also allows) after the name.
    double ReadQuotedNumber(const char* name, const char* e, const char* field)
    {
        const char* windowEnd =
            e - name > static_cast<std::ptrdiff_t>(ValueWindow + 1) ? name + 1 + ValueWindow : e;
        const char* open = name + 1;
        while (open < windowEnd && *open != '"' && *open != '\'') {
            ++open;
        }
        if (open >= windowEnd) {
            Fail(std::string_view(name, static_cast<std::size_t>(windowEnd - name)), "number", name, field);
        }
        const char* close = FindChar(open + 1, windowEnd, *open);
        std::string_view text(open + 1, static_cast<std::size_t>(close - open - 1));
        try {
            return TrackTextToFloat(text);
        } catch (const ConversionError&) {
            Fail(text, "number", open, field);
        }
    }

    TDateTime ReadTime(const char* timeTag, const char* e)
    {
        const char* b = timeTag + 6; // after "<time>"
        const char* windowEnd = e - b > static_cast<std::ptrdiff_t>(ValueWindow) ? b + ValueWindow : e;
        const char* elementEnd = FindChar(b, windowEnd, '<');
        const char* t = b;
        while (t < windowEnd && LowerAscii(*t) != 't') {
            ++t;
        }
        std::string_view date(b, static_cast<std::size_t>(t - b));
        model_.text.TrackDate.assign(date);
        const char* timeBegin = t < windowEnd ? t + 1 : windowEnd;
        std::string_view afterT(
            timeBegin,
            static_cast<std::size_t>((elementEnd > timeBegin ? elementEnd : timeBegin) - timeBegin));
        bool is2010 = model_.Is2010();
        TDateTime utc = 0;
        if (ParseIsoDateAndTime(date, afterT, is2010, utc)) {
            return utc;
        }
        // Not the usual ISO form: the regional conversion reads what it can.
        std::string_view timeText;
        if (is2010) {
            const char* z = timeBegin;
            while (z < windowEnd && LowerAscii(*z) != 'z' && *z != '<') {
                ++z;
            }
            timeText = std::string_view(timeBegin, static_cast<std::size_t>(z - timeBegin));
        } else {
            std::size_t len = static_cast<std::size_t>(windowEnd - timeBegin);
            timeText = std::string_view(timeBegin, len < WholeTimeLength ? len : WholeTimeLength);
        }
        std::string text;
        text.reserve(date.size() + 1 + timeText.size());
        text.append(date).append(" ").append(timeText);
        if (!TryTextToDateTime(text, utc)) {
            Fail(std::string_view(b, static_cast<std::size_t>(elementEnd - b)), "date-time", b, "time");
        }
        return utc;
    }

    void ReadPoint(const char* b, const char* e)
    {
        const char* lat = FindNoCase(b, e, "lat");
        if (!lat) {
            return;
        }
        const char* lon = FindNoCase(b, e, "lon");
        if (!lon) {
            return;
        }
        const char* time = FindNoCase(b, e, "<time>");
        if (!time) {
            return;
        }
        double latitude = ReadQuotedNumber(lat, e, "lat") * 60.0;
        double longitude = ReadQuotedNumber(lon, e, "lon") * 60.0;
        TDateTime utc = ReadTime(time, e);
        AddTrackPoint(frame_, utc, latitude, longitude);
    }

    RaceModel& model_;
    TrackFrame& frame_;
    const std::string& path_;
    std::string_view data_;
};

} // namespace

void ReadGpxTrack(RaceModel& model, int n)
{
    const std::string path = model.paths.TrackFilePath;
    const std::string data = ReadFileBytes(path);
    TrackFrame frame = BeginTrack(model, n);
    GpxScanner(model, frame, path, data).Run();
    EndTrack(frame, GpxIntervalThreshold);
}

} // namespace qarvel
