/*
 * Builds KML text from a race, either for one replay moment or for the whole race with snapshots
 * at regular times. Both builders fill a local KmlWriter, which appends to one string; Take hands
 * that string over at the end. Elements are opened and closed by separate calls, so the order of
 * calls is what keeps the XML well formed. Positions are held in minutes of arc and divided by 60
 * on output, and boats, points, marks and lines count from 1. Names pass through XmlText and
 * numbers through Num, so odd input can't break the document.
 */
#include "exports/kml_document.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace qarvel {

namespace {

constexpr const char* Eol = "\r\n";

// Numbers in KML are data: always "." whatever the user's decimal separator, never NaN.
std::string Num(double value)
{
    // Infinities become 0 as well as NaN, since neither is a valid coordinate.
    return FloatToDataText(std::isfinite(value) ? value : 0.0);
}

// The text after its first blank, at most 100 characters (never a split one); a text without a
// blank as it stands.
std::string AfterFirstBlank(const std::string& text)
{
    const size_t blank = text.find(' ');
    return blank == std::string::npos ? text : FirstCharacters(std::string_view(text).substr(blank + 1), 100);
}

// A line of coordinates ("lon,lat,0.0 "), added to out in place: a whole-race document holds
// a million of them.
void AddCoordinateLine(std::string& out, double latMin, double lonMin)
{
    // KML wants longitude first. Minutes become degrees here: longitude 8340 and latitude 2070
    // give "139" and "34.5".
    out += Num(lonMin / 60);
    out += ',';
    out += Num(latMin / 60);
    out += ",0.0 ";
    out += Eol;
}

// Takes degrees, not minutes, and leaves the Point element open: callers write its closing tag.
std::string PointLine(double latDeg, double lonDeg)
{
    return "<Point><coordinates>" + Num(lonDeg) + "," + Num(latDeg) + ",0</coordinates>";
}

std::string CData(const std::string& text)
{
    // "]]>" would end the section early.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "]]>") == 0) {
            // The section is closed after "]]" and a new one starts with ">", so a reader gets the
            // same three characters back. The step of 2 and the loop's own step pass over all
            // three.
            out += "]]]]><![CDATA[>";
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// With HideUnfocused below 1 every boat passes; otherwise only focused boats do.
bool Passes(const TBoatTable& boats, int b, const KmlOptions& o)
{
    return o.HideUnfocused < 1 || boats.BoatFocused[b] >= 1;
}

int BoatCountOf(const RaceModel& m)
{
    return m.tracks.HeldBoatCount(m.boats.BoatCount);
}

// Keeps references to the model and the options, so both must outlive the writer.
class KmlWriter {
public:
    explicit KmlWriter(const RaceModel& m, const KmlOptions& o)
        : m_(m), o_(o), icons_(JoinPath(o.AppDir, "ya"))
    {
    }

    void Line(const std::string& text)
    {
        out_ += text;
        out_ += Eol;
    }

    void Coordinate(double latMin, double lonMin) { AddCoordinateLine(out_, latMin, lonMin); }

    // Leaves the kml element and the outer Folder open; each builder closes them in its last line.
    void Open()
    {
        Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        Line("<kml xmlns=\"http://earth.google.com/kml/2.0\">");
        Line("<Folder>");
        Line("<name>" + XmlText(KmlFolderName(m_.header.RaceTitle)) + "</name><open>1</open>");
    }

    // Runs forwards or backwards by the sign of step, which must not be 0 or the loop would not
    // advance. An empty range still writes a placemark, with no coordinates.
    void TrackLine(int b, int from, int to, int step)
    {
        const auto& t = m_.tracks;
        Line("<Placemark><name>" + XmlText(m_.boats.BoatName[b]) + "</name>");
        Line("<Style><LineStyle><color>" + XmlText(m_.boats.KmlColor[b]) + "</color><width>" +
             (m_.boats.BoatFocused[b] > 0 ? "2" : "1") + "</width></LineStyle></Style>");
        Line("<LineString><coordinates>");
        const int count = t.HeldPointCount(b);
        // Room for the points at once (about 40 bytes each), rather than growing by halves.
        const int points = std::clamp(std::abs(to - from) / std::max(std::abs(step), 1) + 1, 0, count);
        out_.reserve(out_.size() + static_cast<size_t>(points) * 40);
        for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
            // Indexes outside the held points are skipped, so a caller's range can't read past the
            // track.
            if (i >= 1 && i <= count) {
                Coordinate(t.TrackLat[b][i], t.TrackLon[b][i]);
            }
        }
        Line("</coordinates></LineString></Placemark>");
    }

    void Position(int b, double latMin, double lonMin, double speed, double heading, const std::string& when)
    {
        const bool en = o_.Language > 0;
        const std::string lat = Num(latMin / 60);
        const std::string lon = Num(lonMin / 60);
        const std::string hdg = Num(std::trunc(std::isfinite(heading) ? heading : 0));
        Line("<Placemark><name>" + XmlText(m_.boats.BoatName[b]) + "</name>");
        // The description is HTML in a CDATA section, so its tags need no escaping. The time text
        // goes through CData so that it can't close the section.
        Line(std::string("<description><![CDATA[<ul type=\"disk\"><li>") + (en ? "Date Time：" : "日時：") +
             CData(when) + "<br>");
        Line(en ? "<li>LAT： " + lat + " DEG<br>" : "<li>緯度： " + lat + "度<br>");
        Line(en ? "<li>LON： " + lon + " DEG<br>" : "<li>経度： " + lon + "度<br>");
        Line(en ? "<li>BSP： " + KmlSpeedText(speed) + " KTS<br>"
                : "<li>速度： " + KmlSpeedText(speed) + "ノット<br>");
        Line(en ? "<li>HDG： " + hdg + " DEG(T)<br>" : "<li>針路： " + hdg + "度(T)<br>");
        Line("</ul>]]></description>");
        // The icon's heading stays 0 because the direction is already carried by the choice of
        // picture below.
        Line("<visibility>1</visibility><Style><IconStyle><heading>0</heading><Icon><href>");
        Line(XmlText(FileUrl(JoinPath(icons_, KmlIconName(heading)))) + "</href></Icon></IconStyle></Style>");
        Line(PointLine(latMin / 60, lonMin / 60));
        Line("</Point></Placemark>");
    }

    void Buoy(const std::string& name, double latMin, double lonMin)
    {
        Line("<Placemark><name>" + XmlText(name) + "</name>");
        Line("<visibility>1</visibility><Style><IconStyle><Icon>");
        Line("<href>" + XmlText(FileUrl(JoinPath(icons_, "buoi.png"))) +
             "</href></Icon></IconStyle></Style>");
        Line(PointLine(latMin / 60, lonMin / 60));
        Line("</Point></Placemark>");
    }

    // Moves the text out without copying it, so this must be the last call on the writer.
    std::string Take() { return std::move(out_); }

private:
    const RaceModel& m_;
    const KmlOptions& o_;
    std::string icons_;
    std::string out_;
};

std::string WhenText(const RaceModel& m, double secondsFromGun)
{
    // The start is counted in days, so the seconds are rounded and divided by 86400: 5400 s adds
    // 0.0625 of a day.
    return DateTimeToText(m.header.RaceStartLocal + static_cast<double>(Round(secondsFromGun)) / 86400.0);
}

} // namespace

