#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace qarvel {

namespace {

// Qt's translations of its own widgets (qtbase_ja.qm), where Qt's translation files are.
std::unique_ptr<QTranslator> LoadJapanese()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

} // namespace

bool UseQtTranslations(bool japanese)
{
    // Loaded once, installed and removed as the language switches.
    static std::unique_ptr<QTranslator> translator;
    static bool installed = false;
    if (japanese && translator == nullptr) {
        translator = LoadJapanese();
    }
    if (translator == nullptr) {
        return !japanese;
    }
    if (japanese != installed) {
        if (japanese) {
            QCoreApplication::installTranslator(translator.get());
        } else {
            QCoreApplication::removeTranslator(translator.get());
        }
        installed = japanese;
    }
    return true;
}

} // namespace qarvel
