// Wind making on the Graph page: "Make Wind Data", the clicks that add samples, the cursor,
// "Save Wind Data" and the 2010 edition's "Clear Wind Data".

#include "window/wind_making_panel.h"

#include "pages/graph_page.h"
#include "pages/wind_making.h"
#include "platform/core/color.h"
#include "platform/gui/control_table.h"
#include "racedata/race_admin_file.h"
#include "racedata/wind_file.h"

namespace qarvel {

namespace {

constexpr TColor MarkerGreen = RGB(0, 255, 0);
constexpr TColor MarkerYellow = RGB(255, 255, 0);

} // namespace

WindMakingPanel::WindMakingPanel(QWidget* window, WindMakingRoutes routes) : routes_(std::move(routes))
{
    MakeControls(window, {{&panel, "pnlEDIT2", nullptr, {5, 5, 160, 80}}});
    panel->SetColor(RGB(255, 255, 225));
    MakeControls(panel, {
                            {&makeWindBox, "CheckBox5", "Make Wind Data", {5, 4, 150, 18}},
                            {&saveWindButton, "Button9", "Save Wind Data", {5, 26, 150, 22}},
                            {&clearWindButton, "Button6", "Clear Wind Data", {5, 52, 150, 22}},
                        });
    // Stays off until WindMakingMouseDown finds a sample in memory. Clearing the samples does not
    // turn it off again, so Button9Click checks the count itself.
    saveWindButton->setEnabled(false);
    clearWindButton->setVisible(Is2010());
    panel->hide();
    OnCheckBoxClick(makeWindBox, [this] { CheckBox5Click(); });
    OnButtonClick(saveWindButton, [this] { Button9Click(); });
    OnButtonClick(clearWindButton, [this] { Button6Click(); });
}

// Keeps the caller's three shapes, which must be set before ShowWindMarkers or a 2010 mouse move
// uses them. In the 2010 edition they become children of the window, so their positions count from
// its corner; setParent also hides them until ShowWindMarkers shows them.
void WindMakingPanel::UseMarkers(const std::array<ShapeBox*, 3>& markers)
{
    markers_ = markers;
    if (Is2010()) {
        QWidget* window = panel->parentWidget();
        for (ShapeBox* marker : markers_) {
            marker->setParent(window);
        }
        markers_[0]->SetColors(WhiteColor, MarkerGreen);
        markers_[1]->SetColors(WhiteColor, RedColor);
        markers_[2]->SetColors(RedColor, MarkerYellow);
    }
}

void WindMakingPanel::ShowWindMarkers(bool shown)
{
    for (ShapeBox* marker : markers_) {
        marker->resize(5, 20);
        marker->setVisible(shown);
        if (shown) {
            marker->raise();
        }
    }
}

// Strokes are drawn on the off-screen PageBitmap and appear only after this copy. The cursor of
// the other edition is drawn on the window alone, so it never becomes part of the page.
void WindMakingPanel::CopyGraphPageToWindow()
{
    Canvas window = routes_.surface.WindowCanvas();
    CopyPageToWindow(window, routes_.bitmaps.PageBitmap, routes_.view);
    routes_.surface.Changed();
}

// Unticking ends the mode but keeps the samples made so far; ticking starts again from none.
void WindMakingPanel::CheckBox5Click()
{
    if (!makeWindBox->isChecked()) {
        routes_.ui.EditState = EditNone;
        if (Is2010()) {
            ShowWindMarkers(false);
        }
        return;
    }
    // The wind file's samples leave memory only; the file itself stays as it is.
    routes_.model.wind.WindCount = 0;
    // Without this the first new stroke would be given the end point of the previous series.
    madeWindStrokeEnd_.reset();
    if (Is2010()) {
        ShowWindMarkers(true);
    } else {
        // The count is already zero here, so the page is redrawn without the old samples before it
        // is copied.
        routes_.drawGraphPage();
        CopyGraphPageToWindow();
    }
    routes_.ui.EditState = EditMakingWind;
}

// Each early return comes before the admin file is rewritten, so an empty series, a "No" or a
// failed save leaves that file alone.
void WindMakingPanel::Button9Click()
{
    RaceModel& model = routes_.model;
    if (model.wind.WindCount <= 0) {
        routes_.boxes.ShowMessage("No Wind Data", "qarvel");
        return;
    }
    // The made file's name is often the one the race already uses for its measured wind, or that
    // of another race with the same part before the first ".": replacing either is asked first,
    // and "No" saves nothing.
    if (const auto replaced = WindFileReplacedByMadeData(model)) {
        const std::string question = ReplaceWindFileQuestion(replaced->Path, replaced->SampleCount,
                                                             model.wind.WindCount, routes_.settings.Language);
        if (!routes_.boxes.AskYesNo(question, "qarvel")) {
            return;
        }
    }
    if (Is2010()) {
        ShowWindMarkers(false);
    }
    try {
        SaveMadeWindData(model);
    } catch (const std::exception& e) {
        // The race keeps naming its old wind file; nothing else changes.
        routes_.boxes.ShowError(std::string("The wind data could not be saved: ") + e.what());
        return;
    }
    // Has to follow the save, so that the admin file is not rewritten for wind data that never
    // reached the disk.
    RewriteRaceAdminFile(model);
    routes_.drawWindGraph();
    makeWindBox->setChecked(false);
    // Set here as well, so the mode ends whether or not setChecked leads to CheckBox5Click.
    routes_.ui.EditState = EditNone;
}

// Empties the series but leaves EditState alone: while the mode is on, the next click begins a new
// series.
void WindMakingPanel::Button6Click()
{
    routes_.model.wind.WindCount = 0;
    madeWindStrokeEnd_.reset();
    routes_.drawGraphPage();
    CopyGraphPageToWindow();
}

// Returns true whenever wind making is active on the Graph page, even if the click gives no
// sample, and false when the click is not for this mode.
bool WindMakingPanel::WindMakingMouseDown(int x, int y)
{
    const TUiState& ui = routes_.ui;
    if (ui.PageMode != GraphPage || ui.EditMode <= 0 || ui.EditState != EditMakingWind) {
        return false;
    }
    RaceModel& model = routes_.model;
    const GraphGeometry g = GraphPlotGeometry(routes_.pageInputs(), model.graphScale);
    if (auto sample = WindSampleAt(g, x, y)) {
        AppendWindSample(model.wind, *sample);
        Canvas page(routes_.bitmaps.PageBitmap);
        // Only the new stroke is added to the page. The first click passes an empty end point; the
        // second passes the one stored from the first. The stored end must change after the
        // drawing, or a stroke would start where it ends.
        DrawWindSampleStroke(page, g, madeWindStrokeEnd_, x, y);
        madeWindStrokeEnd_ = WindStrokeEnd(g, x, y);
        CopyGraphPageToWindow();
    }
    if (model.wind.WindCount > 0) {
        saveWindButton->setEnabled(true);
    }
    return true;
}

void WindMakingPanel::WindMakingMouseMove(int x, int y)
{
    if (routes_.ui.EditState != EditMakingWind) {
        return;
    }
    const GraphGeometry g = GraphPlotGeometry(routes_.pageInputs(), routes_.model.graphScale);
    if (Is2010()) {
        // The markers follow the mouse on any page.
        const std::vector<QPoint> places = WindMakingMarkerPlaces(g, x, y);
        // markers_ holds three shapes, so WindMakingMarkerPlaces may give at most three places;
        // each place moves the marker of the same index.
        for (size_t i = 0; i < places.size(); ++i) {
            markers_[i]->move(places[i]);
        }
        return;
    }
    // This edition draws its cursor only on the Graph page, straight onto the window, leaving
    // PageBitmap unchanged.
    if (routes_.ui.PageMode == GraphPage) {
        Canvas window = routes_.surface.WindowCanvas();
        DrawWindMakingCursor(window, g, x, y);
        routes_.surface.Changed();
    }
}

} // namespace qarvel