// Gives the part between the first blank and the next dot: "12 Spring Cup.txt" becomes "Spring
// Cup". Without a dot in the 100 characters kept, the name is empty.
std::string KmlFolderName(const std::string& raceTitle)
{
    const std::string text = AfterFirstBlank(raceTitle);
    const size_t dot = text.find('.');
    return dot == std::string::npos ? std::string() : text.substr(0, dot);
}

// Reads the text one UTF-8 sequence at a time, drops what is malformed or not allowed in XML 1.0,
// and escapes the five markup characters.
std::string XmlText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Length of a well-formed UTF-8 sequence starting here, 0 when it is not one.
        size_t len = c < 0x80                   ? 1
                     : (c >= 0xC2 && c <= 0xDF) ? 2
                     : (c >= 0xE0 && c <= 0xEF) ? 3
                     : (c >= 0xF0 && c <= 0xF4) ? 4
                                                : 0;
        // A stray byte, or a sequence cut off by the end of the text, loses just this byte;
        // reading goes on at the next.
        if (len == 0 || i + len > text.size()) {
            ++i;
            continue;
        }
        bool valid = true;
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. Bytes E7
        // B7 AF give 7, then 0x37 and 0x2F, which join to U+7DEF.
        uint32_t cp = len == 1 ? c : (c & (0xFF >> (len + 1)));
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            valid = valid && (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Leaves out control characters, surrogates, U+FFFE and U+FFFF. The last two tests refuse
        // characters written in more bytes than they need; for two bytes the lower limit C2 has
        // already done so.
        const bool allowed = valid &&
                             (cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                              (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF)) &&
                             !(len == 3 && cp < 0x800) && !(len == 4 && cp < 0x10000);
        if (!allowed) {
            // A malformed sequence is left one byte at a time, so good text after a broken start
            // survives: E7 41 42 still yields "AB".
            i += valid ? len : 1;
            continue;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out.append(text, i, len);
        }
        i += len;
    }
    return out;
}

