#include "racedata/headings_speeds.h"

#include "platform/core/rounding.h"
#include "racedata/race_math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qarvel {

namespace {

// Tracks of this many points or fewer get no headings or speeds.
constexpr int MinPointsForSpeeds = 5;
// The speed window runs from the point before to two points after.
constexpr int SpeedWindowBefore = 1;
constexpr int SpeedWindowAfter = 2;
// The 2010 edition's speed scale counts a boat's last speed only below this, knots.
constexpr double MaxPlausibleLastSpeed = 20.0;
// A finished track keeps the points up to this many seconds after the finish.
constexpr double KeepAfterFinishSec = 60.0;
// |wind angle| from this on counts as sailing downwind.
constexpr double DownwindAngle = 90.0;

struct Step {
    double east = 0;
    double down = 0;
};

Step StepBetween(const TTrackTables& t, const TChartGeometry& g, int b, int k)
{
    Step s;
    s.east = (t.TrackLon[b][k + 1] - t.TrackLon[b][k]) * g.MetresPerMinLon;
    s.down = -(t.TrackLat[b][k + 1] - t.TrackLat[b][k]) * g.MetresPerMinLat;
    return s;
}

double StepLength(const Step& s)
{
    return std::sqrt(s.east * s.east + s.down * s.down);
}

// Computes boat b's points 1..n-1; returns the speed of point n-1.
double CalcBoatHeadingsAndSpeeds(TTrackTables& t, const TChartGeometry& g, int b, int n)
{
    double lastSpeed = 0;
    for (int j = 1; j <= n - 1; ++j) {
        Step s = StepBetween(t, g, b, j);
        double bearing = BearingOfVector(s.east, s.down);
        t.TrackHeading[b][j] = RoundHalfEven(bearing);
        // A boat that did not move keeps its previous heading.
        if (s.east == 0 && s.down == 0 && bearing == 0 && j > 1) {
            t.TrackHeading[b][j] = t.TrackHeading[b][j - 1];
        }

        int lo = std::max(j - SpeedWindowBefore, 1);
        int hi = std::min(j + SpeedWindowAfter, n);
        double distance = 0;
        for (int k = lo; k <= hi - 1; ++k) {
            distance += StepLength(StepBetween(t, g, b, k));
        }
        double dt = t.TrackTime[b][hi] - t.TrackTime[b][lo];
        // metres per second to km/h, then to knots
        double speed = dt > 0 ? distance / dt * 3.6 / 1.852 : 0.0;
        t.TrackSpeed[b][j] = speed;
        lastSpeed = speed;
    }
    return lastSpeed;
}

} // namespace

void CalcHeadingsAndSpeeds(RaceModel& model)
{
    const TChartGeometry& g = model.geometry;
    model.graphScale.MaxBoatSpeed = 0;

    TTrackTables& t = model.tracks;
    int boats = model.tracks.HeldBoatCount(model.boats.BoatCount);
    for (int b = 1; b <= boats; ++b) {
        int n = t.HeldPointCount(b);
        if (n <= MinPointsForSpeeds) {
            continue;
        }
        double lastSpeed = CalcBoatHeadingsAndSpeeds(t, g, b, n);
        if (model.Is2010() && lastSpeed > 0 && lastSpeed < MaxPlausibleLastSpeed &&
            lastSpeed > model.graphScale.MaxBoatSpeed) {
            model.graphScale.MaxBoatSpeed = lastSpeed;
        }
    }
}

void TrimTracksAfterFinish(RaceModel& model)
{
    int finishItem = model.course.CourseCount;
    // The passing-time table has a column for the first MaxTimedCourseItems items only; a longer
    // course has no finish time to cut at.
    if (finishItem < 1 || finishItem > MaxTimedCourseItems) {
        return;
    }
    TTrackTables& t = model.tracks;
    int boats = model.tracks.HeldBoatCount(model.boats.BoatCount);
    for (int b = 1; b <= boats; ++b) {
        double finish = model.results.MarkTime[b][finishItem];
        if (!(finish < NotPassedLimit)) {
            continue;
        }
        for (int i = t.HeldPointCount(b); i >= 1; --i) {
            if (t.TrackTime[b][i] < finish + KeepAfterFinishSec) {
                t.TrackPointCount[b] = i;
                break;
            }
        }
    }
}

void CalcMeanSpeeds(TBoatFrame& frame, const TBoatTable& boats)
{
    double upSum = 0;
    double downSum = 0;
    int upCount = 0;
    int downCount = 0;
    int count = boats.HeldCount();
    for (int b = 1; b <= count; ++b) {
        if (!(frame.CurSpeed[b] > 0) || boats.BoatFocused[b] <= 0) {
            continue;
        }
        if (std::fabs(frame.CurWindAngle[b]) >= DownwindAngle) {
            downSum += frame.CurSpeed[b];
            ++downCount;
        } else {
            upSum += frame.CurSpeed[b];
            ++upCount;
        }
    }
    frame.MeanUpwindSpeed = upCount > 0 ? upSum / upCount : NoMeanSpeed;
    frame.MeanDownwindSpeed = downCount > 0 ? downSum / downCount : NoMeanSpeed;
}

} // namespace qarvel
