#pragma once
// The course-edit panel's boxes: the three read-only lists, the mean wind box and its up-down
// control, kept in step with each other.

#include "racedata/course.h"

#include <QLineEdit>
#include <QSpinBox>

#include <optional>
#include <string>

namespace qarvel {

struct EditPanelControls {
    QLineEdit* Marks = nullptr;   // Edit1
    QLineEdit* Lines = nullptr;   // Edit2
    QLineEdit* Course = nullptr;  // Edit3
    QLineEdit* WindBox = nullptr; // Edit4
    QSpinBox* UpDown = nullptr;   // UpDown1; null in the 2010 edition
};

// The lists (each showing its end, the whole text as its tip) and the mean wind direction.
void ShowCourseEditTexts(const EditPanelControls& c, const TCourse& course, int meanWindDirMag);

// Typing in the wind box: a whole number, limited to 0..360, moves the up-down control; text that
// holds no number yet (an empty box while typing) is left alone. The box keeps what was typed.
void FollowWindBox(const EditPanelControls& c);

// A step of the up-down control: the box shows the position after the step.
void FollowUpDown(const EditPanelControls& c);

// The box's direction for "Wind Direction OK": nothing when it holds no whole number.
std::optional<int> WindBoxDirection(const EditPanelControls& c);

// What "Wind Direction OK" tells when the box holds no number.
std::string NoWindDirectionText(int language);

} // namespace qarvel
