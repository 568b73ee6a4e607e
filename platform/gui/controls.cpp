/*
 * Connects Qt signals and mouse events to plain std::function handlers and draws the window's
 * simple panels, pictures, shapes and texts. Both routes end in RunHandler, which passes what a
 * handler throws to ReportHandlerError. Signal handlers hang on a Qt connection, while mouse
 * handlers sit in one MouseHandlers object that is a child of its control and filters its events.
 * The widget classes keep their own colours or picture and request a repaint when these change.
 * Everything here works on live widgets, so it belongs on the GUI thread.
 */
#include "platform/gui/controls.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <exception>

namespace qarvel {

namespace {

// The one reporter slot, shared by its setter and ReportHandlerError. It is built on the first
// call and stays empty until a reporter is set.
std::function<void(const std::string&)>& ErrorReporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

// Mouse handlers of one control, installed as its event filter.
class MouseHandlers : public QObject {
public:
    explicit MouseHandlers(QWidget* control) : QObject(control), control_(control)
    {
        // As a child of the control, the filter is deleted together with it, so control_ stays
        // valid for as long as events arrive.
        control->installEventFilter(this);
        StopMousePropagation(control);
    }

    MouseHandler move, down, up;
    std::function<void()> click;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != control_) {
            return false;
        }
        // Each case ends in the return of false below: the handlers watch the events, and the
        // control still does its own work with them.
        switch (event->type()) {
        case QEvent::MouseMove:
            if (move) {
                Dispatch(move, static_cast<QMouseEvent*>(event));
            }
            break;
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a quick pair as a double click instead of a press. Treating
        // both alike gives two downs and two clicks for two fast clicks.
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Any other button's press clears the flag, so a right press while the left is held
            // cancels the pending click.
            pressed_ = mouse->button() == Qt::LeftButton;
            if (down) {
                Dispatch(down, mouse);
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (up) {
                Dispatch(up, mouse);
            }
            // Tested after the up handler has run, so a control resized by that handler is judged
            // by its new size. A release dragged off the control gives an up but no click.
            bool inside = control_->rect().contains(mouse->position().toPoint());
            if (click && pressed_ && mouse->button() == Qt::LeftButton && inside) {
                // Cleared before the handler runs, because a nested event loop inside it may bring
                // further mouse events to this filter.
                pressed_ = false;
                RunHandler(click);
            }
            pressed_ = false;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static void Dispatch(const MouseHandler& handler, QMouseEvent* mouse)
    {
        MouseArgs args;
        switch (mouse->button()) {
        case Qt::RightButton:
            args.button = MouseButton::Right;
            break;
        case Qt::MiddleButton:
            args.button = MouseButton::Middle;
            break;
        // A move carries no changed button and so arrives as Left; move handlers must read
        // leftDown and rightDown instead.
        default:
            args.button = MouseButton::Left;
            break;
        }
        args.leftDown = (mouse->buttons() & Qt::LeftButton) != 0;
        args.rightDown = (mouse->buttons() & Qt::RightButton) != 0;
        args.shift = (mouse->modifiers() & Qt::ShiftModifier) != 0;
        QPoint p = mouse->position().toPoint();
        args.x = p.x();
        args.y = p.y();
        RunHandler([&] { handler(args); });
    }

    QWidget* control_;
    bool pressed_ = false;
};

// Finds the control's handler object or creates it on first use. Setting move, down, up and click
// thus shares one filter, and setting the same kind again replaces the earlier handler.
MouseHandlers& HandlersOf(QWidget* control)
{
    // MouseHandlers has no meta-object of its own, so it is found by its C++ type.
    for (QObject* child : control->children()) {
        if (auto* handlers = dynamic_cast<MouseHandlers*>(child)) {
            return *handlers;
        }
    }
    return *new MouseHandlers(control);
}

} // namespace

void SetHandlerErrorReporter(std::function<void(const std::string&)> reporter)
{
    ErrorReporter() = std::move(reporter);
}

// A missing reporter, or one that throws itself, falls through to stderr, so the message is still
// written and no exception leaves here.
void ReportHandlerError(const std::string& message)
{
    auto& reporter = ErrorReporter();
    if (reporter) {
        try {
            reporter(message);
            return;
        } catch (...) {
        }
    }
    std::fprintf(stderr, "qarvel: %s\n", message.c_str());
}

// An empty fn is reported too, since calling it throws std::bad_function_call.
void RunHandler(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        ReportHandlerError(e.what());
    } catch (...) {
        ReportHandlerError("unknown error");
    }
}

void OnCheckBoxClick(QCheckBox* box, std::function<void()> handler)
{
    // toggled fires on every change of state, by the user or by code, and only then.
    QObject::connect(box, &QCheckBox::toggled, box, [handler](bool) { RunHandler(handler); });
}

void OnRadioClick(QRadioButton* button, std::function<void()> handler)
{
    // Moving the choice from A to B toggles both buttons; the check lets B's handler run and skips
    // A's.
    QObject::connect(button, &QRadioButton::toggled, button, [handler](bool checked) {
        if (checked) {
            RunHandler(handler);
        }
    });
}

void OnScrollChange(QScrollBar* bar, std::function<void()> handler)
{
    // valueChanged fires only when the position really changes.
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [handler](int) { RunHandler(handler); });
}

