// Making wind data on the Graph page through the window: ticking, clicking, saving, the race file.
#include "window/logo_panel.h"
#include "window/page_area.h"
#include "window/wind_making_panel.h"
#include "window_test_support.h"

#include "pages/wind_making.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"

#include <QMouseEvent>

namespace qarvel {
namespace {

using namespace testing_window;

// Binary mode keeps the line ends as they are, so \r\n can be compared. A file that cannot be
// opened gives an empty string, and a search in it then fails the test.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Brings a window to the point where clicks make wind samples, and turns a time into the pixel to
// click.
class WindMakingWindow : public WindowTest {
protected:
    std::unique_ptr<StartedWindow> StartEditing(const std::string& race = "cup.txt",
                                                const RaceText& text = {}, Edition edition = Edition::Current)
    {
        AddRace(folder, race, text);
        // Names the race to edit. It is written before the window starts, and the check below
        // confirms that the window came up in edit mode.
        folder.Write("ctrl/editfile.edt", race + "\r\n");
        auto w = StartWindow(folder, edition);
        TForm1& f = *w->form;
        EXPECT_GT(f.ui.EditMode, 0);
        // The order matters: the Graph page has to be on show before the box is ticked, and only
        // then is the state that of making wind.
        f.Controls().pageGraph->setChecked(true);
        EXPECT_EQ(f.ui.PageMode, GraphPage);
        f.WindMaking().makeWindBox->setChecked(true);
        EXPECT_EQ(f.ui.EditState, EditMakingWind);
        return w;
    }
    // The pixel of the course plot for a time and the left edge's x.
    static QPoint At(TForm1& f, double seconds, int x)
    {
        // Time runs upwards, from y0 + h at the start of the timeline to y0 at its end. With h =
        // 400 and a timeline from 0 to 2000 s, 500 s lies 100 pixels above the bottom. The
        // geometry is asked for anew on each call, so it fits the page as it is now.
        const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
        const int y = g.y0 + g.h - RoundToInt((seconds - g.TimelineStart) * g.h / g.TimelineLength);
        return QPoint(g.xL + x, y);
    }
};

// Follows three samples from the clicks to the file and back, comparing with the times the clicks
// really gave, since a pixel cannot hit a wanted second exactly.
TEST_F(WindMakingWindow, SamplesClickedOutOfOrderAreSavedSortedAndReadBack)
{
    auto w = StartEditing();
    TForm1& f = *w->form;
    EXPECT_FALSE(f.WindMaking().saveWindButton->isEnabled());
    std::vector<int> clickedTimes;
    for (double t : {300.0, 100.0, 200.0}) {
        const QPoint p = At(f, t, 50);
        ASSERT_TRUE(f.WindMaking().WindMakingMouseDown(p.x(), p.y()));
        // The tables count from 1, so the newest sample is at WindCount. It is read before the
        // next click moves that count on.
        clickedTimes.push_back(
            static_cast<int>(f.model.wind.WindTime[static_cast<size_t>(f.model.wind.WindCount)]));
    }
    EXPECT_TRUE(f.WindMaking().saveWindButton->isEnabled());
    f.WindMaking().Button9Click();
    EXPECT_EQ(f.ui.EditState, EditNone);
    EXPECT_FALSE(f.WindMaking().makeWindBox->isChecked());
    const std::string file = ReadAll(folder.Path("winddat/cup_wind.csv"));
    // The header is 18 characters and its line end 2, which makes the 20 compared here.
    EXPECT_EQ(file.substr(0, 20), "DATE TIME, TWS,TWD\r\n");
    // One header line and three samples.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);
    EXPECT_NE(file.find(",0,"), std::string::npos) << "speed 0";
    EXPECT_NE(ReadAll(folder.Path("raceadmin/cup.txt")).find("WF,cup_wind.csv"), std::string::npos);
    EXPECT_EQ(w->boxes.Count("question"), 0) << "no wind file was there to replace";
    // The clicks came as 300, 100, 200, so their times are sorted before they are compared with
    // the sorted file.
    std::sort(clickedTimes.begin(), clickedTimes.end());
    // Loading the race again replaces the samples in memory, so the checks after it see what the
    // file holds.
    f.ShowRace("cup.txt", -1); // reads the file back
    ASSERT_EQ(f.model.wind.WindCount, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.model.wind.WindTime[k], clickedTimes[static_cast<size_t>(k - 1)]);
    }
    // One pixel covers several seconds, hence the margin; after sorting, the first time is that of
    // the click at 100 s.
    EXPECT_NEAR(clickedTimes[0], 100, 15);
}

TEST_F(WindMakingWindow, NothingClickedIsNoWindData)
{
    auto w = StartEditing();
    // Called directly because the save button is disabled until there is a sample, and a click on
    // a disabled button does nothing.
    w->form->WindMaking().Button9Click();
    ASSERT_EQ(w->boxes.Count("message"), 1);
    EXPECT_EQ(w->boxes.boxes.back().text, "No Wind Data");
    EXPECT_FALSE(folder.Exists("winddat/cup_wind.csv"));
}

// Ticking the box empties the samples in memory but must not cut the race's link to its wind file,
// even when EXIT then rewrites the race file.
TEST_F(WindMakingWindow, TickingAndUntickingThenExitKeepsTheRaceNamingItsWindFile)
{
    // The file holds one sample, so the count of 0 after ticking comes from the ticking and not
    // from an empty file.
    folder.Write("winddat/old.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,5,180\r\n");
    RaceText race;
    race.extra = "WF,old.csv\r\n";
    auto w = StartEditing("cup.txt", race);
    TForm1& f = *w->form;
    EXPECT_EQ(f.model.wind.WindCount, 0) << "ticking empties the samples in memory";
    f.WindMaking().makeWindBox->setChecked(false);
    w->boxes.answer = true; // EXIT in edit mode asks, and rewrites the race file on Yes
    f.Button1Click();
    EXPECT_NE(ReadAll(folder.Path("raceadmin/cup.txt")).find("WF,old.csv"), std::string::npos);
    EXPECT_TRUE(folder.Exists("winddat/old.csv"));
}

TEST_F(WindMakingWindow, AFailedSaveTellsWhyAndKeepsTheOldWindFile)
{
    folder.Write("winddat/old.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,5,180\r\n");
    // A folder already has the name the save would use for cup.txt, so opening that file for
    // writing fails.
    std::filesystem::create_directories(folder.Path("winddat/cup_wind.csv")); // nothing can be written there
    RaceText race;
    race.extra = "WF,old.csv\r\n";
    auto w = StartEditing("cup.txt", race);
    TForm1& f = *w->form;
    const QPoint p = At(f, 100, 50);
    f.WindMaking().WindMakingMouseDown(p.x(), p.y());
    f.WindMaking().Button9Click();
    ASSERT_EQ(w->boxes.Count("error"), 1);
    EXPECT_NE(w->boxes.boxes.back().text.find("cup_wind.csv"), std::string::npos);
    // The name in memory has to stay with the old file as well; otherwise a later rewrite of the
    // race file would point to wind data that was not saved.
    EXPECT_EQ(f.model.wind.WindFileName, "old.csv");
    EXPECT_NE(ReadAll(folder.Path("raceadmin/cup.txt")).find("WF,old.csv"), std::string::npos);
    EXPECT_EQ(f.ui.EditState, EditMakingWind) << "still making: nothing was saved";
}

// Saving made samples over an existing wind file asks first, naming the file and the samples it
// holds: the race's own measured wind (the made file's name is the one the race uses) as much as
// another race's file of the same name. "No" saves nothing and changes no file; "Yes" replaces it.
TEST_F(WindMakingWindow, ReplacingAWindFileIsAskedFirstAndNoChangesNothing)
{
    // Three samples against the two clicked below, so the counts in the question cannot be mixed
    // up.
    const std::string measured = "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,12,180\r\n"
                                 "2009/06/21 10:05:00,13,185\r\n2009/06/21 10:10:00,14,190\r\n";
    struct Case {
        const char* what;
        const char* race;
        const char* windFile;
        const char* raceNames; // the WF line of the race file, if any
    };
    // The wind file's name takes the race file's name up to its first dot: 2009.05.17.txt gives
    // 2009_wind.csv, which races of other dates in that year would share. In that second case the
    // race file has no WF line of its own.
    for (const Case& c : {Case{"the race's own wind file", "cup.txt", "cup_wind.csv", "WF,cup_wind.csv\r\n"},
                          Case{"another race's wind file", "2009.05.17.txt", "2009_wind.csv", ""}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so the files of the first cannot affect the second.
        // StartEditing works on the test's shared folder, which is why its steps are repeated
        // here.
        ProgramFolderFixture place;
        place.Write(std::string("winddat/") + c.windFile, measured);
        RaceText race;
        race.extra = c.raceNames;
        AddRace(place, c.race, race);
        place.Write("ctrl/editfile.edt", std::string(c.race) + "\r\n");
        auto w = StartWindow(place);
        TForm1& f = *w->form;
        f.Controls().pageGraph->setChecked(true);
        f.WindMaking().makeWindBox->setChecked(true);
        for (double t : {100.0, 400.0}) {
            const QPoint p = At(f, t, 50);
            ASSERT_TRUE(f.WindMaking().WindMakingMouseDown(p.x(), p.y()));
        }
        // Read after the start and before the answer, so the comparison shows only what saving
        // does to the race file.
        const std::string raceFile = ReadAll(place.Path(std::string("raceadmin/") + c.race));

        w->boxes.answer = false;
        f.WindMaking().saveWindButton->click();
        ASSERT_EQ(w->boxes.Count("question"), 1);
        const std::string question = w->boxes.boxes.back().text;
        EXPECT_NE(question.find(place.Path(std::string("winddat/") + c.windFile)), std::string::npos)
            << question;
        EXPECT_NE(question.find("holds 3 wind samples"), std::string::npos) << question;
        EXPECT_NE(question.find("the 2 samples made"), std::string::npos) << question;
        EXPECT_EQ(ReadAll(place.Path(std::string("winddat/") + c.windFile)), measured);
        EXPECT_EQ(ReadAll(place.Path(std::string("raceadmin/") + c.race)), raceFile);
        EXPECT_EQ(f.ui.EditState, EditMakingWind) << "still making: nothing was saved";
        // The samples stay after a No, so the second save below needs no new clicks.
        EXPECT_EQ(f.model.wind.WindCount, 2);

        w->boxes.answer = true;
        f.WindMaking().saveWindButton->click();
        // The count runs on from the first save: 2 means the question was asked again, and the
        // earlier No was not remembered.
        EXPECT_EQ(w->boxes.Count("question"), 2);
        const std::string saved = ReadAll(place.Path(std::string("winddat/") + c.windFile));
        // A header and the two made samples. Adding to the old file instead of replacing it would
        // give more lines.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 3) << saved;
        EXPECT_NE(
            ReadAll(place.Path(std::string("raceadmin/") + c.race)).find(std::string("WF,") + c.windFile),
            std::string::npos);
        EXPECT_EQ(f.ui.EditState, EditNone);
    }
}

TEST_F(WindMakingWindow, ClicksOffTheGraphPageOrOutsideWindMakingAreNotSamples)
{
    auto w = StartEditing();
    TForm1& f = *w->form;
    // The Graph page stays on show and the click below is inside the plot, so the unticked box is
    // the only reason to refuse it.
    f.WindMaking().makeWindBox->setChecked(false);
    const QPoint p = At(f, 100, 50);
    EXPECT_FALSE(f.WindMaking().WindMakingMouseDown(p.x(), p.y()));
    EXPECT_EQ(f.model.wind.WindCount, 0);
}

// Sends a real mouse event to the form instead of calling the handler, which checks that the
// window passes its presses on to wind making.
TEST_F(WindMakingWindow, APressOnTheWindowAddsASample)
{
    auto w = StartEditing();
    TForm1& f = *w->form;
    const QPoint p = At(f, 100, 50);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), f.mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &press);
    EXPECT_EQ(f.model.wind.WindCount, 1);
    EXPECT_TRUE(f.WindMaking().saveWindButton->isEnabled());
}

