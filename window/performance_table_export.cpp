// The "Excell Table" button: the performance table written to the Documents folder and opened.
#include "exports/performance_table.h"
#include "platform/core/text_file.h"
#include "window/form1.h"

#include <exception>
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
