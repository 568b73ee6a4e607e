#pragma once
// The window's two languages: one table of control, English caption and Japanese caption, and
// the tips of the controls, so every text that depends on the language is in one place.

#include "platform/gui/dialogs.h"
#include "window/panels/tips.h"

#include <string>
#include <vector>

class QWidget;

namespace qarvel {

struct CaptionEntry {
    const char* Control; // objectName of the control
    const char* English;
    const char* Japanese;
};
const std::vector<CaptionEntry>& CaptionTable();

// Sets the caption of every control of the table found under `form`; English when language > 0.
// Label1 is first made as wide as the boat list panel less 18, at left 5.
void ApplyLanguageCaptions(QWidget& form, int language);

struct TipEntry {
    const char* Control;
    const char* English; // lines separated by "\r\n"
    const char* Japanese;
    int WidthEnglish;
    int WidthJapanese;
    int Height;
    TipAnchor Anchor;
};
const std::vector<TipEntry>& TipTable();
const TipEntry* FindTip(const std::string& control);

// The logo's about text: notice and address are settings.
std::string AboutText(const std::string& makerNotice1, const std::string& makerNotice2,
                      const std::string& webAddress, int language);

// The message that tells the user the shell found nothing to open a file (and where the file is)
// or a web page (and its address) with; English when language > 0.
std::string ShellOpenFailedText(ShellTarget kind, const std::string& target, int language);

// The message that refuses an export because the race shown (its file name given) did not load
// whole; English when language > 0.
std::string ExportRefusedText(const std::string& raceFile, int language);

} // namespace qarvel
