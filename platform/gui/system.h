#pragma once
// Small services of the desktop: beeps, the Documents folder, the default locale id, the screen's
// work area, and waiting.

#include <QRect>

#include <string>

namespace qarvel {

// The locale id the original compared with: 1041 is Japanese.
constexpr int JapaneseLocaleId = 1041;

void Beep();
// The user's Documents folder, without a trailing "/".
std::string DocumentsFolder();
// The id of the user's default locale (1041 when it is Japanese).
int DefaultLocaleId();
// Locale id of a locale name such as "ja_JP" or "en_US".
int LocaleIdOfName(const std::string& name);
// The primary screen's work area (without panels and task bars).
QRect ScreenWorkArea();
// Returns once at least ms milliseconds have passed, handling the window's messages every 100 ms
// meanwhile (at least once), so the window stays alive during the wait.
void WaitMilliseconds(int ms);

// The wait cursor over the program's windows for as long as it lives, for a step that can take
// longer than half a second.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace qarvel
