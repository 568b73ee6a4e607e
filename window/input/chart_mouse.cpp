/*
 * Turns mouse moves and presses over the chart, the small map and the compass into changes of the
 * ui state, the course and the chart view. The window and chart handlers draw almost nothing
 * themselves: they return a result that says what to redraw, which tip or memo to show and whether
 * to beep. Moves and presses are linked through ui: a move with Shift stores the hovered mark or
 * line that a later press appends or removes, and a press with Shift stores the ruler's base that
 * later moves measure from. EditState carries the editing step from one press to the next.
 */
#include "window/input/chart_mouse.h"

#include "racedata/course_edit.h"
#include "racedata/race_math.h"
#include "window/chart/fixed_chart.h"

#include <algorithm>

namespace qarvel {

namespace {

// A tip that says why a press was refused.
constexpr int RefusalTipWidth = 290;
constexpr int RefusalTipHeight = 17;

// Steps 1 to 3 of the line and the course item on a Shift and left press.
EditRefusal PlaceAt(TUiState& ui, TCourse& course, ChartPosition at, bool& redraw)
{
    EditRefusal refusal = EditRefusal::None;
    switch (ui.EditState) {
    case EditPlacingMarks:
        refusal = AddMark(course, at.Lat, at.Lon);
        redraw = refusal == EditRefusal::None;
        break;
    case EditLineFirstEnd:
        refusal = AddLineFirstEnd(course, at.Lat, at.Lon);
        if (refusal == EditRefusal::None) {
            redraw = true;
            // The step advances only once the first end is accepted; after a refusal the next
            // press tries the first end again.
            ui.EditState = EditLineSecondEnd;
        }
        break;
    case EditLineSecondEnd:
        refusal = SetLastLineSecondEnd(course, at.Lat, at.Lon);
        if (refusal == EditRefusal::None) {
            redraw = true;
            ui.EditState = EditLineFirstEnd;
        } else if (refusal == EditRefusal::NoLineToFinish) {
            // With no line to finish, waiting for a second end would refuse every press, so the
            // step goes back to the first end. Other refusals keep the step, and the second end
            // can be tried again.
            ui.EditState = EditLineFirstEnd;
        }
        break;
    case EditBuildingCourse:
        // A hovered mark wins over a hovered line: HoverMark 3 appends "MK3", HoverLine 2 appends
        // "L2". With neither, nothing is appended and nothing is refused.
        if (ui.HoverMark > 0) {
            refusal = AppendCourseItem(course, "MK" + std::to_string(ui.HoverMark));
        } else if (ui.HoverLine > 0) {
            refusal = AppendCourseItem(course, "L" + std::to_string(ui.HoverLine));
        }
        break;
    default:
        break;
    }
    return refusal;
}

// Any other button removes the hovered mark (mark step) or line (line steps). The hover is used up:
// a second press without a move removes nothing more.
void RemoveHovered(TUiState& ui, TCourse& course, bool& redraw)
{
    if (ui.EditState == EditPlacingMarks && ui.HoverMark > 0) {
        redraw = RemoveMark(course, ui.HoverMark) == EditRefusal::None;
    } else if ((ui.EditState == EditLineFirstEnd || ui.EditState == EditLineSecondEnd) && ui.HoverLine > 0) {
        // The line whose second end is awaited goes: the next press starts a new line instead of
        // giving another line a new end.
        const bool finishing = ui.EditState == EditLineSecondEnd && ui.HoverLine == course.LineCount;
        redraw = RemoveLine(course, ui.HoverLine) == EditRefusal::None;
        if (redraw && finishing) {
            ui.EditState = EditLineFirstEnd;
        }
    }
    ui.HoverMark = 0;
    ui.HoverLine = 0;
}

} // namespace

ChartSpot FixedChartSpotOf(const RaceModel& model, const TChartView& view, double lat, double lon)
{
    return FixedChartProjectionOf(view, model.geometry, model.wind.MeanWindDirTrue).Spot(lat, lon);
}

// The inverse of FixedChartSpotOf: both build the projection from the same view, geometry and mean
// wind, so a pixel and its position agree as long as none of these changes.
ChartPosition FixedChartPositionAt(const RaceModel& model, const TChartView& view, int x, int y)
{
    return FixedChartProjectionOf(view, model.geometry, model.wind.MeanWindDirTrue)
        .PositionAt({static_cast<double>(x), static_cast<double>(y)});
}

WindowMoveResult MoveOverWindow(TUiState& ui, const RaceModel& model, const TChartView& view, int x, int y,
                                bool showNameTicked,
                                int language)
{
    WindowMoveResult r;
    const bool is2010 = model.Is2010();
    const bool fixedTrack = FixedChartShown(ui);
    r.RestorePage = ui.PageMode == GraphPage || (is2010 && ui.PageMode == AnalysisPage);

    if (fixedTrack) {
        r.Tip = FixedChartTip(ui.EditState, language, ui.EditMode, model.edition);
        const TipPlace place = PlaceFixedChartTip(x, y, r.Tip.Width, r.Tip.Height);
        ui.HintX = place.HintX;
        ui.HintY = place.HintY;
        r.ShowTip = true;
    }

    // The display switches are set again on every move from the pointer's place, so whatever
    // MoveOverCompass set lasts only until the pointer is back over the window.
    const PointerSwitches s = SwitchesAt(x, y, view.ChartWidth, view.ChartHeight, ui.PageMode, ui.AutoTrace,
                                         showNameTicked, model.edition);
    ui.NameLevel = s.NameLevel;
    ui.UnfocusedHullsOn = s.UnfocusedHullsOn;
    ui.WindVanesOn = s.WindVanesOn;
    ui.RedWakesOn = s.RedWakesOn;
    ui.BlinkNamesOn = s.BlinkNamesOn;
    ui.TimeBarHover = 0;
    ui.HoverBoat = 0;

    // The caption reads the position from the drawn chart's projection, while the ruler and the
    // editing below use the fixed chart's.
    const ChartPosition at = DrawnChartProjection(view, model.wind.MeanWindDirTrue)
                                 .PositionAt({static_cast<double>(x), static_cast<double>(y)});
    r.Caption = PointerCaption(model.header.RaceTitle, model.header.RaceNote, ui.PageMode, ui.SmallScreenMode,
                               LatitudeText(at.Lat, model.edition), LongitudeText(at.Lon, model.edition));

    const bool shift = ui.ShiftHeld > 0;
    if (fixedTrack && shift && ui.EditMode <= 0) {
        const bool baseSet = RulerBaseSet(ui.RulerLat);
        // Until a Shift press has set a base there is nothing to measure: the memo still appears,
        // with the text MakeRulerText gives for that case, but no line is asked for.
        if (baseSet) {
            // The base point was taken on the fixed chart; so is the point it is measured to.
            const ChartPosition to = FixedChartPositionAt(model, view, x, y);
            ui.RbToLat = to.Lat;
            ui.RbToLon = to.Lon;
            const RangeAndBearing rb =
                CalcDistanceAndBearing(ui.RbFromLat, ui.RbFromLon, ui.RbToLat, ui.RbToLon, model.geometry,
                                       model.header.MagVariation);
            ui.RbRange = rb.RbRange;
            ui.RbBearing = rb.RbBearing;
            r.DrawRulerLine = true;
        }
        const RulerText text = MakeRulerText(baseSet, ui.RbRange, ui.RbBearing, language);
        r.Memo = {true, text.Text, x + 10, y - 20, text.Width};
        // Returning here leaves HoverMark and HoverLine as they were; PressOnWindow uses them only
        // with EditMode above 0, which this branch excludes.
        return r;
    }

    // Cleared before the search, so moving without Shift or away from an item leaves nothing for
    // the next press to append or remove.
    ui.HoverMark = 0;
    ui.HoverLine = 0;
    if (fixedTrack && shift && ui.EditMode > 0) {
        const NearestEditItem n = FindNearestEditItem(
            model.course, x, y,
            FixedChartProjectionOf(view, model.geometry, model.wind.MeanWindDirTrue));
        ui.HoverMark = n.HoverMark;
        ui.HoverLine = n.HoverLine;
        if (n.ShowLabel) {
            r.Memo = {true, n.Label, x, y - 25, 40};
        }
    }

    if (ui.RedWakesOn > 0 && ui.PageMode == TrackPage && ui.AutoTrace > 0) {
        r.Tip = {language > 0 ? "Red wake boats are faster than avg boats"
                              : "平均速度より速い艇の航跡が赤字で表示されます",
                 270, 20};
        // The tip is 270 wide, so it ends 5 pixels short of the chart's right edge: a ChartWidth
        // of 1000 puts it from 725 to 995.
        ui.HintX = view.ChartWidth - 275;
        ui.HintY = 5;
        r.ShowTip = true;
    }
    return r;
}

void WriteAnalysisDotNames(Canvas& window, const RaceModel& model, const AnalysisDotPlaces& dots)
{
    window.FontColor = BlackColor;
    window.BrushColor = WhiteColor;
    window.BrushMode = BrushStyle::Solid;
    for (int plot = 1; plot <= MaxPlots; ++plot) {
        // Runs from the last boat down to boat 1, so where names overlap the lower-numbered boat's
        // is written last and stays on top.
        for (int b = model.boats.HeldCount(); b >= 1; --b) {
            const int x = dots.PlotX[b][plot];
            const int y = dots.PlotY[b][plot];
            // A y of 0 or less means no name is written for this boat in this plot.
            if (y > 0) {
                window.TextOut(x + 5, y - 5, model.boats.BoatName[b]);
            }
        }
    }
}

// Acts only on the Track page with AutoTrace off, and tries three cases in order: Shift while
// editing changes the course, Shift otherwise sets the ruler's base, and a plain press zooms.
WindowPressResult PressOnWindow(TUiState& ui, RaceModel& model, TChartView& view, MouseButton button, int x,
                                int y, int language)
{
    WindowPressResult r;
    if (ui.PageMode != TrackPage || ui.AutoTrace > 0) {
        return r;
    }
    const ChartPosition at = FixedChartPositionAt(model, view, x, y);
    const bool shift = ui.ShiftHeld > 0;
    if (shift && ui.EditState > 0 && ui.EditMode > 0) {
        EditRefusal refusal = EditRefusal::None;
        if (button == MouseButton::Left) {
            refusal = PlaceAt(ui, model.course, at, r.RedrawFixedChart);
        } else {
            RemoveHovered(ui, model.course, r.RedrawFixedChart);
        }
        // Set after refusals too. An appended course item asks for no chart redraw, so this is its
        // only sign to the window.
        r.RefreshEditLists = true;
        if (refusal != EditRefusal::None) {
            r.Beep = true;
            r.ShowTip = true;
            r.Tip = {EditRefusalText(refusal, language), RefusalTipWidth, RefusalTipHeight};
            const TipPlace place = PlaceFixedChartTip(x, y, r.Tip.Width, r.Tip.Height);
            ui.HintX = place.HintX;
            ui.HintY = place.HintY;
        }
        return r;
    }
    // The base is kept in three forms: RulerLat tells later moves that it is set, RbFromLat and
    // RbFromLon feed the range and bearing, and RulerX and RulerY are the pixel the line starts
    // from.
    if (shift) {
        ui.RulerLat = at.Lat;
        ui.RulerLon = at.Lon;
        ui.RbFromLat = at.Lat;
        ui.RbFromLon = at.Lon;
        ui.RulerX = x;
        ui.RulerY = y;
        return r;
    }
    // The left button zooms one way and any other button the other way, about the pressed
    // position. When the zoom is refused, the press beeps and asks for no redraw.
    if (!ZoomFixedChart(view, at, button == MouseButton::Left)) {
        r.Beep = true;
        return r;
    }
    r.RedrawFixedChart = true;
    r.DrawFrameIfStopped = !model.Is2010(); // the 2010 edition's fixed chart is the still overview
    return r;
}

// True tells the caller that the view was recentred. A right press while editing is turned down
// first; a left press still recentres then.
bool PressOnSmallMap(const TUiState& ui, const RaceModel& model, TChartView& view, MouseButton button, int x,
                     int y)
{
    if (ui.EditMode > 0 && button == MouseButton::Right) {
        return false;
    }
    if (ui.PageMode != TrackPage || ui.AutoTrace > 0) {
        return false;
    }
    RecentreFromSmallMap(view, model.geometry, model.wind.MeanWindDirTrue, x, y);
    return true;
}

void ClickOnSmallMap(TUiState& ui)
{
    // Outside small-screen mode a click leaves SmallMapOn alone.
    if (ui.SmallScreenMode > 0) {
        ui.SmallMapOn = ui.SmallMapOn >= 1 ? 0 : 1;
    }
}

void MoveOverCompass(TUiState& ui, int x, int y, int width)
{
    ui.WindVanesOn = 1;
    ui.NameLevel = CompassHoverNameLevel(x, y, width);
}

// Joins the pixel of the Shift press to the pointer. MoveOverWindow asks for it through
// DrawRulerLine, and only once a base is set.
void DrawRulerLineTo(Canvas& window, const TUiState& ui, int x, int y)
{
    window.PenColor = RulerLineColor;
    window.PenWidth = RulerLineWidth;
    window.MoveTo(ui.RulerX, ui.RulerY);
    window.LineTo(x, y);
}

} // namespace qarvel
