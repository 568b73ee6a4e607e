/*
 * Works out where the logo panel's controls go, from fixed margins and the size of the logo
 * picture, and moves a widget to such a place. PlaceLogoPanel only computes and touches no widget;
 * ApplyPlace moves and sizes but does not read Visible, so showing or hiding is left to its
 * caller.
 */
#include "window/panels/logo_panel_places.h"

#include "platform/core/files.h"
#include "racedata/chart_geometry.h"

#include <QWidget>

namespace qarvel {

namespace {

constexpr int PanelMargin = 3;
constexpr int LogoGap = 7;
constexpr int LogoNotesGap = 8;
constexpr int HelpButtonGap = 5;
constexpr int HelpButtonHeight = 25;

} // namespace

void ApplyPlace(QWidget* w, const ControlPlace& p)
{
    w->move(p.Left, p.Top);
    if (p.Width != KeepSize || p.Height != KeepSize) {
        // A kept side is read back from the widget, so a width of 100 with KeepSize as height
        // changes the width alone.
        w->resize(p.Width == KeepSize ? w->width() : p.Width, p.Height == KeepSize ? w->height() : p.Height);
    }
}

LogoPanelPlacement PlaceLogoPanel(int logoWidth, int logoHeight, bool is2010, bool helpFileExists)
{
    LogoPanelPlacement p;
    p.SmallMap = {PanelMargin, PanelMargin, SmallMapSize, SmallMapSize, true};
    p.Notes = {PanelMargin, p.SmallMap.Top + SmallMapSize + PanelMargin, SmallMapSize, KeepSize, true};
    p.Logo = {p.SmallMap.Left + SmallMapSize + LogoGap, PanelMargin, KeepSize, KeepSize, true};
    p.LogoNotes = {p.Logo.Left, p.Logo.Top + logoHeight + LogoNotesGap, KeepSize, KeepSize, true};
    // The current edition reaches its help through a label; its button stays hidden.
    p.HelpButton = {p.Logo.Left, p.Logo.Top + logoHeight + HelpButtonGap, logoWidth, HelpButtonHeight,
                    is2010 && helpFileExists};
    return p;
}

bool SetHelpFilePaths(TFilePaths& paths)
{
    // AppDir is joined without a separator, so it has to end in one. Both paths are set even when
    // neither page exists.
    paths.HelpFileJapanese = paths.AppDir + "help/index.html";
    paths.HelpFileEnglish = paths.AppDir + "help-e/index.html";
    return FileExists(paths.HelpFileJapanese) || FileExists(paths.HelpFileEnglish);
}

} // namespace qarvel
