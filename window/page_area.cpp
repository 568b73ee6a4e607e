/*
 * Draws the Graph or Analysis page into one shared page bitmap and copies that to the window,
 * while hover marks are drawn on the window itself. Copying the bitmap again therefore puts the
 * page back. The draw methods alone leave the window as it was; Show and RedrawShown also copy.
 */
#include "window/page_area.h"

#include "pages/analysis_page.h"
#include "pages/graph_page.h"
#include "platform/gui/canvas.h"

#include <QWidget>

#include <cassert>
#include <utility>

namespace qarvel {

PageArea::PageArea(PageAreaRoutes routes) : r_(std::move(routes))
{
    assert(r_.clientHeight);
}

PageInputs PageArea::InputsNow() const
{
    return PageInputs{r_.model, r_.view, r_.settings, r_.ui, r_.clientHeight()};
}

void PageArea::DrawGraphPage()
{
    r_.performanceTableButton.hide(); // the Analysis page shows it
    Canvas page(r_.bitmaps.PageBitmap);
    // The qualifier is needed: inside the class the bare name finds the member, which takes no
    // arguments.
    r_.model.graphScale = qarvel::DrawGraphPage(page, InputsNow());
}

void PageArea::DrawAnalysisPage()
{
    r_.performanceTableButton.show();
    Canvas page(r_.bitmaps.PageBitmap);
    r_.ui.AnalysisDots = qarvel::DrawAnalysisPage(page, InputsNow());
}

void PageArea::Show(int page)
{
    // Any value but GraphPage draws the Analysis page. ui.PageMode is not set here, though
    // RedrawShown goes by it.
    if (page == GraphPage) {
        DrawGraphPage();
    } else {
        DrawAnalysisPage();
    }
    CopyToWindow();
}

void PageArea::RedrawShown()
{
    if (r_.ui.PageMode == GraphPage) {
        DrawGraphPage();
    } else if (r_.ui.PageMode == AnalysisPage) {
        DrawAnalysisPage();
    } else {
        // Without this return the bitmap's last page would be copied over the chart.
        return;
    }
    CopyToWindow();
}

void PageArea::CopyToWindow()
{
    r_.surface.CopyFrom(r_.bitmaps.PageBitmap, 0, 0, r_.view.ChartWidth, r_.view.ChartHeight);
}

void PageArea::OverlayWindOnGraphPage()
{
    Canvas window = r_.surface.WindowCanvas();
    qarvel::OverlayWindOnGraphPage(window, InputsNow());
    r_.surface.Changed();
}

void PageArea::HighlightGraphBoat()
{
    Canvas window = r_.surface.WindowCanvas();
    qarvel::HighlightGraphBoat(window, r_.bitmaps.PageBitmap, InputsNow());
    r_.surface.Changed();
}

void PageArea::HighlightAnalysisBoat()
{
    Canvas window = r_.surface.WindowCanvas();
    qarvel::HighlightAnalysisBoat(window, r_.bitmaps.PageBitmap, InputsNow());
    r_.surface.Changed();
}

} // namespace qarvel
