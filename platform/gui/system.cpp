/*
 * Wraps Qt's application, screen, locale and path services in free functions and a scope-bound
 * cursor, keeping no state of its own.
 */
#include "platform/gui/system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

namespace qarvel {

void Beep()
{
    QApplication::beep();
}

void WaitMilliseconds(int ms)
{
    constexpr int RoundMs = 100;
    QElapsedTimer elapsed; // monotonic: no wrap of a tick count to mind
    elapsed.start();
    // The time is tested after the round, so an ms of 0 or less still waits once; 250 takes up to
    // three rounds.
    do {
        QThread::msleep(RoundMs);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (elapsed.elapsed() < ms);
}

BusyCursor::BusyCursor()
{
    // Qt stacks override cursors, so nested objects each undo one level.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

std::string DocumentsFolder()
{
    std::string path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    // The size test keeps a bare "/" and guards back() on an empty path.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

int LocaleIdOfName(const std::string& name)
{
    QLocale locale(QString::fromStdString(name));
    switch (locale.language()) {
    case QLocale::Japanese:
        return JapaneseLocaleId;
    case QLocale::German:
        return 1031;
    case QLocale::French:
        return 1036;
    case QLocale::English:
        // "en_GB" gives 2057, "en_AU" 1033.
        return locale.territory() == QLocale::UnitedKingdom ? 2057 : 1033;
    default:
        return 1033;
    }
}

int DefaultLocaleId()
{
    return LocaleIdOfName(QLocale::system().name().toStdString());
}

QRect ScreenWorkArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, callers still get a non-empty rectangle.
    if (screen == nullptr) {
        return QRect(0, 0, 1024, 768);
    }
    return screen->availableGeometry();
}

} // namespace qarvel
