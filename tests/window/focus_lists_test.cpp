// The boat and class lists: where their boxes go, and what presses, clicks and releases on the
// boxes and the heading do to the check marks, BoatFocused, the highlight and the unfocused count.
#include "tests/case_print.h"
#include "window/page_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/focus_lists.h"

#include "pages/graph_page.h"
#include "platform/core/rounding.h"
#include "window/panels/finish_panels.h"
#include "window/race_exports.h"
#include "window/tips_box.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_window;

// ---- Where the boxes go ----

struct ColumnsCase {
    int boats;
    int left; // boats in the left column
    const char* name;
};
QARVEL_PRINTS_CASE(ColumnsCase, boats, left, name)

class TwoColumns : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(TwoColumns, TheFirstBoatRowsFillTheLeftColumnAndTheRestTheRight)
{
    const ColumnsCase k = GetParam();
    TBoatTable boats;
    TClassTable classes;
    boats.BoatCount = k.boats;
    boats.BoatRows = RoundToInt((k.boats + 0.6) / 2);
    const FocusListLayout l = LayOutFocusLists(boats, classes);
    int left = 0;
    for (int b = 1; b <= k.boats; ++b) {
        SCOPED_TRACE(b);
        const bool inLeft = b <= k.left;
        left += inLeft ? 1 : 0;
        EXPECT_EQ(l.BoatBox[b], QRect(inLeft ? 5 : 132, (inLeft ? b : b - k.left) * 14, 120, 12));
    }
    EXPECT_EQ(left, k.left);
    EXPECT_EQ(l.ListHeight, k.left * 14 + 20);
    EXPECT_FALSE(l.Regrouped);
}

INSTANTIATE_TEST_SUITE_P(Table, TwoColumns,
                         ::testing::Values(ColumnsCase{7, 4, "SevenBoatsInFourAndThree"},
                                           ColumnsCase{8, 4, "EightBoatsInFourAndFour"},
                                           ColumnsCase{1, 1, "OneBoatOnTheLeft"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A list box is lower than the style's indicator: the indicator shrinks to fit, and its frame
// shows on all four sides, on a boat's colour and on the class boxes' white.
TEST(ListBoxLook, TheIndicatorShowsWholeInsideTheBox)
{
    QWidget list;
    list.resize(265, 40);
    for (TColor ground : {TColor(RedColor), TColor(WhiteColor)}) {
        SCOPED_TRACE(ground);
        QCheckBox* box = MakeListBox(&list, "Aoi", ground, ground == WhiteColor ? RedColor : WhiteColor);
        box->setGeometry(QRect(QPoint(5, 5), QSize(ListBoxWidth, ListBoxHeight)));
        box->setChecked(true);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_TRUE(box->rect().contains(indicator))
            << indicator.x() << "," << indicator.y() << " " << indicator.width() << "x" << indicator.height();
        const QImage shot = box->grab().toImage();
        const QColor back = ToQColor(ground);
        const auto frameSeen = [&](QPoint a, QPoint b) {
            // Some pixel along the edge is neither the box's ground nor the indicator's inside.
            const QColor inside = box->palette().color(QPalette::Base);
            for (int i = 0; i <= 8; ++i) {
                const QPoint p = a + (b - a) * i / 8;
                if (shot.pixelColor(p) != back && shot.pixelColor(p) != inside) {
                    return true;
                }
            }
            return false;
        };
        const QRect r = indicator.intersected(box->rect());
        EXPECT_TRUE(frameSeen(r.topLeft(), r.topRight())) << "top";
        EXPECT_TRUE(frameSeen(r.bottomLeft(), r.bottomRight())) << "bottom";
        EXPECT_TRUE(frameSeen(r.topLeft(), r.bottomLeft())) << "left";
        EXPECT_TRUE(frameSeen(r.topRight(), r.bottomRight())) << "right";
        delete box;
    }
}

TEST(FocusListLayout, ClassesHeadTheirBoatsAndBoatsOfNoClassComeFirstWithoutOverlap)
{
    TBoatTable boats;
    TClassTable classes;
    boats.BoatCount = 7;
    boats.BoatRows = 4;
    classes.ClassCount = 2;
    // Class 1: boats 1, 2, 4; class 2: boats 5, 6; boats 3 and 7 in no class (7 in a class the
    // race does not have).
    const std::vector<int> cls{0, 1, 1, 0, 1, 2, 2, 11};
    for (int b = 1; b <= 7; ++b) {
        boats.BoatClass[b] = cls[static_cast<size_t>(b)];
    }
    const FocusListLayout l = LayOutFocusLists(boats, classes);
    EXPECT_TRUE(l.Regrouped);
    EXPECT_EQ(l.HeadingTop, 0);
    EXPECT_EQ(l.BoatBox[3].topLeft(), QPoint(5, 14));
    EXPECT_EQ(l.BoatBox[7].topLeft(), QPoint(132, 14));
    EXPECT_EQ(l.ClassBox[1].topLeft(), QPoint(5, 35));
    EXPECT_EQ(l.BoatBox[1].topLeft(), QPoint(5, 49));
    EXPECT_EQ(l.BoatBox[2].topLeft(), QPoint(132, 49));
    EXPECT_EQ(l.BoatBox[4].topLeft(), QPoint(5, 63));
    EXPECT_EQ(l.ClassBox[2].topLeft(), QPoint(5, 84));
    EXPECT_EQ(l.BoatBox[5].topLeft(), QPoint(5, 98));
    EXPECT_EQ(l.BoatBox[6].topLeft(), QPoint(132, 98));
    EXPECT_EQ(l.ListHeight, 118);
    std::vector<QRect> all{l.ClassBox[1], l.ClassBox[2]};
    for (int b = 1; b <= 7; ++b) {
        all.push_back(l.BoatBox[b]);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(all[i].intersects(all[j])) << i << " and " << j;
        }
    }
}

// ---- Gestures on a window showing a race of two classes ----

// Six boats: B1..B3 in class A, B4..B6 in class B.
void AddTwoClassRace(const ProgramFolderFixture& folder)
{
    RaceText race;
    race.Tracks({});
    std::string lines = "CLSSEP\r\n";
    for (int b = 1; b <= 6; ++b) {
        if (b == 1 || b == 4) {
            lines += std::string("CLSN,") + (b == 1 ? "A" : "B") + "\r\n";
        }
        const std::string track = "t" + std::to_string(b) + ".gpx";
        lines += "BN," + track + ",B" + std::to_string(b) + "\r\n";
        folder.Write("gpsdat/" + track, GpxTrack(120, b * 0.0005));
    }
    race.extra = lines;
    folder.Write("raceadmin/cup.txt", RaceFile(race));
    folder.Write("raceadmin/racefile.st", "cup.txt\r\n");
}

void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers mods)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, mods);
    QCoreApplication::sendEvent(w, &e);
}

