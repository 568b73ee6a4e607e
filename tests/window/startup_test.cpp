// Window creation: which race is loaded in each start-up case and what the load shows.
#include "../case_names.h"
#include "tests/case_print.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <filesystem>

namespace qarvel {
namespace {

using namespace testing_window;

// A racefile.st that names an existing race decides the load: its first line wins, here bravo.txt,
// although the folder also holds alpha.txt. The place in RaceList is then found by name, so
// RaceIndex and the shown file have to agree.
TEST_F(WindowTest, RaceFileStNamesTheRaceAndItsPlaceInTheListIsLookedUp)
{
    AddRace(folder, "alpha.txt", RaceText().Title("Alpha"));
    AddRace(folder, "bravo.txt", RaceText().Title("Bravo"));
    // Bravo stands first so that a pick by alphabet, which would give alpha.txt, fails the test.
    folder.Write("raceadmin/racefile.st", "bravo.txt\r\nalpha.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(ShownFile(f), "bravo.txt");
    // Places count from 1, and 0 is what stays when no look-up is done, so the list is read only
    // after this check. The exact place is left open because it hangs on the order of the folder
    // search.
    ASSERT_GE(f.model.paths.RaceIndex, 1);
    EXPECT_EQ(f.model.paths.RaceList[f.model.paths.RaceIndex], "bravo.txt");
    EXPECT_EQ(f.ui.EditMode, 0);
    EXPECT_FALSE(f.Load().LoadFailed());
}

// With no racefile.st the choice falls to the folder search, and the place of the loaded race is
// 1, the first of the list.
TEST_F(WindowTest, WithoutRaceFileStTheFirstFileOfTheFolderSearchIsLoaded)
{
    AddRace(folder, "one.txt", RaceText().Title("One"));
    AddRace(folder, "two.txt", RaceText().Title("Two"));
    // The expected name comes from a search made here instead of being written out, since a
    // directory need not give its names in alphabetical order.
    std::vector<std::string> order = FindFiles(folder.Path("raceadmin"), "*.txt");
    ASSERT_EQ(order.size(), 2u);
    auto w = StartWindow(folder);
    EXPECT_EQ(ShownFile(*w->form), order.front());
    EXPECT_EQ(w->form->model.paths.RaceIndex, 1);
}

// A racefile.st that names a file not in the folder is no load error: the search takes over and
// finds the single race there is.
TEST_F(WindowTest, RaceFileStNamingAMissingFileFallsBackToTheFolderSearch)
{
    AddRace(folder, "only.txt");
    folder.Write("raceadmin/racefile.st", "gone.txt\r\n");
    auto w = StartWindow(folder);
    EXPECT_EQ(ShownFile(*w->form), "only.txt");
    EXPECT_FALSE(w->form->Load().LoadFailed());
}

// Edit mode is entered through ctrl/editfile.edt, which outranks racefile.st. Three different
// titles and names make it visible which line was taken.
TEST_F(WindowTest, EditFileWithThreeLinesLoadsTheThirdInEditMode)
{
    AddRace(folder, "r1.txt", RaceText().Title("R1"));
    AddRace(folder, "r2.txt", RaceText().Title("R2"));
    AddRace(folder, "r3.txt", RaceText().Title("R3"));
    // Names r1.txt, so that showing r3.txt can only come from the edit file.
    folder.Write("raceadmin/racefile.st", "r1.txt\r\n");
    folder.Write("ctrl/editfile.edt", "r1.txt\r\nr2.txt\r\nr3.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(ShownFile(f), "r3.txt");
    EXPECT_EQ(f.ui.EditMode, 1);
    EXPECT_EQ(f.model.paths.RaceIndex, 0); // not looked up in edit mode
    // Edit mode turns automatic advance and automatic trace off, both in the stored value and in
    // its check box; a normal load has both on.
    EXPECT_EQ(f.settings.AutoNext, 0);
    EXPECT_FALSE(f.Controls().autoNextBox->isChecked());
    EXPECT_EQ(f.ui.AutoTrace, 0);
    EXPECT_FALSE(f.Controls().autoTraceBox->isChecked());
    EXPECT_EQ(f.windowTitle().toStdString(), "R3");
}

// An edit file that exists but is empty still switches edit mode on, and there is no fall-back to
// the valid race in racefile.st: one message is shown and the program asks to end.
TEST_F(WindowTest, EmptyEditFileMeansEditModeWithoutARaceAndTheProgramEnds)
{
    AddRace(folder, "r1.txt");
    folder.Write("raceadmin/racefile.st", "r1.txt\r\n");
    folder.Write("ctrl/editfile.edt", "");
    auto w = StartWindow(folder);
    EXPECT_EQ(w->form->ui.EditMode, 1);
    EXPECT_EQ(w->boxes.Count("message"), 1);
    // The box list must hold something before front() is called, as front() on an empty vector is
    // undefined.
    ASSERT_FALSE(w->boxes.boxes.empty());
    const std::string& text = w->boxes.boxes.front().text;
    // rfind with start position 0 can match at the very beginning only, so this is a "starts with"
    // test; the paths that follow in the text are searched for separately.
    EXPECT_EQ(text.rfind("GPS file not exists.\r\n", 0), 0u) << text;
    EXPECT_NE(text.find(folder.AppDir() + "raceadmin"), std::string::npos) << text;
    EXPECT_EQ(w->boxes.boxes.front().caption, "qarvel");
    // The request to end is counted instead of ending the process, which is why the form can still
    // be examined after it.
    EXPECT_EQ(w->terminations, 1);
}

// When none of the boats has a track, the race cannot be replayed: the program ends, but by way of
// a single message and a completed load.
TEST_F(WindowTest, RaceWithoutAnyTrackFileSaysSoAndEndsTheProgramAfterTheLoad)
{
    // Only the race file is written, so neither of the tracks it names is there.
    folder.Write("raceadmin/empty.txt", RaceFile(RaceText().Tracks({"missing1.gpx", "missing2.gpx"})));
    auto w = StartWindow(folder);
    EXPECT_EQ(w->boxes.Count("message"), 1);
    // One message, naming the race file and the first missing track.
    ASSERT_FALSE(w->boxes.boxes.empty());
    const std::string& text = w->boxes.boxes.front().text;
    EXPECT_EQ(text.rfind("GPS file not exists.\r\n", 0), 0u) << text;
    EXPECT_NE(text.find(folder.AppDir() + "raceadmin/empty.txt"), std::string::npos) << text;
    EXPECT_NE(text.find(folder.AppDir() + "gpsdat/missing1.gpx"), std::string::npos) << text;
    EXPECT_EQ(text.find("missing2"), std::string::npos) << text;
    EXPECT_EQ(w->terminations, 1);
    // The load ran to its end all the same.
    EXPECT_EQ(w->form->model.load.RaceShown, 1);
}

// A boat whose track file is gone is left out, and the window tells so once, naming it.
TEST_F(WindowTest, BoatWithoutItsTrackFileIsLeftOutWithOneWarning)
{
    // The track that goes is the second of three, so the load has to carry on past it: a.gpx and
    // b.gpx make up the count of 2.
    AddRace(folder, "cup.txt", RaceText().Tracks({"a.gpx", "gone.gpx", "b.gpx"}));
    // Deleted after AddRace and before the window starts, so that the race file still names the
    // track when the load looks for it.
    std::filesystem::remove(folder.AppDir() + "gpsdat/gone.gpx");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    EXPECT_EQ(f.model.boats.BoatCount, 2);
    // One boat without a track is a warning and not an end, unlike a race in which no track can be
    // found.
    EXPECT_EQ(w->terminations, 0);
    ASSERT_EQ(w->boxes.Count("message"), 1);
    const std::string& text = w->boxes.boxes.front().text;
    EXPECT_NE(text.find("cup.txt: 1 boat is left out"), std::string::npos) << text;
    // The match stops after "line ", which leaves the line number itself open; a change in the
    // layout of the test race file does not break it.
    EXPECT_NE(text.find("BoatB (gpsdat/gone.gpx, line "), std::string::npos) << text;
}

// The reference picture of a normal start: model, view, clock and controls are compared pairwise,
// so a value that was loaded but not carried to its control, or the other way round, shows up
// here.
TEST_F(WindowTest, LoadShowsTitlesComboTextAndStartsTheOneSecondTimer)
{
    AddRace(folder, "cup.txt", RaceText().Title("Spring Cup").Subtitle("Day 2").NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // The last box explains a failed load; back() is called only when there is one.
    ASSERT_FALSE(f.Load().LoadFailed()) << (w->boxes.boxes.empty() ? "" : w->boxes.boxes.back().text);
    EXPECT_TRUE(w->boxes.boxes.empty());
    EXPECT_EQ(f.windowTitle().toStdString(), f.model.header.RaceTitle);
    EXPECT_EQ(f.Splash().title->Text(), f.model.header.RaceTitle);
    EXPECT_EQ(f.Splash().subtitle->Text(), f.model.header.RaceSubtitle);
    // The comparisons above show just that window and model agree. This one ties the title to the
    // text in the race file.
    EXPECT_NE(f.model.header.RaceTitle.find("Spring Cup"), std::string::npos);
    EXPECT_EQ(f.Controls().raceBox->currentText().toStdString(), "cup.txt");
    EXPECT_EQ(f.model.paths.RaceAdminName, "cup.txt");
    EXPECT_EQ(f.settings.AutoNext, 1);
    EXPECT_TRUE(f.Controls().autoNextBox->isChecked());
    EXPECT_TRUE(f.Controls().northUp->isChecked());
    EXPECT_EQ(f.view.NorthUp, 1);
    EXPECT_TRUE(f.Controls().autoTraceBox->isChecked());
    EXPECT_EQ(f.ui.AutoTrace, 1);
    EXPECT_TRUE(f.Controls().pageTrack->isChecked());
    EXPECT_EQ(f.ui.PageMode, TrackPage);
    EXPECT_TRUE(f.Controls().boatNameBox->isChecked());
    EXPECT_EQ(f.ui.NameLevel, 1);
    EXPECT_EQ(f.Controls().zoomBar->value(), 100);
    // Slider position 100 stands for a zoom factor of 1.0.
    EXPECT_EQ(f.view.TraceZoom, 1.0);
    EXPECT_EQ(f.clock.TimeStep, 0.03);
    EXPECT_EQ(f.clock.ReplayTime, f.model.header.TimelineStart);
    // After a load the one-second timer runs alone. The replay timer stays off, with the clock at
    // the start of the timeline, until the first tick of Timer2 turns it on.
    EXPECT_TRUE(f.Timer2.Running());
    EXPECT_EQ(f.Timer2.Interval(), 1000);
    EXPECT_FALSE(f.Timer1.Running());
    EXPECT_EQ(f.model.load.RaceShown, 1);
    EXPECT_EQ(f.model.boats.BoatCount, 2);
    EXPECT_FALSE(f.Splash().panel->isHidden()); // until the one-second tick's wait is over
    EXPECT_EQ(f.settings.TipsOn, 1);
    EXPECT_EQ(f.settings.SeaColorAuto, 1);
    EXPECT_TRUE(f.Controls().autoSeaColorBox->isChecked());
    EXPECT_EQ(f.clock.TickInterval, 50);
    EXPECT_EQ(f.view.ChartWidth, f.layout.FullChartWidth);
    EXPECT_GT(f.view.ChartWidth, 0);
    // The chart bitmap has to follow the view's size. The current edition also prepares the static
    // and highlight bitmaps at load.
    EXPECT_EQ(f.bitmaps.ChartBitmap.width(), f.view.ChartWidth);
    EXPECT_EQ(f.bitmaps.PageBitmap.height(), f.view.ChartHeight);
    EXPECT_FALSE(f.bitmaps.StaticChartBitmap.isNull());
    EXPECT_FALSE(f.bitmaps.HighlightBitmap.isNull());
}

TEST_F(WindowTest, WindUpRaceChecksWindwd)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(0));
    auto w = StartWindow(folder);
    EXPECT_TRUE(w->form->Controls().windUp->isChecked());
    EXPECT_EQ(w->form->view.NorthUp, 0);
}

// The splash must go after a minimum time without blocking the event loop. The test sets
// LoadStartTime by hand to play both cases, a tick too early and a tick long after the load,
// without real waiting.
TEST_F(WindowTest, TheOneSecondTickHidesTheSplashWithASingleShotTimerNotALoop)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Splash().panel->isHidden());
    // A tick right after the load returns at once (no waiting loop) with the splash still up and the
    // replay timer on.
    f.model.load.LoadStartTime = Now();
    // Fired by hand, so the 1000 ms interval need not pass.
    f.Timer2.Fire();
    EXPECT_FALSE(f.Splash().panel->isHidden());
    EXPECT_TRUE(f.Timer1.Running());
    // Once 6 s have passed the single-shot timer hides it; pretend the load began long ago.
    f.model.load.LoadStartTime = Now() - 10.0 / 86400.0;
    // A second load starts the splash sequence afresh, since the first tick has already set its
    // hiding in motion.
    f.LoadRace();
    // Set again after the load, so that the start time left by LoadRace does not count. Now()
    // measures in days, hence 10 s is 10 / 86400.
    f.model.load.LoadStartTime = Now() - 10.0 / 86400.0;
    f.Timer2.Fire();
    // More than 6 s seem to have passed, so no wait is left, but a timer still fires from the
    // event loop; these 50 ms let it run.
    WaitMs(50);
    EXPECT_TRUE(f.Splash().panel->isHidden());
}

// One row: the speed as text in the race file, the slider position it leads to, and the speed the
// clock ends up with. The last can differ from the first, because a slider that moves writes its
// own, coarser speed back.
struct SpeedCase {
    std::string ps;
    int slider;
    double speed; // when the slider stood elsewhere before
};
QARVEL_PRINTS_CASE(SpeedCase, ps, slider, speed)

class ReplaySpeedFromFile : public WindowTest, public ::testing::WithParamInterface<SpeedCase> {};

// A fresh window is started for each row, so the slider moves from its initial position and the
// clock takes the slider's speed, not the file's.
TEST_P(ReplaySpeedFromFile, MovesTheSpeedSlider)
{
    AddRace(folder, "cup.txt", RaceText().Speed(GetParam().ps));
    auto w = StartWindow(folder);
    EXPECT_EQ(w->form->Controls().speedBar->value(), GetParam().slider);
    EXPECT_DOUBLE_EQ(w->form->clock.ReplaySpeed, GetParam().speed);
}

// The low rows fit position = 4 x speed - 1: "5" gives 19 and "2.5" gives 9, and position 9 reads
// back as 3. "100" gives 80, so the scale is a different one further up.
INSTANTIATE_TEST_SUITE_P(Table, ReplaySpeedFromFile,
                         ::testing::Values(SpeedCase{"5", 19, 5}, SpeedCase{"2.5", 9, 3},
                                           SpeedCase{"100", 80, 100}, SpeedCase{"1500", 136, 1500}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                             // Test names may hold letters, digits and underscores only, and "2.5"
                             // has a point, so the text goes through CaseName.
                             return "PS_" + testing_names::CaseName(info.param.ps);
                         });

// The counterpart to the table: the speed is written back only when the slider changes position.
// Both races land on 11, so the second load leaves the slider alone and 2.9 survives instead of
// becoming 3.
TEST_F(WindowTest, SpeedKeepsTheFilesValueWhenTheSliderDoesNotMove)
{
    AddRace(folder, "a.txt", RaceText().Speed("3"));   // slider 11
    AddRace(folder, "b.txt", RaceText().Speed("2.9")); // Round(10.6) = 11 again
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // A precondition: from any other position the second load would move the slider and the case
    // would not arise.
    ASSERT_EQ(f.Controls().speedBar->value(), 11);
    f.Controls().raceBox->setEditText("b.txt");
    f.Controls().showButton->click();
    EXPECT_EQ(ShownFile(f), "b.txt");
    EXPECT_EQ(f.Controls().speedBar->value(), 11);
    EXPECT_DOUBLE_EQ(f.clock.ReplaySpeed, 2.9);
}

// The height of the work area in pixels, and whether the lower splash lines are expected to show
// at it.
struct WorkAreaCase {
    int height;
    bool labelsShown;
};
QARVEL_PRINTS_CASE(WorkAreaCase, height, labelsShown)

class SplashOnWorkArea : public WindowTest, public ::testing::WithParamInterface<WorkAreaCase> {};

TEST_P(SplashOnWorkArea, LowWorkAreaHidesTheLowerSplashLines)
{
    AddRace(folder, "cup.txt");
    // A static can be used in the lambda below without a capture, which keeps the lambda
    // convertible to a plain function pointer.
    static int height;
    // Assigned on its own line because a static's initializer runs once: with one, the second case
    // would still see the height of the first, 609.
    height = GetParam().height;
    auto w =
        StartWindow(folder, Edition::Current, [](FormOptions& o) { o.workArea = QRect(0, 0, 1024, height); });
    TForm1& f = *w->form;
    // Shows that the height given in the options reached the layout, so that the label checks
    // below speak about the intended case.
    EXPECT_EQ(f.layout.WorkAreaHeight, GetParam().height);
    // The casts give the braced list a single element type; with different pointer types the loop
    // could not deduce it.
    for (QWidget* label :
         {static_cast<QWidget*>(f.Splash().versionLabel), static_cast<QWidget*>(f.Splash().poweredByLabel),
          static_cast<QWidget*>(f.Splash().makerLabel), static_cast<QWidget*>(f.Splash().subtitle)}) {
        EXPECT_EQ(!label->isHidden(), GetParam().labelsShown) << label->objectName().toStdString();
    }
}

// The two sides of the limit: 609 hides the lines, 610 is the first height that shows them.
INSTANTIATE_TEST_SUITE_P(Table, SplashOnWorkArea,
                         ::testing::Values(WorkAreaCase{609, false}, WorkAreaCase{610, true}),
                         [](const ::testing::TestParamInfo<WorkAreaCase>& info) {
                             return "work_area_" + std::to_string(info.param.height) + "_high";
                         });

struct SplashScreenCase {
    Edition edition;
    int width;
    int height;
};
QARVEL_PRINTS_CASE(SplashScreenCase, edition, width, height)

std::string DebugRect(const QWidget* w)
{
    // Geometry is relative to the widget's parent. A widget at 10,20 that is 300 wide and 40 high
    // prints as " [10,20 300x40] ".
    const QRect r = w->geometry();
    return " [" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height()) + "] ";
}

