// The finish lists: rows in rank order with ties each on a row, boats that did not finish, the
// reveal as finishes are announced, the second column of a long list, the class lists and the
// full-window results.
#include "window/panels/finish_lists.h"

#include "platform/gui/canvas.h"
#include "racedata/model_bounds.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qarvel {
namespace {

constexpr TColor Black = RGB(0, 0, 0);
constexpr TColor White = WhiteColor;
constexpr TColor Blue = RGB(0, 0, 255);
constexpr TColor Red = RedColor;
constexpr TColor Sea = 0x6EA0FF;
constexpr int Finish = 2; // course: start, finish

struct Entry {
    std::string name;
    double finish; // race seconds; NotPassedTime: did not finish
    int boatClass = 0;
};

// A race of a start and a finish line, its results ranked as the race data ranks them.
struct Race {
    TBoatTable boats;
    TClassTable classes;
    TCourse course;
    TRaceResults results;
    TFinishAnnouncements announced;
    FinishListInputs In() const { return {boats, classes, course, results, announced}; }
};

std::unique_ptr<Race> MakeRace(const std::vector<Entry>& entries, std::vector<std::string> classNames = {})
{
    auto r = std::make_unique<Race>();
    r->course.LineCount = 2;
    r->course.CourseCount = Finish;
    r->boats.BoatCount = static_cast<int>(entries.size());
    double first = NotPassedTime;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int b = static_cast<int>(i) + 1;
        r->boats.BoatName[b] = entries[i].name;
        r->boats.BoatClass[b] = entries[i].boatClass;
        // Distinct colours the tests can tell apart from the grounds.
        r->boats.BoatColor[b] = 0x000040 + static_cast<TColor>(b) * 0x010300;
        r->results.MarkTime[b][Finish] = entries[i].finish;
        first = std::min(first, entries[i].finish);
    }
    r->results.FirstPassTime[Finish] = first;
    for (int b = 1; b <= r->boats.BoatCount; ++b) {
        int ahead = 0;
        for (int o = 1; o <= r->boats.BoatCount; ++o) {
            ahead += r->results.MarkTime[b][Finish] > r->results.MarkTime[o][Finish] ? 1 : 0;
        }
        r->results.FinishRank[b] = 1 + ahead;
    }
    r->classes.ClassCount = static_cast<int>(classNames.size());
    r->classes.ClassesOn = classNames.empty() ? 0 : 1;
    for (size_t c = 0; c < classNames.size(); ++c) {
        r->classes.ClassName[c + 1] = classNames[c];
    }
    return r;
}

TColor At(const QImage& img, int x, int y)
{
    return FromQColor(QColor(img.pixel(x, y)));
}

std::vector<std::string> Texts(const std::vector<FinishRow>& rows)
{
    std::vector<std::string> t;
    for (const FinishRow& r : rows) {
        t.push_back(r.Text);
    }
    return t;
}

// Eve and Bob tie for second; Dan never finished; Cat finished nine days in (listed, but not
// in the full-window results).
std::unique_ptr<Race> TiedRace()
{
    return MakeRace(
        {{"Ann", 1000.0}, {"Bob", 1125.5}, {"Cat", 777600.0}, {"Dan", NotPassedTime}, {"Eve", 1125.5}});
}

TEST(ResultList, TiedBoatsEachGetARowWithTheSharedRankAndNonFinishersNone)
{
    auto race = TiedRace();
    QImage img;
    Canvas c(img);
    const ResultListShape s = DrawResultList(c, race->In(), 600, MaxBoats);
    ASSERT_TRUE(s.Drawn);
    EXPECT_EQ(Texts(s.Rows), (std::vector<std::string>{" 1  Ann  (+0sec)", " 2  Bob  (+126sec)",
                                                       " 2  Eve  (+126sec)", " 4  Cat  (+776600sec)"}));
    EXPECT_EQ(img.size(), QSize(185, 4 * 15 + 6));
    // Rows 15 px apart from y 5, bars from x 5 to 180 in the boats' colours, black between.
    const std::vector<int> boats{1, 2, 5, 3};
    for (size_t i = 0; i < boats.size(); ++i) {
        const int y = static_cast<int>(i) * 15 + 5;
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Rows[i].Boat, boats[i]);
        EXPECT_EQ(s.Rows[i].Bar, QRect(5, y, 175, 13));
        EXPECT_EQ(At(img, 178, y + 1), race->boats.BoatColor[boats[i]]);
        EXPECT_EQ(At(img, 178, y + 13), Black);
        EXPECT_EQ(At(img, 2, y + 6), Black);
        EXPECT_EQ(At(img, 181, y + 6), Black);
    }
    // The text is white on the bar.
    bool white = false;
    for (int x = 6; x < 60 && !white; ++x) {
        for (int y = 5; y < 18; ++y) {
            white = white || At(img, x, y) == White;
        }
    }
    EXPECT_TRUE(white);
}

