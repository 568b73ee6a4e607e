/*
 * Turns mouse pixels over the chart into positions, display switches, tip texts and view changes.
 * Nearly everything here works from its arguments alone and returns a value, so the caller owns
 * the result and decides what to draw. ZoomFixedChart and RecentreFromSmallMap differ: they write
 * the new centre, and for a zoom the scale, into the caller's TChartView. Latitudes and longitudes
 * are in minutes of arc throughout, and the projections turn them into pixels and back.
 */
#include "window/input/chart_pointer.h"

#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "racedata/race_math.h"
#include "window/chart/chart_small_map.h"

#include <cmath>
#include <numbers>

namespace qarvel {

namespace {

constexpr double ZoomStep = 1.5;
constexpr double NearestSearchPx = 100;
constexpr double NearestLabelPx = 30;

// Splits the size of the angle into whole degrees and remaining minutes; the sign survives only in
// the hemisphere letter. 2068.512 gives 34 and 28.512, so "N34:28.512". Cutting at six characters
// truncates, it does not round.
std::string AngleText(char hemisphere, double minutes, Edition edition)
{
    const double magnitude = std::fabs(minutes);
    const double degrees = std::trunc(magnitude / 60);
    const double rest = magnitude - degrees * 60;
    std::string text(1, hemisphere);
    text += FloatToText(degrees) + ":";
    if (edition == Edition::Edition2010) {
        text += FloatToText(rest).substr(0, 6);
    } else {
        // The number text of minutes + 100 from its second character keeps the leading zero.
        text += FloatToText(rest + 100).substr(1, 6);
    }
    return text;
}

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

} // namespace

std::string LatitudeText(double latMinutes, Edition edition)
{
    return AngleText(latMinutes > 0 ? 'N' : 'S', latMinutes, edition);
}

std::string LongitudeText(double lonMinutes, Edition edition)
{
    return AngleText(lonMinutes > 0 ? 'E' : 'W', lonMinutes, edition);
}

// The page test comes first, so small-screen mode drops the note and the position only on page 1.
std::string PointerCaption(const std::string& title, const std::string& note, int pageMode,
                           int smallScreenMode, const std::string& latText, const std::string& lonText)
{
    if (pageMode != 1) {
        return title + std::string(5, ' ') + note;
    }
    if (smallScreenMode > 0) {
        return title;
    }
    return title + std::string(7, ' ') + latText + std::string(4, ' ') + lonText + std::string(6, ' ') + note;
}

// The name zones are nested strips from the left edge, and each later test overwrites the wider
// one. With a chart 800 px wide, x = 650 leaves level 0, 500 gives 1, 300 gives 2 and 100 gives 3;
// y plays no part in it.
PointerSwitches SwitchesAt(int x, int y, int chartWidth, int chartHeight, int pageMode, int autoTrace,
                           bool showNameTicked, Edition edition)
{
    PointerSwitches s;
    const bool zonesApply = pageMode == 1 || edition == Edition::Edition2010;
    if (zonesApply) {
        const double w = chartWidth;
        if (x < 3 * w / 4) {
            s.UnfocusedHullsOn = 1;
            s.NameLevel = 1;
        }
        if (x < w / 2) {
            s.NameLevel = 2;
        }
        if (x < w / 4) {
            s.NameLevel = 3;
        }
        if (x < 100 && y < 100) {
            s.WindVanesOn = 1;
        }
    }
    // The tick only lifts level 0 to 1. It must come before BlinkNamesOn is worked out, because
    // names already shown do not blink.
    if (showNameTicked && s.NameLevel == 0) {
        s.NameLevel = 1;
    }
    s.RedWakesOn = (autoTrace > 0 && y > chartHeight - 100 && y < chartHeight && x < chartWidth) ? 1 : 0;
    s.BlinkNamesOn = (autoTrace > 0 && y < chartHeight / 3.0 && s.NameLevel == 0) ? 1 : 0;
    return s;
}

// Takes the picture as square, with half the width as centre on both axes. At width 100 the names
// go within 40 px of (50, 50); at exactly 40 px the level is 1.
int CompassHoverNameLevel(int x, int y, int width)
{
    const double c = width / 2.0;
    return std::hypot(x - c, y - c) < 0.4 * width ? 0 : 1;
}

PointerTip FixedChartTip(int editState, int language, int editMode, Edition edition)
{
    // A pending edit step wins over the language and the general help.
    switch (editState) {
    case 1:
        return {"Shifr + Click(L) at Mark Point", 170, 17};
    case 2:
        return {"Shift + Click(L) at Line Starting Point", 210, 17};
    case 3:
        return {"Shift + Click(L) at Line End Point", 210, 17};
    case 4:
        return {"Shift + Click(L) at the Mark or Line", 210, 17};
    default:
        break;
    }
    const bool withRuler = editMode == 0 || edition == Edition::Edition2010;
    if (language > 0) {
        if (!withRuler) {
            return {Lines({"Left Button => Enlarge Map.", "Right Button => Shrink Map",
                           "(Click point is a center of map)", ""}),
                    290, 50};
        }
        return {
            Lines({"Left Button => Enlarge Map.", "Right Button => Shrink Map",
                   "(Click point is a center of map)", "", "Shift Key to be Range & Bearing Measuring Mode",
                   "MouseDown to Set Base Point and Move to", "Indicate Range and Bearing to New Point"}),
            290, 100};
    }
    if (!withRuler) {
        return {Lines({"左ｸﾘｯｸでｸﾘｯｸした点を中心に地図が拡大", "右ｸﾘｯｸで縮小します", ""}), 270, 35};
    }
    return {
        Lines({"左ｸﾘｯｸでｸﾘｯｸした点を中心に地図が拡大", "右ｸﾘｯｸで縮小します", "",
               "Shiftを押している間は距離方位計測ﾓｰﾄﾞになります",
               "ｸﾘｯｸすると基点が設定され､マウスを移動すると", "移動した地点までの距離、方位を表示します"}),
        270, 85};
}

// The tip's bottom edge sits 100 px above the mouse. For a 290 x 100 tip at (400, 300) the corner
// is (255, 100); at y = 150 the top would be -50, so it drops to 250.
TipPlace PlaceFixedChartTip(int x, int y, int width, int height)
{
    TipPlace place;
    place.HintX = std::max(0, RoundToInt(x - width / 2.0));
    place.HintY = y - 100 - height;
    if (place.HintY < 0) {
        place.HintY = y + 100;
    }
    return place;
}

RulerText MakeRulerText(bool baseSet, double rangeMetres, double bearing, int language)
{
    if (!baseSet) {
        return {language > 0 ? "Click to set base point" : "基点の位置をクリック", 180};
    }
    return {"RNG= " + std::to_string(RoundToInt(rangeMetres)) +
                "m / BRG= " + std::to_string(RoundToInt(bearing)) + "deg(M)",
            200};
}

// Zero and anything at or below -5400 minutes (-90 degrees) stand for no base point.
bool RulerBaseSet(double rulerLat)
{
    return rulerLat > -5400 && rulerLat != 0;
}

NearestEditItem FindNearestEditItem(const TCourse& course, int x, int y, const ChartProjection& p)
{
    NearestEditItem found;
    // The search limit doubles as the first best distance, so an item exactly 100 px away is not
    // found.
    double best = NearestSearchPx;
    auto consider = [&](double lat, double lon, int mark, int line) {
        const QPoint at = p.Point(lat, lon);
        const double dx = at.x() - x;
        const double dy = at.y() - y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        // Strictly nearer is required, so on a tie the earlier candidate stays: a mark beats a
        // line end on the same pixel.
        if (distance < best) {
            best = distance;
            found.HoverMark = mark;
            found.HoverLine = line;
        }
    };
    // Items count from 1, and the second bound keeps the index within MaxMarks whatever count the
    // course holds.
    for (int i = 1; i <= course.MarkCount && i <= MaxMarks; ++i) {
        consider(course.MarkLat[i], course.MarkLon[i], i, 0);
    }
    for (int i = 1; i <= course.LineCount && i <= MaxLines; ++i) {
        consider(course.LineLat1[i], course.LineLon1[i], 0, i);
    }
    for (int i = 1; i <= course.LineCount && i <= MaxLines; ++i) {
        // A zero latitude means the line's second end has not been placed yet.
        if (course.LineLat2[i] != 0) {
            consider(course.LineLat2[i], course.LineLon2[i], 0, i);
        }
    }
    // Below 30 px something was surely found, so one of the two numbers is set. Between 30 and 100
    // px the hover item is returned without a label.
    if (best < NearestLabelPx) {
        found.ShowLabel = true;
        found.Label = found.HoverMark > 0 ? "MK" + std::to_string(found.HoverMark)
                                          : "L" + std::to_string(found.HoverLine);
    }
    return found;
}

// All tests come before the first write, so a refused press leaves centre and zoom as they were.
bool ZoomFixedChart(TChartView& view, ChartPosition pressed, bool zoomIn)
{
    if (!std::isfinite(pressed.Lat) || !std::isfinite(pressed.Lon)) {
        return false;
    }
    const double zoom = zoomIn ? view.ViewZoom * ZoomStep : view.ViewZoom / ZoomStep;
    // Written as a negated range so that a NaN zoom is refused too. From 1400 a step in would give
    // 2100, above the maximum, and returns false.
    if (!(zoom >= MinViewZoom && zoom <= MaxViewZoom)) {
        return false;
    }
    view.ViewCenterLat = pressed.Lat;
    view.ViewCenterLon = pressed.Lon;
    view.ViewZoom = zoom;
    return true;
}

void RecentreFromSmallMap(TChartView& view, const TChartGeometry& geometry, int meanWindDirTrue, int x, int y)
{
    // A zero scale cannot be inverted to a position, so the view keeps its centre.
    if (geometry.SmallMapPxPerMinLat == 0 || geometry.SmallMapPxPerMinLon == 0) {
        return;
    }
    // The small map's pixel rule, the other way round.
    const ChartPosition at = SmallMapProjectionOf(geometry, view, meanWindDirTrue)
                                 .PositionAt({static_cast<double>(x), static_cast<double>(y)});
    view.ViewCenterLat = at.Lat;
    view.ViewCenterLon = at.Lon;
}

} // namespace qarvel
