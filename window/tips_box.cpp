#include "window/tips_box.h"

#include "platform/core/color.h"
#include "platform/gui/control_table.h"
#include "window/panels/tips.h"

#include <cassert>

namespace qarvel {

namespace {

// A control's place in the window's coordinates.
QRect PlaceInWindow(const QWidget* control, const QWidget* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

ShownTip TipIn(const TipEntry& tip, int language)
{
    const bool english = language > 0;
    return {english ? tip.English : tip.Japanese, english ? tip.WidthEnglish : tip.WidthJapanese, tip.Height};
}

TipsBox::TipsBox(QWidget* window, TipsBoxRoutes routes) : window_(window), routes_(std::move(routes))
{
    assert(routes_.restoreChart && routes_.restorePage);
    MakeControls(window, {{Centred{&box}, "hintbox"}});
    box->SetColor(YellowColor);
    box->hide();
}

void TipsBox::ConnectControlTips()
{
    for (const TipEntry& tip : TipTable()) {
        const std::string name = tip.Control;
        if (!TipFollowsTable(name, routes_.model.edition)) {
            continue;
        }
        if (QWidget* control = window_->findChild<QWidget*>(tip.Control)) {
            OnMouseMove(control, [this, name, control](const MouseArgs&) { ShowControlTip(name, control); });
        }
    }
    // The Graph button's and the help button's own handlers show their tips in both editions.
    for (const char* name : {"RadioButton2", "btnHELP"}) {
        if (QWidget* control = window_->findChild<QWidget*>(name)) {
            OnMouseMove(control, [this, name, control](const MouseArgs&) { ShowControlTip(name, control); });
        }
    }
    OnMouseMove(box, [this](const MouseArgs&) { box->hide(); });
}

const TipsBox::TipNeighbours& TipsBox::Neighbours()
{
    if (neighbours_.bigBoat == nullptr) {
        neighbours_.bigBoat = window_->findChild<QWidget*>(QStringLiteral("ChkBigBoat"));
        neighbours_.boatList = window_->findChild<QWidget*>(QStringLiteral("pnlBOATlist"));
        neighbours_.heading = window_->findChild<QWidget*>(QStringLiteral("Label1"));
    }
    assert(neighbours_.bigBoat != nullptr && neighbours_.boatList != nullptr && neighbours_.heading != nullptr);
    return neighbours_;
}

void TipsBox::Show(const std::string& text, int width, int height)
{
    // CR LF in a tip is a line break.
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QFont font = TipFontThatFits(box->font(), lines, width, height);
    // A text that does not fit even in the smallest font gets a larger box rather than lose a line.
    const QSize size = TipBoxSize(font, lines, width, height);
    box->setFont(font);
    box->setText(lines);
    // The place the handler asked for stays the last tip's place; only the box keeps inside the
    // window (the boat list's wide tip at the right edge, the time bar's near its foot).
    box->setGeometry(
        TipBoxInWindow(routes_.ui.HintX, routes_.ui.HintY, size.width(), size.height(), window_->size()));
    box->show();
    box->raise();
    // On the still fixed chart the copy erases what the mouse handlers drew over the frame.
    if (!Is2010()) {
        routes_.restoreChart();
    }
}

void TipsBox::ShowControlTip(const std::string& tipName, QWidget* control)
{
    const TipEntry* tip = FindTip(tipName);
    if (tip == nullptr) {
        return;
    }
    auto& ui = routes_.ui;
    const ShownTip shown = TipIn(*tip, routes_.settings.Language);
    const ControlTipRules rules =
        ControlTipRulesFor(tipName, tip->Anchor, ui.PageMode, routes_.model.edition);
    if (rules.ForgetHoverBoat) {
        ui.HoverBoat = 0;
    }
    if (rules.RestorePage) {
        routes_.restorePage();
    }
    const auto& [bigBoat, boatList, heading] = Neighbours();
    TipGeometry g;
    g.Control = PlaceInWindow(rules.BesideBigBoat ? bigBoat : control, window_);
    if (rules.BesideBigBoat) {
        g.Control.moveTop(PlaceInWindow(control, window_).top());
    }
    g.BoatList = PlaceInWindow(boatList, window_);
    g.HeadingTop = heading->y();
    g.ChartWidth = routes_.view.ChartWidth;
    if (auto place = PlaceTip(rules.Anchor, g, shown.Width, shown.Height)) {
        ui.HintX = place->x();
        ui.HintY = place->y();
    }
    Show(shown.Text, shown.Width, shown.Height);
}

void TipsBox::Hide()
{
    box->hide();
}

} // namespace qarvel