TEST(ResultList, HalfSecondsBehindRoundToEven)
{
    auto race = MakeRace({{"A", 100.0}, {"B", 102.5}, {"C", 103.5}});
    EXPECT_EQ(ResultRowText(race->In(), 2), " 2  B  (+2sec)");
    EXPECT_EQ(ResultRowText(race->In(), 3), " 3  C  (+4sec)");
}

TEST(ResultList, ARaceWithoutALineDrawsNothing)
{
    auto race = TiedRace();
    race->course.LineCount = 0;
    QImage img = MakeBitmap(7, 7);
    Canvas c(img);
    c.BrushColor = White;
    c.FillRect(0, 0, 7, 7);
    EXPECT_FALSE(DrawResultList(c, race->In(), 600, MaxBoats).Drawn);
    EXPECT_EQ(img.size(), QSize(7, 7));
    EXPECT_EQ(At(img, 3, 3), White);
}

TEST(ResultList, RowsAreRevealedOnlyAsFinishesAreAnnounced)
{
    auto race = TiedRace();
    QImage img;
    Canvas c(img);
    const ResultListShape s = DrawResultList(c, race->In(), 600, 1);
    // One finish announced: the panel shows one row; the rows after it are not drawn at all.
    EXPECT_EQ(RevealedResultList(s, 0), QSize(185, 6));
    EXPECT_EQ(RevealedResultList(s, 1), QSize(185, 21));
    EXPECT_EQ(RevealedResultList(s, 3), QSize(185, 51));
    EXPECT_EQ(RevealedResultList(s, 40), QSize(185, 66)); // never more than the listed rows
    ASSERT_EQ(s.Rows.size(), 1u);
    EXPECT_EQ(At(img, 100, 6), race->boats.BoatColor[1]);
    EXPECT_EQ(At(img, 100, 21), Black);
}

// 81 boats do not fit a chart of 600 px in one column (81 x 15 + 6 = 1221): the list continues
// in further columns, each as tall as the chart allows.
TEST(ResultList, AListTallerThanTheChartContinuesInANextColumn)
{
    std::vector<Entry> entries;
    for (int b = 1; b <= MaxBoats; ++b) {
        entries.push_back({"B" + std::to_string(b), 1000.0 + b});
    }
    auto race = MakeRace(entries);
    QImage img;
    Canvas c(img);
    const ResultListShape s = DrawResultList(c, race->In(), 600, MaxBoats);
    EXPECT_EQ(s.RowsPerColumn, 39); // (600 - 6) / 15
    EXPECT_EQ(img.size(), QSize(3 * 185, 39 * 15 + 6));
    EXPECT_LE(img.height(), 600);
    EXPECT_EQ(s.Rows[38].Bar.topLeft(), QPoint(5, 38 * 15 + 5));
    EXPECT_EQ(s.Rows[39].Bar.topLeft(), QPoint(185 + 5, 5));
    EXPECT_EQ(s.Rows[80].Bar.topLeft(), QPoint(2 * 185 + 5, 2 * 15 + 5));
    EXPECT_EQ(At(img, 185 + 100, 6), race->boats.BoatColor[40]);
    // Revealed: one column until it is full, then the next column's rows one by one.
    EXPECT_EQ(RevealedResultList(s, 39), QSize(185, 591));
    EXPECT_EQ(RevealedResultList(s, 40), QSize(370, 591));
    // A chart too low for a row still lists one row per column.
    EXPECT_EQ(ShapeResultList(race->In(), 10).RowsPerColumn, 1);
}

