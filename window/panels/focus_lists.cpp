#include "window/panels/focus_lists.h"

#include "platform/gui/control_style.h"
#include "platform/gui/fonts.h"

#include <QCheckBox>
#include <QMouseEvent>

#include <algorithm>

namespace qarvel {

namespace {

// The boxes are 12 pixels high: a face with a short line, Japanese names from the next one.
constexpr int ListFontPixels = 11;

} // namespace

// Works in two passes. The first gives the boxes their sizes and their ungrouped places; with
// classes, the second only moves them and keeps those sizes, so the first has to run even though
// its places are then replaced.
FocusListLayout LayOutFocusLists(const TBoatTable& boats, const TClassTable& classes)
{
    FocusListLayout l;
    const int boatCount = boats.HeldCount();
    const int classCount = std::clamp(classes.ClassCount, 0, MaxClasses);
    // Room for the class boxes above the boats.
    const int classListHeight = classCount > 0 ? classCount * ListRowPitch + ClassListMargin : 0;
    const int rows = boats.BoatRows;
    // The class boxes above the boats, the boats in two columns below them.
    for (int c = 1; c <= classCount; ++c) {
        l.ClassBox[c] = QRect(ClassBoxLeft, c * ListRowPitch - ClassBoxUp, ListBoxWidth, ListBoxHeight);
    }
    l.HeadingTop = classListHeight;
    for (int b = 1; b <= boatCount; ++b) {
        // Boats up to BoatRows fill the left column and the rest start again at the top of the
        // right one. With 12 rows and no classes, boat 12 stands left at y 168 and boat 13 right
        // at y 14.
        const bool left = b <= rows;
        l.BoatBox[b] =
            QRect(left ? BoatLeftColumn : BoatRightColumn,
                  (left ? b : b - rows) * ListRowPitch + classListHeight, ListBoxWidth, ListBoxHeight);
    }
    l.ListHeight = rows * ListRowPitch + classListHeight + ListBottomMargin;
    if (classCount == 0) {
        return l;
    }
    l.Regrouped = true;
    l.HeadingTop = 0;
    int y = 0;
    // A class number outside 1..classCount counts as 0, so such a boat is placed with the first
    // group instead of matching no group and keeping its place from the first pass.
    const auto classOf = [&](int b) {
        const int c = boats.BoatClass[b];
        return c >= 1 && c <= classCount ? c : 0;
    };
    // Each group two to a row; the boats of no class first, under the heading.
    const auto placeGroup = [&](int c) {
        bool rowOpen = false;
        for (int b = 1; b <= boatCount; ++b) {
            if (classOf(b) != c) {
                continue;
            }
            // y moves down only when a row opens, so an odd last boat leaves its row half empty
            // and the next group still starts below it. Three boats placed from y 0 go to (5, 14),
            // (132, 14) and (5, 28); the next class box then goes to y 49.
            if (!rowOpen) {
                y += ListRowPitch;
            }
            l.BoatBox[b].moveTo(rowOpen ? BoatRightColumn : BoatLeftColumn, y);
            rowOpen = !rowOpen;
        }
    };
    placeGroup(0);
    for (int c = 1; c <= classCount; ++c) {
        y += ClassGroupPitch;
        l.ClassBox[c].moveTo(BoatLeftColumn, y);
        placeGroup(c);
    }
    l.ListHeight = y + ListBottomMargin;
    return l;
}

namespace {

// A list box is clicked anywhere on its coloured bar, not only on its mark and caption: a short
// name leaves most of the bar beside it.
class WholeBarCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

QCheckBox* MakeListBox(QWidget* parent, const std::string& caption, TColor background, TColor text)
{
    auto* box = new WholeBarCheckBox(ButtonCaption(caption), parent);
    box->setAutoFillBackground(true);
    box->setFont(FontFor(FontUse::ListBox, ListFontPixels));
    QPalette pal = box->palette();
    // A button's ground and text take the button roles.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        pal.setColor(role, ToQColor(background));
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        pal.setColor(role, ToQColor(text));
    }
    box->setPalette(pal);
    // The boxes are lower than the style's indicator: it shrinks to fit, so it shows whole.
    box->setStyle(ControlStyle());
    box->setFocusPolicy(Qt::NoFocus);
    StopMousePropagation(box);
    return box;
}

namespace {

QCheckBox* BoxOf(const Table<QCheckBox*, MaxBoats>& boxes, int i)
{
    return boxes[static_cast<size_t>(i)];
}

// Sets a box in code; such a change is not the user's click and runs no click handler.
void SetBox(QCheckBox* box, bool checked)
{
    if (box != nullptr) {
        box->setChecked(checked);
    }
}

bool Checked(QCheckBox* box)
{
    // A null pointer reads as unchecked, and SetBox skips one, so callers need not test for it.
    return box != nullptr && box->isChecked();
}

int Bounded(int count, int bound)
{
    return std::clamp(count, 0, bound);
}

} // namespace

// Meant to run on the press, before Qt toggles the box, so Checked(box) still gives the state from
// before this click.
bool PressBoatBox(const FocusListBoxes& boxes, TBoatTable& boats, TUiState& ui, int boat, MouseButton button)
{
    const int boatCount = Bounded(boxes.BoatCount, MaxBoats);
    if (boat < 1 || boat > boatCount) {
        return false;
    }
    QCheckBox* box = BoxOf(boxes.Boat, boat);
    if (ui.ShiftHeld > 0) {
        // One number holds the highlight: with boat 5 highlighted, pressing 5 clears it to 0 and
        // pressing 7 moves it to 7.
        ui.HighlightBoat = ui.HighlightBoat == boat ? 0 : boat;
        // The left button's toggle is held back, so the box stays; the right button turns it over.
        if (button == MouseButton::Right) {
            SetBox(box, !Checked(box));
        }
        // Read after the right button's turn, so the table follows the new mark: a checked box
        // turned over gives 0. With the left button the mark has not changed.
        boats.BoatFocused[boat] = Checked(box) ? 1 : 0;
        // Passed on by a press handler, true makes ListBoxWatcher swallow a left press and its
        // release; otherwise the box would still toggle after its focus was recorded.
        return true;
    }
    if (button != MouseButton::Right) {
        return false;
    }
    for (int b = 1; b <= boatCount; ++b) {
        SetBox(BoxOf(boxes.Boat, b), b == boat);
        boats.BoatFocused[b] = b == boat ? 1 : 0;
    }
    for (int c = 1; c <= Bounded(boxes.ClassCount, MaxClasses); ++c) {
        SetBox(boxes.Class[c], false);
    }
    return true;
}

// The box already shows the new state, so only the table is written; a boat number outside
// 1..HeldCount is ignored.
void BoatBoxClicked(TBoatTable& boats, int boat, bool checked)
{
    if (boat >= 1 && boat <= boats.HeldCount()) {
        boats.BoatFocused[boat] = checked ? 1 : 0;
    }
}

// Changes class marks only; the boats keep their focus until ApplyClassFocus is called. A
// boatClass outside the range unchecks every class.
void FocusOnlyClass(const FocusListBoxes& boxes, int boatClass)
{
    for (int c = 1; c <= Bounded(boxes.ClassCount, MaxClasses); ++c) {
        SetBox(boxes.Class[c], c == boatClass);
    }
}

void ApplyClassFocus(const FocusListBoxes& boxes, TBoatTable& boats, const TUiState& ui)
{
    const int classCount = Bounded(boxes.ClassCount, MaxClasses);
    for (int b = 1; b <= Bounded(boxes.BoatCount, MaxBoats); ++b) {
        const int c = boats.BoatClass[b];
        if (c < 1 || c > classCount) {
            continue;
        }
        const bool on = Checked(boxes.Class[c]);
        // The mark and the focus may part here: with HighlightBoat 4 and its class unchecked, box
        // 4 can stay checked while BoatFocused[4] becomes 0.
        if (on || b != ui.HighlightBoat) {
            SetBox(BoxOf(boxes.Boat, b), on);
        }
        boats.BoatFocused[b] = on ? 1 : 0;
    }
}

void FocusAllBoats(const FocusListBoxes& boxes, TBoatTable& boats)
{
    for (int c = 1; c <= Bounded(boxes.ClassCount, MaxClasses); ++c) {
        SetBox(boxes.Class[c], true);
    }
    for (int b = 1; b <= Bounded(boxes.BoatCount, MaxBoats); ++b) {
        SetBox(BoxOf(boxes.Boat, b), true);
        boats.BoatFocused[b] = 1;
    }
}

void ShowEveryBoxChecked(const FocusListBoxes& boxes, bool classesToo)
{
    for (int b = 1; b <= Bounded(boxes.BoatCount, MaxBoats); ++b) {
        SetBox(BoxOf(boxes.Boat, b), true);
    }
    for (int c = 1; classesToo && c <= Bounded(boxes.ClassCount, MaxClasses); ++c) {
        SetBox(boxes.Class[c], true);
    }
}

ListTip BoatFocusTip(const std::string& boatName, int language)
{
    // Above 0 gives the English text, otherwise the Japanese one. Width and height are constants
    // that go with each text, so a longer text needs them changed by hand.
    if (language > 0) {
        return {
            "Checked boats are focused.\r\nUnchecked boats are out of focus.\r\n\r\nR-Click to focus only " +
                boatName,
            280, 56};
    }
    return {"ﾁｪｯｸの入った艇がﾌｫｰｶｽされます。\r\n右ｸﾘｯｸで" + boatName +
                "\r\nのみ残して他全艇のﾌｫｰｶｽを外します。\r\n\r\nSHIFT+左ｸﾘｯｸで１艇のみ常時強調表示します"
                "\r\n(再度SHIFT+左ｸﾘｯｸで強調表示を解除)",
            250, 80};
}

ListTip ClassFocusTip(const std::string& className, int language)
{
    if (language > 0) {
        return {
            "Checked Class are focused.\r\nUnchecked Class are out of focus.\r\n\r\nR-Click to focus only " +
                className + " Class",
            280, 56};
    }
    return {"ﾁｪｯｸの入ったｸﾗｽがﾌｫｰｶｽされます。\r\nﾁｪｯｸを外すとﾌｫｰｶｽが外れます\r\n\r\n右ｸﾘｯｸで" + className +
                " ｸﾗｽ\r\nのみ残して他全ｸﾗｽのﾌｫｰｶｽを外します。\r\n\r\n",
            250, 68};
}

bool ListTipShows(const TUiState& ui, int tipsOn, Edition edition)
{
    return ui.PageMode == TrackPage && tipsOn > 0 && (edition != Edition::Edition2010 || ui.AutoTrace > 0);
}

BoatBoxHover HoverBoatBox(TUiState& ui, int boat, int x, int y, int tipsOn, Edition edition)
{
    BoatBoxHover h;
    ui.HoverBoat = boat;
    // The position is the list's, not the box's: a move into the next box at the same place within
    // it is a move too.
    h.HighlightGraph = ui.PageMode == GraphPage && (x != ui.LastMouseX || y != ui.LastMouseY);
    h.HighlightAnalysis = ui.PageMode == AnalysisPage;
    // Stored only after the comparison above; stored before it, the position would always equal
    // the last one and HighlightGraph would stay false.
    ui.LastMouseX = x;
    ui.LastMouseY = y;
    // The 2010 edition draws the track's highlight before the tip.
    const bool highlight = FixedChartShown(ui);
    const bool is2010 = edition == Edition::Edition2010;
    h.HighlightTrackBefore = highlight && is2010;
    h.ShowTip = ListTipShows(ui, tipsOn, edition);
    h.HighlightTrackAfter = highlight && !is2010;
    return h;
}

namespace {

MouseArgs ArgsOf(const QMouseEvent& e)
{
    MouseArgs a;
    // Any button but right and middle is reported as Left, extra mouse buttons included. On a
    // release, button() is the one let go, while buttons() holds those still down.
    a.button = e.button() == Qt::RightButton    ? MouseButton::Right
               : e.button() == Qt::MiddleButton ? MouseButton::Middle
                                                : MouseButton::Left;
    a.leftDown = (e.buttons() & Qt::LeftButton) != 0;
    a.rightDown = (e.buttons() & Qt::RightButton) != 0;
    a.shift = (e.modifiers() & Qt::ShiftModifier) != 0;
    a.x = e.position().toPoint().x();
    a.y = e.position().toPoint().y();
    return a;
}

// Runs a list box's press and release, and holds back the left button's toggle when the press
// asks for it (press and release then never reach the box).
class ListBoxWatcher : public QObject {
public:
    // Being the box's child, the watcher is deleted with it, which is why WatchListBox can drop
    // the pointer.
    ListBoxWatcher(QCheckBox* box, ListBoxHandlers handlers)
        : QObject(box), box_(box), h_(std::move(handlers))
    {
        box->installEventFilter(this);
        // Handlers may be left empty, and calling an empty std::function throws, so each is tested
        // before use.
        if (h_.clicked) {
            QObject::connect(box, &QCheckBox::clicked, this, [this](bool checked) { h_.clicked(checked); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_) {
            return false;
        }
        const QEvent::Type type = event->type();
        // Qt reports the second press of a quick pair as a double click; taken as a press too, it
        // lets fast clicks count one by one.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool keep = h_.press && h_.press(ArgsOf(*mouse));
            // Only a left press sets the hold, so a right press made while the left button is down
            // does not lose it.
            if (mouse->button() == Qt::LeftButton) {
                holding_ = keep;
            }
            // A right or middle press goes on to the box even when kept, since those buttons do
            // not toggle a check box.
            return keep && mouse->button() == Qt::LeftButton;
        }
        if (type == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (h_.release) {
                h_.release(ArgsOf(*mouse));
            }
            // The release handler has run by now, even for a release that is held back. Clearing
            // the flag limits the hold to one press and release.
            if (mouse->button() == Qt::LeftButton && holding_) {
                holding_ = false;
                return true;
            }
        }
        return false;
    }

private:
    QCheckBox* box_;
    ListBoxHandlers h_;
    bool holding_ = false;
};

} // namespace

void WatchListBox(QCheckBox* box, ListBoxHandlers handlers)
{
    new ListBoxWatcher(box, std::move(handlers));
}

} // namespace qarvel
