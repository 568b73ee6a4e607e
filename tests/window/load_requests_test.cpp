// Requests that start a load: "SHOW", the ET/CT buttons, a request during a load, a load that
// ends by a reader's error, "EXIT" and closing.
#include "../case_names.h"
#include "platform/core/text_file.h"
#include "window/chart_area.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qarvel {
namespace {

using namespace testing_window;

// Starting the window already loads a race, so the counts here are compared with the number taken
// after the start and not with fixed values.
TEST_F(WindowTest, ShowLoadsTheRaceInTheComboBox)
{
    AddRace(folder, "a.txt", RaceText().Title("Alpha"));
    AddRace(folder, "b.txt", RaceText().Title("Bravo"));
    // Makes a.txt the race shown at the start. Otherwise b.txt could already be on screen, and
    // "SHOW" would answer with a message instead of a load.
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    int loads = f.Load().LoadCount();
    int index = f.Controls().raceBox->findText("b.txt");
    ASSERT_GE(index, 0);
    f.Controls().raceBox->setCurrentIndex(index);
    // The test calls the handler itself, in the order of a user's pick: the entry changes, the
    // choice is taken over, then "SHOW" is pressed.
    f.Controls().RaceChosen();
    f.Controls().showButton->click();
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
    EXPECT_EQ(ShownFile(f), "b.txt");
    // The combo box counts its entries from 0 and RaceIndex from 1, so entry 1 gives RaceIndex 2.
    EXPECT_EQ(f.model.paths.RaceIndex, index + 1);
    EXPECT_EQ(f.windowTitle().toStdString(), "Bravo");
    EXPECT_TRUE(w->boxes.boxes.empty());
}

// The parameter is the text typed into the race box.
class RaceFileNotThere : public WindowTest, public ::testing::WithParamInterface<std::string> {};

// A typed name that is no race file shows an error naming it; the window keeps the race it shows
// and nothing ends the program.
TEST_P(RaceFileNotThere, ShowKeepsTheWindowAndItsRace)
{
    AddRace(folder, "a.txt", RaceText().Title("Alpha"));
    // A folder with a race file's name: the path exists but holds no file to read, so a test for
    // existence alone would let it through. "nothere.txt" covers the path that is missing
    // altogether.
    std::filesystem::create_directories(folder.AppDir() + "raceadmin/folder.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    const int loads = f.Load().LoadCount();
    const int boats = f.model.boats.BoatCount;
    f.Controls().raceBox->setEditText(QString::fromStdString(GetParam()));
    f.Controls().showButton->click();
    // The name is turned down before a load is counted, which is why the model, the title and the
    // timer below can still belong to the old race.
    EXPECT_EQ(f.Load().LoadCount(), loads);
    // An assertion that stops the test, because back() below must not be called on an empty list
    // of boxes.
    ASSERT_EQ(w->boxes.Count("error"), 1);
    EXPECT_EQ(w->boxes.Count("message"), 0);
    const std::string& text = w->boxes.boxes.back().text;
    EXPECT_NE(text.find(folder.AppDir() + "raceadmin/" + GetParam()), std::string::npos) << text;
    EXPECT_EQ(w->terminations, 0);
    EXPECT_EQ(ShownFile(f), "a.txt");
    // The typed text is taken back as well, so the box names the race that is really shown.
    EXPECT_EQ(f.Controls().raceBox->currentText().toStdString(), "a.txt");
    EXPECT_EQ(f.model.boats.BoatCount, boats);
    EXPECT_EQ(f.windowTitle().toStdString(), "Alpha");
    EXPECT_EQ(f.Splash().title->Text(), f.model.header.RaceTitle);
    EXPECT_TRUE(f.Timer2.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Names, RaceFileNotThere, ::testing::Values("nothere.txt", "folder.txt"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, so the dot in "nothere.txt" can't be passed on as it is.
                             return testing_names::CaseName(info.param);
                         });

// The parameter is a text that occurs somewhere in the path of the race on screen.
class AlreadyShown : public WindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AlreadyShown, AnyTextWithinTheShownPathLoadsNothing)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    int loads = f.Load().LoadCount();
    f.Controls().raceBox->setEditText(QString::fromStdString(GetParam()));
    f.Controls().showButton->click();
    EXPECT_EQ(f.Load().LoadCount(), loads);
    // The refusal is a plain message and not an error, and it comes without a load.
    ASSERT_EQ(w->boxes.Count("message"), 1);
    EXPECT_EQ(w->boxes.boxes.back().text, "Already shown.");
    EXPECT_EQ(w->boxes.boxes.back().caption, "qarvel");
}

// With raceadmin/cup.txt shown, these are the full file name, a part of it, and the folder part
// that holds no race name at all. All three count as already shown, since the comparison looks for
// the text within the path and not for an equal name.
INSTANTIATE_TEST_SUITE_P(Texts, AlreadyShown, ::testing::Values("cup.txt", "cup", "raceadmin/"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return testing_names::CaseName(info.param);
                         });

// A click on "SHOW" inside a running load is remembered and carried out after that load has
// returned. Starting it at once would nest one load in another over the same model.
TEST_F(WindowTest, ShowDuringALoadWaitsUntilTheLoadReturns)
{
    AddRace(folder, "a.txt", RaceText().Title("Alpha"));
    AddRace(folder, "b.txt", RaceText().Title("Bravo"));
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    int loads = f.Load().LoadCount();
    bool clickedDuringLoad = false;
    // The click arrives while the load handles pending messages.
    QTimer::singleShot(0, &f, [&] {
        clickedDuringLoad = f.Load().Loading();
        f.Controls().raceBox->setEditText("b.txt");
        f.Controls().showButton->click();
        // Deferred: still the first race.
        EXPECT_EQ(ShownFile(f), "a.txt");
    });
    f.LoadRace();
    // Proves that the click really fell inside the load. If the timer had not fired there, the
    // flag would still be false and the checks below would say nothing about deferring.
    EXPECT_TRUE(clickedDuringLoad);
    // One load for the LoadRace call, which reads a.txt again, and one for the deferred b.txt.
    EXPECT_EQ(f.Load().LoadCount(), loads + 2);
    EXPECT_EQ(ShownFile(f), "b.txt");
    EXPECT_FALSE(f.Load().Loading());
}

// There is room for one waiting request: asking for c.txt replaces the b.txt asked for just
// before.
TEST_F(WindowTest, OfRequestsDuringALoadTheLastOneWins)
{
    AddRace(folder, "a.txt", RaceText().Title("Alpha"));
    AddRace(folder, "b.txt", RaceText().Title("Bravo"));
    AddRace(folder, "c.txt", RaceText().Title("Charlie"));
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    int loads = f.Load().LoadCount();
    QTimer::singleShot(0, &f, [&] {
        f.Controls().raceBox->setEditText("b.txt");
        f.Controls().showButton->click();
        f.Controls().raceBox->setEditText("c.txt");
        f.Controls().showButton->click();
    });
    f.LoadRace();
    // Three loads were asked for but two are counted: a.txt again and then c.txt. A queue that
    // kept both clicks would give loads + 3.
    EXPECT_EQ(f.Load().LoadCount(), loads + 2);
    EXPECT_EQ(ShownFile(f), "c.txt");
}

// A frame holds back a load just as a running load does. The request made between BeginFrame and
// EndFrame leaves the count alone, and EndFrame itself then starts it, without a second call to
// LoadRace.
TEST_F(WindowTest, NoLoadStartsWhileAFrameRuns)
{
    AddRace(folder, "a.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    int loads = f.Load().LoadCount();
    f.Load().BeginFrame();
    f.LoadRace();
    EXPECT_EQ(f.Load().LoadCount(), loads);
    f.Load().EndFrame();
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
}

TEST_F(WindowTest, AReadersConversionErrorEndsTheLoadAndTheWindowStaysUsable)
{
    // The start text can't be converted to a date, so the very first load, made while the window
    // starts, is the one that fails.
    AddRace(folder, "bad.txt", RaceText().Title("Bad").Start("not a date"));
    AddRace(folder, "good.txt", RaceText().Title("Good"));
    folder.Write("raceadmin/racefile.st", "bad.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_TRUE(f.Load().LoadFailed());
    ASSERT_EQ(w->boxes.Count("error"), 1);
    const std::string& text = w->boxes.boxes.back().text;
    EXPECT_NE(text.find("bad.txt"), std::string::npos) << text;
    EXPECT_NE(text.find('3'), std::string::npos) << text; // ST is the third line
    // The later steps did not run: the one-second timer stays off.
    EXPECT_FALSE(f.Timer2.Running());
    // The failed race does not count as shown.
    EXPECT_EQ(f.model.load.RaceShown, 0);
    // The splash panel is gone, so the race list and "SHOW" can be reached.
    EXPECT_TRUE(f.Splash().panel->isHidden());
    EXPECT_FALSE(f.Controls().panel->isHidden());
    EXPECT_TRUE(f.Controls().raceBox->isEnabled());
    EXPECT_TRUE(f.Controls().showButton->isEnabled());

    // The second half uses the same window: a good race chosen after the failure must clear the
    // failed state and start the timer that the broken load left off.
    f.Controls().raceBox->setEditText("good.txt");
    f.Controls().showButton->click();
    EXPECT_FALSE(f.Load().LoadFailed());
    EXPECT_EQ(f.windowTitle().toStdString(), "Good");
    EXPECT_TRUE(f.Timer2.Running());
    // Still the one box from bad.txt, so the good load added none.
    EXPECT_EQ(w->boxes.Count("error"), 1);
}

TEST_F(WindowTest, ABadTrackFileEndsTheLoadWithItsNameInTheErrorBox)
{
    // The file is well-formed XML with a latitude that is no number, so the failure comes from
    // converting the value and not from parsing the markup.
    folder.Write("gpsdat/broken.gpx",
                 "<gpx><trk><trkseg><trkpt lat=\"abc\" lon=\"139\"><time>2009-06-21T01:00:00Z"
                 "</time></trkpt></trkseg></trk></gpx>\n");
    AddRace(folder, "cup.txt", RaceText().Tracks({"broken.gpx"}));
    auto w = StartWindow(folder);
    ASSERT_TRUE(w->form->Load().LoadFailed()) << "the gpx reader accepted a latitude of \"abc\"";
    ASSERT_EQ(w->boxes.Count("error"), 1);
    // The box names the track file in which reading stopped, although the load was started for
    // cup.txt.
    EXPECT_NE(w->boxes.boxes.back().text.find("broken.gpx"), std::string::npos) << w->boxes.boxes.back().text;
    EXPECT_TRUE(w->form->Splash().panel->isHidden());
}

TEST_F(WindowTest, CorrectedTimeComesFromTheFileFirstAndFromTheButtonsAfterwards)
{
    RaceText race;
    race.extra = "CT,1\r\n";
    // The helper's own tracks are left out because the boats are added by hand below, with a
    // handicap as the last field of each BN line.
    race.tracks = {};
    folder.Write("gpsdat/a.gpx", GpxTrack(200));
    folder.Write("gpsdat/b.gpx", GpxTrack(200, 0.001));
    std::string text = RaceFile(race);
    text += "BN,a.gpx,Aoi,1.05\r\nBN,b.gpx,Beni,0.95\r\n";
    folder.Write("raceadmin/ct.txt", text);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed()) << (w->boxes.boxes.empty() ? "" : w->boxes.boxes.back().text);
    // Corrected time needs handicaps, so the mode checks below would mean little without them.
    ASSERT_EQ(f.model.boats.HasHandicaps, 1);
    EXPECT_EQ(f.model.header.CTMode, 1);
    EXPECT_TRUE(f.CorrectedTime().correctedTimeButton->isChecked());
    int loads = f.Load().LoadCount();
    // "CT mode" again does nothing; "ET mode" reloads in elapsed time.
    f.CorrectedTime().RadioButton11Click();
    EXPECT_EQ(f.Load().LoadCount(), loads);
    f.CorrectedTime().elapsedTimeButton->setChecked(true);
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
    // The file still says CT,1 when it is read again, yet the mode stays 0: on a reload the
    // button's choice outranks the file's line.
    EXPECT_EQ(f.model.header.CTMode, 0);
    EXPECT_TRUE(f.CorrectedTime().elapsedTimeButton->isChecked());
    f.CorrectedTime().RadioButton10Click();
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
}

// "EXIT" writes the race file even when nothing was edited. Without an edit file the window is not
// in edit mode, so no question comes first.
TEST_F(WindowTest, ExitRewritesTheRaceFileInAnyModeAndClosingOutsideEditModeAsksNothing)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    const std::string path = folder.Path("raceadmin/cup.txt");
    // The file is made two days old so that a rewrite shows in its time, even if the new contents
    // are equal or the file system keeps coarse times.
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(path, old);
    f.Controls().exitButton->click();
    EXPECT_EQ(w->boxes.Count("question"), 0);
    EXPECT_EQ(w->boxes.Count("error"), 0);
    EXPECT_FALSE(f.Timer1.Running());
    EXPECT_FALSE(f.Timer2.Running());
    EXPECT_EQ(f.Timer2.Interval(), 0);
    EXPECT_GT(std::filesystem::last_write_time(path), old);
}

// The counterpart to "EXIT": closing the window by itself leaves the file's time at the old value,
// so nothing was written.
TEST_F(WindowTest, ClosingThroughTheCloseBoxOutsideEditModeRewritesNothing)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    const std::string path = folder.Path("raceadmin/cup.txt");
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(path, old);
    w->form->close();
    EXPECT_EQ(w->boxes.Count("question"), 0);
    EXPECT_EQ(std::filesystem::last_write_time(path), old);
}