TEST(ClassResults, EachClassInItsColumnInRankOrderWithTiesOnTheirOwnRows)
{
    auto race = MakeRace({{"Ann", 1000.0, 1},
                          {"Bob", 1100.0, 2},
                          {"Cat", 1050.0, 1},
                          {"Dan", 1050.0, 1},
                          {"Eve", NotPassedTime, 1},
                          {"Fay", 900.0, 0}},
                         {"Laser", "Finn"});
    for (int b = 1; b <= 6; ++b) {
        race->announced.FinishShown[b] = 1;
    }
    QImage img;
    Canvas c(img);
    const ClassResultsShape s = DrawClassResults(c, race->In());
    ASSERT_TRUE(s.Drawn);
    // Three finishers in the larger class: (3 + 1) x 15 + 9.
    EXPECT_EQ(img.size(), QSize(205, 69));
    EXPECT_EQ(Texts(s.Rows), (std::vector<std::string>{" 1 Ann", " 2 Cat", " 2 Dan", " 1 Bob"}));
    EXPECT_EQ(s.Rows[0].Bar, QRect(5, 21, 95, 13));
    EXPECT_EQ(s.Rows[2].Bar, QRect(5, 51, 95, 13));
    EXPECT_EQ(s.Rows[3].Bar, QRect(105, 21, 95, 13));
    EXPECT_EQ(At(img, 98, 52), race->boats.BoatColor[4]);
    EXPECT_EQ(At(img, 198, 22), race->boats.BoatColor[2]);
    EXPECT_EQ(At(img, 150, 50), Blue); // under class 2's single row
    EXPECT_EQ(At(img, 98, 10), White); // the header box, its text in red
    bool red = false;
    for (int x = 8; x < 60; ++x) {
        for (int y = 5; y < 17; ++y) {
            red = red || At(img, x, y) == Red;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_EQ(At(img, 0, 30), White); // the frame
}

TEST(ClassResults, UnannouncedFinishersKeepTheirRowsEmpty)
{
    auto race = MakeRace({{"Ann", 1000.0, 1}, {"Cat", 1050.0, 1}, {"Bob", 1100.0, 1}}, {"Laser"});
    race->announced.FinishShown[2] = 1; // Cat is announced, Ann not yet
    QImage img;
    Canvas c(img);
    const ClassResultsShape s = DrawClassResults(c, race->In());
    ASSERT_EQ(Texts(s.Rows), (std::vector<std::string>{" 2 Cat"}));
    EXPECT_EQ(s.Rows[0].Bar.top(), 36);
    EXPECT_EQ(At(img, 50, 25), Blue);
    EXPECT_EQ(At(img, 50, 40), race->boats.BoatColor[2]);
}

TEST(ClassResults, LongNamesAreCutToTheColumn)
{
    auto race = MakeRace({{"Extraordinarily long", 1000.0, 1}}, {"Catamarans"});
    race->announced.FinishShown[1] = 1;
    QImage img;
    Canvas c(img);
    const ClassResultsShape s = DrawClassResults(c, race->In());
    ASSERT_EQ(s.Rows.size(), 1u);
    EXPECT_EQ(s.Rows[0].Text, " 1 Extraordin"); // 13 characters
    race->classes.ClassesOn = 0;
    EXPECT_FALSE(DrawClassResults(c, race->In()).Drawn);
}

TEST(FullScreenResults, ColumnsFillTopToBottomThenLeftToRight)
{
    std::vector<Entry> entries;
    for (int b = 1; b <= 62; ++b) {
        entries.push_back({"B" + std::to_string(b), 1000.0 + b});
    }
    entries.push_back({"Late", 700000.0}); // listed overall, but past a week
    auto race = MakeRace(entries);
    QImage img;
    Canvas c(img);
    const FullResultsShape s = DrawFullScreenResults(c, race->In(), 640, 480, Sea);
    ASSERT_TRUE(s.Drawn);
    EXPECT_EQ(img.size(), QSize(640, 480));
    EXPECT_EQ(s.RowsPerColumn, 30);
    ASSERT_EQ(s.Rows.size(), 62u);
    EXPECT_EQ(s.Rows[29].Bar, QRect(10, 29 * 15 + 20, 180, 13));
    EXPECT_EQ(s.Rows[30].Bar.topLeft(), QPoint(220, 20));
    EXPECT_EQ(s.Rows[59].Bar.topLeft(), QPoint(220, 29 * 15 + 20));
    EXPECT_EQ(s.Rows[60].Bar.topLeft(), QPoint(430, 20));
    EXPECT_EQ(At(img, 300, 21), race->boats.BoatColor[31]);
    EXPECT_EQ(At(img, 5, 5), Sea);
}

TEST(FullScreenResults, ALowChartStillHasRowsAndTiesKeepTheirRows)
{
    auto race = TiedRace();
    QImage img;
    Canvas c(img);
    // (30 - 30) / 15 = 0 rows: one row per column instead of a division by nothing.
    const FullResultsShape s = DrawFullScreenResults(c, race->In(), 800, 30, Sea);
    EXPECT_EQ(s.RowsPerColumn, 1);
    EXPECT_EQ(Texts(s.Rows),
              (std::vector<std::string>{" 1  Ann  (+0sec)", " 2  Bob  (+126sec)", " 2  Eve  (+126sec)"}));
    EXPECT_EQ(s.Rows[2].Bar.topLeft(), QPoint(430, 20));
    race->course.LineCount = 0;
    EXPECT_FALSE(DrawFullScreenResults(c, race->In(), 800, 30, Sea).Drawn);
}

} // namespace
} // namespace qarvel
