#pragma once
// The user's settings for the run; none of them is stored between runs.

#include "racedata/model_bounds.h"

#include <string>

namespace qarvel {

// Values of TSettings::Language.
constexpr int LanguageJapanese = 0;
constexpr int LanguageEnglishChosen = 1; // with the usa flag
constexpr int LanguageEnglishLocale = 2; // the user's locale is not Japanese

struct TSettings {
    int Language = LanguageEnglishLocale; // below 1: Japanese
    int LocaleId = 0;                     // the user's default locale id, read at every load
    int TipsOn = 1;
    int AutoNext = 0;
    int SeaColorAuto = 0;
    TColor SeaColor = 0x6EA0FF; // slider at 100: (110, 160, 255)
    TColor GridColor = 0x3C6EFF;
    double SeaLevel = 100;
    std::string CrLf = "\r\n";
    // The logo's about text and web page. An empty address is not written under the compass nor
    // announced in the about text; with no logo page, the logo's click opens the help page.
    std::string MakerNotice1 = "qarvel, a replay viewer for sailing races";
    std::string MakerNotice2 = "Free to use for race committees and crews";
    std::string AboutWebAddress;
    std::string LogoWebPage;
};

} // namespace qarvel