// A move with no button held. It is sent straight to the window, so it arrives whether or not
// mouse tracking is on.
void MoveOver(QWidget& window, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), window.mapToGlobal(QPointF(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
}

TEST_F(WindMakingWindow, TheCursorFollowsTheMouseOverTheGraphPage)
{
    auto w = StartEditing();
    TForm1& f = *w->form;
    const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
    // The plot is 360 degrees wide, so 45 degrees are wL / 8. At a third of the width both strokes
    // stay inside: 1/3 - 1/8 is about 0.21 and 1/3 + 1/8 about 0.46.
    const QPoint p = At(f, 300, RoundToInt(g.wL / 3.0));
    MoveOver(f, p);
    // Strokes 45 degrees either side of the direction under the mouse, on the window.
    const QPoint red(RoundToInt(p.x() - g.wL / 8.0), p.y());
    const QPoint green(RoundToInt(p.x() + g.wL / 8.0), p.y());
    // The strokes go on the window's surface and leave the page bitmap as it was, which is what
    // the spot must look like again after the next move.
    EXPECT_NE(f.bitmaps.PageBitmap.pixelColor(red), QColor(255, 0, 0)) << "not the page's own";
    EXPECT_EQ(f.surface.Image().pixelColor(red), QColor(255, 0, 0));
    EXPECT_EQ(f.surface.Image().pixelColor(green), QColor(0, 128, 0));
    // The next move takes the last strokes away.
    MoveOver(f, p + QPoint(0, 40));
    EXPECT_EQ(f.surface.Image().pixelColor(red), f.bitmaps.PageBitmap.pixelColor(red));
}

// In this edition the cursor is made of three small widgets of the logo panel, moved over the
// plot, instead of strokes drawn on the surface.
TEST_F(WindMakingWindow, The2010MarkersStandWhereTheMouseIsInTheWindow)
{
    auto w = StartEditing("cup.txt", {}, Edition::Edition2010);
    TForm1& f = *w->form;
    const GraphGeometry g = GraphPlotGeometry(f.Pages().InputsNow(), f.model.graphScale);
    const QPoint p = At(f, 300, RoundToInt(g.wL / 3.0));
    MoveOver(f, p);
    const std::vector<QPoint> places = WindMakingMarkerPlaces(g, p.x(), p.y());
    // The markers, their places and the colours below are matched by index, so the three lists
    // must keep the same order.
    ShapeBox* markers[] = {f.Logo().viewFrameTop, f.Logo().viewFrameLeft, f.Logo().viewFrameBottom};
    // grab() paints the form with its child widgets; the markers are widgets and have to be looked
    // for in that picture.
    const QImage shown = f.grab().toImage();
    const QColor colours[] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(markers[i]->isVisible()) << i;
        // mapTo gives the place in the form's coordinates whatever widget the marker sits in.
        EXPECT_EQ(markers[i]->mapTo(&f, QPoint(0, 0)), places[i]) << i;
        // Looks a little inside the marker, 2 pixels right of and 10 below its corner, and not at
        // the corner itself.
        EXPECT_EQ(shown.pixelColor(places[i] + QPoint(2, 10)), colours[i]) << i;
    }
}

} // namespace
} // namespace qarvel
