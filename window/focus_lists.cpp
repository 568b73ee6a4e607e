// The boat and class check boxes of the boat list and the boats' dots on the small map, made anew
// at every race load.
#include "window/focus_lists.h"

#include "window/form1.h"

#include <algorithm>

namespace qarvel {

namespace {

constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Red = RGB(255, 0, 0);
// The boxes are 12 pixels high: a face with a short line, Japanese names from the next one.
constexpr int ListFontPixels = 11;

QFont ListFont()
{
    QFont f;
    f.setFamilies({"DejaVu Sans Condensed", "Noto Sans CJK JP", "DejaVu Sans"});
    f.setPixelSize(ListFontPixels);
    return f;
}

QCheckBox* ListBox(QWidget* parent, const std::string& caption, TColor background, TColor text)
{
    auto* box = new QCheckBox(QString::fromStdString(caption), parent);
    box->setAutoFillBackground(true);
    box->setFont(ListFont());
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

} // namespace

void TForm1::CreateFocusLists()
{
    TBoatTable& boats = model.boats;
    const TClassTable& classes = model.classes;
    const int boatCount = std::clamp(boats.BoatCount, 0, MaxBoats);
    const int classCount = std::clamp(classes.ClassCount, 0, MaxClasses);
    const int classListHeight = classes.ClassListHeight;
    // A new list starts at its top.
    BoatListScroll->setValue(0);
    // 1. Dots on the small map; the small map moves them to the boats.
    for (int b = boatCount; b >= 1; --b) {
        auto* dot = new ShapeBox(pnlLOGO, ShapeBox::Kind::Ellipse);
        dot->SetColors(White, boats.BoatColor[b]);
        dot->setGeometry(BoatDotLeft, b * BoatDotPitch, BoatDotSize, BoatDotSize);
        dot->setProperty("tag", b);
        dot->show();
        BoatDot[b] = dot;
    }
    // 2. Class boxes.
    for (int c = 1; c <= classCount; ++c) {
        QCheckBox* box = ListBox(pnlBOATlist, classes.ClassName[c] + " class", White, Red);
        box->setGeometry(ClassBoxLeft, c * ListRowPitch - ClassBoxUp, ListBoxWidth, ListBoxHeight);
        box->setChecked(true);
        box->setProperty("tag", c);
        // A box of a race no longer shown says nothing: its class may not exist any more.
        OnMouseMove(box, [this, c, box](const MouseArgs&) {
            if (ClassCheckBox[c] == box) {
                clsMouseMove(c);
            }
        });
        box->show();
        ClassCheckBox[c] = box;
    }
    // 3.
    Label1->move(Label1->x(), classListHeight);
    // 4. Boat boxes in two columns.
    const int rows = boats.BoatRows;
    for (int b = 1; b <= boatCount; ++b) {
        QCheckBox* box = ListBox(pnlBOATlist, boats.BoatName[b], boats.BoatColor[b], White);
        box->setChecked(boats.BoatFocused[b] >= 1);
        box->setProperty("tag", b);
        if (b <= rows) {
            box->setGeometry(BoatLeftColumn, b * ListRowPitch + classListHeight, ListBoxWidth, ListBoxHeight);
        } else {
            box->setGeometry(BoatRightColumn, (b - rows) * ListRowPitch + classListHeight, ListBoxWidth,
                             ListBoxHeight);
        }
        OnMouseMove(box, [this, b, box](const MouseArgs&) {
            if (BoatCheckBox[b] == box) {
                sboatMouseMove(b);
            }
        });
        box->show();
        BoatCheckBox[b] = box;
    }
    // 5.
    boats.BoatListHeight = rows * ListRowPitch + classListHeight + ListBottomMargin;
    // 6. Regrouped by class; boats of no class keep their places.
    if (classCount > 0) {
        Label1->move(RegroupedHeadingLeft, 0);
        int y = 0;
        for (int c = 1; c <= classCount; ++c) {
            y += ClassGroupPitch;
            ClassCheckBox[c]->move(BoatLeftColumn, y);
            bool rowOpen = false;
            for (int b = 1; b <= boatCount; ++b) {
                if (boats.BoatClass[b] != c) {
                    continue;
                }
                if (!rowOpen) {
                    y += ListRowPitch;
                    BoatCheckBox[b]->move(BoatLeftColumn, y);
                } else {
                    BoatCheckBox[b]->move(BoatRightColumn, y);
                }
                rowOpen = !rowOpen;
            }
        }
        boats.BoatListHeight = y + ListBottomMargin;
    }
}

void TForm1::sboatMouseMove(int boat)
{
    ui.HoverBoat = boat;
    FitSidePanels();
}

void TForm1::clsMouseMove(int /*boatClass*/)
{
    FitSidePanels();
}

} // namespace qarvel
