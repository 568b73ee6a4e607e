/*
 * Paints one replay frame in two layers, a ready picture or a plain sea fill and then DrawChart's
 * output over it, with one marked pass around both. The overload without a memory takes the same
 * path with an empty one.
 */
#include "window/chart/replay_frame.h"

namespace qarvel {

FrameState DrawReplayFrame(Canvas& canvas, StepMemory& memory, ChartScene& scene, const TPageBitmaps& bitmaps,
                           const FrameControls& controls, bool hoverHighlight)
{
    // One painter for the background and the frame over it, which marks where the frame differs
    // from the last one.
    MarkedPass pass(canvas.Bitmap(), memory);
    const TChartView& view = scene.view;
    const bool fixedChart = scene.ui.AutoTrace <= 0 && !scene.model.Is2010();
    // With HoverBoat at 0 even a frame asked to highlight takes the plain still chart.
    const QImage& still =
        hoverHighlight && scene.ui.HoverBoat > 0 ? bitmaps.HighlightBitmap : bitmaps.StaticChartBitmap;
    if (fixedChart && !still.isNull()) {
        canvas.Draw(0, 0, still);
    } else {
        canvas.BrushColor = scene.settings.SeaColor;
        canvas.BrushMode = BrushStyle::Solid;
        canvas.FillRect(view.ChartRect.Left, view.ChartRect.Top, view.ChartRect.Right, view.ChartRect.Bottom);
    }
    FrameState state = DrawChart(canvas, scene, controls);
    // Finish has to come after DrawChart, so that the changed area takes in both the background
    // and the chart drawn over it.
    state.ChangedArea = pass.Finish();
    return state;
}

FrameState DrawReplayFrame(Canvas& canvas, ChartScene& scene, const TPageBitmaps& bitmaps,
                           const FrameControls& controls, bool hoverHighlight)
{
    StepMemory none;
    return DrawReplayFrame(canvas, none, scene, bitmaps, controls, hoverHighlight);
}

} // namespace qarvel
