/*
 * Makes the list's controls, fills them with a check box for each class and boat of a race, and
 * turns the mouse on them into focus changes, tips and redraws. The slots in boatBoxes_ and
 * classBoxes_ say which boxes are current, and a box's handlers act only while its slot still
 * holds it. The list's height goes through ui.BoatListHeight to Place, which sets top_ and the
 * bar's range; Scroll then moves the panel from those two. Focus changes made on the boxes end in
 * FocusChanged, while the heading splits its work between press and release.
 */
#include "window/panels/boat_list_panel.h"

#include "platform/gui/control_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cassert>

namespace qarvel {

BoatListPanel::BoatListPanel(QWidget* window, BoatListRoutes routes)
    : window_(window), routes_(std::move(routes))
{
    // The asserts read routes_, since the parameter has been moved from. The handlers call these
    // routes without testing them, and an empty std::function throws when called.
    assert(routes_.highlightGraphBoat && routes_.highlightAnalysisBoat && routes_.highlightBoatTrack);
    assert(routes_.showHintBox && routes_.hideHintBox && routes_.fitSidePanels);
    assert(routes_.drawFixedChart && routes_.redrawShownPage && routes_.beep);
    assert(routes_.restoreChart && routes_.showPage && routes_.overlayWindOnGraphPage);
    MakeControls(window, {{&panel, "pnlBOATlist", nullptr, {759, 200, 265, 285}}});
    MakeControls(panel,
                 {{&heading, "Label1", "     Boat Name                      Boat Name", {5, 2, 247, 14}}});
    // The bar is a child of the window and not of the panel, so it stays in place when Scroll
    // moves the panel.
    scrollBar = Named(new QScrollBar(Qt::Vertical, window), "BoatListScroll");
    scrollBar->setSingleStep(ListRowPitch);
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->setRange(0, 0);
    scrollBar->hide();

    OnMouseDown(heading, [this](const MouseArgs&) { Label1MouseDown(); });
    OnMouseUp(heading, [this](const MouseArgs&) { Label1MouseUp(); });
    OnMouseMove(panel, [this](const MouseArgs&) { pnlBOATlistMouseMove(); });
    OnMouseMove(scrollBar, [this](const MouseArgs&) { pnlBOATlistMouseMove(); });
    OnScrollChange(scrollBar, [this] { Scroll(); });
}

// ---------------------------------------------------------------------------------------------
// The boxes of a race

void BoatListPanel::CreateLists()
{
    // Writes over the slots without retiring what they held, so FreeLists must have run since the
    // last race.
    const TBoatTable& boats = routes_.model.boats;
    const TClassTable& classes = routes_.model.classes;
    const int boatCount = boats.HeldCount();
    // The clamp keeps c inside classBoxes_, whatever count the class table carries.
    const int classCount = std::clamp(classes.ClassCount, 0, MaxClasses);
    const FocusListLayout layout = LayOutFocusLists(boats, classes);
    // A new list starts at its top.
    scrollBar->setValue(0);
    for (int c = 1; c <= classCount; ++c) {
        QCheckBox* box = MakeListBox(panel, classes.ClassName[c] + " class", WhiteColor, RedColor);
        box->setGeometry(layout.ClassBox[c]);
        box->setChecked(true);
        box->setProperty("tag", c);
        // A box of a race no longer shown says nothing: its class may not exist any more.
        OnMouseMove(box, [this, c, box](const MouseArgs&) {
            if (classBoxes_[c] == box) {
                clsMouseMove(c);
            }
        });
        box->show();
        classBoxes_[c] = box;
    }
    heading->move(layout.Regrouped ? RegroupedHeadingLeft : heading->x(), layout.HeadingTop);
    for (int b = 1; b <= boatCount; ++b) {
        QCheckBox* box = MakeListBox(panel, boats.BoatName[b], boats.BoatColor[b], WhiteColor);
        // Any value from 1 up counts as in focus: 0 leaves the box clear, 1 and 2 both tick it.
        box->setChecked(boats.BoatFocused[b] >= 1);
        box->setProperty("tag", b);
        box->setGeometry(layout.BoatBox[b]);
        OnMouseMove(box, [this, b, box](const MouseArgs& m) {
            if (boatBoxes_[b] == box) {
                // The mouse comes in the box's own coordinates and goes on in the panel's: at 10
                // in a box that starts at 130 it is passed as 140. The box is touched only after
                // the slot test has shown it to be current.
                sboatMouseMove(b, box->x() + m.x, box->y() + m.y);
            }
        });
        box->show();
        boatBoxes_[b] = box;
    }
    routes_.ui.BoatListHeight = layout.ListHeight;
    // Comes last because it reads the filled slots, and because the ticks set above then reach no
    // click handler.
    WatchFocusListBoxes();
}

// Goes through the whole tables rather than the race's counts, which may already belong to another
// race. The emptied slots make BoatBox and ClassBox answer null and silence the handlers of the
// old boxes.
void BoatListPanel::FreeLists()
{
    for (QCheckBox*& box : boatBoxes_) {
        RetireControl(box);
        box = nullptr;
    }
    for (QCheckBox*& box : classBoxes_) {
        RetireControl(box);
        box = nullptr;
    }
}

void BoatListPanel::MakeRoomForLists()
{
    // The same layout call as in CreateLists, so the room kept during the load equals the height
    // the boxes then take, as long as the two tables stay the same.
    routes_.ui.BoatListHeight = LayOutFocusLists(routes_.model.boats, routes_.model.classes).ListHeight;
}

// Each box gets a press, a release and a click handler, in that order. Class boxes leave out the
// press and boat boxes the release.
void BoatListPanel::WatchFocusListBoxes()
{
    for (int c = 1; c <= std::clamp(routes_.model.classes.ClassCount, 0, MaxClasses); ++c) {
        QCheckBox* box = classBoxes_[c];
        // A box of a race no longer shown says nothing.
        WatchListBox(box, {nullptr,
                           [this, c, box](const MouseArgs& a) {
                               if (classBoxes_[c] == box) {
                                   clsMouseup(c, a.button);
                               }
                           },
                           [this, c, box](bool) {
                               if (classBoxes_[c] == box) {
                                   ClassBoxClick();
                               }
                           }});
    }
    for (int b = 1; b <= routes_.model.boats.HeldCount(); ++b) {
        QCheckBox* box = boatBoxes_[b];
        WatchListBox(box, {[this, b, box](const MouseArgs& a) {
                               // True tells the box to keep its state on this click; a box no
                               // longer current answers false without reaching sBoatMouseDown.
                               return boatBoxes_[b] == box && sBoatMouseDown(b, a.button);
                           },
                           nullptr,
                           [this, b, box](bool checked) {
                               if (boatBoxes_[b] == box) {
                                   BoatBoxClick(b, checked);
                               }
                           }});
    }
}

QCheckBox* BoatListPanel::BoatBox(int boat) const
{
    return boat >= 1 && boat <= MaxBoats ? boatBoxes_[boat] : nullptr;
}

QCheckBox* BoatListPanel::ClassBox(int boatClass) const
{
    return boatClass >= 1 && boatClass <= MaxClasses ? classBoxes_[boatClass] : nullptr;
}

bool BoatListPanel::BoatChecked(int boat) const
{
    const QCheckBox* box = BoatBox(boat);
    return box != nullptr && box->isChecked();
}

FocusListBoxes BoatListPanel::FocusBoxesNow()
{
    return {boatBoxes_, classBoxes_, routes_.model.boats.BoatCount, routes_.model.classes.ClassCount};
}

void BoatListPanel::ShowEveryBoxChecked(bool classesToo)
{
    // The qualified name is needed: the member of the same name hides the free function, and a
    // plain call would not find it.
    qarvel::ShowEveryBoxChecked(FocusBoxesNow(), classesToo);
}

// ---------------------------------------------------------------------------------------------
// Place and scroll

void BoatListPanel::Place(QWidget* logoPanel, const QWidget* controlPanel)
{
    const int listHeight = routes_.ui.BoatListHeight;
    const int layoutHeight = routes_.layout.LayoutHeight;
    const int clientHeight = window_->height();
    const int logoHeight = logoPanel->height();
    // With a layout of 768, a logo panel of 200 and a control panel of 283, free is 285. A list of
    // 100 is stretched to 285; one of 400 keeps 400 and starts at 200; one of 600 reaches 768 -
    // 200 = 568 and starts at 0.
    const int free = layoutHeight - logoHeight - controlPanel->height();
    // A list longer than the free space keeps its height; one that reaches the window's height
    // less the logo panel starts at the top and lies over the logo panel.
    const int height = listHeight >= free ? listHeight : free;
    top_ = listHeight >= layoutHeight - logoHeight ? 0 : logoHeight;
    panel->setGeometry(logoPanel->x(), top_, logoPanel->width(), height);
    // A list taller than the window scrolls, so that every boat can be reached. The bar lies
    // under the side panels like the list and comes out with it.
    const int overflow = top_ + listHeight - clientHeight;
    // True only when top_ is 0: a list placed below the logo panel is shorter than layoutHeight -
    // logoHeight and so ends inside the layout. A list of 900 in a layout and window of 768 gets
    // the range 0 to 132, and at 132 its last row meets the window's bottom.
    if (top_ + listHeight > layoutHeight) {
        const int room = clientHeight - top_;
        scrollBar->setRange(0, overflow);
        scrollBar->setPageStep(std::max(1, room));
        scrollBar->setGeometry(logoPanel->x() + logoPanel->width() - BoatListScrollWidth, top_,
                               BoatListScrollWidth, room);
        scrollBar->stackUnder(logoPanel);
        scrollBar->show();
    } else {
        scrollBar->hide();
        // The empty range also brings the bar's value back to 0, so a later long list does not
        // start at an old offset.
        scrollBar->setRange(0, 0);
    }
    // setGeometry has put the panel back at top_, and the bar signals only when its value changes,
    // so the offset is applied again here.
    Scroll();
}

void BoatListPanel::Scroll()
{
    // isVisibleTo also holds while the window itself is not yet shown, where isVisible would be
    // false. The place is reckoned from top_, not from the panel's present y, so repeated calls do
    // not add up.
    const int offset = scrollBar->isVisibleTo(window_) ? scrollBar->value() : 0;
    panel->move(panel->x(), top_ - offset);
}

// The event must be a wheel event, as the cast below is unchecked. False leaves it to others: no
// bar shown, another window, or a widget outside the list.
bool BoatListPanel::WheelOver(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || w->window() != window_ || !scrollBar->isVisibleTo(window_)) {
        return false;
    }
    if (w != panel && !panel->isAncestorOf(w) && w != scrollBar) {
        return false;
    }
    // One notch is 120, and turning up is positive: it lowers the value by three rows. The bar
    // holds the value within its range, so no test is needed at either end.
    const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
    scrollBar->setValue(scrollBar->value() - steps * BoatListWheelRows * scrollBar->singleStep());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Handlers

void BoatListPanel::sboatMouseMove(int boat, int x, int y)
{
    const TSettings& settings = routes_.settings;
    // HoverBoatBox decides what this move calls for; the rest carries it out, with the track
    // highlight before or after the tip as it asks.
    const BoatBoxHover h = HoverBoatBox(routes_.ui, boat, x, y, settings.TipsOn, routes_.model.edition);
    if (h.HighlightGraph) {
        routes_.highlightGraphBoat();
    }
    if (h.HighlightAnalysis) {
        routes_.highlightAnalysisBoat();
    }
    if (h.HighlightTrackBefore) {
        routes_.highlightBoatTrack();
    }
    if (h.ShowTip && BoatBox(boat) != nullptr) {
        ShowListTip(BoatFocusTip(routes_.model.boats.BoatName[boat], settings.Language), BoatBox(boat));
    }
    if (h.HighlightTrackAfter) {
        routes_.highlightBoatTrack();
    }
    routes_.fitSidePanels();
}

void BoatListPanel::clsMouseMove(int boatClass)
{
    const TSettings& settings = routes_.settings;
    if (ListTipShows(routes_.ui, settings.TipsOn, routes_.model.edition) && ClassBox(boatClass) != nullptr) {
        ShowListTip(ClassFocusTip(routes_.model.classes.ClassName[boatClass], settings.Language),
                    ClassBox(boatClass));
    }
    routes_.fitSidePanels();
}

void BoatListPanel::ShowListTip(const ListTip& tip, const QWidget* box)
{
    // The place must stand in ui before showHintBox, which takes only text and size. panel->y()
    // includes the scroll: with the panel at -60 and the box at 200, the tip goes to 170.
    routes_.ui.HintX = panel->x();
    routes_.ui.HintY = panel->y() + box->y() + 30;
    routes_.showHintBox(tip.Text, tip.Width, tip.Height);
}

bool BoatListPanel::sBoatMouseDown(int boat, MouseButton button)
{
    if (!PressBoatBox(FocusBoxesNow(), routes_.model.boats, routes_.ui, boat, button)) {
        return false; // a plain left press: the box's toggle follows
    }
    FocusChanged();
    // Only a left press is followed by the check box's own toggle, so only Shift + left has to
    // hold it back; after a right press there is nothing to stop.
    return routes_.ui.ShiftHeld > 0 && button == MouseButton::Left;
}

void BoatListPanel::BoatBoxClick(int boat, bool checked)
{
    BoatBoxClicked(routes_.model.boats, boat, checked);
    FocusChanged();
}

void BoatListPanel::clsMouseup(int boatClass, MouseButton button)
{
    routes_.beep();
    // A left release only beeps here, as its click arrives through ClassBoxClick. A right release
    // makes no click, so the same step is called by hand once the class boxes are set.
    if (button == MouseButton::Right) {
        FocusOnlyClass(FocusBoxesNow(), boatClass);
        ClassBoxClick();
    }
}

void BoatListPanel::ClassBoxClick()
{
    ApplyClassFocus(FocusBoxesNow(), routes_.model.boats, routes_.ui);
    FocusChanged();
}

// Does not use FocusChanged: the press redraws only a fixed chart that is shown, and the page
// waits for Label1MouseUp. The unfocused count is therefore renewed here.
void BoatListPanel::Label1MouseDown()
{
    FocusAllBoats(FocusBoxesNow(), routes_.model.boats);
    routes_.exports.UnfocusedCount = CountUnfocused(routes_.model.boats);
    if (FixedChartShown(routes_.ui)) {
        routes_.drawFixedChart();
    }
}

void BoatListPanel::Label1MouseUp()
{
    routes_.redrawShownPage();
}

void BoatListPanel::pnlBOATlistMouseMove()
{
    TUiState& ui = routes_.ui;
    routes_.restoreChart();
    routes_.hideHintBox();
    ui.TimeBarHover = 0;
    // Off the boat boxes the page shows again without a highlight, with the wind over it.
    if (ui.PageMode == GraphPage || ui.PageMode == AnalysisPage) {
        routes_.showPage();
        // The wind must follow showPage, whose copy of the page would cover it.
        if (ui.PageMode == GraphPage && !routes_.model.wind.WindFileName.empty() && !routes_.model.Is2010()) {
            routes_.overlayWindOnGraphPage();
        }
    } else if (routes_.model.boats.BoatCount > 0) {
        ui.HoverBoat = 0;
    }
    routes_.fitSidePanels();
}

void BoatListPanel::FocusChanged()
{
    const TUiState& ui = routes_.ui;
    // Counted before any drawing, so the routes called below find the new number. On the Track
    // page nothing is drawn here while AutoTrace is not 0.
    routes_.exports.UnfocusedCount = CountUnfocused(routes_.model.boats);
    if (ui.PageMode == TrackPage) {
        if (ui.AutoTrace == 0) {
            routes_.drawFixedChart();
        }
    } else {
        routes_.redrawShownPage();
    }
}

} // namespace qarvel
