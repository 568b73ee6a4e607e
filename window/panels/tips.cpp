/*
 * Works out where a control's tip goes, which special rules the control has, and the font and box
 * size its text needs. The functions share no state: ControlTipRulesFor settles the anchor
 * PlaceTip takes, and TipBoxInWindow keeps a box of known size inside the window. Font choice and
 * box size rest on the same text measurement, so the font has to be chosen before the box is
 * sized.
 */
#include "window/panels/tips.h"

#include "window/state/ui_state.h"

#include <QFontMetrics>

#include <algorithm>

namespace qarvel {

// No value means the tip stays where it last was. The point may lie outside the window. Above a
// control at x 100, 50 wide, an 80 px tip starts at 70, so both right edges meet at 150.
std::optional<QPoint> PlaceTip(TipAnchor anchor, const TipGeometry& g, int width, int height)
{
    const QRect& c = g.Control;
    switch (anchor) {
    case TipAnchor::LastPlace:
        return std::nullopt;
    case TipAnchor::AboveRightAligned:
        return QPoint(c.x() + c.width() - width, c.y() - 5 - height);
    case TipAnchor::LeftOfControl:
        return QPoint(c.x() - 5 - width, c.y());
    case TipAnchor::LeftOfBoatList:
        return QPoint(g.BoatList.x() - width - 5, g.BoatList.y() + g.HeadingTop);
    case TipAnchor::ChartRightAtControl:
        return QPoint(g.ChartWidth - width - 5, c.y());
    }
    return std::nullopt;
}

bool TipFollowsTable(const std::string& control, Edition edition)
{
    if (control == "Image1" || control == "Image1.small" || control == "btnHELP" ||
        control == "RadioButton2") {
        return false;
    }
    return edition != Edition::Edition2010 || (control != "Label12" && control != "RadioButton1");
}

ControlTipRules ControlTipRulesFor(const std::string& control, TipAnchor tableAnchor, int pageMode,
                                   Edition edition)
{
    ControlTipRules r;
    r.ForgetHoverBoat = control == "Label1" || control == "ChkBigBoat" || control == "CheckBox4";
    const bool pageButton =
        control == "RadioButton1" || control == "RadioButton2" || control == "RadioButton3";
    r.RestorePage = pageButton && (pageMode == GraphPage || pageMode == AnalysisPage);
    r.Anchor = tableAnchor;
    // These two override the table's anchor, so PlaceTip gives no new point for them.
    if (edition == Edition::Edition2010 && (control == "Label1" || control == "chkAutoNext")) {
        r.Anchor = TipAnchor::LastPlace;
    }
    r.BesideBigBoat = control == "CheckBox4";
    return r;
}

namespace {

// The room the lines of a text take in a font, laid out as the box draws them: a line whose
// characters come from a fallback face (half-width katakana, "<") is higher than the font's own
// line spacing.
QSize TextExtent(const QFont& font, const QString& text)
{
    constexpr int Unbounded = 1 << 20;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, Unbounded, Unbounded), Qt::AlignLeft | Qt::AlignTop, text)
        .size();
}

} // namespace

QFont TipFontThatFits(QFont font, const QString& text, int width, int height)
{
    // Tries the largest size first. When none fits, the font keeps the smallest size and
    // TipBoxSize has to enlarge the box.
    for (int px = TipFontPx; px >= SmallestTipFontPx; --px) {
        font.setPixelSize(px);
        const QSize extent = TextExtent(font, text);
        if (extent.height() <= height && extent.width() <= width) {
            break;
        }
    }
    return font;
}

QSize TipBoxSize(const QFont& font, const QString& text, int width, int height)
{
    // A pixel either side, so the outermost glyphs stay clear of the box's edge.
    constexpr int Margin = 2;
    const QSize extent = TextExtent(font, text);
    // Each side grows on its own: in a box 200 wide, text of 200 keeps 200, text of 210 gives 212.
    return {extent.width() <= width ? width : extent.width() + Margin,
            extent.height() <= height ? height : extent.height() + Margin};
}

QRect TipBoxInWindow(int x, int y, int width, int height, QSize window)
{
    // The limit at 0 comes last, so a box larger than the window keeps its top left corner visible
    // and runs over the far edge.
    const int left = std::max(0, std::min(x, window.width() - width));
    const int top = std::max(0, std::min(y, window.height() - height));
    return QRect(left, top, width, height);
}

} // namespace qarvel
