/*
 * Turns table rows into live controls. For each row std::visit picks the Make overload by the type
 * of slot the row holds; the overload creates the control, stores it through the slot and returns
 * it as a plain widget, which is then named and placed in the same way for every kind. The slots
 * are written as the rows are worked through, so a control can be used only once its row is done.
 * Given a parent, Qt deletes the controls with it.
 */
#include "platform/gui/control_table.h"

#include "platform/gui/control_style.h"

namespace qarvel {

namespace {

QString Caption(const char* caption)
{
    return caption == nullptr ? QString() : QString::fromUtf8(caption);
}

QWidget* Make(Panel** slot, QWidget* parent, const ControlRow&)
{
    return *slot = new Panel(parent);
}
QWidget* Make(ImageBox** slot, QWidget* parent, const ControlRow&)
{
    return *slot = new ImageBox(parent);
}
QWidget* Make(TextBox** slot, QWidget* parent, const ControlRow&)
{
    return *slot = new TextBox(parent);
}
// Overloads are chosen by type alone, so centred text needs the wrapper type: a bare TextBox**
// would pick the overload above.
QWidget* Make(Centred slot, QWidget* parent, const ControlRow&)
{
    return *slot.box = new TextBox(parent, true);
}
// A shape starts as a red rectangle, as the window's view-box marks are; callers recolour others.
QWidget* Make(ShapeBox** slot, QWidget* parent, const ControlRow&)
{
    *slot = new ShapeBox(parent, ShapeBox::Kind::Rectangle);
    (*slot)->SetColors(RGB(255, 0, 0), RGB(255, 0, 0));
    return *slot;
}
QWidget* Make(QLabel** slot, QWidget* parent, const ControlRow& row)
{
    return *slot = new QLabel(Caption(row.caption), parent);
}
QWidget* Make(QPushButton** slot, QWidget* parent, const ControlRow& row)
{
    *slot = new QPushButton(Caption(row.caption), parent);
    (*slot)->setFocusPolicy(Qt::NoFocus);
    return *slot;
}
QWidget* Make(QCheckBox** slot, QWidget* parent, const ControlRow& row)
{
    return *slot = new QCheckBox(Caption(row.caption), parent);
}
QWidget* Make(QRadioButton** slot, QWidget* parent, const ControlRow& row)
{
    return *slot = new QRadioButton(Caption(row.caption), parent);
}
QWidget* Make(QGroupBox** slot, QWidget* parent, const ControlRow& row)
{
    *slot = new QGroupBox(Caption(row.caption), parent);
    // The caption on the frame line, so the buttons placed under it stand inside the frame.
    (*slot)->setStyle(ControlStyle());
    return *slot;
}
QWidget* Make(QComboBox** slot, QWidget* parent, const ControlRow&)
{
    *slot = new QComboBox(parent);
    (*slot)->setEditable(true);
    return *slot;
}
QWidget* Make(QLineEdit** slot, QWidget* parent, const ControlRow&)
{
    return *slot = new QLineEdit(parent);
}
// A scroll bar is a slider 0 to 100 by default, moved a step at a time.
QWidget* Make(QScrollBar** slot, QWidget* parent, const ControlRow&)
{
    *slot = new QScrollBar(Qt::Horizontal, parent);
    (*slot)->setRange(0, 100);
    (*slot)->setPageStep(1);
    (*slot)->setFocusPolicy(Qt::NoFocus);
    return *slot;
}
QWidget* Make(QSpinBox** slot, QWidget* parent, const ControlRow&)
{
    return *slot = new QSpinBox(parent);
}
QWidget* Make(QListWidget** slot, QWidget* parent, const ControlRow&)
{
    return *slot = new QListWidget(parent);
}

} // namespace

void MakeControls(QWidget* parent, std::initializer_list<ControlRow> rows)
{
    for (const ControlRow& row : rows) {
        // The slot is copied, but it holds the address of the caller's pointer, so the write still
        // reaches that pointer. That address must not be null.
        QWidget* w = std::visit([&](auto slot) { return Make(slot, parent, row); }, row.control);
        Named(w, row.name);
        // isNull means width and height are both 0, so QRect(10, 20, 0, 0) counts as unplaced too
        // and its position is dropped.
        if (!row.place.isNull()) {
            w->setGeometry(row.place);
        }
    }
}

void HideAll(std::initializer_list<QWidget*> controls)
{
    for (QWidget* w : controls) {
        w->hide();
    }
}

} // namespace qarvel
