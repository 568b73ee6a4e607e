/*
 * Draws the boats as separate layers on a canvas. Each function looks boats up by their 1-based
 * number in the shared ChartBoats tables and turns positions into pixels through the projection it
 * is given. Small helpers work out wake spacing, hull corners and sail angles, and the Draw
 * functions pass the results to the canvas. Some layers also write back: the circles round
 * CurSpeed, which the sails read, and the hull pass counts the boats in view. HullPoints expects
 * the outline that FillHullOutline lays out.
 */
#include "window/chart/chart_boats.h"

#include "platform/core/color.h"
#include "platform/core/rounding.h"
#include "racedata/race_math.h"
#include "window/chart/chart_labels.h"
#include "window/chart/chart_wind.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

constexpr TColor HoverGround = 0xC0FFFF; // (192, 255, 255)
// Hull outline while SeaLevel is 75 or lower; above that the outline is black.
constexpr TColor PaleHullPen = 0xC0C0C0;

bool ActiveBoat(const TBoatFrame& boats, int b)
{
    // The range test must come first because b indexes BoatActive: a boat number of 0, or one past
    // MaxBoats, gives false instead of a read outside the table.
    return b >= 1 && b <= MaxBoats && boats.BoatActive[b] == 1;
}

int BoatsToDraw(const ChartBoats& s)
{
    return s.table.HeldCount();
}

// A track point of boat b that the tables hold, or an empty spot when they hold none.
bool TrackSpot(const ChartProjection& p, const TTrackTables& t, int b, int i, QPoint& at)
{
    // Points count from 1 to HeldPointCount. Outside that range at keeps its old value, so a
    // caller may use it only after true.
    if (i < 1 || i > t.HeldPointCount(b)) {
        return false;
    }
    const auto bi = static_cast<size_t>(b);
    const auto ii = static_cast<size_t>(i);
    at = p.Point(t.TrackLat[bi][ii], t.TrackLon[bi][ii]);
    return true;
}

} // namespace

double WakeSampleInterval(const TTrackTables& tracks, int b)
{
    if (b < 1 || b > MaxBoats) {
        return 1.0;
    }
    if (tracks.SampleInterval[b] >= 1) {
        return tracks.SampleInterval[b];
    }
    const int n = tracks.HeldPointCount(b);
    if (n >= 2) {
        const auto& time = tracks.TrackTime[static_cast<size_t>(b)];
        // n points span n - 1 gaps: 101 points over 20 s give 20 / 100 = 0.2 s. The floor below
        // also catches a mean of zero or less, and a mean that is not finite falls through to the
        // same minimum.
        const double mean = (time[static_cast<size_t>(n)] - time[1]) / (n - 1);
        if (std::isfinite(mean)) {
            return std::max(mean, MinWakeInterval);
        }
    }
    return MinWakeInterval;
}

// At 100 px per minute and 2 s between points the step is 10000 / 100 / 2 = 50 points. Halving the
// zoom doubles the step, so at a given speed the wake keeps about the same length on screen.
int WakeStep(double drawPxPerMinLat, double intervalSec)
{
    // Written as negations so that a NaN also ends here, which a plain <= 0 test would let
    // through.
    if (!(drawPxPerMinLat > 0) || !(intervalSec > 0)) {
        return 1;
    }
    const double st = std::trunc(10000.0 / drawPxPerMinLat / intervalSec);
    // A wake cannot reach further back than a track holds.
    return static_cast<int>(std::clamp(st, 1.0, 1e9));
}

double TrackSpeedAt(const TTrackTables& tracks, int b, int i)
{
    if (i < 1 || i > tracks.HeldPointCount(b)) {
        return 0;
    }
    return tracks.TrackSpeed[static_cast<size_t>(b)][static_cast<size_t>(i)];
}

