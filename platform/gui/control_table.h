#pragma once
// Controls made from tables: a row says what the control is, the pointer that keeps it, its name,
// caption and place; MakeControls makes a table's controls on a parent in the table's order (a
// later one lies above an earlier), as the original's form files did.

#include "platform/gui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QSpinBox>

#include <initializer_list>
#include <variant>

namespace qarvel {

// Where a control of a table goes; an empty place leaves it to the layout.
constexpr QRect Unplaced{};

// A text box whose text stands in its middle.
struct Centred {
    TextBox** box;
};

// The control a table row makes, and the pointer that keeps it.
using ControlSlot = std::variant<Panel**, ImageBox**, TextBox**, Centred, ShapeBox**, QLabel**, QPushButton**,
                                 QCheckBox**, QRadioButton**, QGroupBox**, QComboBox**, QLineEdit**,
                                 QScrollBar**, QSpinBox**, QListWidget**>;

struct ControlRow {
    ControlSlot control;
    const char* name;
    const char* caption = nullptr; // of buttons, boxes, group boxes and labels
    QRect place = Unplaced;
};

// Names a control (its object name, by which tests and tips find it) and keeps its mouse events
// from reaching the parent.
template <typename T> T* Named(T* control, const char* name)
{
    control->setObjectName(name);
    StopMousePropagation(control);
    return control;
}

void MakeControls(QWidget* parent, std::initializer_list<ControlRow> rows);
void HideAll(std::initializer_list<QWidget*> controls);

} // namespace qarvel
