#pragma once
// The replay's chart frame: the background the view calls for, then the frame over it.

#include "platform/gui/canvas.h"
#include "window/chart/draw_chart.h"
#include "window/state/page_bitmaps.h"

namespace qarvel {

// Draws the frame at the replay time into canvas (the chart frame buffer). With Auto Trace off
// (not in the 2010 edition) the background is the still fixed chart, or its copy with the hovered
// boat's track highlighted when hoverHighlight is asked for and a boat is hovered; with Auto
// Trace on, or while that picture is not drawn yet, it is the sea colour over ChartRect. Hands
// back what DrawChart found.
//
// With the memory of the last frame drawn on this canvas, ChangedArea says where this frame may
// differ from it; the memory then holds this frame.
FrameState DrawReplayFrame(Canvas& canvas, StepMemory& memory, ChartScene& scene, const TPageBitmaps& bitmaps,
                           const FrameControls& controls, bool hoverHighlight);
// A frame whose ChangedArea is all of the canvas.
FrameState DrawReplayFrame(Canvas& canvas, ChartScene& scene, const TPageBitmaps& bitmaps,
                           const FrameControls& controls, bool hoverHighlight);

} // namespace qarvel