bool WakeIsRed(const TBoatFrame& boats, const TTrackTables& tracks, const TUiState& ui, int b)
{
    if (ui.RedWakesOn != 1) {
        return false;
    }
    const double speed = TrackSpeedAt(tracks, b, boats.CurPoint[b]);
    // A wind angle of exactly 90 degrees to either side counts as downwind. The comparison is
    // strict, so a boat sailing just at the mean keeps a white wake.
    const double mean =
        std::abs(boats.CurWindAngle[b]) < 90 ? boats.MeanUpwindSpeed : boats.MeanDownwindSpeed;
    return speed > mean;
}

void DrawBoatWake(Canvas& c, const ChartProjection& p, const ChartBoats& s, const TUiState& ui, int b)
{
    const int i = s.boats.CurPoint[b];
    const int st = WakeStep(p.View().DrawPxPerMinLat, WakeSampleInterval(s.tracks, b));
    std::vector<QPoint> wake{p.Point(s.boats.CurLat[b], s.boats.CurLon[b])};
    for (int k = 0; k <= 3; ++k) {
        QPoint at;
        // The product is taken in 64 bits because three steps of up to 1e9 overflow an int. Going
        // back stops at point 1: from point 120 with a step of 50 the wake visits 120, 70, 20 and
        // 1. Near the start of a track several steps may land on point 1, which only repeats a
        // spot.
        const int64_t back = std::max<int64_t>(1, int64_t{i} - int64_t{k} * st);
        if (TrackSpot(p, s.tracks, b, static_cast<int>(back), at)) {
            wake.push_back(at);
        }
    }
    const TColor color = WakeIsRed(s.boats, s.tracks, ui, b) ? WakeRed : WakeWhite;
    c.PenWidth = 1;
    c.PenMode = PenStyle::Solid;
    c.PenColor = color;
    c.Polyline(wake);
    // The dots take the wake's colour, so a red wake reads red even where its line is thin.
    c.BrushMode = BrushStyle::Solid;
    c.BrushColor = color;
    std::vector<QRect> dots;
    // Entry 0 is the boat's own position and gets no dot. The size test matters because TrackSpot
    // may have added fewer points, or none. Each dot is a 3 px square box centred on its pixel.
    for (size_t k = 1; k < wake.size() && k <= 3; ++k) {
        dots.emplace_back(wake[k].x() - 1, wake[k].y() - 1, 3, 3);
    }
    c.Ellipses(dots);
}

void DrawComparisonLine(Canvas& c, const ChartProjection& p, const ChartBoats& s, int b)
{
    // Across the wind the laylines follow in the 2010 edition, the wind arrow's in the current one.
    const double across = s.edition == Edition::Edition2010 ? PresentWindOnChart(p, s.wind)
                                                            : SmoothWindOnChart(p, s.wind, s.MagVariation);
    const QPoint boat = p.Point(s.boats.CurLat[b], s.boats.CurLon[b]);
    const ScreenOffset e1 = p.Polar(across + 90);
    const ScreenOffset e2 = p.Polar(across - 90);
    c.PenColor = s.table.BoatColor[b];
    c.MoveTo(RoundToInt(boat.x() + e1.RotX), RoundToInt(boat.y() + e1.RotY));
    c.LineTo(RoundToInt(boat.x() + e2.RotX), RoundToInt(boat.y() + e2.RotY));
}