// A press and a release on the box, or the release off the box when `offBox`.
void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, bool offBox = false,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    Send(w, QEvent::MouseButtonPress, button, QPoint(6, 6), mods);
    Send(w, QEvent::MouseButtonRelease, button, offBox ? QPoint(-40, 40) : QPoint(6, 6), mods);
}

class FocusGestures : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        AddTwoClassRace(folder);
        w = StartWindow(folder);
        ASSERT_EQ(Form().model.boats.BoatCount, 6);
        ASSERT_EQ(Form().model.classes.ClassCount, 2);
    }
    TForm1& Form() { return *w->form; }
    std::string Checks()
    {
        std::string s;
        for (int c = 1; c <= 2; ++c) {
            s += Form().BoatList().ClassBox(c)->isChecked() ? 'C' : 'c';
        }
        s += ' ';
        for (int b = 1; b <= 6; ++b) {
            s += Form().BoatList().BoatBox(b)->isChecked() ? 'X' : '.';
        }
        return s;
    }
    std::string Focus()
    {
        std::string s;
        for (int b = 1; b <= 6; ++b) {
            s += Form().model.boats.BoatFocused[b] >= 1 ? 'X' : '.';
        }
        return s;
    }
    std::unique_ptr<StartedWindow> w;
};

TEST_F(FocusGestures, ALeftClickTurnsTheBoxAndTheFocusFollowsWhatQtReports)
{
    TForm1& f = Form();
    Click(f.BoatList().BoatBox(2));
    EXPECT_EQ(Checks(), "CC X.XXXX");
    EXPECT_EQ(Focus(), "X.XXXX");
    EXPECT_EQ(f.exports.UnfocusedCount, 1);
    // A press taken off the box before the release toggles nothing, so nothing changes.
    Click(f.BoatList().BoatBox(2), Qt::LeftButton, true);
    EXPECT_EQ(Focus(), "X.XXXX");
    Click(f.BoatList().BoatBox(2));
    EXPECT_EQ(Focus(), "XXXXXX");
    EXPECT_EQ(f.exports.UnfocusedCount, 0);
}