TEST_F(WindowTest, ClosingInEditModeAsksBeforeRewriting)
{
    AddRace(folder, "cup.txt");
    // The edit file naming the race is what puts the window into edit mode at the start.
    folder.Write("ctrl/editfile.edt", "cup.txt\r\n");
    auto w = StartWindow(folder);
    w->boxes.answer = false;
    w->form->close();
    ASSERT_EQ(w->boxes.Count("question"), 1);
    EXPECT_EQ(w->boxes.boxes.back().text, "Rewrite File? (instead of old data)");
    EXPECT_EQ(w->boxes.boxes.back().caption, "Race Admin Data");
    // The sound is unloaded on closing, so this shows that "No" declines the rewrite and not the
    // closing.
    EXPECT_FALSE(w->form->gunSound.Loaded());
    // The current edition keeps the edit file.
    EXPECT_TRUE(folder.Exists("ctrl/editfile.edt"));
}

// The same edit file as in the test above, but the 2010 edition removes it on closing, so its next
// start does not find it.
TEST_F(WindowTest, The2010EditionDeletesTheEditFileOnClosing)
{
    AddRace(folder, "cup.txt");
    folder.Write("ctrl/editfile.edt", "cup.txt\r\n");
    auto w = StartWindow(folder, Edition::Edition2010);
    w->form->close();
    EXPECT_FALSE(folder.Exists("ctrl/editfile.edt"));
}

