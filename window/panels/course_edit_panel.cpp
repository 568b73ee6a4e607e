/*
 * Makes the course edit panel and passes what is done on it to the race model and the window. The
 * three radio buttons only set ui.EditState; the three lists are read-only and show the model's
 * course when ShowLists is called. The wind direction box and its up-down follow each other, but
 * the model changes only at Button8Click, which also rewrites the race admin file.
 */
#include "window/panels/course_edit_panel.h"

#include "platform/gui/control_table.h"
#include "racedata/course_edit.h"
#include "racedata/race_admin_file.h"

namespace qarvel {

CourseEditPanel::CourseEditPanel(QWidget* window, CourseEditRoutes routes) : routes_(std::move(routes))
{
    MakeControls(window, {{&panel, "pnlEDIT1", nullptr, {120, 5, 300, 170}}});
    panel->SetColor(RGB(255, 255, 225));
    MakeControls(panel,
                 {
                     {&placeMarksButton, "optMK", "Mark Pos Setting", {5, 4, 140, 18}},
                     {&placeLineEndsButton, "optLINE", "Line Pos Setting", {5, 24, 140, 18}},
                     {&buildCourseButton, "RadioButton9", "Course Setting", {5, 44, 140, 18}},
                     {&marksList, "Edit1", nullptr, {150, 4, 145, 18}},
                     {&linesList, "Edit2", nullptr, {150, 24, 145, 18}},
                     {&courseList, "Edit3", nullptr, {150, 44, 145, 18}},
                     {&resetCourseButton, "Button7", "Reset Course", {150, 66, 145, 20}},
                     {&windDirectionLabel, "LabelWindDir", " Mean Wind Direction (Mag)", {5, 92, 200, 16}},
                     {&windDirectionBox, "Edit4", nullptr, {5, 112, 60, 20}},
                     {&windDirectionUpDown, "UpDown1", nullptr, {66, 112, 18, 20}},
                     {&windDirectionOkButton, "Button8", "Wind Direction OK", {5, 140, 145, 22}},
                 });
    // Set before valueChanged is connected, so giving the range calls no handler. Both 0 and 360
    // can be chosen.
    windDirectionUpDown->setRange(0, 360);
    panel->hide();

    OnRadioClick(placeMarksButton, [this] { optMKClick(); });
    OnRadioClick(placeLineEndsButton, [this] { optLINEClick(); });
    OnRadioClick(buildCourseButton, [this] { RadioButton9Click(); });
    OnButtonClick(resetCourseButton, [this] { Button7Click(); });
    OnButtonClick(windDirectionOkButton, [this] { Button8Click(); });
    // This signal and valueChanged below also fire for changes made by code, but not when the
    // value stays the same, so a follow that writes an equal value goes no further. With panel as
    // context, the connections end with it.
    QObject::connect(windDirectionBox, &QLineEdit::textChanged, panel,
                     [this](const QString&) { RunHandler([this] { Edit4Change(); }); });
    QObject::connect(windDirectionUpDown, &QSpinBox::valueChanged, panel,
                     [this](int) { RunHandler([this] { UpDown1Changing(); }); });
    marksList->setReadOnly(true);
    linesList->setReadOnly(true);
    courseList->setReadOnly(true);
    windDirectionUpDown->setVisible(!Is2010());
    if (!Is2010()) {
        OnMouseMove(panel, [this](const MouseArgs&) { routes_.left(); });
    }
}

EditPanelControls CourseEditPanel::Boxes() const
{
    // In the 2010 edition the up-down is hidden, and null stands in its place.
    return {marksList, linesList, courseList, windDirectionBox, Is2010() ? nullptr : windDirectionUpDown};
}

void CourseEditPanel::ShowLists()
{
    ShowCourseEditTexts(Boxes(), routes_.model.course, routes_.model.wind.MeanWindDirMag);
}

void CourseEditPanel::optMKClick()
{
    routes_.ui.EditState = EditPlacingMarks;
}

void CourseEditPanel::optLINEClick()
{
    routes_.ui.EditState = EditLineFirstEnd;
}

void CourseEditPanel::RadioButton9Click()
{
    routes_.ui.EditState = EditBuildingCourse;
}

void CourseEditPanel::Button7Click()
{
    // The course is reset first, so that the window's answer in courseReset finds it already
    // changed.
    ResetCourse(routes_.model.course);
    routes_.courseReset();
}

void CourseEditPanel::Edit4Change()
{
    if (!Is2010()) {
        FollowWindBox(Boxes());
    }
}

void CourseEditPanel::UpDown1Changing()
{
    FollowUpDown(Boxes());
}

void CourseEditPanel::Button8Click()
{
    // Without a direction in the box the user gets a message, and model and file stay as they
    // were.
    const std::optional<int> typed = WindBoxDirection(Boxes());
    if (!typed) {
        routes_.boxes.ShowMessage(NoWindDirectionText(routes_.settings.Language), "Wind Direction");
        return;
    }
    RaceModel& model = routes_.model;
    // The model and the window take the direction before the file is written. If the writing
    // throws, the error is shown and the new direction stays in force for the race shown.
    ApplyMeanWindDirection(model.wind, *typed, model.header.MagVariation);
    routes_.windDirectionSet();
    try {
        RewriteRaceAdminFile(model);
    } catch (const std::exception& e) {
        routes_.boxes.ShowError(e.what());
    }
}

} // namespace qarvel
