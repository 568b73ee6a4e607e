// The logo panel's controls and handlers: each asks window/input, window/panels or the tips
// table what the mouse changed, does the panel's own part and hands the rest to the window.

#include "window/logo_panel.h"

#include "platform/core/files.h"
#include "platform/gui/control_table.h"
#include "window/input/chart_mouse.h"
#include "window/language.h"
#include "window/panels/design_pictures.h"
#include "window/panels/logo_panel_places.h"
#include "window/panels/small_map.h"
#include "window/tips_box.h"

#include <cassert>

namespace qarvel {

namespace {

// The size readout stands this far under the help button.
constexpr int UnderHelpButtonGap = 3;
// The about text's box.
constexpr int AboutTipWidth = 160;
constexpr int AboutTipHeight = 100;

} // namespace

// Nothing the mouse does is handled until the controls exist, so the handlers are connected at the
// end. The controls are made in two batches because the size readout can be placed only once the
// logo picture is in.
LogoPanel::LogoPanel(QWidget* window, LogoPanelRoutes routes) : window_(window), routes_(std::move(routes))
{
    // The checks read the member, since the parameter was moved from. Calling an empty
    // std::function throws, so a route left out shows up here in builds with asserts instead of at
    // some later mouse event.
    assert(routes_.showTip && routes_.restoreChart && routes_.clearTipsLeftBehind && routes_.restorePage &&
           routes_.drawFixedChart && routes_.replayRunning && routes_.drawReplayFrame && routes_.open &&
           routes_.helpLabelClick);
    // The panel has to exist first: it is the parent of the controls made below, and their
    // coordinates count from its corner.
    MakeControls(window, {{&panel, "pnlLOGO", nullptr, {759, 0, 265, 200}}});
    MakeControls(panel, {
                            {&smallMap, "Image1", nullptr, {3, 3, 170, 170}},
                            {&clock, "Memo1", nullptr, {3, 176, 170, 20}},
                            {&logoPicture, "imgLOGO"},
                            {&windowSize, "Memo14"},
                        });
    smallMap->FitPicture();
    logoPicture->SetPicture(DesignLogo(), true);
    logoPicture->move(180, 3);
    // The top follows the picture's height, so the picture must be set before this. The logo
    // starts at 3, so the 11 leaves a gap of 8: a picture 100 high ends at 103 and the readout
    // starts at 111.
    windowSize->setGeometry(180, logoPicture->height() + 11, 80, 18);
    MakeControls(panel, {
                            {&viewFrameTop, "Shape1", nullptr, {0, 0, 1, 1}},
                            {&viewFrameLeft, "Shape2", nullptr, {0, 0, 1, 1}},
                            {&viewFrameBottom, "Shape3", nullptr, {0, 0, 1, 1}},
                            {&viewFrameRight, "Shape4", nullptr, {0, 0, 1, 1}},
                            {&helpButton, "btnHELP", "?"},
                        });
    for (ShapeBox* edge : {viewFrameTop, viewFrameLeft, viewFrameBottom, viewFrameRight}) {
        edge->SetColors(RedColor, RedColor); // the frame of the chart's view
    }
    HideAll({viewFrameTop, viewFrameLeft, viewFrameBottom, viewFrameRight, helpButton});
    // Made last so that it lies over the other controls. It covers the whole panel but lets mouse
    // events through, so the handlers below still get theirs.
    boatDots = new BoatDots(panel);

    OnMouseMove(smallMap, [this](const MouseArgs& a) { SmallMapMouseMove(a); });
    OnMouseDown(smallMap, [this](const MouseArgs& a) { SmallMapMouseDown(a); });
    OnClick(smallMap, [this] { SmallMapClick(); });
    OnMouseMove(panel, [this](const MouseArgs&) { PanelMouseMove(); });
    OnMouseMove(logoPicture, [this](const MouseArgs&) { LogoMouseMove(); });
    OnClick(logoPicture, [this] { LogoClick(); });
    OnButtonClick(helpButton, [this] { HelpButtonClick(); });
}

void LogoPanel::PlaceForRace()
{
    // The places depend on the logo's actual size, which the constructor has set by loading its
    // picture.
    const bool is2010 = routes_.model.Is2010();
    const LogoPanelPlacement places = PlaceLogoPanel(logoPicture->width(), logoPicture->height(), is2010,
                                                     SetHelpFilePaths(routes_.model.paths));
    ApplyPlace(smallMap, places.SmallMap);
    ApplyPlace(clock, places.Notes);
    ApplyPlace(logoPicture, places.Logo);
    ApplyPlace(windowSize, places.LogoNotes);
    ApplyPlace(helpButton, places.HelpButton);
    helpButton->setVisible(is2010 && places.HelpButton.Visible);
    // isVisible() would be false as long as the window itself is not shown. isVisibleTo() answers
    // as if it were, so the readout also moves when a race is placed before that. A button at 150
    // with a height of 20 puts it at 173.
    if (helpButton->isVisibleTo(window_)) {
        // The size readout would stand behind the help button; it goes under it.
        windowSize->move(windowSize->x(), helpButton->y() + helpButton->height() + UnderHelpButtonGap);
    }
}

void LogoPanel::ClearSmallMap()
{
    smallMap->FitPicture();
    ClearSmallMapPicture(smallMap, routes_.model.geometry, routes_.settings.SeaColor);
}

void LogoPanel::DrawSmallMap()
{
    DrawSmallMapPicture(smallMap, routes_.model, routes_.view);
}

void LogoPanel::PlaceViewFrame(const SmallMapViewFrame& frame)
{
    PlaceViewFrameShapes(frame, ViewFrameEdges());
}

void LogoPanel::SmallMapMouseMove(const MouseArgs& a)
{
    TUiState& ui = routes_.ui;
    const bool is2010 = routes_.model.Is2010();
    const int language = routes_.settings.Language;
    if (ui.SmallScreenMode > 0) {
        // The key must be in the tips table, as the result is dereferenced at once.
        const ShownTip tip = TipIn(*FindTip("Image1.small"), language);
        // showTip places the box at HintX and HintY, so both are set before the call.
        ui.HintX = panel->x();
        ui.HintY = routes_.model.geometry.SmallMapHeight + 5;
        routes_.showTip(tip.Text, tip.Width, tip.Height);
    } else if (!is2010 && FixedChartShown(ui)) {
        const ShownTip tip = TipIn(*FindTip("Image1"), language);
        // The box ends 5 pixels short of panel->x() + a.x, which keeps it off the window's right
        // edge, where the side column stands. With the panel at 759, a.x at 50 and a tip 100 wide,
        // it starts at 704.
        ui.HintX = panel->x() + a.x - tip.Width - 5;
        ui.HintY = a.y + 5;
        routes_.showTip(tip.Text, tip.Width, tip.Height);
    }
    if (!is2010) {
        ui.HoverBoat = 0;
    }
}

void LogoPanel::SmallMapMouseDown(const MouseArgs& a)
{
    // A press that returns false changes nothing on the chart, so nothing is drawn.
    if (PressOnSmallMap(routes_.ui, routes_.model, routes_.view, a.button, a.x, a.y)) {
        // The chart comes first because the replay frame is drawn over it. A running replay draws
        // its own next frame, so only a standing one needs it here.
        routes_.drawFixedChart();
        if (!routes_.model.Is2010() && !routes_.replayRunning()) {
            routes_.drawReplayFrame();
        }
    }
}

void LogoPanel::SmallMapClick()
{
    ClickOnSmallMap(routes_.ui);
}

void LogoPanel::PanelMouseMove()
{
    routes_.ui.HoverBoat = 0;
    if (!routes_.model.Is2010()) {
        routes_.restoreChart();
    }
    routes_.clearTipsLeftBehind();
    // The page is copied back last, so it ends up over whatever restoring the chart drew in the
    // same area.
    if (routes_.ui.PageMode == GraphPage) {
        routes_.restorePage();
    }
}

void LogoPanel::LogoMouseMove()
{
    routes_.ui.HoverBoat = 0;
    const TSettings& s = routes_.settings;
    routes_.showTip(AboutText(s.MakerNotice1, s.MakerNotice2, s.AboutWebAddress, s.Language), AboutTipWidth,
                    AboutTipHeight);
}

void LogoPanel::LogoClick()
{
    const std::string& page = routes_.settings.LogoWebPage;
    if (!page.empty()) {
        routes_.open(page, ShellTarget::WebPage);
        return;
    }
    // No web page of its own: the logo leads to the program's help, as its help control does.
    if (routes_.model.Is2010()) {
        // This works even while the help button is hidden, because it goes by the help files and
        // not by the button.
        HelpButtonClick();
    } else {
        routes_.helpLabelClick();
    }
}

void LogoPanel::HelpButtonClick()
{
    const TFilePaths& paths = routes_.model.paths;
    // Language above 0 means English, anything else Japanese. With Language 1 and only the
    // Japanese file on disk, the first test fails and the second opens that file.
    const bool english = routes_.settings.Language > 0;
    const std::string& first = english ? paths.HelpFileEnglish : paths.HelpFileJapanese;
    const std::string& second = english ? paths.HelpFileJapanese : paths.HelpFileEnglish;
    // The files are looked up at each click, so one removed since the race was placed is passed
    // over. With neither there, the click does nothing.
    if (!first.empty() && FileExists(first)) {
        routes_.open(first, ShellTarget::File);
    } else if (!second.empty() && FileExists(second)) {
        routes_.open(second, ShellTarget::File);
    }
}

} // namespace qarvel
