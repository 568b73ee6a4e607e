#include "racedata/course_legs.h"

#include "platform/core/conversion_error.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "racedata/race_math.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace qarvel {

namespace {

// A boat within this many minutes of arc of a mark (or of a line's first end) has reached it.
constexpr double ReachRadiusMin = 0.2;
// Once reached, the approach search ends where the boat is this much farther than its best.
constexpr double LeaveMarginMin = 0.1;
// The start line is searched only up to this share of the timeline.
constexpr double StartSearchShare = 0.2;
// Finish times from a week on are not taken as the latest finish.
constexpr double LatestFinishLimit = 604800.0;
// The replay ends this long after the latest finish.
constexpr double AfterFinishSec = 60.0;
// A leg with a passing time above this has no sailed distance.
constexpr double LegTimeLimit = 900000.0;
// Points of sail: closer to the wind than this is upwind, farther than 180 minus it downwind.
constexpr double UpwindLimitDeg = 45.0;
constexpr double DownwindLimitDeg = 135.0;

struct Position {
    double Lat = 0;
    double Lon = 0;
};

int BoatCountOf(const RaceModel& model)
{
    return model.boats.HeldCount();
}

int CourseItemsOf(const TCourse& course)
{
    return std::clamp(course.CourseCount, 0, MaxCourseItems);
}

Position MarkPosition(const TCourse& course, int mark)
{
    return {course.MarkLat[mark], course.MarkLon[mark]};
}

Position LineFirstEnd(const TCourse& course, int line)
{
    return {course.LineLat1[line], course.LineLon1[line]};
}

Position LineMiddle(const TCourse& course, int line)
{
    return {(course.LineLat1[line] + course.LineLat2[line]) / 2,
            (course.LineLon1[line] + course.LineLon2[line]) / 2};
}

CourseItemRef ItemAt(const RaceModel& model, int c)
{
    return ReadAt(model.paths.RaceAdminPath, 0, "CRS item " + std::to_string(c),
                  [&] { return ParseCourseItem(model.course.Course[c]); });
}

// Where each boat's search for the next course item begins: From is the point behind the last
// passing; AfterCrossing tells whether that passing was a line crossing (From is then the first
// point behind the crossing) or a nearest approach (From - 1 is the passing point itself).
struct SearchState {
    Table<int, MaxBoats> From{};
    Table<bool, MaxBoats> AfterCrossing{};

    // First segment of a line search: the one that starts at the passing point, so a line
    // crossed right after a mark (a finish line at the last mark) is not skipped.
    int LineSearchStart(int b) const { return AfterCrossing[b] ? From[b] : std::max(From[b] - 1, 1); }
};

// The last item before c that boat b passed; 0 when it passed none.
int LastPassedItem(const RaceModel& model, int b, int c)
{
    for (int k = c - 1; k >= 1; --k) {
        if (model.results.MarkTime[b][k] < NotPassedLimit) {
            return k;
        }
    }
    return 0;
}

// The earliest time at which boat b can pass item c > 1: the passing of the last item it passed,
// or the gun while it has passed none. No later item is so "passed" before an earlier one, nor
// before the start. Only the 2010 edition, which takes a start before the gun, goes below 0.
double EarliestPassing(const RaceModel& model, int b, int c)
{
    const int k = LastPassedItem(model, b, c);
    if (k == 0) {
        return 0;
    }
    const double t = model.results.MarkTime[b][k];
    return model.Is2010() ? t : std::max(t, 0.0);
}

// Distance in minutes of arc, longitude not scaled: the passing rules are written in it.
double MinutesApart(double lat1, double lon1, double lat2, double lon2)
{
    return std::sqrt((lat2 - lat1) * (lat2 - lat1) + (lon2 - lon1) * (lon2 - lon1));
}

// A line as the crossing search sees it: its ends, its length in minutes, and the signed offset
// of a position from it (lat = m lon + q, or a north-south or east-west line).
struct LineGeometry {
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    double length = 0;
    double m = 0;
    double q = 0;

