#pragma once
// The window's modes, hover state and mouse-driven switches.

#include "racedata/model_bounds.h"

namespace qarvel {

// The ruler's base where no ruler is set: a latitude and longitude no chart shows.
constexpr double RulerUnsetLat = -6000.0;
constexpr double RulerUnsetLon = -12000.0;

// Values of TUiState::PageMode.
constexpr int TrackPage = 1;
constexpr int GraphPage = 2;
constexpr int AnalysisPage = 3;

// Values of TUiState::SmallScreenMode.
constexpr int NormalLayout = 0;
constexpr int Preset800x600 = 1;
constexpr int Preset800x480 = 2;
constexpr int Preset640x480 = 3;
constexpr int Preset480x320 = 4;
constexpr int PresetUserSize = 5;

// Values of TUiState::EditState.
constexpr int EditNone = 0;
constexpr int EditPlacingMarks = 1;
constexpr int EditLineFirstEnd = 2;
constexpr int EditLineSecondEnd = 3;
constexpr int EditBuildingCourse = 4;
constexpr int EditMakingWind = 5;

// Pixel centres of the Analysis page's dots, per boat and plot; 0 where a dot is not drawn.
struct AnalysisDotPlaces {
    Table<Table<int, MaxPlots>, MaxBoats> PlotX{};
    Table<Table<int, MaxPlots>, MaxBoats> PlotY{};
};

struct TUiState {
    int PageMode = 0;
    int AutoTrace = 0;
    int EditMode = 0;
    int EditState = EditNone;
    int HoverMark = 0;
    int HoverLine = 0;
    int ShiftHeld = 0;
    double RulerLat = 0;
    double RulerLon = 0;
    int RulerX = 0;
    int RulerY = 0;
    double RbFromLat = 0;
    double RbFromLon = 0;
    double RbToLat = 0;
    double RbToLon = 0;
    double RbRange = 0;
    double RbBearing = 0;
    int NameLevel = 0;
    int UnfocusedHullsOn = 0;
    int WindVanesOn = 0;
    int RedWakesOn = 0;
    int BlinkNamesOn = 0;
    int HoverBoat = 0;
    // Pixel height the boat list panel needs for the race's boat and class lists.
    int BoatListHeight = 0;
    int HighlightBoat = 0;
    int LastMouseX = 0;
    int LastMouseY = 0;
    int TimeBarHover = 0;
    int HintX = 0;
    int HintY = 0;
    int SmallScreenMode = 0;
    int SmallMapOn = 0;
    // Where the Analysis page last put its dots, for the hover and the names over them.
    AnalysisDotPlaces AnalysisDots;
};

// The Track page with Auto Trace off: the window shows the fixed chart of the whole race.
inline bool FixedChartShown(const TUiState& ui)
{
    return ui.PageMode == TrackPage && ui.AutoTrace <= 0;
}

} // namespace qarvel
