// The "Excell Table" button: the performance table written to the Documents folder and opened.
#include "exports/performance_table.h"
#include "platform/core/text_file.h"
#include "window/form1.h"

#include <exception>
#include <filesystem>
#include <string>

namespace qarvel {

void TForm1::btnExcellClick()
{
    ExportCsvTable();
}

void TForm1::ExportCsvTable()
{
    if (ExportRefused()) {
        return;
    }
    const std::string path = PerformanceTablePath(model.paths.DocumentsDir);
    // A fresh account has no Documents folder yet; a folder that cannot be made shows in the
    // write's error.
    std::error_code ignored;
    std::filesystem::create_directories(model.paths.DocumentsDir, ignored);
    try {
        // Written beside itself and renamed over the old table, so a failure leaves that whole.
        WriteFileAtomically(path, PerformanceTableText(model));
    } catch (const std::exception& e) {
        Boxes().ShowError("The performance table could not be written.\r\n" + std::string(e.what()));
        return;
    }
    Beep();
    OpenInShell(path);
}

} // namespace qarvel
