#pragma once
// Qt's own texts (the Yes and No of its message boxes, the buttons of its dialogs) in the
// program's language: Qt's Japanese translations while the window speaks Japanese, Qt's built-in
// English otherwise.

namespace qarvel {

// Puts Qt's translations for Japanese in force, or takes them away for English. True when the
// texts are in the language asked for: false only when Japanese was asked and Qt's translation
// files are not installed (Qt then speaks English).
bool UseQtTranslations(bool japanese);

} // namespace qarvel
