#include "window/chart/draw_chart.h"

namespace qarvel {

namespace {

// The layers of a frame, in drawing order. Each reads the frame's values and draws through the
// canvas only.

// Navigation lights, the kilometre grid and the wind arrow (Auto Trace only).
void DrawLightsGridAndWindArrow(Canvas&, ChartScene&, const ChartFrame&) {}
// The viewport frame on the small map.
void DrawSmallMapViewport(Canvas&, ChartScene&, const ChartFrame&) {}
// Coastline, scale bar, marks, lines, reference lines and the course (Auto Trace only).
void DrawCoastAndCourse(Canvas&, ChartScene&, const ChartFrame&) {}
// The distance between the first two focused boats.
void DrawTwoBoatDistance(Canvas&, ChartScene&, const ChartFrame&) {}
// The small-map inset and its boat dots.
void DrawSmallMapInset(Canvas&, ChartScene&, const ChartFrame&) {}
// The analogue clock.
void DrawAnalogueClock(Canvas&, ChartScene&, const ChartFrame&) {}
// The compass inset.
void DrawCompassInset(Canvas&, ChartScene&, const ChartFrame&) {}
// The wind-graph inset.
void DrawWindGraphInset(Canvas&, ChartScene&, const ChartFrame&) {}
// Wakes, comparison lines and boat labels.
void DrawWakesAndLabels(Canvas&, ChartScene&, const ChartFrame&) {}
// The hovered and the highlighted boat.
void DrawHoverAndHighlight(Canvas&, ChartScene&, const ChartFrame&) {}
// The shape of the wind vanes.
void ShapeWindVane(Canvas&, ChartScene&, const ChartFrame&) {}
// Hulls, wind vanes and sails, and the count of boats in view.
void DrawHullsAndSails(Canvas&, ChartScene&, const ChartFrame&) {}
// The race clock text, and the count of complete frames.
void DrawRaceClockText(Canvas&, ChartScene&, const ChartFrame&) {}
// The replay-speed memo of the small screen; also after a frame with no boat active.
void ShowReplaySpeedMemo(Canvas&, ChartScene&, const ChartFrame&) {}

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

ChartFrame DrawChart(Canvas& canvas, ChartScene& scene, const FrameControls& controls, double t)
{
    if (scene.clock.FrameUnderWay) {
        ChartFrame skipped;
        skipped.Skipped = true;
        return skipped;
    }
    FrameUnderWay underWay(scene.clock);
    ChartFrame frame = ComputeFrameState(scene.model, scene.boats, scene.clock, scene.ui, controls, t);
    if (frame.Complete) {
        DrawLightsGridAndWindArrow(canvas, scene, frame);
        DrawSmallMapViewport(canvas, scene, frame);
        DrawCoastAndCourse(canvas, scene, frame);
        DrawTwoBoatDistance(canvas, scene, frame);
        DrawSmallMapInset(canvas, scene, frame);
        DrawAnalogueClock(canvas, scene, frame);
        DrawCompassInset(canvas, scene, frame);
        DrawWindGraphInset(canvas, scene, frame);
        DrawWakesAndLabels(canvas, scene, frame);
        DrawHoverAndHighlight(canvas, scene, frame);
        ShapeWindVane(canvas, scene, frame);
        DrawHullsAndSails(canvas, scene, frame);
        DrawRaceClockText(canvas, scene, frame);
    }
    ShowReplaySpeedMemo(canvas, scene, frame);
    return frame;
}

} // namespace qarvel
