#pragma once
// The two flags on the control panel switch the window's language; the other language's flag
// then stands in the place of the one clicked. The flags are the control panel's; this runs them.

#include "platform/gui/controls.h"
#include "window/state/settings.h"

#include <functional>

namespace qarvel {

struct LanguageFlagsRoutes {
    TSettings& settings;
    // Every caption and the dialogs' buttons in the language chosen, each caption fitted again.
    std::function<void()> applyLanguage;
};

class LanguageFlags {
public:
    // Connects the flags' clicks.
    LanguageFlags(ImageBox* englishFlag, ImageBox* japaneseFlag, LanguageFlagsRoutes routes);

    void jpnClick();
    void usaClick();

private:
    ImageBox* englishFlag_;  // usa
    ImageBox* japaneseFlag_; // jpn
    LanguageFlagsRoutes routes_;
};

} // namespace qarvel
