/*
 * Fills the course-edit boxes from a course and passes the wind direction both ways between the
 * text box and the up-down control. The widgets hold all the state. Wherever the control is set
 * here its signals are blocked, so its limited value cannot come back through a connected slot and
 * overwrite the typed text.
 */
#include "window/panels/edit_panel.h"

#include "racedata/course_edit.h"

#include <QSignalBlocker>

#include <algorithm>

namespace qarvel {

namespace {

void ShowList(QLineEdit* box, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    box->setText(t);
    box->setToolTip(t);
    // The newest entries are at the end.
    box->setCursorPosition(static_cast<int>(t.size()));
}

} // namespace

void ShowCourseEditTexts(const EditPanelControls& c, const TCourse& course, int meanWindDirMag)
{
    const CourseEditTexts texts = MakeCourseEditTexts(course);
    ShowList(c.Marks, texts.Marks);
    ShowList(c.Lines, texts.Lines);
    ShowList(c.Course, texts.Course);
    if (c.UpDown != nullptr) {
        const QSignalBlocker quiet(c.UpDown);
        // Only the control is limited to 0..360; the box below gets the direction as given.
        c.UpDown->setValue(std::clamp(meanWindDirMag, 0, 360));
    }
    const QString text = QString::number(meanWindDirMag);
    // Setting a line edit's text moves its cursor to the end, so an equal text is left untouched.
    if (c.WindBox->text() != text) {
        c.WindBox->setText(text);
    }
}

void FollowWindBox(const EditPanelControls& c)
{
    if (c.UpDown == nullptr) {
        return;
    }
    const std::optional<int> typed = ParseWholeDegrees(c.WindBox->text().toStdString());
    if (!typed) {
        return;
    }
    const QSignalBlocker quiet(c.UpDown); // the box keeps what was typed (400 stays 400)
    c.UpDown->setValue(std::clamp(*typed, 0, 360));
}

void FollowUpDown(const EditPanelControls& c)
{
    if (c.UpDown == nullptr) {
        return;
    }
    c.WindBox->setText(QString::number(c.UpDown->value()));
}

std::optional<int> WindBoxDirection(const EditPanelControls& c)
{
    return ParseWholeDegrees(c.WindBox->text().toStdString());
}

std::string NoWindDirectionText(int language)
{
    // Any language above 0 gets English, 0 and below Japanese.
    return language > 0 ? "Type the mean wind direction as a whole number of degrees (0 to 360)."
                        : "平均風向を整数(0～360度)で入力してください。";
}

} // namespace qarvel
