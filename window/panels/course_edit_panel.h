#pragma once
// The course-edit panel (pnlEDIT1) of a race opened for editing, over the fixed Track page: what
// a click on the chart places (marks, line ends or the course), the three lists, "Reset Course"
// and the mean wind direction with "Wind Direction OK".

#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "racedata/race_model.h"
#include "window/panels/edit_panel.h"
#include "window/state/settings.h"
#include "window/state/ui_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

namespace qarvel {

// The groups the panel reads and changes, and what the window does after its buttons.
struct CourseEditRoutes {
    RaceModel& model;
    TUiState& ui;
    const TSettings& settings;
    MessageBoxes& boxes;
    // "Reset Course" emptied the course: the lists and the fixed chart anew.
    std::function<void()> courseReset;
    // "Wind Direction OK" set the mean wind: the fixed chart of the whole race and the small map
    // anew, turned by the new wind when wind up.
    std::function<void()> windDirectionSet;
    // The mouse over the panel (not in the 2010 edition): the leave handler.
    std::function<void()> left;
};

class CourseEditPanel {
public:
    // Makes the panel and its controls on the window, hidden, and connects their handlers.
    CourseEditPanel(QWidget* window, CourseEditRoutes routes);

    // The lists and the mean wind direction as the course and the wind stand now.
    void ShowLists();

    void optMKClick();        // "Mark Pos Setting"
    void optLINEClick();      // "Line Pos Setting"
    void RadioButton9Click(); // "Course Setting"
    void Button7Click();      // "Reset Course"
    void Edit4Change();
    void UpDown1Changing();
    void Button8Click(); // "Wind Direction OK"

    Panel* panel;                       // pnlEDIT1
    QRadioButton* placeMarksButton;     // optMK
    QRadioButton* placeLineEndsButton;  // optLINE
    QRadioButton* buildCourseButton;    // RadioButton9
    QLineEdit* marksList;               // Edit1
    QLineEdit* linesList;               // Edit2
    QLineEdit* courseList;              // Edit3
    QPushButton* resetCourseButton;     // Button7
    QLabel* windDirectionLabel;         // LabelWindDir
    QLineEdit* windDirectionBox;        // Edit4
    QSpinBox* windDirectionUpDown;      // UpDown1; hidden in the 2010 edition
    QPushButton* windDirectionOkButton; // Button8

private:
    bool Is2010() const { return routes_.model.Is2010(); }
    EditPanelControls Boxes() const;

    CourseEditRoutes routes_;
};

} // namespace qarvel