void DrawHoverAndHighlightCircles(Canvas& c, const ChartProjection& p, const ChartBoats& s,
                                  const TUiState& ui)
{
    const double hullPx = p.Frame().HullPx;
    const int r = RoundToInt(hullPx * 0.5 + 3);
    // Draws one circle and returns its centre for the label. It also stores the boat's track speed
    // in CurSpeed, rounded to hundredths (6.237 becomes 6.24); s is const, but its boats member is
    // a reference to a frame that can be written.
    auto circle = [&](int b, TColor pen) {
        const int i = s.boats.CurPoint[b];
        s.boats.CurSpeed[b] = RoundHalfEven(TrackSpeedAt(s.tracks, b, i) * 100) / 100;
        const QPoint at = p.Point(s.boats.CurLat[b], s.boats.CurLon[b]);
        c.PenColor = pen;
        c.BrushMode = BrushStyle::Solid;
        c.BrushColor = HoverGround;
        c.Ellipse(at.x() - r, at.y() - r, at.x() + r, at.y() + r);
        return at;
    };
    const int hover = ui.HoverBoat;
    if (hover > 0 && ActiveBoat(s.boats, hover)) {
        const QPoint at = circle(hover, BlackColor);
        c.BrushColor = WhiteColor;
        c.FontColor = s.table.BoatColor[hover];
        c.TextOut(at.x() + RoundToInt(hullPx / 2) + 7, at.y() - 6,
                  BoatNameAndSpeed(s.table.BoatName[hover],
                                   TrackSpeedAt(s.tracks, hover, s.boats.CurPoint[hover])));
    }
    // A boat that is both hovered and highlighted keeps the black hover circle, since a second
    // circle would be filled over the first and its label.
    const int highlight = ui.HighlightBoat;
    if (highlight > 0 && highlight != hover && ActiveBoat(s.boats, highlight)) {
        circle(highlight, RedColor);
    }
}

std::string TwoBoatDistanceText(double range, double along)
{
    return std::to_string(Round(range)) + "m( " + std::to_string(Round(along)) + "m)";
}

// Adding the variation makes the magnetic bearing true, so that it can be compared with the true
// wind. 200 m on bearing 50 with variation 10 and wind from 0 gives 200 * cos(60) = 100 m. The
// absolute value makes the order of the two boats irrelevant.
double AlongWindDistance(double range, double bearingMag, double magVariation, double windDirTrue)
{
    // The bearing and the wind are degrees.
    return std::abs(range * std::cos(RadiansOf(bearingMag + magVariation - windDirTrue)));
}

void DrawTwoBoatDistance(Canvas& c, const ChartProjection& p, const ChartBoats& s,
                         const TChartGeometry& geometry, TUiState& ui)
{
    const ChartFrame& f = p.Frame();
    const int b1 = f.FocusSlots[1];
    const int b2 = f.FocusSlots[2];
    // Needs exactly two focused active boats and a name level of 3 or more. On an early return the
    // Rb values in ui keep what the last drawn line left there.
    if (f.FocusedActiveCount != 2 || ui.NameLevel <= 2 || b1 < 1 || b2 < 1) {
        return;
    }
    const QPoint p1 = p.Point(s.boats.CurLat[b1], s.boats.CurLon[b1]);
    const QPoint p2 = p.Point(s.boats.CurLat[b2], s.boats.CurLon[b2]);
    ui.RbFromLat = s.boats.CurLat[b1];
    ui.RbFromLon = s.boats.CurLon[b1];
    ui.RbToLat = s.boats.CurLat[b2];
    ui.RbToLon = s.boats.CurLon[b2];
    const RangeAndBearing rb =
        CalcDistanceAndBearing(ui.RbFromLat, ui.RbFromLon, ui.RbToLat, ui.RbToLon, geometry, s.MagVariation);
    ui.RbRange = rb.RbRange;
    ui.RbBearing = rb.RbBearing;
    const double along = AlongWindDistance(rb.RbRange, rb.RbBearing, s.MagVariation, s.wind.Now.CurWindDirTrue);
    c.PenColor = YellowColor;
    c.MoveTo(p1.x(), p1.y());
    c.LineTo(p2.x(), p2.y());
    c.FontColor = WhiteColor;
    c.TextOut(RoundToInt((p1.x() + p2.x()) / 2.0) - 35, RoundToInt((p1.y() + p2.y()) / 2.0) - 5,
              TwoBoatDistanceText(rb.RbRange, along));
}

// A narrow triangle on the windward side: its tip lies one hull length from the boat, its base two
// lengths away and 5 degrees to each side. With wind from 0 and a 10 px hull the corners before
// Turn are (0, -10) and about (-1.7, -19.9) and (1.7, -19.9); y is negative because it grows
// downwards on screen.
WindVaneShape ShapeOfWindVane(const ChartProjection& p, double windDirTrue, double hullPx)
{
    auto corner = [&](double dir, double length) {
        const double a = RadiansOf(dir);
        return p.Turn(std::sin(a) * length, -std::cos(a) * length);
    };
    return {corner(windDirTrue, hullPx), corner(windDirTrue - 5, 2 * hullPx),
            corner(windDirTrue + 5, 2 * hullPx)};
}