TEST_F(WindowTest, ClosingDeletesNoExportAndNothingOutsideTheDocumentsFolder)
{
    AddRace(folder, "cup.txt");
    folder.Write("docs/VLMMap5.kml", "<kml/>");
    folder.Write("docs/VLMMap4.kml", "<kml/>");
    // The same name as an export in docs, placed in the program folder, would reveal a deletion
    // that uses the wrong folder.
    folder.Write("VLMMap5.kml", "<kml/>");
    auto w = StartWindow(folder);
    w->form->close();
    EXPECT_TRUE(folder.Exists("docs/VLMMap5.kml"));
    EXPECT_TRUE(folder.Exists("docs/VLMMap4.kml"));
    EXPECT_TRUE(folder.Exists("VLMMap5.kml"));
}

// Reads in binary mode so that line ends stay as stored and two results can be compared byte for
// byte. A file that can't be opened gives an empty string.
std::string FileText(const ProgramFolderFixture& folder, const std::string& relative)
{
    std::ifstream in(folder.Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Answers Yes/No as told and keeps the race file's bytes as they were when it asked.
class FileAtQuestionBoxes : public RecordingMessageBoxes {
public:
    // Must be set before the first question is asked, since AskYesNo opens this file.
    std::string path;
    std::vector<std::string> fileAtQuestion;
    // The file is read before the answer is given, so each entry shows its state while the program
    // is still waiting. One entry is added per question.
    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        std::ifstream in(path, std::ios::binary);
        fileAtQuestion.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return RecordingMessageBoxes::AskYesNo(text, caption);
    }
};

// "EXIT" in edit mode asks once, before the file is touched: "No" throws the edits (here a reset
// course) away and leaves the file byte for byte; "Yes" writes them.
TEST_F(WindowTest, ExitInEditModeAsksBeforeRewritingAndNoLeavesTheFileAsItWas)
{
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Each pass gets its own folder, because the "Yes" pass rewrites the race file and both
        // need the same starting contents.
        ProgramFolderFixture place;
        AddRace(place, "cup.txt");
        place.Write("ctrl/editfile.edt", "cup.txt\r\n");
        const std::string path = place.Path("raceadmin/cup.txt");
        const std::string before = FileText(place, "raceadmin/cup.txt");
        // The course line must be there to begin with, or its absence after "Yes" would prove
        // nothing.
        ASSERT_NE(before.find("CRS,MK1"), std::string::npos);
        StartedWindow w;
        FileAtQuestionBoxes boxes;
        boxes.path = path;
        boxes.answer = yes;
        FormOptions o = OptionsFor(place, w);
        // The boxes are handed over in the options before the form is made, so the form is built
        // here and not by StartWindow.
        o.messageBoxes = &boxes;
        w.form = std::make_unique<TForm1>(o);
        TForm1& f = *w.form;
        ASSERT_EQ(f.ui.EditMode, 1);
        f.CourseEdit().resetCourseButton->click(); // "Reset Course"
        ASSERT_EQ(f.model.course.CourseCount, 0);

        f.Controls().exitButton->click();

        ASSERT_EQ(boxes.Count("question"), 1);
        EXPECT_EQ(boxes.boxes.back().text, "Rewrite File? (instead of old data)");
        EXPECT_EQ(boxes.boxes.back().caption, "Race Admin Data");
        EXPECT_EQ(boxes.fileAtQuestion.front(), before) << "asked after the file was rewritten";
        EXPECT_EQ(boxes.Count("error"), 0);
        const std::string after = FileText(place, "raceadmin/cup.txt");
        if (yes) {
            // The reset left a course of 0 entries, so the rewritten file has no CRS line.
            EXPECT_EQ(after.find("CRS"), std::string::npos) << after;
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_FALSE(f.gunSound.Loaded()) << "the window closed";
    }
}

TEST_F(WindowTest, ExitDuringALoadWaitsAndRewritesTheNewRacesFileWithItsOwnMarks)
{
    AddRace(folder, "a.txt", RaceText().Title("Alpha"));
    RaceText bravo = RaceText().Title("Bravo");
    // A mark with numbers of its own, by which Bravo's data can be recognised in the rewritten
    // file.
    bravo.extra = "MK,2101.25,8341.75\r\n";
    AddRace(folder, "b.txt", bravo);
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    int loads = f.Load().LoadCount();
    bool exitDuringLoad = false;
    QTimer::singleShot(0, &f, [&] {
        exitDuringLoad = f.Load().Loading();
        f.Controls().exitButton->click();
        // A race asked for after "EXIT" is not loaded any more.
        f.Controls().raceBox->setEditText("a.txt");
        f.Controls().showButton->click();
    });
    // The load is started through "SHOW", so while it runs the window is moving from Alpha to
    // Bravo. That makes it matter which race "EXIT" writes.
    f.Controls().raceBox->setEditText("b.txt");
    f.Controls().showButton->click();
    EXPECT_TRUE(exitDuringLoad);
    // Just Bravo's load is counted. The request for a.txt made after "EXIT" is dropped, not kept
    // for later.
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
    EXPECT_EQ(ShownFile(f), "b.txt");
    // The file got Bravo's own second mark, not Alpha's marks and course.
    EXPECT_NE(FileText(folder, "raceadmin/b.txt").find("2101.25"), std::string::npos)
        << FileText(folder, "raceadmin/b.txt");
    EXPECT_NE(FileText(folder, "raceadmin/b.txt").find("T1,Bravo"), std::string::npos);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer2.Running());
}

