#include "window/program_main.h"

#include <QApplication>
#include <QMainWindow>

namespace qarvel {

int ProgramMain(int argc, char** argv, Edition edition)
{
    (void)edition;
    QApplication app(argc, argv);
    QApplication::setApplicationName("qarvel");
    QMainWindow window;
    window.setWindowTitle("qarvel");
    window.resize(1024, 600);
    window.show();
    return QApplication::exec();
}

} // namespace qarvel