class SplashParts : public WindowTest, public ::testing::WithParamInterface<SplashScreenCase> {};

// No two parts of the splash overlap, at any work area from 1024 x 600 up.
TEST_P(SplashParts, NothingOverlaps)
{
    AddRace(folder, "cup.txt");
    static SplashScreenCase c;
    // Assigned anew for each case, as a static keeps its value from one case to the next.
    c = GetParam();
    auto w =
        StartWindow(folder, c.edition, [](FormOptions& o) { o.workArea = QRect(0, 0, c.width, c.height); });
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    const std::vector<QWidget*> parts = {
        f.Splash().subtitle,    f.Splash().title,        f.Splash().coverPicture,   f.Splash().progressLine,
        f.Splash().progressBar, f.Splash().versionLabel, f.Splash().poweredByLabel, f.Splash().makerLabel};
    for (size_t i = 0; i < parts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no part with itself: 8 parts make 28
        // pairs.
        for (size_t k = i + 1; k < parts.size(); ++k) {
            // A hidden widget keeps its geometry, so without this the lines hidden on a low work
            // area could be reported as overlapping.
            if (parts[i]->isHidden() || parts[k]->isHidden()) {
                continue;
            }
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[k]->geometry()))
                << DebugRect(parts[i]) << DebugRect(parts[k]) << parts[i]->objectName().toStdString()
                << " and " << parts[k]->objectName().toStdString();
        }
        // Outside the inner loop, so that the last part, which has no partner left to compare
        // with, is checked against the panel too.
        if (!parts[i]->isHidden()) {
            EXPECT_GE(parts[i]->y(), 0) << parts[i]->objectName().toStdString();
            EXPECT_LE(parts[i]->geometry().bottom(), f.Splash().panel->height())
                << parts[i]->objectName().toStdString();
        }
    }
}

