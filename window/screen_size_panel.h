#pragma once
// The "Small Scr" size presets under the chart (pnlUsize): four fixed chart sizes and
// "Preferance" with its width and height boxes. Every choice applies at once.

#include "platform/gui/controls.h"

#include <QComboBox>
#include <QRadioButton>

#include <functional>
#include <optional>

namespace qarvel {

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
