#include "platform/gui/control_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>

namespace qarvel {

namespace {

// Room left above and below an indicator that has to shrink.
constexpr int IndicatorMargin = 1;
// The caption stands this far from the frame's left end, with this much frame gap around it.
constexpr int CaptionIndent = 4;
constexpr int CaptionGap = 1;
// The frame line: the box's ground darkened (percent), with slightly rounded corners.
constexpr int FrameDarkness = 140;
constexpr double FrameRadius = 2.0;

class WindowControlStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            if (widget != nullptr && widget->height() > 2 * IndicatorMargin) {
                return std::min(size, widget->height() - 2 * IndicatorMargin);
            }
            return size;
        default:
            return size;
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr || box->text.isEmpty()) {
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
        const QFontMetrics fm(box->fontMetrics);
        const QRect r = box->rect;
        const int captionHeight = fm.height();
        switch (sub) {
        case SC_GroupBoxLabel:
            return QRect(r.left() + CaptionIndent + CaptionGap, r.top(), fm.horizontalAdvance(box->text) + 1,
                         captionHeight)
                .intersected(r);
        case SC_GroupBoxFrame:
            return r.adjusted(0, captionHeight / 2, 0, 0);
        case SC_GroupBoxContents:
            return r.adjusted(2, captionHeight, -2, -2);
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr || box->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The frame first (drawn here: the base style's frame keeps its own room for a caption
        // above it), then the caption on a patch of the box's ground over the frame line.
        const QRectF frame = QRectF(subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget))
                                 .adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(box->palette.window().color().darker(FrameDarkness));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(frame, FrameRadius, FrameRadius);
        painter->restore();
        const QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
        painter->fillRect(caption.adjusted(-CaptionGap, 0, CaptionGap, 0), box->palette.window());
        drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                     (box->state & State_Enabled) != 0, box->text, QPalette::WindowText);
    }
};

} // namespace

QStyle* ControlStyle()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new WindowControlStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace qarvel