    LineGeometry(const TCourse& course, int line)
        : lat1(course.LineLat1[line]), lon1(course.LineLon1[line]), lat2(course.LineLat2[line]),
          lon2(course.LineLon2[line]), length(MinutesApart(lat1, lon1, lat2, lon2))
    {
        if (lon2 != lon1) {
            m = (lat2 - lat1) / (lon2 - lon1);
            q = lat1 - m * lon1;
        }
    }

    double Offset(double y, double x) const
    {
        if (m != 0 || q != 0) {
            return m * x + q - y;
        }
        return lon2 == lon1 ? x - lon1 : y - lat1;
    }

    bool WithinEnds(double lat, double lon) const
    {
        return MinutesApart(lat, lon, lat1, lon1) < length && MinutesApart(lat, lon, lat2, lon2) < length;
    }
};

// Where segment i of a track meets a line: the fraction along the segment, the time and position.
struct Crossing {
    double f = 0;
    double time = 0;
    double lat = 0;
    double lon = 0;
};

Crossing CrossingOf(const std::vector<double>& t, const std::vector<double>& y, const std::vector<double>& x,
                    int i, double d1, double d2)
{
    Crossing k;
    k.f = d1 != d2 ? std::fabs(d1 / (d2 - d1)) : 0.0;
    if (k.f > 1) {
        k.f = 0;
    }
    k.time = t[i] + (t[i + 1] - t[i]) * k.f;
    k.lat = y[i] + k.f * (y[i + 1] - y[i]);
    k.lon = x[i] + k.f * (x[i + 1] - x[i]);
    return k;
}

// The earliest time from point `from` on at which boat b reaches item `item`: comes within
// ReachRadiusMin of its mark or a line's first end, or crosses the line within its ends after the
// gun. Infinite when it never does, or when the race does not have the item.
double FirstReachTime(const RaceModel& model, int b, int n, int from, CourseItemRef item)
{
    const TCourse& course = model.course;
    const TTrackTables& tracks = model.tracks;
    if (!CourseItemPresent(course, item)) {
        return HUGE_VAL;
    }
    const auto& t = tracks.TrackTime[b];
    const auto& y = tracks.TrackLat[b];
    const auto& x = tracks.TrackLon[b];
    const Position ref = item.IsLine ? LineFirstEnd(course, item.Number) : MarkPosition(course, item.Number);
    const LineGeometry line(course, item.IsLine ? item.Number : 1);
    for (int i = std::max(from, 1); i <= n; ++i) {
        if (MinutesApart(ref.Lat, ref.Lon, y[i], x[i]) < ReachRadiusMin) {
            return t[i];
        }
        if (item.IsLine && i < n) {
            const double d1 = line.Offset(y[i], x[i]);
            const double d2 = line.Offset(y[i + 1], x[i + 1]);
            if (d1 * d2 <= 0) {
                const Crossing k = CrossingOf(t, y, x, i, d1, d2);
                if (k.time >= 0 && line.WithinEnds(k.lat, k.lon)) {
                    return k.time;
                }
            }
        }
    }
    return HUGE_VAL;
}

// Sign of the offset of the side a boat starts towards: the side of the next course item, or, when
// that item lies on the line or the race does not have it, the side the early crossing went to.
double StartingSide(const RaceModel& model, const LineGeometry& line, double earlyDirection)
{
    const TCourse& course = model.course;
    if (CourseItemsOf(course) >= 2) {
        const CourseItemRef next = ItemAt(model, 2);
        if (CourseItemPresent(course, next)) {
            const Position p =
                next.IsLine ? LineMiddle(course, next.Number) : MarkPosition(course, next.Number);
            const double side = line.Offset(p.Lat, p.Lon);
            if (side != 0) {
                return side;
            }
        }
    }
    return earlyDirection;
}

// Searches boat b's track for its crossing of line item c. Ends at the first crossing within the
// line's ends; a crossing of the line's extension leaves the item not passed and goes on.
void SearchLineCrossing(RaceModel& model, int c, int lineNumber, SearchState& search)
{
    const TTrackTables& tracks = model.tracks;
    const LineGeometry line(model.course, lineNumber);
    const bool keepPreGun = model.Is2010();
    const double startSearchEnd = StartSearchShare * model.header.TimelineEnd;

    for (int b = 1; b <= BoatCountOf(model); ++b) {
        const int n = tracks.HeldPointCount(b);
        if (n == 0) {
            continue; // also a slot the track tables do not have
        }
        const auto& t = tracks.TrackTime[b];
        const auto& y = tracks.TrackLat[b];
        const auto& x = tracks.TrackLon[b];
        double& markTime = model.results.MarkTime[b][c];
        // A crossing counts from this time on: at the start from the gun (any time in the 2010
        // edition), later never before the passing of the item before.
        const double earliest = c == 1 ? (keepPreGun ? -HUGE_VAL : 0.0) : EarliestPassing(model, b, c);
        int first = 0;
        int last = 0;
        if (c == 1) {
            // First half of the track only, so a late re-crossing is not taken as the start.
            search.From[b] = 1;
            search.AfterCrossing[b] = false;
            first = 1;
            last = static_cast<int>(Round(n / 2.0));
        } else {
            first = search.LineSearchStart(b);
            last = n;
        }
        // A boat over the line before the gun: where its search would have ended, and the way it went.
        int earlyFrom = 0;
        double earlyDirection = 0;
        double startingSide = 0;
        double nextReach = HUGE_VAL;
        for (int i = first; i <= last - 1; ++i) {
            const double d1 = line.Offset(y[i], x[i]);
            const double d2 = line.Offset(y[i + 1], x[i + 1]);
            if (d1 * d2 <= 0) {
                const Crossing k = CrossingOf(t, y, x, i, d1, d2);
                if (k.time >= earliest) {
                    markTime = k.time;
                }
                search.From[b] = i + 1;
                search.AfterCrossing[b] = true;
                if (line.WithinEnds(k.lat, k.lon)) {
                    if (k.time >= earliest) {
                        if (earlyFrom == 0) {
                            break;
                        }
                        // A boat back from being early starts at its next crossing towards the
                        // course, made before it reaches the next course item; a crossing the
                        // other way is the way back. A boat that sails on without coming back
                        // has no start: its later crossings belong to later legs.
                        if (k.time >= nextReach) {
                            markTime = NotPassedTime;
                            break;
                        }
                        if ((d2 - d1) * startingSide > 0) {
                            break;
                        }
                    } else if (c == 1 && earlyFrom == 0) {
                        // A crossing before the gun (a boat on the line at the gun, or over
                        // early) is not the passing. The 2010 edition takes it.
                        earlyFrom = i + 1;
                        earlyDirection = d2 - d1;
                        startingSide = StartingSide(model, line, earlyDirection);
                        nextReach = CourseItemsOf(model.course) >= 2
                                        ? FirstReachTime(model, b, n, i + 1, ItemAt(model, 2))
                                        : HUGE_VAL;
                    }
                }
                markTime = NotPassedTime;
            }
            if (c == 1 && t[i] > startSearchEnd) {
                break;
            }
        }
        if (earlyFrom > 0 && markTime > NotPassedLimit) {
            // No start after all: the search ended at the early crossing.
            search.From[b] = earlyFrom;
            search.AfterCrossing[b] = true;
        }
    }
}

// Times boat b at item c by its nearest approach to the reference point, once it came within
// ReachRadiusMin of it.
void SearchNearestApproach(RaceModel& model, int c, Position ref, int b, SearchState& search)
{
    const TTrackTables& tracks = model.tracks;
    const int n = tracks.HeldPointCount(b);
    if (n == 0) {
        return;
    }
    const auto& t = tracks.TrackTime[b];
    const auto& y = tracks.TrackLat[b];
    const auto& x = tracks.TrackLon[b];
    double& markTime = model.results.MarkTime[b][c];
    int first = 1;
    int last = 0;
    if (c == 1) {
        last = static_cast<int>(Round(n / 2.0));
    } else {
        // After a missed item the search goes on behind the last passing, never back to the
        // track's first point: a repeated mark was otherwise found at its first rounding, or
        // before the gun.
        first = search.From[b];
        last = n - 1;
        const double earliest = EarliestPassing(model, b, c);
        while (first <= last && t[first] < earliest) {
            ++first;
        }
        // The same mark again after a missed item (MK1, MK2, MK1 without MK2): a new rounding
        // begins once the boat has left the last one, not at the next point of the old one.
        const int previous = LastPassedItem(model, b, c);
        if (previous > 0 && previous < c - 1 && ItemAt(model, previous) == ItemAt(model, c)) {
            while (first <= last && MinutesApart(ref.Lat, ref.Lon, y[first], x[first]) < ReachRadiusMin) {
                ++first;
            }
        }
    }
    double best = ReachRadiusMin;
    for (int i = first; i <= last; ++i) {
        const double d = MinutesApart(ref.Lat, ref.Lon, y[i], x[i]);
        if (d < best) {
            best = d;
            markTime = RoundHalfEven(t[i]);
            search.From[b] = i + 1;
            search.AfterCrossing[b] = false;
        }
        if (best < ReachRadiusMin && d > best + LeaveMarginMin) {
            break;
        }
    }
}

// Position of boat b at time tm within segment i (t_i <= tm <= t_(i+1), t_i < t_(i+1)).
Position PositionInSegment(const TTrackTables& tracks, int b, int i, double tm)
{
    const auto& t = tracks.TrackTime[b];
    const double f = (tm - t[i]) / (t[i + 1] - t[i]);
    return {tracks.TrackLat[b][i] + f * (tracks.TrackLat[b][i + 1] - tracks.TrackLat[b][i]),
            tracks.TrackLon[b][i] + f * (tracks.TrackLon[b][i + 1] - tracks.TrackLon[b][i])};
}

double StepMetres(const TChartGeometry& g, Position a, Position b)
{
    const double east = (b.Lon - a.Lon) * g.MetresPerMinLon;
    const double north = (b.Lat - a.Lat) * g.MetresPerMinLat;
    return std::sqrt(east * east + north * north);
}

Position PointOf(const TTrackTables& tracks, int b, int i)
{
    return {tracks.TrackLat[b][i], tracks.TrackLon[b][i]};
}

// First segment i, from point `from` on, with t_i <= tm < t_(i+1); 0 when there is none.
int SegmentAt(const TTrackTables& tracks, int b, int n, int from, double tm)
{
    const auto& t = tracks.TrackTime[b];
    for (int i = std::max(from, 1); i <= n - 1; ++i) {
        if (t[i] <= tm && tm < t[i + 1]) {
            return i;
        }
    }
    return 0;
}

// Metres boat b sailed along its track between times t0 and t1.
double SailedBetween(const RaceModel& model, int b, double t0, double t1)
{
    const TTrackTables& tracks = model.tracks;
    const TChartGeometry& g = model.geometry;
    const int n = tracks.HeldPointCount(b);
    if (n < 2 || t1 <= t0) {
        return 0;
    }
    const auto& t = tracks.TrackTime[b];
    if (t1 <= t[1] || t0 >= t[n]) {
        return 0; // the window lies before or behind the track
    }
    double sum = 0;
    int a = 1;
    const int entry = SegmentAt(tracks, b, n, 1, t0);
    if (entry > 0) {
        const Position p = PositionInSegment(tracks, b, entry, t0);
        if (t1 < t[entry + 1]) {
            // Both ends within one sampling step: the straight line between them.
            return StepMetres(g, p, PositionInSegment(tracks, b, entry, t1));
        }
        sum = StepMetres(g, p, PointOf(tracks, b, entry + 1));
        a = entry + 1;
    }
    int end = n;
    const int exit = SegmentAt(tracks, b, n, a, t1);
    if (exit > 0) {
        sum += StepMetres(g, PointOf(tracks, b, exit), PositionInSegment(tracks, b, exit, t1));
        end = exit;
    }
    for (int i = a; i < end; ++i) {
        sum += StepMetres(g, PointOf(tracks, b, i), PointOf(tracks, b, i + 1));
    }
    return sum;
}

// Angle between a true bearing and the true mean wind, folded into 0 to 180.
double AngleOffWind(double trueBearing, double trueWind)
{
    double a = std::fmod(trueBearing - trueWind, 360.0);
    if (a > 180) {
        a -= 360;
    } else if (a < -180) {
        a += 360;
    }
    return std::fabs(a);
}

// The course points: a mark, or the middle of a line. An item the race does not have stands where
// the item before it stands (the one after it for the first items), so the course drawn through
// the points does not run off to 0 N 0 E; 0, 0 only when the race has none of its items.
void SetCoursePoints(TCourse& course, const Table<CourseItemRef, MaxCourseItems>& refs, int items)
{
    std::optional<Position> previous;
    int waiting = 0; // leading items without a position yet
    for (int c = 1; c <= items; ++c) {
        if (!CourseItemPresent(course, refs[c])) {
            course.CoursePointLat[c] = previous ? previous->Lat : 0;
            course.CoursePointLon[c] = previous ? previous->Lon : 0;
            waiting += previous ? 0 : 1;
            continue;
        }
        previous = refs[c].IsLine ? LineMiddle(course, refs[c].Number) : MarkPosition(course, refs[c].Number);
        course.CoursePointLat[c] = previous->Lat;
        course.CoursePointLon[c] = previous->Lon;
        for (; waiting > 0; --waiting) {
            course.CoursePointLat[waiting] = previous->Lat;
            course.CoursePointLon[waiting] = previous->Lon;
        }
    }
}

} // namespace

