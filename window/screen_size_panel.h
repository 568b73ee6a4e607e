#pragma once
// The "Small Scr" size presets under the chart (pnlUsize): four fixed chart sizes and
// "Preferance" with its width and height boxes. Every choice applies at once.

#include "platform/gui/controls.h"

#include <QComboBox>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <string>

namespace qarvel {

// The user's own small-screen size is kept within these bounds: a chart of no size would divide
// by zero in the scales.
constexpr int MinUserChartWidth = 160;
constexpr int MaxUserChartWidth = 4096;
constexpr int MinUserChartHeight = 120;
constexpr int MaxUserChartHeight = 4096;

// The choices of the width and height boxes: first, step and count.
constexpr int UserWidthFirst = 300;
constexpr int UserHeightFirst = 240;
constexpr int UserSizeStep = 20;
constexpr int UserWidthChoices = 50;
constexpr int UserHeightChoices = 21;

// The chart size "Small Scr" starts with (800 x 480).
constexpr int SmallScreenStartWidth = 800;
constexpr int SmallScreenStartHeight = 480;

// The pixel size a width or height box asks for: its whole number within [min, max]; a text that
// is no whole number (an empty box while the user types) keeps the last good size.
int UserChartSize(const std::string& text, int lastGood, int min, int max);

// A chart size the presets choose, with its SmallScreenMode.
struct ScreenPreset {
    int Mode = 0;
    int Width = 0;
    int Height = 0;
};

class ScreenSizePanel {
public:
    // Makes the panel, hidden, on the window; presetChosen applies the size chosen.
    ScreenSizePanel(QWidget* window, std::function<void()> presetChosen);

    // The boxes list every size they offer, showing the size "Small Scr" starts with.
    void FillUserSizeBoxes();
    // The size the checked button stands for; "Preferance" keeps the chart's size in force where
    // a box holds no number yet. Nothing when no button is checked.
    std::optional<ScreenPreset> ChosenPreset(int chartWidth, int chartHeight) const;
    // Centred under a chart of the given size; kept inside the window when the chart leaves no
    // room under it.
    void PlaceUnderChart(int chartWidth, int chartHeight);

    Panel* panel;              // pnlUsize
    QRadioButton* size800x600; // RadioButton4
    QRadioButton* size800x480; // RadioButton7
    QRadioButton* size640x480; // RadioButton5
    QRadioButton* size480x320; // RadioButton6
    QRadioButton* userSize;    // RadioButton8: "Preferance"
    QComboBox* userWidthBox;   // ComboBox2
    QComboBox* userHeightBox;  // ComboBox3

private:
    std::function<void()> presetChosen_;
};

} // namespace qarvel