TEST_F(WindowTest, ClosingDuringALoadWaitsForItAndNoRaceAskedForLoadsAfterwards)
{
    AddRace(folder, "a.txt", RaceText().Title("Alpha"));
    AddRace(folder, "b.txt", RaceText().Title("Bravo"));
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    folder.Write("ctrl/editfile.edt", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    w->boxes.answer = true;
    int loads = f.Load().LoadCount();
    // Starts at -1 so that a callback that never ran can't be mistaken for one that saw 0
    // questions.
    int questionsDuringLoad = -1;
    QTimer::singleShot(0, &f, [&] {
        f.Controls().raceBox->setEditText("b.txt");
        f.Controls().showButton->click(); // deferred until the load returns
        f.close();
        questionsDuringLoad = w->boxes.Count("question");
    });
    f.LoadRace();
    // The edit mode's question came once the load was done, not in the middle of it.
    EXPECT_EQ(questionsDuringLoad, 0);
    EXPECT_EQ(w->boxes.Count("question"), 1);
    // The count grows by the LoadRace call alone: the b.txt request was waiting first, but the
    // closing asked for after it cancels it.
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
    EXPECT_EQ(ShownFile(f), "a.txt");
    EXPECT_FALSE(f.isVisible());
    // A load asked for later does not bring the closed window back.
    f.LoadRace();
    EXPECT_EQ(f.Load().LoadCount(), loads + 1);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(WindowTest, ClosingStopsEveryTimer)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.Timer2Timer(); // the replay timer runs
    // Both timers must be running before the close, or finding them stopped afterwards would show
    // nothing.
    ASSERT_TRUE(f.Timer1.Running());
    ASSERT_TRUE(f.Timer2.Running());
    f.close();
    EXPECT_FALSE(f.Timer1.Running());
    EXPECT_FALSE(f.Timer2.Running());
    EXPECT_FALSE(f.Chart().lightsTimer.Running());
}

TEST_F(WindowTest, AReloadFreesThePreviousRacesBitmapsAndMakesThemAnew)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // Red serves as a marker: if the reload kept the old bitmap without redrawing it, the pixel
    // checked below would still be red.
    f.bitmaps.ChartBitmap.fill(Qt::red);
    f.ui.HighlightBoat = 3;
    f.LoadRace();
    EXPECT_EQ(f.ui.HighlightBoat, 0);
    // Stops the test if there is no bitmap, since a null image has no pixel to read.
    ASSERT_FALSE(f.bitmaps.ChartBitmap.isNull());
    EXPECT_NE(QColor(f.bitmaps.ChartBitmap.pixel(1, 1)), QColor(Qt::red));
}

TEST_F(WindowTest, AReloadAnnouncesEveryFinishAnew)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // Boats are numbered from 1, so the loop runs up to and including MaxBoats. Slots beyond the
    // boats of this race are set too, and the reload has to clear them all, since a later race may
    // have more boats.
    for (int b = 1; b <= MaxBoats; ++b) {
        f.announced.FinishShown[b] = 1;
    }
    f.announced.FinisherCount = 5;
    f.LoadRace();
    EXPECT_EQ(f.announced.FinisherCount, 0);
    for (int b = 1; b <= MaxBoats; ++b) {
        EXPECT_EQ(f.announced.FinishShown[b], 0) << "boat " << b;
    }
}

} // namespace
} // namespace qarvel