CourseItemRef ParseCourseItem(const std::string& item)
{
    CourseItemRef ref;
    ref.IsLine = item.find('L') != std::string::npos;
    const std::string_view text(item);
    const std::string_view digits = text.substr(std::min<size_t>(ref.IsLine ? 1 : 2, text.size()));
    int number = 0;
    if (!TryTextToInt(digits, number)) {
        throw ConversionError(item, "course item (MK and a mark number, or L and a line number)");
    }
    const int bound = ref.IsLine ? MaxLines : MaxMarks;
    if (number < 1 || number > bound) {
        throw ConversionError(item, ref.IsLine ? "course item (line number 1 to 10)"
                                               : "course item (mark number 1 to 20)");
    }
    ref.Number = number;
    return ref;
}

bool CourseItemPresent(const TCourse& course, CourseItemRef item)
{
    return item.Number >= 1 && item.Number <= (item.IsLine ? std::min(course.LineCount, MaxLines)
                                                           : std::min(course.MarkCount, MaxMarks));
}

int TimedItemCount(const TCourse& course)
{
    return std::clamp(course.CourseCount, 0, MaxTimedCourseItems);
}

bool PassedEveryCourseItem(const RaceModel& model, int b)
{
    const int items = model.course.CourseCount;
    if (b < 1 || b > MaxBoats || items < 1 || items > MaxTimedCourseItems) {
        return false;
    }
    for (int c = 1; c <= items; ++c) {
        if (!(model.results.MarkTime[b][c] < NotPassedLimit)) {
            return false;
        }
    }
    return true;
}