TEST_F(FocusGestures, ARightClickFocusesOnlyThatBoatAndUnchecksTheClasses)
{
    TForm1& f = Form();
    Click(f.BoatList().BoatBox(5), Qt::RightButton);
    EXPECT_EQ(Checks(), "cc ....X.");
    EXPECT_EQ(Focus(), "....X.");
    EXPECT_EQ(f.exports.UnfocusedCount, 5);
}

TEST_F(FocusGestures, ShiftClicksToggleThePermanentHighlightAndLeaveTheBox)
{
    TForm1& f = Form();
    f.ui.ShiftHeld = 1;
    Click(f.BoatList().BoatBox(3), Qt::LeftButton, false, Qt::ShiftModifier);
    EXPECT_EQ(f.ui.HighlightBoat, 3);
    EXPECT_EQ(Checks(), "CC XXXXXX");
    EXPECT_EQ(Focus(), "XXXXXX");
    Click(f.BoatList().BoatBox(3), Qt::LeftButton, false, Qt::ShiftModifier);
    EXPECT_EQ(f.ui.HighlightBoat, 0);
    EXPECT_EQ(Checks(), "CC XXXXXX");
    // With the right button, which never toggles a box, the box and the focus turn over.
    Click(f.BoatList().BoatBox(3), Qt::RightButton, false, Qt::ShiftModifier);
    EXPECT_EQ(f.ui.HighlightBoat, 3);
    EXPECT_EQ(Checks(), "CC XX.XXX");
    EXPECT_EQ(Focus(), "XX.XXX");
    EXPECT_EQ(f.exports.UnfocusedCount, 1);
}

// A frame that refocused every boat itself: the boxes show it, nothing else runs (no click
// handler: the focus, the unfocused count and the beeps stay as they were); the class boxes follow
// only when asked.
TEST_F(FocusGestures, ShowingEveryBoxCheckedRunsNoHandler)
{
    TForm1& f = Form();
    Click(f.BoatList().ClassBox(1));
    ASSERT_EQ(Checks(), "cC ...XXX");
    const int beeps = w->beeps;
    const int unfocused = f.exports.UnfocusedCount;
    f.BoatList().ShowEveryBoxChecked(false);
    EXPECT_EQ(Checks(), "cC XXXXXX");
    f.BoatList().ShowEveryBoxChecked(true);
    EXPECT_EQ(Checks(), "CC XXXXXX");
    EXPECT_EQ(Focus(), "...XXX");
    EXPECT_EQ(f.exports.UnfocusedCount, unfocused);
    EXPECT_EQ(w->beeps, beeps);
}

TEST_F(FocusGestures, ClassBoxesTakeTheirBoatsAlongButTheHighlightedBoatKeepsItsCheck)
{
    TForm1& f = Form();
    f.ui.HighlightBoat = 2;
    const int beeps = w->beeps;
    Click(f.BoatList().ClassBox(1));
    EXPECT_EQ(w->beeps, beeps + 1);
    EXPECT_EQ(Checks(), "cC .X.XXX");
    EXPECT_EQ(Focus(), "...XXX");
    EXPECT_EQ(f.exports.UnfocusedCount, 3);
    // A right click: only that class.
    Click(f.BoatList().ClassBox(1), Qt::RightButton);
    EXPECT_EQ(Checks(), "Cc XXX...");
    EXPECT_EQ(Focus(), "XXX...");
    EXPECT_EQ(f.exports.UnfocusedCount, 3);
    // The heading: every boat and class again.
    Send(f.BoatList().heading, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 3), Qt::NoModifier);
    Send(f.BoatList().heading, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(3, 3), Qt::NoModifier);
    EXPECT_EQ(Checks(), "CC XXXXXX");
    EXPECT_EQ(Focus(), "XXXXXX");
    EXPECT_EQ(f.exports.UnfocusedCount, 0);
}

TEST_F(FocusGestures, HoveringABoxShowsItsTipBesideTheListOnTheTrackPage)
{
    TForm1& f = Form();
    ASSERT_EQ(f.ui.PageMode, TrackPage);
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), f.BoatList().BoatBox(4)->mapToGlobal(QPointF(4, 4)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.BoatList().BoatBox(4), &move);
    EXPECT_EQ(f.ui.HoverBoat, 4);
    ASSERT_TRUE(f.Tips().box->isVisibleTo(&f));
    EXPECT_NE(f.Tips().box->Text().find("R-Click to focus only B4"), std::string::npos)
        << f.Tips().box->Text();
    // Asked for at the list's left edge; the 280-pixel box keeps inside the window.
    EXPECT_EQ(QPoint(f.ui.HintX, f.ui.HintY),
              QPoint(f.BoatList().panel->x(), f.BoatList().panel->y() + f.BoatList().BoatBox(4)->y() + 30));
    EXPECT_EQ(f.Tips().box->geometry(), QRect(f.width() - 280, f.ui.HintY, 280, 56));
}

