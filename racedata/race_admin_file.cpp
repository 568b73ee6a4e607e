#include "racedata/race_admin_file.h"

#include "racedata/attachments.h"

#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"
#include "platform/core/text_util.h"
#include "racedata/course_legs.h"
#include "racedata/race_math.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qarvel {

namespace {

// Window caption before the race's own title: the product name and two blanks.
constexpr const char* ProductTitlePrefix = "qarvel  ";

// The first and last day a date-time may fall on (years 1 to 9999).
const double FirstValidDay = static_cast<double>(DaysFromCivil(1, 1, 1));
// Exclusive bound, so that every time of day on 31 December 9999 still passes.
const double EndOfValidDays = static_cast<double>(DaysFromCivil(10000, 1, 1));

// Takes a 64-bit value so that the caller can multiply first and clamp afterwards: 40000000
// minutes are 2400000000 seconds, which becomes 2147483647.
int SaturateToInt(int64_t v)
{
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Every field after the keyword, split at commas without the 20-field limit, trimmed, an empty
// field reading "0" as the field splitter does.
std::vector<std::string> ItemsAfterKeyword(std::string_view line)
{
    std::vector<std::string> items;
    size_t p = line.find(',');
    // p is the comma in front of the next item. "CRS,A, ,B" gives "A", "0" and "B"; a comma at the
    // end of the line adds one more "0", and a line without a comma gives no items.
    while (p != std::string_view::npos) {
        line = line.substr(p + 1);
        size_t next = line.find(',');
        std::string_view field = TrimText(line.substr(0, next));
        items.emplace_back(field.empty() ? std::string("0") : std::string(field));
        p = next;
    }
    return items;
}

// Lines that a full table made the reader skip, reported once at the end of the read.
struct IgnoredLines {
    const char* what = "";
    int bound = 0;
    int count = 0;
    // Means something only while count is above 0.
    long firstLine = 0;

    void Add(long line)
    {
        if (count == 0) {
            firstLine = line;
        }
        ++count;
    }
};

class AdminFileReader {
public:
    AdminFileReader(RaceModel& model, const std::string& path) : m_(model), path_(path) {}

    void ReadLines(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            // Counted up before the line is applied, so that errors carry a line number starting
            // at 1.
            ++lineNo_;
            ApplyLine(line);
        }
    }

    // Call it after RaceStartUtc has been worked out from ST and TD. A start at midnight on the
    // first day of year 1 with TD 9 lies nine hours before the valid range and is refused.
    void CheckUtcStart() const
    {
        const TRaceHeader& h = m_.header;
        // Written as a negated range so that a NaN, which fails both comparisons, is refused as
        // well.
        if (!(h.RaceStartUtc >= FirstValidDay && h.RaceStartUtc < EndOfValidDays)) {
            throw ConversionError("ST " + stText_ + " less TD " + std::to_string(h.TimeZoneHours) + " hours",
                                  "date-time")
                .At(path_, utcStartLine_, "race start in UTC");
        }
    }

    // The course items that name a mark or line the file does not have (the program writes such a
    // course when a mark is removed after the course was set). Empty when there are none; an item
    // that is no mark or line at all is left to the computation, which names it as an error.
    std::string MissingItemsMessage() const
    {
        const TCourse& c = m_.course;
        std::vector<std::string> missing;
        // Run over the finished course and not while reading, because a CRS line may stand before
        // the MK and LN lines it refers to.
        for (int k = 1; k <= std::min(c.CourseCount, MaxCourseItems); ++k) {
            const std::string& text = c.Course[static_cast<size_t>(k)];
            CourseItemRef item;
            try {
                item = ParseCourseItem(text);
            } catch (const ConversionError&) {
                continue;
            }
            if (!CourseItemPresent(c, item)) {
                missing.push_back(text + " (item " + std::to_string(k) + ")");
            }
        }
        if (missing.empty()) {
            return {};
        }
        std::string names = missing[0];
        // Joins the names with commas and a last "and": three of them read "A (item 1), B (item 3)
        // and C (item 4)".
        for (size_t k = 1; k < missing.size(); ++k) {
            names += (k + 1 == missing.size() ? " and " : ", ") + missing[k];
        }
        const bool one = missing.size() == 1;
        return FileNameOf(path_) + ": the course names " + names + ", which the race does not have; " +
               (one ? "it is" : "they are") + " never passed and " +
               (one ? "its legs have" : "their legs have") + " no length.";
    }

    // The boats left out because their track file is not in gpsdat: empty when there are none, and
    // when no boat is left at all (the load then ends naming the race file and the first track).
    std::string MissingTracksMessage() const
    {
        if (missingTracks_.empty() || m_.boats.BoatCount < 1) {
            return {};
        }
        std::string names;
        // With 12 boats missing, ten are named and "; and 2 more" follows; the count in front of
        // the names is still the full 12.
        const size_t shown = std::min(missingTracks_.size(), MaxMissingTracksNamed);
        for (size_t k = 0; k < shown; ++k) {
            const MissingTrack& t = missingTracks_[k];
            names += (k == 0 ? "" : "; ") + (t.boat.empty() ? std::string("(no name)") : t.boat) + " (" +
                     "gpsdat/" + t.file + ", line " + std::to_string(t.line) + ")";
        }
        if (missingTracks_.size() > shown) {
            names += "; and " + std::to_string(missingTracks_.size() - shown) + " more";
        }
        const bool one = missingTracks_.size() == 1;
        return FileNameOf(path_) + ": " + std::to_string(missingTracks_.size()) +
               (one ? " boat is" : " boats are") + " left out, " + (one ? "its" : "their") +
               " track file not found: " + names + ".";
    }

    // The first boat's track file that was not found, empty when every boat had its file.
    std::string FirstMissingTrack() const
    {
        // Boats are recorded in file order, so the front one is the first in the file.
        return missingTracks_.empty() ? std::string() : missingTracks_.front().file;
    }

    // One message naming every table that was full, or empty when none was.
    std::string IgnoredMessage() const
    {
        std::string message;
        for (const IgnoredLines* ignored :
             {&boats_, &classes_, &marks_, &lines_, &refLines_, &items_, &attachments_}) {
            if (ignored->count == 0) {
                continue;
            }
            message += (message.empty() ? "" : "\n") + FileNameOf(path_) + ": only " +
                       std::to_string(ignored->bound) + " " + ignored->what + " can be shown; " +
                       std::to_string(ignored->count) + " more from line " +
                       std::to_string(ignored->firstLine) + " on were ignored.";
        }
        return message;
    }

private:
    struct MissingTrack {
        std::string file;
        std::string boat;
        long line = 0;
    };
    static constexpr size_t MaxMissingTracksNamed = 10;

    const std::string& Field(int k) const { return f_.Field(k); }
    // Goes by the number of fields found on the line and not by their text, so an optional field
    // can be told from one that holds 0.
    bool HasField(int k) const { return f_.SplitFieldCount >= k; }

    // Like Integer and DateTime below, converts inside ReadAt, which is given the file, the line
    // and the field name to go with a conversion error.
    double Number(int k, const char* field) const
    {
        return ReadAt(path_, lineNo_, field, [&] { return TextToFloat(Field(k)); });
    }

    int Integer(int k, const char* field) const
    {
        return ReadAt(path_, lineNo_, field, [&] { return TextToInt(Field(k)); });
    }

    TDateTime DateTime(int k, const char* field) const
    {
        return ReadAt(path_, lineNo_, field, [&] { return TextToDateTime(Field(k)); });
    }

    // A mark or line with fewer coordinates than its keyword needs is malformed.
    void RequireFields(int count, const std::string& line, const char* what) const
    {
        // The keyword counts as field 1, so a position needs 3 fields and a line with two ends
        // needs 5.
        if (!HasField(count)) {
            throw ConversionError(std::string(TrimText(line)), what)
                .At(path_, lineNo_, ToUpperAscii(Field(1)) + " line");
        }
    }

    void ApplyLine(const std::string& line)
    {
        SplitFields(f_, line, ',');
        const std::string keyword = ToUpperAscii(Field(1));
        TRaceHeader& h = m_.header;
        if (keyword == "NOTE") {
            h.RaceNote = Field(2);
        } else if (keyword == "CLSSEP") {
            m_.classes.ClassesOn = 1;
        } else if (keyword == "CLSN") {
            AddClass();
        } else if (keyword == "BN") {
            AddBoat();
        } else if (keyword == "CT") {
            h.CTMode = Integer(2, "CT mode");
        } else if (keyword == "MK") {
            AddMark(line);
        } else if (keyword == "LN") {
            AddLine(line);
        } else if (keyword == "RL") {
            AddRefLine(line);
        } else if (keyword == "LL") {
            h.LaylineUpAngle = Integer(2, "LL up angle");
            h.LaylineDownAngle = Integer(3, "LL down angle");
        } else if (keyword == "CRS") {
            SetCourse(line);
        } else if (keyword == "AT") {
            AddAttachment();
        } else if (keyword == "T1") {
            h.Title1 = Field(2);
        } else if (keyword == "T2") {
            h.Title2 = Field(2);
        } else if (keyword == "MG") {
            h.MagVariation = Number(2, "MG magnetic variation");
        } else if (keyword == "LG") {
            h.BoatLength = Number(2, "LG boat length");
        } else if (keyword == "ST") {
            h.RaceStartLocal = DateTime(2, "ST date-time");
            stText_ = Field(2);
            utcStartLine_ = lineNo_;
        } else if (keyword == "FT") {
            h.RaceEndLocal = DateTime(2, "FT date-time");
        } else if (keyword == "TD") {
            h.TimeZoneHours = Integer(2, "TD time difference");
            utcStartLine_ = lineNo_;
        } else if (keyword == "WD") {
            m_.wind.MeanWindDirMag = Integer(2, "WD wind direction");
        } else if (keyword == "WF") {
            m_.wind.WindFileName = Field(2);
        } else if (keyword == "BT") {
            h.PreStartSec = SaturateToInt(static_cast<int64_t>(Integer(2, "BT minutes before the gun")) * 60);
        } else if (keyword == "NU") {
            m_.header.NorthUp = Integer(2, "NU north up");
        } else if (keyword == "PS") {
            h.DefaultReplaySpeed = Number(2, "PS replay speed");
        }
        // MAP and FLG lines are known but have no effect; other lines are ignored.
    }

    void AddClass()
    {
        TClassTable& c = m_.classes;
        // Without an earlier CLSSEP line the class names are passed over and the boats stay in
        // class 0.
        if (c.ClassesOn != 1) {
            return;
        }
        if (c.ClassCount >= MaxClasses) {
            classes_.Add(lineNo_);
            // Boats of a class that was not kept belong to no class rather than the last one kept.
            boatClass_ = 0;
            return;
        }
        ++c.ClassCount;
        c.ClassName[static_cast<size_t>(c.ClassCount)] = Field(2);
        // The new class holds for every boat up to the next CLSN. A class line, two boats, a
        // second class line and one boat give classes 1, 1 and 2; boats before the first class
        // line get 0.
        boatClass_ = c.ClassCount;
    }

    void AddBoat()
    {
        // Tested before the table bound, so a boat without a track file takes no place and is
        // reported as missing, not as one too many.
        if (!FileExists(ResolveDataFile(m_.paths.AppDir + "gpsdat/", Field(2)))) {
            missingTracks_.push_back({Field(2), Field(3), lineNo_});
            return;
        }
        TBoatTable& t = m_.boats;
        // Tested before the numbers are converted, so a bad handicap on a boat beyond the bound
        // does not stop the read.
        if (t.BoatCount >= MaxBoats) {
            boats_.Add(lineNo_);
            return;
        }
        // Convert first, so a bad number leaves no half-made boat behind.
        const double handicap = HasField(4) ? Number(4, "BN handicap factor") : 0.0;
        const int offset = HasField(5) ? Integer(5, "BN time offset") : 0;
        // Raised before use, since the tables start at 1: the first boat goes to slot 1.
        const auto b = static_cast<size_t>(++t.BoatCount);
        t.TrackFile[b] = Field(2);
        t.BoatName[b] = Field(3);
        t.BoatClass[b] = boatClass_;
        t.Handicap[b] = handicap;
        t.TimeOffset[b] = offset;
        // The mere presence of a sixth field takes the focus off the boat, whatever the field
        // says.
        t.BoatFocused[b] = HasField(6) ? 0 : 1;
    }

    void AddMark(const std::string& line)
    {
        RequireFields(3, line, "mark: a latitude and a longitude are needed");
        TCourse& c = m_.course;
        // Both numbers are converted before the bound is tested, so a malformed mark is an error
        // even when the table is already full. AddLine and AddRefLine keep the same order.
        const double lat = Number(2, "MK latitude");
        const double lon = Number(3, "MK longitude");
        if (c.MarkCount >= MaxMarks) {
            marks_.Add(lineNo_);
            return;
        }
        const auto k = static_cast<size_t>(++c.MarkCount);
        c.MarkLat[k] = lat;
        c.MarkLon[k] = lon;
    }

    struct LineEnds {
        double lat1, lon1, lat2, lon2;
    };

    // Shared by LN and RL lines; the keyword goes into the field names, so an error reads for
    // example "RL latitude 2".
    LineEnds ReadLineEnds(const std::string& line, const char* keyword, const char* what)
    {
        RequireFields(5, line,
                      (std::string(what) + ": two ends of latitude and longitude are needed").c_str());
        const std::string k(keyword);
        // A braced list is evaluated from left to right, so with several bad numbers the leftmost
        // is the one reported.
        return {Number(2, (k + " latitude 1").c_str()), Number(3, (k + " longitude 1").c_str()),
                Number(4, (k + " latitude 2").c_str()), Number(5, (k + " longitude 2").c_str())};
    }

    void AddLine(const std::string& line)
    {
        const LineEnds e = ReadLineEnds(line, "LN", "line");
        TCourse& c = m_.course;
        if (c.LineCount >= MaxLines) {
            lines_.Add(lineNo_);
            return;
        }
        const auto k = static_cast<size_t>(++c.LineCount);
        c.LineLat1[k] = e.lat1;
        c.LineLon1[k] = e.lon1;
        c.LineLat2[k] = e.lat2;
        c.LineLon2[k] = e.lon2;
    }

    void AddRefLine(const std::string& line)
    {
        const LineEnds e = ReadLineEnds(line, "RL", "reference line");
        TCourse& c = m_.course;
        if (c.RefLineCount >= MaxRefLines) {
            refLines_.Add(lineNo_);
            return;
        }
        const auto k = static_cast<size_t>(++c.RefLineCount);
        c.RefLineLat1[k] = e.lat1;
        c.RefLineLon1[k] = e.lon1;
        c.RefLineLat2[k] = e.lat2;
        c.RefLineLon2[k] = e.lon2;
    }

    void SetCourse(const std::string& line)
    {
        TCourse& c = m_.course;
        // Taken from the raw line because f_ stops at 20 fields: a full course of 20 items makes
        // 21 with its keyword.
        const std::vector<std::string> items = ItemsAfterKeyword(line);
        // Clears every slot first, so a shorter course does not keep the tail of a longer one.
        std::fill(c.Course.begin(), c.Course.end(), std::string());
        const size_t kept = std::min<size_t>(items.size(), MaxCourseItems);
        for (size_t k = 0; k < kept; ++k) {
            c.Course[k + 1] = items[k];
        }
        c.CourseCount = static_cast<int>(kept);
        // A later course line replaces this one, and with it what this one lost.
        items_ = IgnoredLines{items_.what, items_.bound, 0, 0};
        if (items.size() > kept) {
            items_.count = static_cast<int>(items.size() - kept);
            items_.firstLine = lineNo_;
        }
    }

    void AddAttachment()
    {
        // Only a plain document inside attachment/ is ever listed: the shell opens it.
        if (OpenableAttachmentPath(m_.paths.AppDir, Field(2)).empty()) {
            return;
        }
        TFilePaths& p = m_.paths;
        // Only entries beyond the bound are counted for the warning; one refused above is left out
        // without a message.
        if (p.AttachmentCount >= MaxAttachments) {
            attachments_.Add(lineNo_);
            return;
        }
        p.Attachment[static_cast<size_t>(++p.AttachmentCount)] = Field(2);
    }

    RaceModel& m_;
    const std::string& path_;
    TTextFields f_;
    long lineNo_ = 0;
    // Class given to the next boat; 0 stands for no class.
    int boatClass_ = 0;
    // Text of the last ST line, quoted when the UTC start is out of range.
    std::string stText_ = "0";
    long utcStartLine_ = 0; // the last ST or TD line: the UTC start is known from there on
    // The words are fitted into "only N ... can be shown", so they have to read as a plural there.
    IgnoredLines boats_{"boats", MaxBoats};
    IgnoredLines classes_{"classes", MaxClasses};
    IgnoredLines marks_{"marks", MaxMarks};
    IgnoredLines lines_{"lines", MaxLines};
    IgnoredLines refLines_{"reference lines", MaxRefLines};
    IgnoredLines items_{"course items (the rest of the course line)", MaxCourseItems};
    IgnoredLines attachments_{"attachments", MaxAttachments};
    std::vector<MissingTrack> missingTracks_;
};

// Every value of the file goes back to its default, so nothing of the race read before leaks
// into a race whose file leaves a line out.
void ResetRaceValues(RaceModel& m)
{
    TRaceHeader& h = m.header;
    m.classes.ClassCount = 0;
    m.classes.ClassesOn = 0;
    h.CTMode = 0;
    m.lights.LightCount = 0;
    m.boats.BoatCount = 0;
    m.course.CourseCount = 0;
    m.course.MarkCount = 0;
    m.course.LineCount = 0;
    m.course.RefLineCount = 0;
    m.coast.CoastTileCount = 0;
    h.NorthUp = 0;
    m.paths.AttachmentCount = 0;
    h.Title1.clear();
    h.Title2.clear();
    h.DefaultReplaySpeed = DefaultReplaySpeedFactor;
    h.RaceNote.clear();
    m.wind.WindFileName.clear();
    h.LaylineUpAngle = 0;
    h.LaylineDownAngle = 0;
    h.MagVariation = 0;
    h.BoatLength = 0;
    h.RaceStartLocal = 0;
    h.RaceEndLocal = 0;
    h.TimeZoneHours = 0;
    m.wind.MeanWindDirMag = 0;
}

// The 0.6 makes an odd number of boats round up and leaves no exact half to round: 5 boats give
// 2.8 and so 3 rows, 4 boats give 2.3 and so 2 rows.
void DeriveBoatRowsAndHandicaps(RaceModel& m)
{
    TBoatTable& b = m.boats;
    // Two columns of boats in the boat list; its pixel heights are the window's.
    b.BoatRows = RoundToInt((b.BoatCount + 0.6) / 2);
    // The first boat alone decides. The count is tested first because slot 1 may still hold a boat
    // of the race read before.
    b.HasHandicaps = b.BoatCount > 0 && b.Handicap[1] > 0 ? 1 : 0;
}

void DeriveTimeline(RaceModel& m)
{
    TRaceHeader& h = m.header;
    // BT 0 therefore means the default and not a race without a pre-start.
    if (h.PreStartSec == 0) {
        h.PreStartSec = DefaultPreStartSec;
    }
    // Times are seconds from the gun, with 10 s added in front and 30 s behind. BT 5 and a race of
    // two hours give -310 to 7230, a length of 7540. Negating and subtracting as doubles keeps a
    // saturated PreStartSec from overflowing.
    h.TimelineStart = -static_cast<double>(h.PreStartSec) - 10;
    h.TimelineEnd = CalcSecondsFrom(h.RaceStartLocal, h.RaceEndLocal) + 30.0;
    h.TimelineLength = RoundToInt(h.TimelineEnd - h.TimelineStart);
    // Summed as doubles: a variation beyond the integer range saturates instead of overflowing.
    m.wind.MeanWindDirTrue = RoundToInt(RoundHalfEven(h.MagVariation) + m.wind.MeanWindDirMag);
    // DeriveTitles uses this date as a subtitle, so it has to run after this function.
    h.RaceDate = DatePart(h.RaceStartLocal);
}

void DeriveTitles(RaceModel& m, const std::string& path)
{
    TRaceHeader& h = m.header;
    // An empty field reads "0", a single character, so anything shorter than two characters counts
    // as no title.
    const bool shortTitle1 = CharacterCount(h.Title1) < 2;
    const bool shortTitle2 = CharacterCount(h.Title2) < 2;
    if (m.Is2010() && m.load.HasCover != 0) {
        // The cover picture carries the race's name.
        h.RaceTitle.clear();
        h.RaceSubtitle.clear();
    } else {
        // The file name joins the prefix only when the race has neither title; the date stands in
        // when the second one is absent.
        h.RaceTitle = ProductTitlePrefix;
        if (shortTitle1 && shortTitle2) {
            h.RaceTitle += FileNameOf(path);
        }
        if (shortTitle2) {
            h.RaceSubtitle = DateToText(h.RaceDate);
        }
    }
    // A title from the file replaces whatever was chosen above, with or without a cover, and so
    // appears without the product prefix.
    if (!shortTitle1) {
        h.RaceTitle = h.Title1;
    }
    if (!shortTitle2) {
        h.RaceSubtitle = h.Title2;
    }
}

// --- the rewrite ---------------------------------------------------------------------------

struct Position {
    double lat = 0;
    double lon = 0;
    bool operator==(const Position&) const = default;
};

// A mark or line of the file as the reader took it: its position (a line's first end) and what
// stood after the fields the reader reads, as the file held it.
struct FileItem {
    Position at;
    std::string tail;
};

// The bytes of line k as the file holds them.
const std::string& RawLine(const TextFileContent& content, size_t k)
{
    return k < content.rawLines.size() ? content.rawLines[k] : content.lines[k];
}

// What stood on a line after its first `fields` fields: from the comma that ends them to the end
// of the line, byte for byte (no byte of a CP932 character is a comma). Empty when nothing stood.
std::string TailAfterFields(const std::string& raw, int fields)
{
    size_t p = 0;
    for (int k = 0; k < fields; ++k) {
        p = raw.find(',', p);
        if (p == std::string::npos) {
            return {};
        }
        ++p;
    }
    return raw.substr(p - 1);
}

Position PositionOf(const TTextFields& fields)
{
    Position at;
    if (!TryTextToFloat(fields.Field(2), at.lat) || !TryTextToFloat(fields.Field(3), at.lon)) {
        at = {std::numeric_limits<double>::quiet_NaN(), 0}; // matches no mark
    }
    return at;
}

// The MK and LN lines of the file, split as the reader took them: those the tables held (in
// order) and those it could not hold, and the course line that was read last.
struct RewrittenLines {
    std::vector<FileItem> marks;
    std::vector<FileItem> lines;
    std::vector<size_t> marksBeyond; // line indexes
    std::vector<size_t> linesBeyond;
    long lastCourse = -1;

