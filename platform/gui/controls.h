#pragma once
// Conventions of the window's controls, as the form's handlers expect them:
// - a check box or radio button set in code runs its click handler when its state changes (a
//   radio button only when it becomes checked), exactly as a click by the user does;
// - a scroll bar's change handler runs only when its position changes;
// - a control with a mouse-move handler gets every move (mouse tracking), and mouse events go to
//   exactly the control under the mouse: they never bubble up to the panel behind it.
// Handlers never let an exception escape into Qt's event loop.

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/gui/canvas.h"

namespace qarvel {

// Runs fn; an exception is reported through ReportHandlerError instead of reaching Qt.
void RunHandler(const std::function<void()>& fn);
// Where errors of handlers end up; the window sets it to its error box. Default: stderr.
void SetHandlerErrorReporter(std::function<void(const std::string&)> reporter);
void ReportHandlerError(const std::string& message);

void OnCheckBoxClick(QCheckBox* box, std::function<void()> handler);
void OnRadioClick(QRadioButton* button, std::function<void()> handler);
void OnScrollChange(QScrollBar* bar, std::function<void()> handler);
// A button's OnClick (press and release over it).
void OnButtonClick(QAbstractButton* button, std::function<void()> handler);

enum class MouseButton { Left, Right, Middle };
struct MouseArgs {
    MouseButton button = MouseButton::Left; // the button that changed (down/up)
    bool leftDown = false;
    bool rightDown = false;
    bool shift = false;
    int x = 0; // in the control's own coordinates
    int y = 0;
};
using MouseHandler = std::function<void(const MouseArgs&)>;

// Mouse handlers of one control; the control keeps its events (no bubbling to the parent).
void OnMouseMove(QWidget* control, MouseHandler handler);
void OnMouseDown(QWidget* control, MouseHandler handler);
void OnMouseUp(QWidget* control, MouseHandler handler);
// OnClick of a control that is no button (an image or label): press and release of the left button.
void OnClick(QWidget* control, std::function<void()> handler);
// Keeps mouse events of this control from reaching its parent.
void StopMousePropagation(QWidget* control);
// Takes a control of the race shown out of use (null: nothing); it is deleted once no handler
// can be on it.
void RetireControl(QWidget* control);

// Sets the text of an editable drop-down box in code, with the item of that text (if any) as the
// current one. Qt's editable box whose text differs from its current item reports the text as
// chosen the moment its editor loses the focus (opening the list does that), as if the user had
// picked it; with the two in step nothing is reported.
void SetComboText(QComboBox* box, const QString& text);

// A text from data (a boat's or class's name) as the caption of a button or check box: "&" shows
// as given instead of marking a shortcut.
QString ButtonCaption(const std::string& text);
// A text from data (a race's title) as a window's title: "[*]" shows as given instead of marking
// where the window's modified mark goes.
QString WindowTitle(const std::string& text);

// A panel: a plain rectangle with a background colour that holds other controls.
class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent);
    void SetColor(TColor color);
    TColor Color() const { return color_; }

private:
    TColor color_ = 0xF0F0F0;
};

// A picture control: shows its own bitmap, which the code draws on through a Canvas.
class ImageBox : public QWidget {
public:
    explicit ImageBox(QWidget* parent);
    QImage& Picture() { return picture_; }
    // Gives the picture the control's size (what fits stays) and redraws.
    void FitPicture();
    void SetPicture(const QImage& picture, bool autoSize);
    void Changed() { update(); }
    // Stretch the picture over the control instead of drawing it at (0, 0).
    bool Stretch = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

// A shape control: a rectangle or ellipse in pen and brush colours.
class ShapeBox : public QWidget {
public:
    enum class Kind { Rectangle, Ellipse };
    ShapeBox(QWidget* parent, Kind kind);
    void SetColors(TColor pen, TColor brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    TColor pen_ = 0;
    TColor brush_ = 0xFFFFFF;
};

// A memo or label whose background and font can be set the way the form sets them. Its text is
// plain: a name from data that looks like markup ("<b>", "&lt;") shows as given.
class TextBox : public QLabel {
public:
    explicit TextBox(QWidget* parent, bool centred = false);
    void SetColor(TColor color);
    void SetFontColor(TColor color);
    void SetFontSize(int points);
    void SetText(const std::string& text);
    std::string Text() const;
};

} // namespace qarvel