void OnButtonClick(QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [handler](bool) { RunHandler(handler); });
}

void OnMouseMove(QWidget* control, MouseHandler handler)
{
    // Without tracking, Qt sends moves only while a button is held.
    control->setMouseTracking(true);
    HandlersOf(control).move = std::move(handler);
}

void OnMouseDown(QWidget* control, MouseHandler handler)
{
    HandlersOf(control).down = std::move(handler);
}

void OnMouseUp(QWidget* control, MouseHandler handler)
{
    HandlersOf(control).up = std::move(handler);
}

void OnClick(QWidget* control, std::function<void()> handler)
{
    HandlersOf(control).click = std::move(handler);
}

void StopMousePropagation(QWidget* control)
{
    control->setAttribute(Qt::WA_NoMousePropagation, true);
}

void RetireControl(QWidget* control)
{
    if (control == nullptr) {
        return;
    }
    // A load can start inside a handler of this very control (a nested message loop of its
    // handler lets "SHOW" through); deleting it now would pull it from under that handler. It
    // goes out of sight and silent at once and is deleted once the message loop has it back.
    control->hide();
    // Hiding or disabling a control can still change its state, and blocked signals keep the
    // connected handlers from hearing of it.
    control->blockSignals(true);
    control->setEnabled(false);
    control->deleteLater();
}

QString ButtonCaption(const std::string& text)
{
    // Doubling makes Qt show one ampersand: "R&D" becomes "R&&D" and reads "R&D" on the button.
    return QString::fromStdString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString WindowTitle(const std::string& text)
{
    return QString::fromStdString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

void SetComboText(QComboBox* box, const QString& text)
{
    // The index goes first because changing it rewrites the edit text. With no matching item
    // findText gives -1, which leaves no current item, and the next line puts the text in.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    // Without this Qt would not paint the palette's Window colour that SetColor changes.
    setAutoFillBackground(true);
    SetColor(color_);
    StopMousePropagation(this);
}

void Panel::SetColor(TColor color)
{
    color_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    setPalette(pal);
}

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    StopMousePropagation(this);
}

void ImageBox::FitPicture()
{
    ResizeBitmap(picture_, width(), height());
    update();
}

void ImageBox::SetPicture(const QImage& picture, bool autoSize)
{
    // RGB32 has no alpha channel, so the stored picture is opaque whatever format came in.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    if (autoSize) {
        resize(picture_.size());
    }
    update();
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    if (Stretch) {
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(0, 0, picture_);
    }
}

// Resizing leaves the picture's own size alone; a caller who wants it to follow calls FitPicture.
void ImageBox::resizeEvent(QResizeEvent* /*event*/) {}

ShapeBox::ShapeBox(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind)
{
    StopMousePropagation(this);
}

void ShapeBox::SetColors(TColor pen, TColor brush)
{
    pen_ = pen;
    brush_ = brush;
    update();
}

void ShapeBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(ToQColor(pen_));
    painter.setBrush(ToQColor(brush_));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height. For a 10 by
    // 10 control the rectangle is 9 by 9, and its line covers pixels 0 to 9.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (kind_ == Kind::Ellipse) {
        painter.drawEllipse(r);
    } else {
        painter.drawRect(r);
    }
}

TextBox::TextBox(QWidget* parent, bool centred) : QLabel(parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
    setWordWrap(false);
    StopMousePropagation(this);
}

void TextBox::SetColor(TColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    setPalette(pal);
}

void TextBox::SetFontColor(TColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(pal);
}

void TextBox::SetFontSize(int points)
{
    QFont f = font();
    // Converts points to pixels at a fixed 96 dots per inch, rounding down: 9 points give 12
    // pixels, 10 give 13. The lower bound of 1 is there because Qt refuses a pixel size of zero or
    // less.
    f.setPixelSize(std::max(1, points * 96 / 72));
    setFont(f);
}

void TextBox::SetText(const std::string& text)
{
    setText(QString::fromStdString(text));
}

std::string TextBox::Text() const
{
    return text().toStdString();
}

} // namespace qarvel