// Heights 600 and 610 lie on both sides of the limit at which the current edition hides its lower
// lines, so each edition is tried with the tightest layouts; the large areas cover the roomy ones.
INSTANTIATE_TEST_SUITE_P(Screens, SplashParts,
                         ::testing::Values(SplashScreenCase{Edition::Edition2010, 1024, 600},
                                           SplashScreenCase{Edition::Current, 1024, 600},
                                           SplashScreenCase{Edition::Edition2010, 1024, 610},
                                           SplashScreenCase{Edition::Current, 1024, 610},
                                           SplashScreenCase{Edition::Edition2010, 1600, 1000},
                                           SplashScreenCase{Edition::Current, 1920, 1080}),
                         [](const ::testing::TestParamInfo<SplashScreenCase>& info) {
                             return testing_names::EditionName(info.param.edition) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The limit of 610 belongs to the current edition: at 600 the 2010 edition still shows its version
// line. It also does without the static chart bitmap, while the page bitmap exists in both.
TEST_F(WindowTest, The2010EditionKeepsTheSplashLinesOnALowWorkArea)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, Edition::Edition2010,
                         [](FormOptions& o) { o.workArea = QRect(0, 0, 1024, 600); });
    EXPECT_FALSE(w->form->Splash().versionLabel->isHidden());
    EXPECT_TRUE(w->form->bitmaps.StaticChartBitmap.isNull());
    EXPECT_FALSE(w->form->bitmaps.PageBitmap.isNull());
}

