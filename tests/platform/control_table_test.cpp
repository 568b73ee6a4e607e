// Controls made from a table: each row's control kept in its pointer, named, captioned and placed
// as the row says, in the table's order, with the settings every control of its kind starts with.
#include "platform/gui/control_style.h"
#include "platform/gui/control_table.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace qarvel {
namespace {

TEST(ControlTable, RowsMakeTheirControlsNamedCaptionedAndPlacedInOrder)
{
    QWidget parent;
    QCheckBox* box = nullptr;
    QPushButton* button = nullptr;
    QGroupBox* group = nullptr;
    QComboBox* combo = nullptr;
    QScrollBar* bar = nullptr;
    TextBox* centred = nullptr;
    MakeControls(&parent, {
                              {&box, "CheckBox1", "Auto Trace", {10, 20, 86, 16}},
                              {&button, "Button1", "EXIT"},
                              {&group, "GroupBox1", "Orientation", {83, 56, 71, 45}},
                              {&combo, "ComboBox1"},
                              {&bar, "ScrollBar1"},
                              {Centred{&centred}, "Memo3", nullptr, {30, 50, 40, 18}},
                          });
    ASSERT_NE(box, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(box->objectName(), "CheckBox1");
    EXPECT_EQ(box->text(), "Auto Trace");
    EXPECT_EQ(box->geometry(), QRect(10, 20, 86, 16));
    EXPECT_EQ(button->text(), "EXIT");
    const QRect unplaced = button->geometry(); // left to the layout: Qt's own first place
    EXPECT_EQ(unplaced.topLeft(), QPoint(0, 0));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(group->title(), "Orientation");
    EXPECT_EQ(group->style(), ControlStyle());
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(centred->geometry(), QRect(30, 50, 40, 18));
    // Made in the table's order: a later control lies above an earlier one.
    const QObjectList children = parent.children();
    EXPECT_LT(children.indexOf(box), children.indexOf(button));
    EXPECT_LT(children.indexOf(group), children.indexOf(centred));
    HideAll({box, group});
    EXPECT_TRUE(box->isHidden());
    EXPECT_TRUE(group->isHidden());
    EXPECT_FALSE(button->isHidden());
}

// A named control keeps its mouse to itself: the parent never sees a press on it.
TEST(ControlTable, ANamedControlKeepsItsMouseFromTheParent)
{
    struct Parent : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } parent;
    auto* label = Named(new QLabel("x", &parent), "Label1");
    EXPECT_EQ(label->objectName(), "Label1");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    EXPECT_EQ(parent.presses, 0);
}

} // namespace
} // namespace qarvel
