#include "window/panels/focus_lists.h"

#include "platform/gui/fonts.h"

#include <QCheckBox>

#include <algorithm>

namespace qarvel {

namespace {

// The boxes are 12 pixels high: a face with a short line, Japanese names from the next one.
constexpr int ListFontPixels = 11;

} // namespace

FocusListLayout LayOutFocusLists(const TBoatTable& boats, const TClassTable& classes)
{
    FocusListLayout l;
    const int boatCount = std::clamp(boats.BoatCount, 0, MaxBoats);
    const int classCount = std::clamp(classes.ClassCount, 0, MaxClasses);
    const int classListHeight = classes.ClassListHeight;
    const int rows = boats.BoatRows;
    // The class boxes above the boats, the boats in two columns below them.
    for (int c = 1; c <= classCount; ++c) {
        l.ClassBox[c] = QRect(ClassBoxLeft, c * ListRowPitch - ClassBoxUp, ListBoxWidth, ListBoxHeight);
    }
    l.HeadingTop = classListHeight;
    for (int b = 1; b <= boatCount; ++b) {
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
    for (int c = 1; c <= classCount; ++c) {
        y += ClassGroupPitch;
        l.ClassBox[c].moveTo(BoatLeftColumn, y);
        bool rowOpen = false;
        for (int b = 1; b <= boatCount; ++b) {
            if (boats.BoatClass[b] != c) {
                continue;
            }
            if (!rowOpen) {
                y += ListRowPitch;
            }
            l.BoatBox[b].moveTo(rowOpen ? BoatRightColumn : BoatLeftColumn, y);
            rowOpen = !rowOpen;
        }
    }
    l.ListHeight = y + ListBottomMargin;
    return l;
}

QCheckBox* MakeListBox(QWidget* parent, const std::string& caption, TColor background, TColor text)
{
    auto* box = new QCheckBox(QString::fromStdString(caption), parent);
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
    box->setFocusPolicy(Qt::NoFocus);
    StopMousePropagation(box);
    return box;
}

ShapeBox* MakeBoatDot(QWidget* parent, int boat, TColor color)
{
    auto* dot = new ShapeBox(parent, ShapeBox::Kind::Ellipse);
    dot->SetColors(WhiteColor, color);
    dot->setGeometry(BoatDotLeft, boat * BoatDotPitch, BoatDotSize, BoatDotSize);
    dot->setProperty("tag", boat);
    return dot;
}

} // namespace qarvel
