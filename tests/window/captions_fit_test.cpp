// The control panel's captions after a switch of language with the flags, in both directions and
// both editions: every caption fits its control, and the buttons of a group box stand inside its
// frame, under its caption.
#include "tests/case_print.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace qarvel {
namespace {

using namespace testing_window;

void ClickFlag(QWidget* flag)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(3, 3), flag->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(flag, &e);
    }
}

// Width the caption takes as the control draws it in its present font.
int DrawnCaptionWidth(QWidget* w)
{
    const QFontMetrics m(w->font());
    QStyle* style = w->style();
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
               m.horizontalAdvance(check->text());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
               m.horizontalAdvance(radio->text());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        return m.horizontalAdvance(button->text());
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return m.horizontalAdvance(label->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // The caption starts a few pixels into the frame line and must end before its right corner.
        return group->title().isEmpty() ? 0 : m.horizontalAdvance(group->title()) + 8;
    }
    return 0;
}

// Every caption of the control panel that does not fit, and every button of a group box that
// stands on its frame or caption; empty when all is well.
std::string CaptionFaults(TForm1& f)
{
    std::string faults;
    for (QWidget* w : f.Controls().panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f)) {
            continue;
        }
        const int need = DrawnCaptionWidth(w);
        if (need > w->width()) {
            faults += w->objectName().toStdString() + " needs " + std::to_string(need) + " px, has " +
                      std::to_string(w->width()) + "; ";
        }
        if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            const int captionBottom = QFontMetrics(group->font()).height();
            // Inside the frame line (one pixel at each edge) and under the caption.
            const QRect inside = group->rect().adjusted(1, captionBottom, -1, -1);
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!inside.contains(child->geometry())) {
                    faults += child->objectName().toStdString() + " stands on the frame of " +
                              group->objectName().toStdString() + "; ";
                }
            }
        }
    }
    return faults;
}

struct SwitchCase {
    const char* name;
    Edition edition;
};
QARVEL_PRINTS_CASE(SwitchCase, name, edition)

class CaptionsAfterASwitch : public WindowTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CaptionsAfterASwitch, FitTheirControlsInBothDirections)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, GetParam().edition, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    ASSERT_EQ(f.Controls().northUp->text().toStdString(), "北が上");
    EXPECT_EQ(CaptionFaults(f), "") << "Japanese, as loaded";
    ClickFlag(f.Controls().englishFlag);
    ASSERT_EQ(f.Controls().northUp->text().toStdString(), "NorthWd");
    EXPECT_EQ(CaptionFaults(f), "") << "Japanese to English";
    ClickFlag(f.Controls().japaneseFlag);
    ASSERT_EQ(f.Controls().northUp->text().toStdString(), "北が上");
    EXPECT_EQ(CaptionFaults(f), "") << "English to Japanese";
    ClickFlag(f.Controls().englishFlag);
    EXPECT_EQ(CaptionFaults(f), "") << "to English again";
}

INSTANTIATE_TEST_SUITE_P(Editions, CaptionsAfterASwitch,
                         ::testing::Values(SwitchCase{"Current", Edition::Current},
                                           SwitchCase{"Edition2010", Edition::Edition2010}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qarvel
