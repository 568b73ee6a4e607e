#include "window/screen_size_panel.h"

#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/gui/control_table.h"
#include "window/state/ui_state.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace qarvel {

namespace {

// The gap between the foot of the chart and the presets.
constexpr int PresetPanelGap = 35;

} // namespace

int UserChartSize(const std::string& text, int lastGood, int min, int max)
{
    int value = 0;
    if (!TryTextToInt(text, value)) {
        return lastGood;
    }
    return std::clamp(value, min, max);
}

ScreenSizePanel::ScreenSizePanel(QWidget* window, std::function<void()> presetChosen)
    : presetChosen_(std::move(presetChosen))
{
    MakeControls(window, {{&panel, "pnlUsize", nullptr, {100, 520, 560, 28}}});
    panel->hide();
    MakeControls(panel, {
                            {&size800x600, "RadioButton4", "800 x 600", {4, 5, 80, 18}},
                            {&size800x480, "RadioButton7", "800 x 480", {86, 5, 80, 18}},
                            {&size640x480, "RadioButton5", "640 x 480", {168, 5, 80, 18}},
                            {&size480x320, "RadioButton6", "480 x 320", {250, 5, 80, 18}},
                            {&userSize, "RadioButton8", "Preferance", {332, 5, 84, 18}},
                            {&userWidthBox, "ComboBox2", nullptr, {420, 3, 64, 20}},
                            {&userHeightBox, "ComboBox3", nullptr, {488, 3, 64, 20}},
                        });
    for (QRadioButton* button : {size800x600, size640x480, size480x320, size800x480, userSize}) {
        OnRadioClick(button, [this] { presetChosen_(); });
    }
    // Only the user's typing or choice is a change; filling the boxes in code is none.
    for (QComboBox* box : {userWidthBox, userHeightBox}) {
        auto change = [this] {
            RunHandler([this] {
                userSize->setChecked(true);
                presetChosen_();
            });
        };
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, panel,
                         [change](const QString&) { change(); });
        QObject::connect(box, &QComboBox::activated, panel, [change](int) { change(); });
    }
}

void ScreenSizePanel::FillUserSizeBoxes()
{
    // Emptied first, so a second switch-on does not list every size twice. The boxes show the
    // size "Small Scr" starts with.
    const QSignalBlocker blockWidth(userWidthBox);
    const QSignalBlocker blockHeight(userHeightBox);
    userWidthBox->clear();
    userHeightBox->clear();
    for (int i = 0; i < UserWidthChoices; ++i) {
        userWidthBox->addItem(QString::number(UserWidthFirst + i * UserSizeStep));
    }
    for (int i = 0; i < UserHeightChoices; ++i) {
        userHeightBox->addItem(QString::number(UserHeightFirst + i * UserSizeStep));
    }
    // Set with their items in step, so that opening a list applies no "Preferance".
    SetComboText(userWidthBox, QString::number(SmallScreenStartWidth));
    SetComboText(userHeightBox, QString::number(SmallScreenStartHeight));
}

std::optional<ScreenPreset> ScreenSizePanel::ChosenPreset(int chartWidth, int chartHeight) const
{
    if (size800x600->isChecked()) {
        return ScreenPreset{Preset800x600, 800, 600};
    }
    if (size640x480->isChecked()) {
        return ScreenPreset{Preset640x480, 640, 480};
    }
    if (size480x320->isChecked()) {
        return ScreenPreset{Preset480x320, 480, 320};
    }
    if (size800x480->isChecked()) {
        return ScreenPreset{Preset800x480, 800, 480};
    }
    if (userSize->isChecked()) {
        // The boxes are typed into and every change applies at once: a text that is no number
        // yet keeps the size in force, and a number is held within sane bounds.
        return ScreenPreset{
            PresetUserSize,
            UserChartSize(userWidthBox->currentText().toStdString(), chartWidth, MinUserChartWidth,
                          MaxUserChartWidth),
            UserChartSize(userHeightBox->currentText().toStdString(), chartHeight, MinUserChartHeight,
                          MaxUserChartHeight),
        };
    }
    return std::nullopt;
}

void ScreenSizePanel::PlaceUnderChart(int chartWidth, int chartHeight)
{
    const QWidget* window = panel->parentWidget();
    int left = RoundToInt((chartWidth - panel->width()) / 2.0);
    int top = chartHeight + PresetPanelGap;
    left = std::max(0, std::min(left, window->width() - panel->width()));
    top = std::max(0, std::min(top, window->height() - panel->height()));
    panel->move(left, top);
}

} // namespace qarvel
