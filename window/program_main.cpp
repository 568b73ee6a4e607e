#include "window/program_main.h"

#include "platform/core/files.h"
#include "platform/gui/controls.h"
#include "platform/gui/single_instance.h"
#include "window/form1.h"

#include <QApplication>

namespace qarvel {

int ProgramMain(int argc, char** argv, Edition edition)
{
    QApplication app(argc, argv);
    SingleInstanceGuard guard;
    if (!guard.Acquire()) {
        // The running instance has been asked to come to the front.
        return 0;
    }
    // The application title; no display name, which Qt would append to every window caption,
    // so the caption stays the race title.
    QApplication::setApplicationName("qarvel");
    FormOptions options;
    options.programFolder = ProgramFolder();
    options.edition = edition;
    TForm1 form(options);
    guard.OnActivateRequest([&form] { form.BringToFront(); });
    SetHandlerErrorReporter([&form](const std::string& message) { form.Boxes().ShowError(message); });
    form.show();
    int result = QApplication::exec();
    SetHandlerErrorReporter(nullptr);
    return result;
}

} // namespace qarvel
