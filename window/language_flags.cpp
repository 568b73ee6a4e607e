/*
 * Switches the window's language from two flag images. A click stores the choice, hides the
 * clicked flag, shows the other and only then calls applyLanguage, so the callback finds the new
 * setting in place.
 */
#include "window/language_flags.h"

#include <cassert>

namespace qarvel {

LanguageFlags::LanguageFlags(ImageBox* englishFlag, ImageBox* japaneseFlag, LanguageFlagsRoutes routes)
    : englishFlag_(englishFlag), japaneseFlag_(japaneseFlag), routes_(std::move(routes))
{
    assert(routes_.applyLanguage);
    OnClick(japaneseFlag_, [this] { jpnClick(); });
    OnClick(englishFlag_, [this] { usaClick(); });
}

void LanguageFlags::jpnClick()
{
    routes_.settings.Language = LanguageJapanese;
    japaneseFlag_->hide();
    englishFlag_->show();
    routes_.applyLanguage();
}

void LanguageFlags::usaClick()
{
    routes_.settings.Language = LanguageEnglishChosen;
    japaneseFlag_->show();
    englishFlag_->hide();
    routes_.applyLanguage();
}

} // namespace qarvel