    void AddMark(const TTextFields& fields, const std::string& raw, size_t k)
    {
        if (marks.size() < static_cast<size_t>(MaxMarks)) {
            marks.push_back({PositionOf(fields), TailAfterFields(raw, 3)});
        } else {
            marksBeyond.push_back(k);
        }
    }
    void AddLine(const TTextFields& fields, const std::string& raw, size_t k)
    {
        if (lines.size() < static_cast<size_t>(MaxLines)) {
            lines.push_back({PositionOf(fields), TailAfterFields(raw, 5)});
        } else {
            linesBeyond.push_back(k);
        }
    }
};

// What stood after the fields of each mark or line of the file goes back with it. Marks and lines
// are added and removed but never moved (a line's first end stays), so those the file had keep
// their order and their positions: each present one takes the tail of the next file item at its
// position, a new one none.
std::vector<std::string> TailsOf(const std::vector<FileItem>& file, const std::vector<Position>& present)
{
    std::vector<std::string> tails(present.size());
    size_t next = 0;
    for (size_t k = 0; k < present.size(); ++k) {
        for (size_t j = next; j < file.size(); ++j) {
            if (file[j].at == present[k]) {
                tails[k] = file[j].tail;
                next = j + 1;
                break;
            }
        }
    }
    return tails;
}

// The items of the file's course line that the course table could not hold, as they stood
// (",MK4,L2"), while the table still holds the course that line began with; empty once the
// course was set anew, or when there were none.
std::string CourseItemsBeyond(const TextFileContent& content, long line, const TCourse& c)
{
    if (line < 0 || c.CourseCount != MaxCourseItems) {
        return {};
    }
    const auto k = static_cast<size_t>(line);
    const std::vector<std::string> items = ItemsAfterKeyword(content.lines[k]);
    if (items.size() <= static_cast<size_t>(MaxCourseItems)) {
        return {};
    }
    for (size_t i = 0; i < static_cast<size_t>(MaxCourseItems); ++i) {
        if (items[i] != c.Course[i + 1]) {
            return {};
        }
    }
    return TailAfterFields(RawLine(content, k), 1 + MaxCourseItems);
}

} // namespace

