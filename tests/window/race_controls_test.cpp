// The controls made for the race shown (boat and class check boxes, small-map dots) when the
// next load replaces them while one of their own handlers runs.
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window_test_support.h"

#include <QMouseEvent>
#include <QPointer>

namespace qarvel {
namespace {

using namespace testing_window;

void MoveMouseOver(QWidget* control)
{
    QPointF p(2, 2);
    QMouseEvent move(QEvent::MouseMove, p, control->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// Stands for a handler of the control that lets a load run before it returns (a nested message
// loop that lets "SHOW" through).
class LoadInsideHandler : public QObject {
public:
    LoadInsideHandler(TForm1& form, QWidget* control) : form_(form) { control->installEventFilter(this); }
    int loads = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && loads == 0) {
            ++loads;
            form_.LoadRace();
        }
        return false;
    }

private:
    TForm1& form_;
};

void DeleteRetiredControls()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, ALoadStartedInsideABoatBoxsHandlerLeavesTheBoxAliveUntilTheHandlerReturns)
{
    RaceText race;
    race.Tracks({});
    race.extra = "CLSSEP\r\nCLSN,A\r\nBN,t1.gpx,B1\r\nBN,t2.gpx,B2\r\n";
    folder.Write("gpsdat/t1.gpx", GpxTrack(120));
    folder.Write("gpsdat/t2.gpx", GpxTrack(120, 0.001));
    folder.Write("raceadmin/cup.txt", RaceFile(race));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.BoatCount, 2);
    ASSERT_EQ(f.model.classes.ClassCount, 1);
    QPointer<QCheckBox> box = f.BoatList().BoatBox(1);
    QPointer<QCheckBox> classBox = f.BoatList().ClassBox(1);
    ASSERT_TRUE(box && classBox);
    LoadInsideHandler handler(f, box);
    // The event goes on to the box's own handlers after the load: the box must still be there.
    MoveMouseOver(box);
    EXPECT_EQ(handler.loads, 1);
    EXPECT_FALSE(f.Load().LoadFailed());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isHidden());
    EXPECT_NE(f.BoatList().BoatBox(1), box.data());
    // Once the message loop has it back, the old race's controls are gone.
    DeleteRetiredControls();
    EXPECT_FALSE(box);
    EXPECT_FALSE(classBox);
    ASSERT_NE(f.BoatList().BoatBox(1), nullptr);
    EXPECT_TRUE(f.BoatList().BoatBox(1)->isVisibleTo(&f));
    // The small map's dots are the new race's.
    EXPECT_EQ(f.Logo().boatDots->Count(), 2);
    EXPECT_TRUE(f.Logo().boatDots->Shown(1));
}

TEST_F(WindowTest, ABoxOfTheRaceShownBeforeSetsNoHoverBoat)
{
    std::vector<std::string> five = {"a.gpx", "b.gpx", "c.gpx", "d.gpx", "e.gpx"};
    AddRace(folder, "big.txt", RaceText().Tracks(five));
    AddRace(folder, "small.txt", RaceText().Tracks({"a.gpx"}));
    folder.Write("raceadmin/racefile.st", "big.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.BoatCount, 5);
    QPointer<QCheckBox> fifth = f.BoatList().BoatBox(5);
    f.Controls().raceBox->setEditText("small.txt");
    f.Controls().showButton->click();
    ASSERT_EQ(f.model.boats.BoatCount, 1);
    ASSERT_TRUE(fifth); // not yet deleted: no message loop ran
    f.ui.HoverBoat = 0;
    MoveMouseOver(fifth);
    // Boat 5 is no boat of the race shown.
    EXPECT_EQ(f.ui.HoverBoat, 0);
    DeleteRetiredControls();
    EXPECT_FALSE(fifth);
}

} // namespace
} // namespace qarvel
