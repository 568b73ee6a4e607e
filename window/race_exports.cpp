/*
 * Writes the race shown to the Documents folder, as a table or as a Google Earth document, and has
 * the shell open the result. Both exports ask ExportRefused first, build the whole text in memory,
 * write it and only then open it. The race model is only read; the choices made for a Google Earth
 * export are kept in the shared TExportState.
 */
#include "window/race_exports.h"

#include "exports/kml_document.h"
#include "exports/performance_table.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/gui/control_table.h"
#include "platform/gui/system.h"
#include "window/chart/colors.h"
#include "window/language.h"

#include <cassert>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace qarvel {

// The routes hold references, so the window's groups must outlive this object. The click handler
// captures this, so the object must also stay at its address while the button can be clicked.
RaceExports::RaceExports(QWidget* window, RaceExportsRoutes routes) : routes_(std::move(routes))
{
    // Checks the member, because the parameter has already been moved from. Both functions are
    // later called without a test.
    assert(routes_.loadFailed && routes_.beep);
    MakeControls(window, {{&performanceTableButton, "btnExcell", "Excell Table", {5, 5, 100, 22}}});
    performanceTableButton->hide();
    OnButtonClick(performanceTableButton, [this] { btnExcellClick(); });
}

void RaceExports::btnExcellClick()
{
    ExportCsvTable();
}

// Building the text lies inside the try as well, so a failure there is told in the same box. The
// beep and the opening are reached only after a successful write.
void RaceExports::ExportCsvTable()
{
    if (ExportRefused()) {
        return;
    }
    const std::string& documents = routes_.model.paths.DocumentsDir;
    const std::string path = PerformanceTablePath(documents);
    // A fresh account has no Documents folder yet; a folder that cannot be made shows in the
    // write's error.
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    try {
        // Written beside itself and renamed over the old table, so a failure leaves that whole.
        WriteFileAtomically(path, PerformanceTableText(routes_.model));
    } catch (const std::exception& e) {
        routes_.boxes.ShowError("The performance table could not be written.\r\n" + std::string(e.what()));
        return;
    }
    routes_.beep();
    routes_.opener.Open(path);
}

bool RaceExports::ExportRefused()
{
    const RaceModel& model = routes_.model;
    // Both tests are needed. RaceLoad sets RaceShown at the end of a good load and does not clear
    // it when a later load fails, so after such a failure only loadFailed tells that the model may
    // be half new.
    if (model.load.RaceShown > 0 && !routes_.loadFailed()) {
        return false;
    }
    routes_.boxes.ShowMessage(
        ExportRefusedText(FileNameOf(model.paths.RaceAdminPath), routes_.settings.Language), "qarvel");
    return true;
}

// Refusal is tested before the question, so nobody is asked about a race that cannot be exported;
// ExportKml tests again because it can be called directly. With no boat out of focus,
// HideUnfocused keeps its earlier value.
void RaceExports::Button3MouseDown(MouseButton button)
{
    if (ExportRefused()) {
        return;
    }
    TExportState& exports = routes_.exports;
    exports.UnfocusedCount = CountUnfocused(routes_.model.boats);
    if (exports.UnfocusedCount > 0) {
        const std::string question = routes_.settings.Language > 0
                                         ? "Hide Unfocused Boat ?"
                                         : "フォーカスの外れた艇を隠しますか？\r\n"
                                           "（いいえの場合はフォーカスの外れた艇を細線で表示します）";
        exports.HideUnfocused = routes_.boxes.AskYesNo(question, "qarvel") ? 1 : 0;
    }
    // Any button but the right one, the middle one included, exports the whole race.
    ExportKml(button != MouseButton::Right);
}

void RaceExports::ExportKml(bool wholeRace)
{
    if (ExportRefused()) {
        return;
    }
    const RaceModel& model = routes_.model;
    TExportState& exports = routes_.exports;
    KmlOptions o;
    o.Language = routes_.settings.Language;
    o.HideUnfocused = exports.HideUnfocused;
    o.AppDir = model.paths.AppDir;
    // Palette rows count from 1; element 0 of LinePalette is left as it was.
    for (int row = 1; row <= BoatPaletteSize; ++row) {
        o.LinePalette[static_cast<size_t>(row)] = PaletteKmlColor(row);
    }
    const std::string documents = model.paths.DocumentsDir;
    // Set before the write, so it names the new document even if writing fails.
    exports.KmlPath = JoinPath(documents, wholeRace ? KmlRaceFileName : KmlSceneFileName);
    if (wholeRace) {
        exports.SnapshotStep = KmlSnapshotStep(model.header.TimelineEnd);
    }
    // A whole race of many boats is tens of megabytes, and its writing waits on the disk.
    std::optional<BusyCursor> busy;
    // The optional lets the cursor start in this block yet last until the method returns or
    // throws; a plain local here would end with the block.
    if (wholeRace) {
        busy.emplace();
    }
    const std::string text =
        wholeRace ? BuildKmlRace(model, o) : BuildKmlScene(model, routes_.frame, routes_.clock.ReplayTime, o);
    // The error is not looked at, since an existing folder is the usual case. Unlike in
    // ExportCsvTable, an exception from the write goes on to the caller, and the document is then
    // not opened.
    std::error_code error;
    std::filesystem::create_directories(documents, error);
    // Written whole to a temporary file and renamed: a failed export never leaves a cut file.
    WriteFileAtomically(exports.KmlPath, text);
    routes_.opener.Open(exports.KmlPath);
}

} // namespace qarvel