double DrawnHeadingRadians(const ChartProjection& p, double heading, int meanWindDirTrue)
{
    // On a wind-up chart a heading of 250 with a mean wind of 200 is drawn at 50 degrees.
    return RadiansOf(FoldDirection(heading - (p.NorthUp() ? 0 : meanWindDirTrue)));
}

// Scales the outline, given in hundredths of the hull length, and turns it clockwise by a around
// the spot. The result counts from 0, so outline point k is element k - 1 and the mast is element
// 8.
std::vector<QPoint> HullPoints(const TDrawStyle& style, ChartSpot at, double a, double hullPx)
{
    std::vector<QPoint> points;
    points.reserve(HullOutlinePoints);
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    for (int k = 1; k <= HullOutlinePoints; ++k) {
        const double u = style.HullX[k] * hullPx / 100;
        // The outline has its bow at negative y, so the sign is flipped. At 40 px the bow's -50
        // becomes v = 20, which lies 20 px up the screen for a = 0 and 20 px to the right for 90
        // degrees.
        const double v = -style.HullY[k] * hullPx / 100; // forward
        points.emplace_back(RoundToInt(at.X + u * ca + v * sa), RoundToInt(at.Y + u * sa - v * ca));
    }
    return points;
}

// Adds the boat's own speed to the along-boat part of the wind, then halves the apparent angle and
// measures it from the stern. At windAngle 90 and speed 10 both parts are 10, the apparent angle
// is 45, and 22.5 + 180 = 202.5 folds to -157.5, to port of the stern. A wind angle of 0 takes the
// negative side.
double SailAngle(double windAngle, double speed)
{
    const double twa = RadiansOf(std::abs(windAngle));
    const int side = windAngle > 0 ? 1 : -1;
    const double across = 10 * std::sin(twa);
    const double along = speed + 10 * std::cos(twa);
    // across is never negative, so the apparent angle lies in 0..180; straight across the boat
    // when the along-boat part is zero.
    const double awa = side * DegreesOf(std::atan2(across, along));
    double angle = awa / 2 + 180;
    if (angle > 180) {
        angle -= 360;
    }
    return angle;
}

std::vector<QPoint> SailPoints(QPoint mast, double baseDegrees, int side, double hullPx)
{
    auto point = [&](double beta, double f) {
        const double a = RadiansOf(beta);
        return QPoint(mast.x() + RoundToInt(std::sin(a) * f * hullPx),
                      mast.y() + RoundToInt(-std::cos(a) * f * hullPx));
    };
    // Adding side times 40 and 16 degrees swings the two inner corners to leeward of the straight
    // line from mast to sail end, which gives the sail its belly. side must therefore have the
    // sign used in SailAngle.
    return {mast, point(baseDegrees + 40 * side, 0.1), point(baseDegrees + 16 * side, 0.25),
            point(baseDegrees, 0.5)};
}