void ReadRaceAdminFile(RaceModel& model, const std::string& path)
{
    TRaceHeader& h = model.header;
    h.PreStartSec = DefaultPreStartSec;
    model.boats.BoatCount = 0;
    model.classes.ClassCount = 0;
    model.course.CourseCount = 0;
    model.course.MarkCount = 0;
    model.course.LineCount = 0;
    h.AdminReadIncomplete = false;
    model.load.FirstMissingTrack.clear();
    if (!FileExists(path)) {
        return;
    }
    ResetRaceValues(model);
    h.AdminReadIncomplete = true;

    const TextFileContent content = ReadTextFile(path);
    AdminFileReader reader(model, path);
    reader.ReadLines(content.lines);
    h.RaceStartUtc = h.RaceStartLocal - h.TimeZoneHours / 24.0;
    reader.CheckUtcStart();

    DeriveBoatRowsAndHandicaps(model);
    RaceWindowLink& window = model.Window();
    if (model.load.RaceShown == 0) {
        window.SetCorrectedTimeButton(h.CTMode > 0);
    }
    DeriveTimeline(model);
    DeriveTitles(model, path);
    window.SetNorthUpButton(h.NorthUp > 0);
    window.EnableAttachmentButton(model.paths.AttachmentCount > 0);
    h.AdminReadIncomplete = false;

    // One warning for the whole read.
    model.load.FirstMissingTrack = reader.FirstMissingTrack();
    std::string warning = reader.IgnoredMessage();
    for (const std::string& more : {reader.MissingTracksMessage(), reader.MissingItemsMessage()}) {
        if (!more.empty()) {
            warning += (warning.empty() ? "" : "\n") + more;
        }
    }
    if (!warning.empty()) {
        window.ShowReadWarning(warning);
    }
}