// What the mouse over a boat box asks the window to draw, by page, Auto Trace, tips and edition:
// G graph highlight, A analysis highlight, B track highlight before the tip, T tip, F track
// highlight after it.
TEST(BoatBoxHoverTable, EachPageAndEditionDrawsItsOwnInItsOrder)
{
    struct Case {
        const char* name;
        int page;
        int autoTrace;
        int tipsOn;
        Edition edition;
        bool moved;
        const char* expected;
    };
    const Case cases[] = {
        {"track, following", TrackPage, 1, 1, Edition::Current, true, "...T."},
        {"track, following, 2010", TrackPage, 1, 1, Edition::Edition2010, true, "...T."},
        {"fixed chart", TrackPage, 0, 1, Edition::Current, true, "...TF"},
        {"fixed chart, 2010: highlight first, no tip", TrackPage, 0, 1, Edition::Edition2010, true, "..B.."},
        {"fixed chart, tips off", TrackPage, 0, 0, Edition::Current, true, "....F"},
        {"graph, moved", GraphPage, 1, 1, Edition::Current, true, "G...."},
        {"graph, same place", GraphPage, 1, 1, Edition::Current, false, "....."},
        {"analysis, same place", AnalysisPage, 0, 1, Edition::Edition2010, false, ".A..."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TUiState ui;
        ui.PageMode = k.page;
        ui.AutoTrace = k.autoTrace;
        ui.LastMouseX = 40;
        ui.LastMouseY = 7;
        const int x = k.moved ? 41 : 40;
        const BoatBoxHover h = HoverBoatBox(ui, 3, x, 7, k.tipsOn, k.edition);
        const std::string got = {h.HighlightGraph ? 'G' : '.', h.HighlightAnalysis ? 'A' : '.',
                                 h.HighlightTrackBefore ? 'B' : '.', h.ShowTip ? 'T' : '.',
                                 h.HighlightTrackAfter ? 'F' : '.'};
        EXPECT_EQ(got, k.expected);
        EXPECT_EQ(ui.HoverBoat, 3);
        EXPECT_EQ(ui.LastMouseX, x); // the next move compares with this one
        EXPECT_EQ(ui.LastMouseY, 7);
    }
}

TEST(FocusTips, TextsByLanguageAndWhereTheyShow)
{
    const ListTip en = ClassFocusTip("Laser", 1);
    EXPECT_EQ(en.Text, "Checked Class are focused.\r\nUnchecked Class are out of focus.\r\n\r\n"
                       "R-Click to focus only Laser Class");
    EXPECT_EQ(QSize(en.Width, en.Height), QSize(280, 56));
    const ListTip ja = BoatFocusTip("Ann", 0);
    EXPECT_NE(ja.Text.find("右ｸﾘｯｸでAnn\r\nのみ残して"), std::string::npos);
    EXPECT_EQ(QSize(ja.Width, ja.Height), QSize(250, 80));
    TUiState ui;
    ui.PageMode = TrackPage;
    ui.AutoTrace = 0;
    EXPECT_TRUE(ListTipShows(ui, 1, Edition::Current));
    EXPECT_FALSE(ListTipShows(ui, 1, Edition::Edition2010)); // only with Auto Trace on
    EXPECT_FALSE(ListTipShows(ui, 0, Edition::Current));
    ui.PageMode = GraphPage;
    EXPECT_FALSE(ListTipShows(ui, 1, Edition::Current));
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

// The replay tick's reveal on the window: the panel shows the announced rows and, standing on the
// right, keeps its right edge when a second column widens it.
TEST_F(WindowTest, RevealedFinishRowsSizeTheScorePanelFromTheRight)
{
    AddTwoClassRace(folder);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    RaceModel& m = f.model;
    m.course.LineCount = 2;
    m.course.CourseCount = 2;
    f.view.ChartHeight = 15 * 3 + 6; // three rows a column
    for (int b = 1; b <= 6; ++b) {
        m.results.MarkTime[b][2] = 1000.0 + b;
        m.results.FinishRank[b] = b;
    }
    m.results.FirstPassTime[2] = 1001.0;
    f.Finish().finishList->move(600, 5);
    const int right = f.Finish().finishList->x() + f.Finish().finishList->width();
    f.announced.FinisherCount = 2;
    f.Finish().RevealResultRows();
    EXPECT_TRUE(f.Finish().finishList->isVisibleTo(&f));
    EXPECT_EQ(f.Finish().finishList->size(), QSize(185, 36));
    EXPECT_EQ(f.Finish().finishList->x() + f.Finish().finishList->width(), right);
    f.announced.FinisherCount = 4;
    f.Finish().RevealResultRows();
    EXPECT_EQ(f.Finish().finishList->size(), QSize(370, 51));
    EXPECT_EQ(f.Finish().finishList->x() + f.Finish().finishList->width(), right);
    // Row 4 stands at the top of the second column; rows 5 and 6 are not drawn yet.
    const QImage& list = f.Finish().finishListPicture->Picture();
    EXPECT_EQ(FromQColor(QColor(list.pixel(185 + 170, 6))), m.boats.BoatColor[4]);
    EXPECT_EQ(FromQColor(QColor(list.pixel(185 + 170, 21))), RGB(0, 0, 0));
}

// A BN line with the out-of-focus mark (a sixth field): the boat starts unchecked and out of focus
// in a race without classes and in one with classes (where every class box starts checked), stays
// so through the replay's frames, is left out of the Graph page's courses, and the Google Earth
// export asks about it and leaves it out on Yes.
TEST_F(WindowTest, AnOutOfFocusMarkFromTheRaceFileHoldsWithAndWithoutClasses)
{
    for (bool classes : {false, true}) {
        SCOPED_TRACE(classes ? "with classes" : "without classes");
        ProgramFolderFixture place;
        RaceText race;
        race.Tracks({});
        std::string lines = classes ? "CLSSEP\r\nCLSN,A\r\n" : "";
        const char* names[] = {"Aoi", "Hayate", "Kaze"};
        for (int b = 1; b <= 3; ++b) {
            const std::string track = "t" + std::to_string(b) + ".gpx";
            lines += "BN," + track + "," + names[b - 1] + ",1.0,0" + (b == 2 ? ",0" : "") + "\r\n";
            place.Write("gpsdat/" + track, GpxTrack(120, b * 0.0005));
        }
        race.extra = lines;
        place.Write("raceadmin/cup.txt", RaceFile(race));
        place.Write("raceadmin/racefile.st", "cup.txt\r\n");
        auto w = StartWindow(place);
        TForm1& f = *w->form;
        ASSERT_EQ(f.model.boats.BoatCount, 3);
        ASSERT_EQ(f.model.classes.ClassCount, classes ? 1 : 0);
        if (classes) {
            EXPECT_TRUE(f.BoatList().ClassBox(1)->isChecked());
        }
        f.Timer2Timer();
        f.Timer1Timer();
        f.Timer1Timer();
        std::string checks;
        std::string focus;
        for (int b = 1; b <= 3; ++b) {
            checks += f.BoatList().BoatBox(b)->isChecked() ? 'X' : '.';
            focus += f.model.boats.BoatFocused[b] >= 1 ? 'X' : '.';
        }
        EXPECT_EQ(checks, "X.X");
        EXPECT_EQ(focus, "X.X");

        f.Controls().pageGraph->setChecked(true);
        const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
        auto inCoursePlot = [&](TColor color) {
            int n = 0;
            for (int y = g.y0; y < g.y0 + g.h; ++y) {
                for (int x = g.xL; x < g.xL + g.wL; ++x) {
                    n += FromQColor(QColor(f.bitmaps.PageBitmap.pixel(x, y))) == color ? 1 : 0;
                }
            }
            return n;
        };
        EXPECT_GT(inCoursePlot(f.model.boats.BoatColor[1]), 20);
        EXPECT_EQ(inCoursePlot(f.model.boats.BoatColor[2]), 0);
        f.Controls().pageTrack->setChecked(true);

        w->boxes.answer = true;
        f.Exports().Button3MouseDown(MouseButton::Left);
        ASSERT_EQ(w->boxes.Count("question"), 1);
        EXPECT_EQ(w->boxes.boxes.back().text, "Hide Unfocused Boat ?");
        std::ifstream in(place.Path("docs/VLMMap5.kml"), std::ios::binary);
        const std::string kml(std::istreambuf_iterator<char>(in), {});
        EXPECT_NE(kml.find("Aoi"), std::string::npos);
        EXPECT_EQ(kml.find("Hayate"), std::string::npos);
    }
}

} // namespace
} // namespace qarvel