void DrawHullsVanesAndSails(Canvas& c, const ChartProjection& p, const ChartBoats& s, const TUiState& ui,
                            const TSettings& settings, const TDrawStyle& style)
{
    const bool edition2010 = s.edition == Edition::Edition2010;
    const double hullPx = p.Frame().HullPx;
    const int meanWind = s.wind.MeanWindDirTrue;
    WindVaneShape vane;
    if (ui.WindVanesOn == 1) {
        // One shape serves the whole fleet, as it depends only on the wind and the hull size.
        vane = ShapeOfWindVane(p, s.wind.Now.CurWindDirTrue, hullPx);
    }
    if (!edition2010) {
        s.boats.VisibleBoatCount = 0;
    }
    const bool antialias = c.Antialias;
    // Counting down paints boat 1 last, and so over the others.
    for (int b = BoatsToDraw(s); b >= 1; --b) {
        if (!ActiveBoat(s.boats, b)) {
            continue;
        }
        const ChartSpot at = p.Spot(s.boats.CurLat[b], s.boats.CurLon[b]);
        if (!edition2010) {
            // Only the boat's own spot is tested, so a hull whose centre is off the chart is left
            // out even if its edge would reach in.
            if (!(at.X > 0 && at.X < p.Width() && at.Y > 0 && at.Y < p.Height())) {
                continue;
            }
            ++s.boats.VisibleBoatCount;
        }
        const bool focused = s.focused[b] == 1;
        const std::vector<QPoint> hull =
            HullPoints(style, at, DrawnHeadingRadians(p, s.boats.CurHeading[b], meanWind), hullPx);
        c.PenMode = PenStyle::Solid;
        c.PenColor = settings.SeaLevel > 75 ? BlackColor : PaleHullPen;
        c.BrushMode = BrushStyle::Solid;
        c.BrushColor = focused ? s.table.BoatColor[b] : settings.SeaColor;
        c.Antialias = true;
        // The first eight elements are the closed outline; the mast must stay out of the polygon.
        // An unfocused boat with its hull switched off still gets a wind vane and still counts as
        // visible.
        if (focused || ui.UnfocusedHullsOn != 0) {
            c.Polygon(std::vector<QPoint>(hull.begin(), hull.begin() + 8));
        }
        if (ui.WindVanesOn == 1) {
            c.PenColor = YellowColor;
            auto corner = [&](const ScreenOffset& v) {
                return QPoint(RoundToInt(at.X + v.RotX), RoundToInt(at.Y + v.RotY));
            };
            c.Polyline({corner(vane.V0), corner(vane.V1), corner(vane.V2), corner(vane.V0)});
        }
        if (focused && hullPx > 8) {
            const double windAngle = s.boats.CurWindAngle[b];
            // Turns the sail by the same mean wind as DrawnHeadingRadians turns the hull; without
            // it the two would part on a wind-up chart.
            const double rot = p.NorthUp() ? 0 : -static_cast<double>(meanWind);
            const double base = s.boats.CurHeading[b] + SailAngle(windAngle, s.boats.CurSpeed[b]) + rot;
            c.PenColor = WhiteColor;
            c.BrushColor = WhiteColor;
            c.Polygon(SailPoints(hull[8], base, windAngle > 0 ? 1 : -1, hullPx));
        }
        c.Antialias = antialias;
    }
}

void FillHullOutline(TDrawStyle& style, double boatLength, bool narrowLongHulls)
{
    // Points 1..8 form the hull polygon (8 repeats 1); point 9 is the reference on the centre line.
    static constexpr double SlimX[10] = {0, 0, 12, 15, 10, -10, -15, -12, 0, 0};
    static constexpr double SlimY[10] = {0, -50, -10, 20, 50, 50, 20, -10, -50, -15};
    static constexpr double WideX[10] = {0, 0, 10, 27, 20, -20, -27, -10, 0, 0};
    static constexpr double WideY[10] = {0, -50, -50, 10, 50, 50, 10, -50, -50, -20};
    // Index 0 of the outline tables is filler, so that the points count from 1.
    bool slim = boatLength > 3;
    for (int i = 1; i <= HullOutlinePoints; ++i) {
        style.HullX[i] = slim ? SlimX[i] : WideX[i];
        style.HullY[i] = slim ? SlimY[i] : WideY[i];
    }
    if (narrowLongHulls && boatLength > 10) {
        // Takes 2.2 % off the width per metre above 10 m: at 20 m the factor is 0.78, and
        // half-widths of 12, 15 and 10 become 9, 12 and 8. Points 1, 8 and 9 lie on the centre
        // line at x = 0 and need no scaling.
        double factor = 1 - (boatLength - 10) * 0.022;
        for (int i = 2; i <= 7; ++i) {
            style.HullX[i] = static_cast<double>(Round(style.HullX[i] * factor));
        }
    }
}

} // namespace qarvel