TEST_F(WindowTest, JapaneseLocaleShowsOnlyTheUsaFlagInTheJpnFlagsPlace)
{
    AddRace(folder, "cup.txt");
    // 1041 (0x0411) is the Windows locale identifier for Japanese.
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    EXPECT_EQ(f.settings.Language, 0);
    EXPECT_EQ(f.settings.LocaleId, 1041);
    EXPECT_TRUE(f.Controls().japaneseFlag->isHidden());
    EXPECT_FALSE(f.Controls().englishFlag->isHidden());
    // The flag is moved as well as shown, so that no gap stays where the hidden one would stand.
    EXPECT_EQ(f.Controls().englishFlag->pos(), f.Controls().japaneseFlag->pos());
}

// The default options give a locale that ends up as language 2, for which there is nothing to
// switch between and so no flag.
TEST_F(WindowTest, OtherLocaleHidesBothFlags)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    EXPECT_EQ(w->form->settings.Language, 2);
    EXPECT_TRUE(w->form->Controls().japaneseFlag->isHidden());
    EXPECT_TRUE(w->form->Controls().englishFlag->isHidden());
}

// The names are looked up as Qt object names, so renaming a control, even in the case of one
// letter, breaks this list.
TEST_F(WindowTest, EveryControlCarriesItsName)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    for (const char* name :
         {"pnlSPLITE",    "Image2",       "Image3",        "memo4",         "memo5",     "Memo7",
          "Label8",       "Label9",       "Label10",       "pnlLOGO",       "Image1",    "imgLOGO",
          "Memo1",        "Memo14",       "Shape1",        "Shape4",        "btnHELP",   "pnlCTRL",
          "Label5",       "ComboBox1",    "chkAutoNext",   "Label12",       "Button1",   "Button4",
          "GroupBox2",    "RadioButton1", "RadioButton2",  "RadioButton3",  "GroupBox1", "RadioN",
          "RadioW",       "CheckBox1",    "chkLL",         "ChkRefLine",    "CheckBox2", "ChkBigBoat",
          "CheckBox4",    "Button3",      "Button2",       "ListBox1",      "pnlDIR",    "up_f",
          "stop_f",       "dn_f",         "up_t",          "stop_t",        "dn_t",      "plus",
          "minus",        "GroupBox4",    "CheckBox3",     "ScrollBar3",    "Label3",    "ScrollBar2",
          "usa",          "jpn",          "Label2",        "ScrollBar1",    "Memo2",     "pnlBOATlist",
          "Label1",       "pnlTimeBar",   "BackTimeBar",   "TimePointer",   "TimeBar",   "pnlFLAG",
          "blue_p",       "vlmlogo",      "Panel1",        "compasst",      "Memo3",     "compasss",
          "PnlWindGr",    "Image10",      "pnlScore",      "Image5",        "Image6",    "pnlScore2",
          "Image4",       "pnlCT",        "RadioButton10", "RadioButton11", "pnlUsize",  "RadioButton4",
          "RadioButton5", "RadioButton6", "RadioButton7",  "RadioButton8",  "ComboBox2", "ComboBox3",
          "btnStopWatch", "btnExcell",    "Memo6",         "Memo8",         "Memo10",    "Memo11",
          "Memo12",       "Memo13",       "hintbox",       "UraMap",        "pnlEDIT1",  "optMK",
          "optLINE",      "RadioButton9", "Edit1",         "Edit2",         "Edit3",     "Edit4",
          "UpDown1",      "Button7",      "Button8",       "pnlEDIT2",      "CheckBox5", "Button9",
          "Button6"}) {
        // findChild searches the whole tree below the form, whatever panel a control sits on.
        // EXPECT instead of ASSERT lets one run report all names that are not found.
        EXPECT_NE(w->form->findChild<QWidget*>(name), nullptr) << name;
    }
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