void CalcMarkTimes(RaceModel& model)
{
    TCourse& course = model.course;
    TRaceResults& results = model.results;
    // Every load starts from clean results, so nothing of the race shown before stays behind
    // (a race without a course, or an item nobody passed, would otherwise keep its old times).
    results = TRaceResults{};
    for (int b = 1; b <= MaxBoats; ++b) {
        results.MarkTime[b].fill(NotPassedTime);
    }
    results.FirstPassTime.fill(NotPassedTime);
    const int items = CourseItemsOf(course);
    results.UntimedItemCount = std::max(course.CourseCount - MaxTimedCourseItems, 0);
    if (items == 0) {
        return;
    }
    const int timed = TimedItemCount(course);
    const int boats = BoatCountOf(model);

    SearchState search;
    for (int b = 1; b <= MaxBoats; ++b) {
        search.From[b] = 1;
        // Columns of untimed items read as not passed too.
        for (int c = 1; c <= items; ++c) {
            results.MarkTime[b][c] = NotPassedTime;
        }
    }

    course.FinishLat = {};
    course.FinishLon = {};
    const CourseItemRef last = ItemAt(model, items);
    if (last.IsLine && CourseItemPresent(course, last)) {
        course.FinishLat[1] = course.LineLat1[last.Number];
        course.FinishLon[1] = course.LineLon1[last.Number];
        course.FinishLat[2] = course.LineLat2[last.Number];
        course.FinishLon[2] = course.LineLon2[last.Number];
    }

    for (int c = 1; c <= timed; ++c) {
        const CourseItemRef item = ItemAt(model, c);
        results.CourseItemIsLine = item.IsLine ? 1 : 0;
        if (!CourseItemPresent(course, item)) {
            continue; // nobody passes a mark or line the race does not have
        }
        const Position ref =
            item.IsLine ? LineFirstEnd(course, item.Number) : MarkPosition(course, item.Number);
        const SearchState before = search;
        if (item.IsLine) {
            SearchLineCrossing(model, c, item.Number, search);
        }
        // The finish is passed only by crossing its line.
        if (c < course.CourseCount) {
            for (int b = 1; b <= boats; ++b) {
                if (results.MarkTime[b][c] > NotPassedLimit) {
                    SearchNearestApproach(model, c, ref, b, search);
                }
            }
        }
        // A missed item leaves the next search behind the last passing: crossings of a missed
        // line's extension, which may come late in the race, move it on no further.
        for (int b = 1; c > 1 && b <= boats; ++b) {
            if (results.MarkTime[b][c] > NotPassedLimit) {
                search.From[b] = before.From[b];
                search.AfterCrossing[b] = before.AfterCrossing[b];
            }
        }
    }

    for (int c = 1; c <= timed; ++c) {
        double first = NotPassedTime;
        for (int b = 1; b <= boats; ++b) {
            first = std::min(first, results.MarkTime[b][c]);
        }
        if (first < NotPassedTime) {
            results.FirstPassTime[c] = first;
        }
    }

    // The finish column; past the timed items it reads not passed for every boat.
    auto finish = [&](int b) { return results.MarkTime[b][items]; };
    results.LatestFinish = 0;
    for (int b = 1; b <= boats; ++b) {
        int ahead = 0;
        for (int other = 1; other <= boats; ++other) {
            if (finish(b) > finish(other)) {
                ++ahead;
            }
        }
        results.FinishRank[b] = 1 + ahead;
        if (finish(b) < LatestFinishLimit) {
            results.LatestFinish = std::max(results.LatestFinish, finish(b));
        }
    }

    TRaceHeader& header = model.header;
    if (results.LatestFinish > 0 && results.LatestFinish + AfterFinishSec < header.TimelineEnd) {
        header.TimelineEnd = results.LatestFinish + AfterFinishSec;
    }
    header.TimelineLength = RoundToInt(header.TimelineEnd - header.TimelineStart);
}

