// The form's wind making on the Graph page: "Make Wind Data", the clicks that add samples, the
// cursor, "Save Wind Data" and the 2010 edition's "Clear Wind Data".

#include "window/form1.h"

#include "pages/wind_making.h"
#include "platform/core/color.h"
#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "racedata/race_admin_file.h"
#include "racedata/wind_file.h"

namespace qarvel {

namespace {

constexpr TColor MarkerGreen = RGB(0, 255, 0);
constexpr TColor MarkerYellow = RGB(255, 255, 0);

} // namespace

void TForm1::ConnectWindMakingHandlers()
{
    OnCheckBoxClick(CheckBox5, [this] { CheckBox5Click(); });
    OnButtonClick(Button9, [this] { Button9Click(); });
    OnButtonClick(Button6, [this] { Button6Click(); });
    if (Is2010()) {
        // That edition's small map has no view frame: three of its shapes are the wind-making
        // cursor, which follows the mouse over the whole window.
        for (ShapeBox* marker : {Shape1, Shape2, Shape3}) {
            marker->setParent(this);
        }
        Shape1->SetColors(WhiteColor, MarkerGreen);
        Shape2->SetColors(WhiteColor, RedColor);
        Shape3->SetColors(RedColor, MarkerYellow);
    }
}

void TForm1::ShowWindMarkers(bool shown)
{
    for (ShapeBox* marker : {Shape1, Shape2, Shape3}) {
        marker->resize(5, 20);
        marker->setVisible(shown);
        if (shown) {
            marker->raise();
        }
    }
}

void TForm1::CopyGraphPageToWindow()
{
    Canvas window = surface.WindowCanvas();
    CopyPageToWindow(window, bitmaps.PageBitmap, model.view);
    surface.Changed();
}

void TForm1::CheckBox5Click()
{
    if (!CheckBox5->isChecked()) {
        ui.EditState = EditNone;
        if (Is2010()) {
            ShowWindMarkers(false);
        }
        return;
    }
    // The wind file's samples leave memory only; the file itself stays as it is.
    model.wind.WindCount = 0;
    madeWindStrokeEnd_.reset();
    if (Is2010()) {
        ShowWindMarkers(true);
    } else {
        DrawGraphPage();
        CopyGraphPageToWindow();
    }
    ui.EditState = EditMakingWind;
}

void TForm1::Button9Click()
{
    if (model.wind.WindCount <= 0) {
        Boxes().ShowMessage("No Wind Data", "qarvel");
        return;
    }
    // The made file's name is often the one the race already uses for its measured wind, or that
    // of another race with the same part before the first ".": replacing either is asked first,
    // and "No" saves nothing.
    if (const auto replaced = WindFileReplacedByMadeData(model)) {
        const std::string question = ReplaceWindFileQuestion(replaced->Path, replaced->SampleCount,
                                                             model.wind.WindCount, settings.Language);
        if (!Boxes().AskYesNo(question, "qarvel")) {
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
        Boxes().ShowError(std::string("The wind data could not be saved: ") + e.what());
        return;
    }
    RewriteRaceAdminFile(model);
    DrawWindGraph();
    CheckBox5->setChecked(false);
    ui.EditState = EditNone;
}

void TForm1::Button6Click()
{
    model.wind.WindCount = 0;
    madeWindStrokeEnd_.reset();
    DrawGraphPage();
    CopyGraphPageToWindow();
}

bool TForm1::WindMakingMouseDown(int x, int y)
{
    if (ui.PageMode != GraphPage || ui.EditMode <= 0 || ui.EditState != EditMakingWind) {
        return false;
    }
    const GraphGeometry g = GraphPlotGeometry(PageInputsNow(), model.graphScale);
    if (auto sample = WindSampleAt(g, x, y)) {
        AppendWindSample(model.wind, *sample);
        Canvas page(bitmaps.PageBitmap);
        DrawWindSampleStroke(page, g, madeWindStrokeEnd_, x, y);
        madeWindStrokeEnd_ = WindStrokeEnd(g, x, y);
        CopyGraphPageToWindow();
    }
    if (model.wind.WindCount > 0) {
        Button9->setEnabled(true);
    }
    return true;
}

void TForm1::WindMakingMouseMove(int x, int y)
{
    if (ui.EditState != EditMakingWind) {
        return;
    }
    const GraphGeometry g = GraphPlotGeometry(PageInputsNow(), model.graphScale);
    if (Is2010()) {
        // The markers follow the mouse on any page.
        const std::vector<QPoint> places = WindMakingMarkerPlaces(g, x, y);
        ShapeBox* markers[] = {Shape1, Shape2, Shape3};
        for (size_t i = 0; i < places.size(); ++i) {
            markers[i]->move(places[i]);
        }
        return;
    }
    if (ui.PageMode == GraphPage) {
        Canvas window = surface.WindowCanvas();
        DrawWindMakingCursor(window, g, x, y);
        surface.Changed();
    }
}

} // namespace qarvel