void RewriteRaceAdminFile(RaceModel& model)
{
    const std::string& path = model.paths.RaceAdminPath;
    if (!FileExists(path)) {
        return;
    }
    if (model.header.AdminReadIncomplete) {
        throw FileError(path + " was not rewritten: the race was not read completely, so its marks, lines "
                               "and course are not all known. The file was left as it was.");
    }
    const TextFileContent content = ReadTextFile(path);

    // The lines kept go back byte for byte, whatever the code page.
    TextFileRewrite out(content);
    RewrittenLines file;
    TTextFields fields;
    for (size_t k = 0; k < content.lines.size(); ++k) {
        SplitFields(fields, content.lines[k], ',');
        const std::string keyword = ToUpperAscii(fields.Field(1));
        if (keyword == "MK") {
            file.AddMark(fields, RawLine(content, k), k);
        } else if (keyword == "LN") {
            file.AddLine(fields, RawLine(content, k), k);
        } else if (keyword == "CRS") {
            file.lastCourse = static_cast<long>(k);
        } else if (keyword != "WF" && keyword != "WD") {
            out.KeepLine(k);
        }
    }

    const TWindSeries& wind = model.wind;
    const bool windFileExists =
        !wind.WindFileName.empty() &&
        FileExists(ResolveDataFile(model.paths.AppDir + "winddat/", wind.WindFileName));
    if (wind.WindCount > 0 || windFileExists) {
        out.AddLine("WF," + wind.WindFileName);
    }
    out.AddLine("WD, " + std::to_string(wind.MeanWindDirMag));
    const TCourse& c = model.course;
    std::vector<Position> marks;
    for (int k = 1; k <= std::min(c.MarkCount, MaxMarks); ++k) {
        const auto i = static_cast<size_t>(k);
        marks.push_back({c.MarkLat[i], c.MarkLon[i]});
    }
    const std::vector<std::string> markTails = TailsOf(file.marks, marks);
    for (size_t k = 0; k < marks.size(); ++k) {
        out.AddLine("MK," + FloatToDataText(marks[k].lat) + "," + FloatToDataText(marks[k].lon),
                    markTails[k]);
    }
    for (const size_t k : file.marksBeyond) {
        out.KeepLine(k);
    }
    std::vector<Position> lineStarts;
    for (int k = 1; k <= std::min(c.LineCount, MaxLines); ++k) {
        const auto i = static_cast<size_t>(k);
        lineStarts.push_back({c.LineLat1[i], c.LineLon1[i]});
    }
    const std::vector<std::string> lineTails = TailsOf(file.lines, lineStarts);
    for (int k = 1; k <= static_cast<int>(lineStarts.size()); ++k) {
        const auto i = static_cast<size_t>(k);
        out.AddLine("LN," + FloatToDataText(c.LineLat1[i]) + "," + FloatToDataText(c.LineLon1[i]) + "," +
                        FloatToDataText(c.LineLat2[i]) + "," + FloatToDataText(c.LineLon2[i]),
                    lineTails[i - 1]);
    }
    for (const size_t k : file.linesBeyond) {
        out.KeepLine(k);
    }
    if (c.CourseCount > 0) {
        std::string crs = "CRS";
        for (int k = 1; k <= std::min(c.CourseCount, MaxCourseItems); ++k) {
            crs += "," + c.Course[static_cast<size_t>(k)];
        }
        out.AddLine(crs, CourseItemsBeyond(content, file.lastCourse, c));
    }

    try {
        WriteFileAtomically(path, out.Bytes());
    } catch (const FileError& e) {
        throw FileError("The race file could not be rewritten; it was left as it was.\n" +
                        std::string(e.what()));
    }
}

void FillRaceList(RaceModel& model)
{
    TFilePaths& p = model.paths;
    const std::vector<std::string> names = FindFiles(p.AppDir + "raceadmin/", "*.txt");
    p.RaceCount = 0;
    for (const std::string& name : names) {
        if (p.RaceCount >= MaxRaces) {
            break;
        }
        // The table and the window receive the names in the same order.
        p.RaceList[static_cast<size_t>(++p.RaceCount)] = name;
        model.Window().AddRaceListItem(name);
    }
    // Tested before the subtraction below, which is unsigned and would wrap round for a shorter
    // list. With 205 files, 200 are listed and 5 reported.
    if (names.size() > static_cast<size_t>(MaxRaces)) {
        model.Window().ShowReadWarning("raceadmin: only " + std::to_string(MaxRaces) +
                                       " race files can be listed; " +
                                       std::to_string(names.size() - MaxRaces) + " more were left out.");
    }
}

} // namespace qarvel