// The bundled program folder, read only: nothing here rewrites its race files.
TEST_F(WindowTest, TheBundledSampleRaceLoadsWithoutAnError)
{
    const std::string sample = QARVEL_SAMPLE_DIR;
    // Stops here with a clear message if the sample folder is absent, instead of failing later as
    // a load error.
    ASSERT_TRUE(FileExists(sample + "/raceadmin/racefile.st")) << "no bundled sample race";
    // Put together by hand because the program folder must be the bundled one and not the
    // fixture's. The options are made from w before it has a form, so that boxes shown while the
    // form is being constructed are already recorded in it.
    StartedWindow w;
    FormOptions o = OptionsFor(folder, w);
    o.programFolder = sample;
    w.form = std::make_unique<TForm1>(o);
    EXPECT_FALSE(w.form->Load().LoadFailed()) << (w.boxes.boxes.empty() ? "" : w.boxes.boxes.back().text);
    EXPECT_TRUE(w.boxes.boxes.empty());
    EXPECT_GT(w.form->model.boats.BoatCount, 0);
    EXPECT_GE(w.form->model.paths.RaceIndex, 1);
    EXPECT_EQ(w.form->model.load.RaceShown, 1);
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

// Builds a course that passes the same mark again and again, as only the number of items matters:
// 3 gives "CRS,MK1,MK1,MK1" and a line end.
std::string CourseLine(int items)
{
    std::string line = "CRS";
    for (int i = 0; i < items; ++i) {
        line += ",MK1";
    }
    return line + "\r\n";
}

// Counts by a piece of the text, so that other messages do not disturb the result. The recorder is
// not emptied between loads, so the count runs over the whole life of the window.
int UntimedWarnings(const RecordingMessageBoxes& boxes)
{
    int n = 0;
    for (const auto& b : boxes.boxes) {
        // && binds tighter than ?:, so both conditions together decide between 1 and 0.
        n += b.kind == "message" && b.text.find("can be timed") != std::string::npos ? 1 : 0;
    }
    return n;
}

// The parameter is the number of items in the course.
class CourseLength : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(CourseLength, ACourseBeyondTheTimedItemsIsToldOncePerLoad)
{
    const int items = GetParam();
    RaceText race;
    race.extra = CourseLine(items); // replaces the one-item course
    AddRace(folder, "cup.txt", race);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    // The whole course is kept, items beyond the limit included; the limit touches only the
    // timing.
    ASSERT_EQ(f.model.course.CourseCount, items);
    // 12 items give 0 warnings, 13 and 20 give 1 each: the warning is per course, not per untimed
    // item.
    const int expected = items > MaxTimedCourseItems ? 1 : 0;
    EXPECT_EQ(UntimedWarnings(w->boxes), expected);
    if (expected > 0) {
        // The limit is spelled out as 12 here, so a change of MaxTimedCourseItems needs this text
        // and the table below changed with it.
        EXPECT_EQ(w->boxes.boxes.back().text,
                  "The course has " + std::to_string(items) + " items; only the first 12 can be timed.");
        EXPECT_EQ(w->boxes.boxes.back().caption, "qarvel");
    }
    // Once more at the next load, not twice.
    f.LoadRace();
    // The count adds up over both loads: 13 items give 2, 12 items still 0.
    EXPECT_EQ(UntimedWarnings(w->boxes), 2 * expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CourseLength, ::testing::Values(12, 13, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_items";
                         });

// The running count goes 0, 1, 1 over the loads of a.txt, b.txt and a.txt again, which shows that
// the warning neither depends on the first load nor lingers into the next race.
TEST_F(WindowTest, ARaceWithALongCourseAfterOneWithoutTellsItsOwnLoadOnly)
{
    AddRace(folder, "a.txt");
    RaceText longCourse;
    longCourse.extra = CourseLine(13);
    AddRace(folder, "b.txt", longCourse);
    // Fixes the short course as the first race, whatever order the folder search gives.
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(UntimedWarnings(w->boxes), 0);
    f.Controls().raceBox->setEditText("b.txt");
    f.Controls().showButton->click();
    EXPECT_EQ(UntimedWarnings(w->boxes), 1);
    f.Controls().raceBox->setEditText("a.txt");
    f.Controls().showButton->click();
    EXPECT_EQ(UntimedWarnings(w->boxes), 1);
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

// BringToFront has to lift the minimized state alone. Simply showing the window as normal would
// also drop the maximized state, which both halves of the test would notice.
TEST_F(WindowTest, ALaterStartBringsTheWindowBackWithoutUndoingItsMaximizedState)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.setWindowState(Qt::WindowMaximized);
    f.BringToFront();
    EXPECT_TRUE(f.isMaximized());
    EXPECT_TRUE(f.isVisible());
    // Qt's window states are flags that can be combined: this is a maximized window that was then
    // minimized, and it must come back maximized.
    f.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    f.BringToFront();
    EXPECT_FALSE(f.isMinimized());
    EXPECT_TRUE(f.isMaximized());
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

class AutoTraceAtStart : public WindowTest, public ::testing::WithParamInterface<Edition> {};

// Both editions start with automatic trace on, and the box has to agree with the value; the edit
// file tests cover the mode in which both are off.
TEST_P(AutoTraceAtStart, TheBoxShowsAutoTraceOnOutsideEditMode)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, GetParam());
    TForm1& f = *w->form;
    EXPECT_EQ(f.ui.AutoTrace, 1);
    EXPECT_TRUE(f.Controls().autoTraceBox->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Editions, AutoTraceAtStart,
                         ::testing::Values(Edition::Current, Edition::Edition2010),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return testing_names::EditionName(info.param);
                         });

} // namespace
} // namespace qarvel
