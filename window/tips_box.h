#pragma once
// The yellow tips box over the window (hintbox): a tip from the language table beside the control
// the mouse is on, or any text a handler places at (HintX, HintY). What a tip asks of the rest of
// the window (the still chart or the page put back under it) goes back through TipsBoxRoutes.

#include "platform/gui/controls.h"
#include "racedata/race_model.h"
#include "window/language.h"
#include "window/state/chart_view.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <functional>
#include <string>

class QWidget;

namespace qarvel {

// A tip's text and box in the language shown.
struct ShownTip {
    std::string Text;
    int Width = 0;
    int Height = 0;
};
ShownTip TipIn(const TipEntry& tip, int language);

// The groups a tip reads and changes, and the window's answers to what it asks.
struct TipsBoxRoutes {
    const RaceModel& model;
    const TChartView& view; // the chart's width
    const TSettings& settings;
    TUiState& ui;
    // The still chart put back over what the mouse handlers drew on the window.
    std::function<void()> restoreChart;
    // The shown page's picture put back over the chart area.
    std::function<void()> restorePage;
};

class TipsBox {
public:
    // Makes the box, hidden, on the window; made after the other controls, so it covers them.
    TipsBox(QWidget* window, TipsBoxRoutes routes);

    // The controls' tips follow the mouse over them, each control found in the window by the name
    // its table entry gives; the box hides when the mouse comes onto it. Run once the window's
    // controls are made.
    void ConnectControlTips();
    // The text (CR LF a line break) in a box of the given size at (HintX, HintY), kept inside the
    // window.
    void Show(const std::string& text, int width, int height);
    // The table's tip of the named control, placed beside it as its entry says.
    void ShowControlTip(const std::string& tipName, QWidget* control);
    void Hide();

    TextBox* box; // hintbox

private:
    bool Is2010() const { return routes_.model.Is2010(); }

    // The boat list, its heading and the "Big Boat" box, which some tips are placed by: found in
    // the window by name at the first tip, as the tips table names every control.
    struct TipNeighbours {
        const QWidget* bigBoat = nullptr;
        const QWidget* boatList = nullptr;
        const QWidget* heading = nullptr;
    };
    const TipNeighbours& Neighbours();

    QWidget* window_;
    TipsBoxRoutes routes_;
    TipNeighbours neighbours_;
};

} // namespace qarvel
