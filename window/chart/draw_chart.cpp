#include "window/chart/draw_chart.h"

#include "window/chart/chart_boats.h"
#include "window/chart/chart_clock.h"
#include "window/chart/chart_coast.h"
#include "window/chart/chart_course.h"
#include "window/chart/chart_grid.h"
#include "window/chart/chart_insets.h"
#include "window/chart/chart_labels.h"
#include "window/chart/chart_projection.h"
#include "window/chart/chart_small_map.h"
#include "window/chart/chart_wind.h"
#include "window/chart/lights.h"

namespace qarvel {

namespace {

// What the layers of one frame share: the frame's own view, wind and focus, never the ones the
// window kept from the frame before.
struct Layers {
    Canvas& c;
    ChartScene& scene;
    const FrameControls& controls;
    const FrameState& state;
    const ChartProjection& p;
    const ChartProjection& smallMap; // the small map turned as this frame's chart is
    ChartBoats boats;
    double gridStep = 0;

    const TChartView& View() const { return state.View; }
    ChartWind Wind() const { return {state.Wind, scene.model.wind.MeanWindDirTrue}; }

    bool Is2010() const { return scene.model.Is2010(); }
    bool AutoTrace() const { return scene.ui.AutoTrace == 1; }
};

ChartBoats BoatsOf(ChartScene& s, const FrameState& state)
{
    return ChartBoats{s.model.boats,
                      s.model.tracks,
                      s.boats,
                      {state.Wind, s.model.wind.MeanWindDirTrue},
                      state.BoatFocused,
                      s.model.header.MagVariation,
                      s.model.edition};
}

// The layers of a frame, in drawing order. Each reads the frame's values and draws through the
// canvas only.

// Navigation lights, the kilometre grid and the wind arrow (Auto Trace only).
void DrawLightsGridAndWindArrow(Layers& l)
{
    if (!l.AutoTrace()) {
        return;
    }
    const RaceModel& m = l.scene.model;
    const TChartView& v = l.View();
    const ChartFrame& f = l.p.Frame();
    const LightChartFrame lights{l.scene.clock.Night,       v.TraceZoom,         f.ViewTopLat,
                                 f.ViewBottomLat,           f.ViewLeftLon,       f.ViewRightLon,
                                 v.DrawPxPerMinLat,         v.ChartWidth,        v.ChartHeight,
                                 l.scene.settings.SeaColor, l.scene.ui.NameLevel};
    if (m.lights.LightCount > 0) {
        DrawChartLights(l.c, m.lights, lights, [&](double lat, double lon) { return l.p.Point(lat, lon); });
    }
    l.c.BrushColor = l.scene.settings.SeaColor;
    l.gridStep = GridStepKm(l.controls.LayoutHeight > 0 ? l.controls.LayoutHeight : v.ChartHeight, v.PxPerKm);
    DrawKmGrid(l.c, l.p, l.gridStep, l.scene.settings.GridColor, l.scene.settings.SeaColor);
    if (!m.wind.WindFileName.empty() && !l.Is2010()) {
        DrawWindArrow(l.c, l.p, l.Wind(), m.header.MagVariation, l.scene.settings.GridColor,
                      l.scene.settings.SeaColor);
    }
}

// The viewport frame on the small map (not in the 2010 edition), placed from this frame's view.
void PlaceSmallMapViewFrame(Layers& l, ChartFrame& frame)
{
    if (!l.Is2010()) {
        frame.ViewFrame =
            DrawSmallMapViewFrame(l.smallMap, l.View(), l.scene.model.edition);
    }
}

// Coastline, scale bar, marks, lines, reference lines and the course (Auto Trace only).
void DrawCoastAndCourse(Layers& l)
{
    if (!l.AutoTrace()) {
        return;
    }
    const RaceModel& m = l.scene.model;
    DrawCoastline(l.c, l.p, m.coast);
    DrawScaleBar(l.c, l.p, l.gridStep);
    CourseDrawing d;
    d.ZoneRadius = ZoneRadiusPx(m.header.BoatLength, l.View().DrawPxPerMinLat);
    d.Laylines = l.controls.LaylinesChecked;
    d.ZoneCircles = !l.Is2010();
    d.LaylineUpAngle = m.header.LaylineUpAngle;
    d.LaylineDownAngle = m.header.LaylineDownAngle;
    d.NameLevel = l.scene.ui.NameLevel;
    d.SeaColor = l.scene.settings.SeaColor;
    DrawMarks(l.c, l.p, m.course, d, l.Wind(), l.scene.style);
    DrawLines(l.c, l.p, m.course, d, l.Wind(), l.scene.style);
    DrawReferenceLinesAndCourse(l.c, l.p, m.course, l.scene.ui.NameLevel);
}

// The distance between the first two focused boats.
void DrawTwoBoatDistanceLayer(Layers& l)
{
    DrawTwoBoatDistance(l.c, l.p, l.boats, l.scene.model.geometry, l.scene.ui);
}

// The small-map inset while it is on, then the boats' dots on the small map and on the inset, in
// every frame.
void DrawSmallMapInset(Layers& l, ChartFrame& frame)
{
    const RaceModel& m = l.scene.model;
    const int w = m.geometry.SmallMapWidth;
    const int h = m.geometry.SmallMapHeight;
    if (l.scene.ui.SmallMapOn == 1) {
        l.c.CopyRect(QRect(l.View().ChartWidth - w, 0, w, h), l.scene.insets.SmallMap, QRect(0, 0, w, h));
    }
    frame.Dots = PlaceSmallMapBoatDots(l.c, l.smallMap, m.boats, l.scene.boats,
                                       l.scene.announced, l.scene.ui, l.View().ChartWidth);
}

// The analogue clock, from the replay time of this frame, in every frame.
void DrawAnalogueClockLayer(Layers& l)
{
    const TReplayClock& clock = l.scene.clock;
    DrawAnalogueClock(l.c, l.p, ClockTimeOfDay(clock.StartTimeOfDay, l.state.Frame.ReplayTime),
                      l.scene.settings.SeaLevel);
}

// The compass inset.
void DrawCompassInsetLayer(Layers& l)
{
    DrawCompassInset(l.c, l.p, l.scene.insets.Compass, l.Wind());
}

// The wind-graph inset.
void DrawWindGraphInsetLayer(Layers& l)
{
    const RaceModel& m = l.scene.model;
    if (!m.wind.WindFileName.empty()) {
        DrawWindGraphInset(l.c, l.scene.insets.WindGraph, l.scene.insets.WindGraphTop, m.header, l.Wind(),
                           l.state.Frame.ReplayTime, m.edition);
    }
}

// Wakes, comparison lines and boat labels, boat 1 on top.
void DrawWakesAndLabels(Layers& l)
{
    const TUiState& ui = l.scene.ui;
    const bool compLines = l.controls.CompLineChecked || ui.NameLevel > 2;
    for (int b = l.scene.model.boats.HeldCount(); b >= 1; --b) {
        if (l.scene.boats.BoatActive[b] != 1) {
            continue;
        }
        const bool focused = l.state.BoatFocused[b] == 1;
        if (focused) {
            DrawBoatWake(l.c, l.p, l.boats, ui, b);
            if (compLines) {
                DrawComparisonLine(l.c, l.p, l.boats, b);
            }
        }
        DrawBoatLabel(l.c, l.p, l.boats, ui, l.scene.settings.SeaColor, l.scene.clock.BlinkOn, b);
    }
}

// The hovered and the highlighted boat.
void DrawHoverAndHighlight(Layers& l)
{
    DrawHoverAndHighlightCircles(l.c, l.p, l.boats, l.scene.ui);
}

// Hulls, wind vanes and sails, and the count of boats in view (the vane's shape is made first).
void DrawHullsAndSails(Layers& l)
{
    DrawHullsVanesAndSails(l.c, l.p, l.boats, l.scene.ui, l.scene.settings, l.scene.style);
}

// The race clock text, and the count of complete frames.
void DrawRaceClockText(Layers& l)
{
    DrawRaceClock(l.c, l.p, l.state.Frame.ReplayTime, l.scene.model.edition);
    ++l.scene.clock.FrameCount;
}

// The replay-speed memo of the small screen; also after a frame with no boat active.
void ShowReplaySpeedMemo(const ChartScene& scene, ChartFrame& frame)
{
    frame.ShowSpeedMemo = scene.ui.SmallScreenMode > 0;
    frame.SpeedMemoText = frame.ShowSpeedMemo ? ReplaySpeedMemoText(scene.clock.ReplaySpeed) : std::string();
}

// Marks a frame under way for as long as it runs.
class FrameUnderWay {
public:
    explicit FrameUnderWay(TReplayClock& clock) : clock_(clock) { clock_.FrameUnderWay = true; }
    ~FrameUnderWay() { clock_.FrameUnderWay = false; }
    FrameUnderWay(const FrameUnderWay&) = delete;
    FrameUnderWay& operator=(const FrameUnderWay&) = delete;

private:
    TReplayClock& clock_;
};

} // namespace

FrameState DrawChart(Canvas& canvas, ChartScene& scene, const FrameControls& controls)
{
    if (scene.clock.FrameUnderWay) {
        FrameState skipped;
        skipped.Frame.Skipped = true;
        return skipped;
    }
    FrameUnderWay underWay(scene.clock);
    PaintPass pass(canvas);
    FrameState state = ComputeFrameState(scene.model, scene.view, scene.boats, scene.clock, scene.ui, controls);
    ChartFrame& frame = state.Frame;
    if (frame.Complete) {
        const ChartProjection projection(state.View, frame);
        const ChartProjection smallMap =
            SmallMapProjectionOf(scene.model.geometry, state.View, scene.model.wind.MeanWindDirTrue);
        Layers layers{canvas, scene, controls, state, projection, smallMap, BoatsOf(scene, state)};
        DrawLightsGridAndWindArrow(layers);
        PlaceSmallMapViewFrame(layers, frame);
        DrawCoastAndCourse(layers);
        DrawTwoBoatDistanceLayer(layers);
        DrawSmallMapInset(layers, frame);
        DrawAnalogueClockLayer(layers);
        DrawCompassInsetLayer(layers);
        DrawWindGraphInsetLayer(layers);
        DrawWakesAndLabels(layers);
        DrawHoverAndHighlight(layers);
        DrawHullsAndSails(layers);
        DrawRaceClockText(layers);
    }
    ShowReplaySpeedMemo(scene, frame);
    return state;
}

} // namespace qarvel