std::string KmlSpeedText(double knots)
{
    if (!std::isfinite(knots)) {
        knots = 0;
    }
    // Rounds to two decimals: 6.237 becomes 623.7, then 624.2, cut to 624, and gives 6.24.
    return Num(std::trunc(knots * 100 + 0.5) / 100);
}

std::string KmlIconName(double heading)
{
    if (!std::isfinite(heading)) {
        heading = 0;
    }
    // Rounds to the nearest ten degrees: 247 gives 250. From 355 the result is 360, which is the
    // same direction as 0 and uses its picture.
    long long angle = static_cast<long long>(std::trunc(heading / 10 + 0.5)) * 10;
    if (angle == 360) {
        angle = 0;
    }
    return "ar" + std::to_string(angle) + ".png";
}

std::string FileUrl(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Works on bytes, so a character of several bytes becomes several escapes, and a blank becomes
    // %20. The unsigned type keeps bytes above 0x7F from giving a negative index into hex.
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

double KmlSnapshotStep(double timelineEnd)
{
    // The first step longer than a fiftieth of the timeline is taken, which keeps it to at most 50
    // steps. An end of 10800 s gives 216 and so a step of 300; from 90000 s on, none of the four
    // is long enough and 3600 is used.
    const double c = std::trunc(timelineEnd / 50);
    for (double step : {300.0, 600.0, 1200.0, 1800.0}) {
        if (step > c) {
            return step;
        }
    }
    return 3600;
}

std::string BuildKmlScene(const RaceModel& m, const TBoatFrame& frame, double replayTime, const KmlOptions& o)
{
    KmlWriter w(m, o);
    const std::string when = WhenText(m, replayTime);
    w.Open();
    w.Line("<Folder><name>" + XmlText(AfterFirstBlank(when)) + "</name>");
    for (int b = 1; b <= BoatCountOf(m); ++b) {
        if (!Passes(m.boats, b, o) || frame.BoatActive[b] < 1) {
            continue;
        }
        const int cur = frame.CurPoint[b];
        // Draws the wake backwards from the current point, over at most 21 points. With a current
        // point of 0 the range is empty.
        w.TrackLine(b, cur, std::max(cur - 20, 1), -1);
        w.Position(b, frame.CurLat[b], frame.CurLon[b], frame.CurSpeed[b], frame.CurHeading[b], when);
    }
    w.Line("</Folder></Folder></kml>");
    return w.Take();
}

std::string BuildKmlRace(const RaceModel& m, const KmlOptions& o)
{
    KmlWriter w(m, o);
    const auto& t = m.tracks;
    const int boats = BoatCountOf(m);
    w.Open();

    w.Line("<Folder><name>Track Lines</name>");
    for (int b = 1; b <= boats; ++b) {
        if (Passes(m.boats, b, o)) {
            w.TrackLine(b, 1, t.HeldPointCount(b), 1);
        }
    }
    w.Line("</Folder>");

    const double step = KmlSnapshotStep(m.header.TimelineEnd);
    // One snapshot more than the rounded quotient, so the end of the timeline is covered: 10800 /
    // 300 gives 36, and k runs from 0 to 37.
    const int64_t last = Round(m.header.TimelineEnd / step) + 1;
    w.Line("<Folder><name>POINTS</name>");
    // The snapshots start hidden in the viewer, or all the moments would show on top of each
    // other.
    w.Line("<visibility>0</visibility>");
    w.Line("<open>1</open>");
    for (int64_t k = 0; k <= last; ++k) {
        const double when = static_cast<double>(k) * step;
        const std::string text = WhenText(m, when);
        w.Line("<Folder><name>" + XmlText(text) + "</name>");
        for (int b = 1; b <= boats; ++b) {
            if (!Passes(m.boats, b, o)) {
                continue;
            }
            // The interval that ends at the last point is never searched.
            const int count = t.HeldPointCount(b);
            const auto& time = t.TrackTime[b];
            for (int n = 1; n <= count - 2; ++n) {
                // The end of the interval is left out, so a moment that falls exactly on a point
                // belongs to one interval only. A boat with no matching interval is missing from
                // that snapshot.
                if (time[n] <= when && when < time[n + 1]) {
                    const double span = time[n + 1] - time[n];
                    // The share of the interval that has passed: between points at 298 and 302 s,
                    // the moment 300 gives 0.5.
                    const double f = span > 0 ? (when - time[n]) / span : 0;
                    const double lat = t.TrackLat[b][n] + (t.TrackLat[b][n + 1] - t.TrackLat[b][n]) * f;
                    const double lon = t.TrackLon[b][n] + (t.TrackLon[b][n + 1] - t.TrackLon[b][n]) * f;
                    // Speed and heading come from the later point and aren't interpolated; a plain
                    // mean of headings 350 and 10 would point to 180.
                    w.Position(b, lat, lon, t.TrackSpeed[b][n + 1], t.TrackHeading[b][n + 1], text);
                    break;
                }
            }
        }
        w.Line("</Folder>");
    }
    w.Line("</Folder>");

    w.Line("<Folder><name>MARK_LINES</name>");
    const auto& c = m.course;
    // The clamp keeps the index inside the tables whatever the count says; the lines below are
    // limited the same way.
    for (int k = 1; k <= std::clamp(c.MarkCount, 0, MaxMarks); ++k) {
        w.Buoy("MK" + std::to_string(k), c.MarkLat[k], c.MarkLon[k]);
    }
    for (int k = 1; k <= std::clamp(c.LineCount, 0, MaxLines); ++k) {
        const std::string& colour = o.LinePalette[static_cast<size_t>((k - 1) % 15 + 1)];
        // KML colours are alpha, blue, green, red. The last six characters are taken, "ff" in
        // front makes them opaque, and a text that is too short falls back to red.
        const std::string bgr = colour.size() >= 6 ? colour.substr(colour.size() - 6) : "0000ff";
        w.Line("<Placemark><name>line" + std::to_string(k) + "</name>");
        w.Line("<Style><LineStyle><color>ff" + XmlText(bgr) + "</color><width>1</width></LineStyle></Style>");
        w.Line("<LineString><coordinates>");
        w.Coordinate(c.LineLat1[k], c.LineLon1[k]);
        w.Coordinate(c.LineLat2[k], c.LineLon2[k]);
        w.Line("</coordinates></LineString></Placemark>");
        w.Buoy("LINE" + std::to_string(k) + "-P", c.LineLat1[k], c.LineLon1[k]);
        w.Buoy("LINE" + std::to_string(k) + "-S", c.LineLat2[k], c.LineLon2[k]);
    }
    w.Line("</Folder>");
    w.Line("</Folder></kml>");
    return w.Take();
}

} // namespace qarvel
