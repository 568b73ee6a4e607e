#pragma once
// The Graph and Analysis pages where the chart stands: each drawn into the page bitmap from the
// race and the window as they stand, copied to the window, and the hover marks drawn over them
// on the window.

#include "pages/page.h"
#include "platform/gui/window_surface.h"
#include "racedata/race_model.h"
#include "window/state/chart_view.h"
#include "window/state/page_bitmaps.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <functional>

class QWidget;

namespace qarvel {

// What the pages read and draw into, and what they ask of the rest of the window.
struct PageAreaRoutes {
    RaceModel& model;
    const TChartView& view; // the chart's size, which the pages take
    const TSettings& settings;
    TUiState& ui;
    TPageBitmaps& bitmaps;
    WindowSurface& surface;
    QWidget& performanceTableButton; // shown with the Analysis page only
    std::function<int()> clientHeight;
};

class PageArea {
public:
    explicit PageArea(PageAreaRoutes routes);

    // What a page drawing reads as the window stands now.
    PageInputs InputsNow() const;
    void DrawGraphPage();
    void DrawAnalysisPage();
    // A page button: the page drawn anew and copied to the window.
    void Show(int page);
    // The Graph or Analysis page, when shown, drawn anew and copied to the window: after a resize
    // and after the focus lists change the focus.
    void RedrawShown();
    // The shown page's picture put back over the chart area of the window.
    void CopyToWindow();

    // The hover marks on the window: the wind over the Graph page, the boat under the mouse on
    // either page.
    void OverlayWindOnGraphPage();
    void HighlightGraphBoat();
    void HighlightAnalysisBoat();

private:
    PageAreaRoutes r_;
};

} // namespace qarvel
