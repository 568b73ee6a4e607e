// The view's own controls (orientation buttons, zoom slider, Shift key) and the logo panel's
// places, without a window.
#include "window/input/view_controls.h"
#include "window/panels/logo_panel_places.h"
#include "window/state/ui_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qarvel {
namespace {

// The table follows 10 - pos / 10 with a floor of 1: position 89 gives 10 - 8.9 = 1.1, 90 gives
// exactly 1, and the last tenth of the slider changes nothing more.
TEST(ViewControls, ZoomSlider)
{
    struct Case {
        int pos;
        double zoom;
    };
    const Case cases[] = {{0, 10.0}, {50, 5.0}, {89, 1.1}, {90, 1.0}, {95, 1.0}, {100, 1.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TraceZoomFromSlider(c.pos), c.zoom, 1e-12) << c.pos;
    }
}

// One view goes through every step, so each call starts from the orientation the step before left
// behind, and the order of the steps matters.
TEST(ViewControls, OrientationButtonsActOnlyOnAChange)
{
    TChartView v;
    v.NorthUp = 1;
    EXPECT_FALSE(ApplyNorthUp(v, -7, 0, 1).Changed);
    OrientationChange w = ApplyWindUp(v, -7, 218, 0, 1);
    EXPECT_TRUE(w.Changed);
    EXPECT_EQ(v.NorthUp, 0);
    // The turn is the plain difference, -225, and is not brought into 0 to 360.
    EXPECT_DOUBLE_EQ(w.CompassTurn, -7 - 218);
    EXPECT_TRUE(w.RedrawFixedChart);
    EXPECT_FALSE(ApplyWindUp(v, -7, 218, 0, 1).Changed);
    OrientationChange n = ApplyNorthUp(v, -7, 1, 1); // Auto Trace on: no fixed chart to redraw
    EXPECT_TRUE(n.Changed);
    EXPECT_EQ(v.NorthUp, 1);
    EXPECT_DOUBLE_EQ(n.CompassTurn, -7);
    EXPECT_FALSE(n.RedrawFixedChart);
    // Set back by hand so that the next call is a real change; otherwise the missing redraw could
    // come from nothing having changed.
    v.NorthUp = 0;
    EXPECT_FALSE(ApplyNorthUp(v, -7, 0, 2).RedrawFixedChart); // Graph page shown
}

// Key code 16 sets the flag and another code, here 65, gives 0.
TEST(ViewControls, ShiftFlagAndKeyUp)
{
    EXPECT_EQ(ShiftHeldAfterKeyDown(16), 1);
    EXPECT_EQ(ShiftHeldAfterKeyDown(65), 0);
    TUiState k;
    k.ShiftHeld = 1;
    k.RulerLat = 2115;
    k.RulerLon = 8340;
    ForgetShiftAndRuler(k);
    EXPECT_EQ(k.ShiftHeld, 0);
    // Both values lie beyond any position in minutes, which ends at 90 x 60 = 5400 and 180 x 60 =
    // 10800.
    EXPECT_DOUBLE_EQ(k.RulerLat, -6000.0);
    EXPECT_DOUBLE_EQ(k.RulerLon, -12000.0);
}

TEST(LogoPanel, PlacesAndTheHelpButtonOfThe2010Edition)
{
    LogoPanelPlacement p = PlaceLogoPanel(120, 60, true, true);
    EXPECT_EQ(p.SmallMap.Left, 3);
    EXPECT_EQ(p.SmallMap.Top, 3);
    EXPECT_EQ(p.SmallMap.Width, 170);
    // 3 + 170 + 3: the notes start 3 pixels under the small map.
    EXPECT_EQ(p.Notes.Top, 176);
    EXPECT_EQ(p.Logo.Left, 180);
    EXPECT_EQ(p.LogoNotes.Left, 180);
    EXPECT_EQ(p.LogoNotes.Top, 3 + 60 + 8);
    EXPECT_TRUE(p.HelpButton.Visible);
    EXPECT_EQ(p.HelpButton.Top, 3 + 60 + 5);
    EXPECT_EQ(p.HelpButton.Width, 120);
    EXPECT_EQ(p.HelpButton.Height, 25);
    // The button needs both flags; taking either one away hides it.
    EXPECT_FALSE(PlaceLogoPanel(120, 60, true, false).HelpButton.Visible);
    EXPECT_FALSE(PlaceLogoPanel(120, 60, false, true).HelpButton.Visible);
}

TEST(LogoPanel, HelpPathsAndWhetherEitherPageIsThere)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qarvel-help-paths";
    // The folder has a fixed name, so what an interrupted run left is removed first; a leftover
    // page would make the first check fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "help-e");
    TFilePaths paths;
    paths.AppDir = dir.string() + "/";
    // The help-e folder exists but holds no page yet, and a folder alone does not count. The two
    // paths are filled in even when the answer is false.
    EXPECT_FALSE(SetHelpFilePaths(paths));
    EXPECT_EQ(paths.HelpFileJapanese, paths.AppDir + "help/index.html");
    EXPECT_EQ(paths.HelpFileEnglish, paths.AppDir + "help-e/index.html");
    {
        std::ofstream(dir / "help-e" / "index.html") << "<html></html>";
    }
    EXPECT_TRUE(SetHelpFilePaths(paths));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qarvel