void CalcLegDistances(RaceModel& model)
{
    TRaceResults& results = model.results;
    const int items = CourseItemsOf(model.course);
    const int boats = BoatCountOf(model);
    for (int b = 1; b <= boats; ++b) {
        for (int c = 1; c <= items; ++c) {
            results.LegSailedDist[b][c] = 0;
        }
    }
    if (items == 0) {
        return;
    }
    for (int b = 1; b <= boats; ++b) {
        const auto& times = results.MarkTime[b];
        const double finishTime = times[items];
        if (!(finishTime < NotPassedLimit)) {
            continue;
        }
        for (int c = 1; c <= items; ++c) {
            double& dist = results.LegSailedDist[b][c];
            if (c < items) {
                if (times[c] > LegTimeLimit || times[c + 1] > LegTimeLimit) {
                    continue;
                }
                // Leg 1 is measured from the gun.
                dist = SailedBetween(model, b, c == 1 ? 0.0 : times[c], times[c + 1]);
            } else if (!(finishTime > LegTimeLimit)) {
                dist = SailedBetween(model, b, 0.0, finishTime);
            }
        }
    }
}

void CalcCourseLegs(RaceModel& model)
{
    TCourse& course = model.course;
    const TChartGeometry& g = model.geometry;
    const int items = CourseItemsOf(course);
    TRaceResults& results = model.results;
    // The sums and the legs start at 0 also for a race without a course, so that nothing of an
    // earlier race (a longer course) is left in them.
    course.LegBearing.fill(0);
    course.LegLength.fill(0);
    course.LegPointOfSail.fill(0);
    course.CoursePointLat.fill(0);
    course.CoursePointLon.fill(0);
    for (int b = 1; b <= BoatCountOf(model); ++b) {
        results.UpTime[b] = 0;
        results.DnTime[b] = 0;
        results.UpDist[b] = 0;
        results.DnDist[b] = 0;
    }
    if (items == 0) {
        return;
    }

    Table<CourseItemRef, MaxCourseItems> refs{};
    for (int c = 1; c <= items; ++c) {
        refs[c] = ItemAt(model, c);
    }

    double total = 0;
    for (int k = 1; k <= items - 1; ++k) {
        course.LegPointOfSail[k] = LegReach;
        // A leg to or from a mark or line the race does not have has no length and no point of sail.
        if (!CourseItemPresent(course, refs[k]) || !CourseItemPresent(course, refs[k + 1])) {
            continue;
        }
        // A leg leaves a line at its first end and ends at the middle of a line.
        const Position a =
            refs[k].IsLine ? LineFirstEnd(course, refs[k].Number) : MarkPosition(course, refs[k].Number);
        const Position b = refs[k + 1].IsLine ? LineMiddle(course, refs[k + 1].Number)
                                              : MarkPosition(course, refs[k + 1].Number);
        const double east = (b.Lon - a.Lon) * g.MetresPerMinLon;
        const double down = (a.Lat - b.Lat) * g.MetresPerMinLat;
        course.LegBearing[k] = BearingOfVector(east, down);
        course.LegLength[k] = std::sqrt(east * east + down * down);
        total += course.LegLength[k];

        // Both the leg bearing and the mean wind are true bearings.
        const double offWind = AngleOffWind(course.LegBearing[k], model.wind.MeanWindDirTrue);
        if (offWind < UpwindLimitDeg) {
            course.LegPointOfSail[k] = LegUp;
        } else if (offWind > DownwindLimitDeg) {
            course.LegPointOfSail[k] = LegDown;
        }
    }
    course.LegLength[items] = total;

    SetCoursePoints(course, refs, items);

    // Only legs between two timed items count, and only those whose two items the boat passed: a
    // missed mark or an unfinished race adds no not-passed time to the sums.
    const int timedLegs = std::max(std::min(items, MaxTimedCourseItems) - 1, 0);
    for (int b = 1; b <= BoatCountOf(model); ++b) {
        const auto& times = results.MarkTime[b];
        for (int k = 1; k <= timedLegs; ++k) {
            if (!(times[k] < NotPassedLimit && times[k + 1] < NotPassedLimit)) {
                continue;
            }
            const double legTime = k == 1 ? times[2] : times[k + 1] - times[k];
            const double legMiles = results.LegSailedDist[b][k] / MetresPerNauticalMile;
            if (course.LegPointOfSail[k] == LegUp) {
                results.UpTime[b] += legTime;
                results.UpDist[b] += legMiles;
            } else if (course.LegPointOfSail[k] == LegDown) {
                results.DnTime[b] += legTime;
                results.DnDist[b] += legMiles;
            }
        }
    }
}

} // namespace qarvel
