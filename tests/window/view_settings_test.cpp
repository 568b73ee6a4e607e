// The view settings through the window: orientation buttons, zoom slider, the Shift key sent to
// any control, the logo panel's places and the 2010 edition's help button.
#include "../case_names.h"
#include "tests/case_print.h"
#include "window/logo_panel.h"
#include "window_test_support.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qarvel {
namespace {

using namespace testing_window;

// Qt hands the event over before sendEvent returns, so a test can check the flag on its next line.
// The control is given directly and needs no focus.
void SendKey(QWidget* control, QEvent::Type type, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier, QString(),
                    autoRepeat);
    QCoreApplication::sendEvent(control, &event);
}

// The targets run from a line edit nested inside a combo box to the form itself, so the flag must
// not depend on which control gets the key.
TEST_F(WindowTest, ShiftSentToAnyControlOfTheWindowSetsTheFlagAndAnyOtherKeyClearsIt)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.ui.ShiftHeld, 0);
    for (QWidget* target : {static_cast<QWidget*>(f.Controls().raceBox->lineEdit()),
                            static_cast<QWidget*>(f.Controls().zoomBar),
                            static_cast<QWidget*>(f.Controls().autoTraceBox), static_cast<QWidget*>(&f)}) {
        const std::string name = target->objectName().toStdString();
        SendKey(target, QEvent::KeyPress, Qt::Key_Shift);
        EXPECT_EQ(f.ui.ShiftHeld, 1) << name;
        // Shift has not been released here: the press of another key is enough to clear the flag.
        SendKey(target, QEvent::KeyPress, Qt::Key_A);
        EXPECT_EQ(f.ui.ShiftHeld, 0) << name;
        SendKey(target, QEvent::KeyPress, Qt::Key_Shift);
        // A position is put in by hand, 35 x 60 = 2100 minutes, so that the release below has
        // something to clear.
        f.ui.RulerLat = 35.0 * 60;
        f.ui.RulerLon = 139.0 * 60;
        SendKey(target, QEvent::KeyRelease, Qt::Key_Shift);
        EXPECT_EQ(f.ui.ShiftHeld, 0) << name;
        EXPECT_EQ(f.ui.RulerLat, -6000.0) << name;
        EXPECT_EQ(f.ui.RulerLon, -12000.0) << name;
    }
}

// Presses and releases follow different rules: a press looks at which key it is, while a real
// release of any key drops both the flag and the ruler.
TEST_F(WindowTest, ReleasingAnyKeyClearsTheRulerAndAHeldShiftRepeatsOnlyItsPress)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    SendKey(f.Controls().raceBox, QEvent::KeyPress, Qt::Key_Shift);
    // A key held down can arrive as pairs of release and press marked as repeats. After one such
    // pair the flag must still be on.
    SendKey(f.Controls().raceBox, QEvent::KeyRelease, Qt::Key_Shift, true);
    SendKey(f.Controls().raceBox, QEvent::KeyPress, Qt::Key_Shift, true);
    EXPECT_EQ(f.ui.ShiftHeld, 1);
    // Any value other than -6000 will do; it shows that the release of B, which is not Shift,
    // clears the ruler too.
    f.ui.RulerLat = 100;
    SendKey(f.Controls().raceBox, QEvent::KeyRelease, Qt::Key_B);
    EXPECT_EQ(f.ui.ShiftHeld, 0);
    EXPECT_EQ(f.ui.RulerLat, -6000.0);
}

TEST_F(WindowTest, KeysOfAnotherWindowLeaveTheFlagAlone)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // A top-level widget without a link to the form. It is declared before its child so that the
    // child is destroyed first and the parent does not delete an object on the stack.
    QWidget other;
    QLineEdit edit(&other);
    SendKey(&edit, QEvent::KeyPress, Qt::Key_Shift);
    EXPECT_EQ(f.ui.ShiftHeld, 0);
}

// A slider position and the trace zoom it must give; the printer below shows both when a case
// fails.
struct ZoomCase {
    int position;
    double zoom;
};
QARVEL_PRINTS_CASE(ZoomCase, position, zoom)

class ZoomSlider : public WindowTest, public ::testing::WithParamInterface<ZoomCase> {};

// Goes through the real slider and its change signal, where the test without a window calls the
// conversion directly.
TEST_P(ZoomSlider, PositionGivesTheTraceZoom)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // Every load puts the slider at its end: zoom 1.
    ASSERT_EQ(f.Controls().zoomBar->value(), 100);
    EXPECT_EQ(f.view.TraceZoom, 1.0);
    // A slider reports nothing when it is set to the value it already has. Moving it to 50 first,
    // or to 51 when 50 is the case, makes the next line a real change, which matters for position
    // 100, where the load left it.
    f.Controls().zoomBar->setValue(GetParam().position == 50 ? 51 : 50);
    f.Controls().zoomBar->setValue(GetParam().position);
    EXPECT_DOUBLE_EQ(f.view.TraceZoom, GetParam().zoom);
}

// 10 - 8.9 spells out the rule for position 89, a tenth of the position taken from 10. From 90 on
// the zoom stays at 1.
INSTANTIATE_TEST_SUITE_P(Table, ZoomSlider,
                         ::testing::Values(ZoomCase{0, 10.0}, ZoomCase{50, 5.0}, ZoomCase{89, 10 - 8.9},
                                           ZoomCase{90, 1.0}, ZoomCase{95, 1.0}, ZoomCase{100, 1.0}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, so the position is enough as long as no
                             // position is listed twice.
                             return "position_" + std::to_string(info.param.position);
                         });

// The zoom belongs to the race on show: loading another race must reset both the slider and the
// value, or the two would disagree.
TEST_F(WindowTest, ALoadBringsTheZoomBackToOne)
{
    AddRace(folder, "a.txt", RaceText().Title("A"));
    AddRace(folder, "b.txt", RaceText().Title("B"));
    // With two races in the folder this names the one to start with, so that showing b.txt later
    // is a change of race.
    folder.Write("raceadmin/racefile.st", "a.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // Position 0 gives the largest zoom, 10, as far as possible from the 1 expected after the
    // load.
    f.Controls().zoomBar->setValue(0);
    ASSERT_EQ(f.view.TraceZoom, 10.0);
    f.ShowRace("b.txt", 2);
    EXPECT_EQ(f.Controls().zoomBar->value(), 100);
    EXPECT_EQ(f.view.TraceZoom, 1.0);
}

// The race file asks for north up, so the start checks that the file's value reaches both the
// button and the view before any click.
TEST_F(WindowTest, OrientationButtonsTurnTheChartAndTheRaceFileChoosesTheButton)
{
    AddRace(folder, "up.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_TRUE(f.Controls().northUp->isChecked());
    EXPECT_EQ(f.view.NorthUp, 1);
    f.Controls().windUp->click();
    EXPECT_EQ(f.view.NorthUp, 0);
    EXPECT_TRUE(f.Controls().windUp->isChecked());
    // A click on the button in force changes nothing.
    f.Controls().WindUpClick();
    EXPECT_EQ(f.view.NorthUp, 0);
    f.Controls().northUp->click();
    EXPECT_EQ(f.view.NorthUp, 1);
    // The handler is called directly, so it runs although the view already has this orientation.
    f.Controls().NorthUpClick();
    EXPECT_EQ(f.view.NorthUp, 1);
}

// The numbers chain from the margin of 3: the clock starts at 3 + 170 + 3 = 176 and the logo at 3
// + 170 + 7 = 180.
TEST_F(WindowTest, TheLogoPanelPlacesTheSmallMapTheLogoAndTheReadouts)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(f.Logo().smallMap->geometry(), QRect(3, 3, 170, 170));
    EXPECT_EQ(f.Logo().clock->pos(), QPoint(3, 3 + 170 + 3));
    EXPECT_EQ(f.Logo().clock->width(), 170);
    EXPECT_EQ(f.Logo().logoPicture->pos(), QPoint(3 + 170 + 7, 3));
    // With no help button in this edition the size readout stands 8 pixels under the logo; the
    // help button test covers the case where it has to give way.
    EXPECT_EQ(
        f.Logo().windowSize->pos(),
        QPoint(f.Logo().logoPicture->x(), f.Logo().logoPicture->y() + f.Logo().logoPicture->height() + 8));
    // Everything stays inside the logo panel.
    for (QWidget* c :
         {static_cast<QWidget*>(f.Logo().smallMap), static_cast<QWidget*>(f.Logo().clock),
          static_cast<QWidget*>(f.Logo().logoPicture), static_cast<QWidget*>(f.Logo().windowSize)}) {
        // geometry() counts from the parent and rect() from the panel's own corner, so the
        // comparison holds for direct children of the panel.
        EXPECT_TRUE(f.Logo().panel->rect().contains(c->geometry())) << c->objectName().toStdString();
    }
}

// Which help pages a case's program folder has, in words.
std::string HelpPagesName(bool japanese, bool english)
{
    // The words start with an underscore because callers put them straight after an edition's name
    // or a locale number.
    if (japanese && english) {
        return "_both_help_pages";
    }
    return japanese ? "_Japanese_help_page" : english ? "_English_help_page" : "_no_help_page";
}

// The edition and the help pages present, with whether the button is then expected.
struct HelpButtonCase {
    Edition edition;
    bool japanese;
    bool english;
    bool shown;
};
QARVEL_PRINTS_CASE(HelpButtonCase, edition, japanese, english, shown)

class HelpButton : public WindowTest, public ::testing::WithParamInterface<HelpButtonCase> {};

// The help pages are written before the window is built, so it starts with the folder already in
// the state of the case.
TEST_P(HelpButton, StandsUnderTheLogoInThe2010EditionWhenAHelpPageExists)
{
    const HelpButtonCase c = GetParam();
    AddRace(folder, "cup.txt");
    if (c.japanese) {
        std::filesystem::create_directories(folder.Path("help"));
        folder.Write("help/index.html", "ja");
    }
    if (c.english) {
        std::filesystem::create_directories(folder.Path("help-e"));
        folder.Write("help-e/index.html", "en");
    }
    auto w = StartWindow(folder, c.edition);
    TForm1& f = *w->form;
    // isVisibleTo asks whether the button would be seen if the form were, so the answer does not
    // depend on the form itself being on screen.
    EXPECT_EQ(f.Logo().helpButton->isVisibleTo(&f), c.shown);
    // Both paths are expected in every case, also for a page that does not exist and in the
    // edition without the button.
    EXPECT_EQ(f.model.paths.HelpFileJapanese, folder.AppDir() + "help/index.html");
    EXPECT_EQ(f.model.paths.HelpFileEnglish, folder.AppDir() + "help-e/index.html");
    if (c.shown) {
        EXPECT_EQ(f.Logo().helpButton->text().toStdString(), "?");
        EXPECT_EQ(f.Logo().helpButton->geometry(),
                  QRect(f.Logo().logoPicture->x(),
                        f.Logo().logoPicture->y() + f.Logo().logoPicture->height() + 5,
                        f.Logo().logoPicture->width(), 25));
        // The size readout goes under the button instead of behind it.
        EXPECT_FALSE(f.Logo().windowSize->geometry().intersects(f.Logo().helpButton->geometry()));
        // Making room for the button moves the readout down, so the panel has to be high enough to
        // hold it there.
        EXPECT_TRUE(f.Logo().panel->rect().contains(f.Logo().windowSize->geometry()));
    }
}

// In the 2010 edition either page is enough. The last case has both pages and still expects no
// button, so there the edition alone decides.
INSTANTIATE_TEST_SUITE_P(Table, HelpButton,
                         ::testing::Values(HelpButtonCase{Edition::Edition2010, true, false, true},
                                           HelpButtonCase{Edition::Edition2010, false, true, true},
                                           HelpButtonCase{Edition::Edition2010, false, false, false},
                                           HelpButtonCase{Edition::Current, true, true, false}),
                         [](const ::testing::TestParamInfo<HelpButtonCase>& info) {
                             const HelpButtonCase& c = info.param;
                             return testing_names::EditionName(c.edition) +
                                    HelpPagesName(c.japanese, c.english);
                         });

// A locale, the pages present and the page that must open, as a path under the program folder.
// 1033 prefers help-e and 1041 prefers help.
struct HelpPageCase {
    int localeId;
    bool japanese;
    bool english;
    std::string opened; // "" for none
};
QARVEL_PRINTS_CASE(HelpPageCase, localeId, japanese, english, opened)

class HelpPage : public WindowTest, public ::testing::WithParamInterface<HelpPageCase> {};

// Each locale has a preferred page and falls back on the other one if that is missing; with
// neither, nothing opens.
TEST_P(HelpPage, TheHelpButtonOpensThePageOfTheLanguageOrTheOther)
{
    const HelpPageCase c = GetParam();
    AddRace(folder, "cup.txt");
    if (c.japanese) {
        std::filesystem::create_directories(folder.Path("help"));
        folder.Write("help/index.html", "ja");
    }
    if (c.english) {
        std::filesystem::create_directories(folder.Path("help-e"));
        folder.Write("help-e/index.html", "en");
    }
    // Built by hand instead of with StartWindow because the locale has to be in the options before
    // the form is constructed. The options are made from the started window's own parts, so that
    // object comes first and receives the form last.
    auto w = std::make_unique<StartedWindow>();
    FormOptions o = OptionsFor(folder, *w, Edition::Edition2010);
    o.localeId = c.localeId;
    w->form = std::make_unique<TForm1>(o);
    // click() also works on a hidden button, so the case without pages still runs the handler.
    w->form->Logo().helpButton->click();
    if (c.opened.empty()) {
        EXPECT_TRUE(w->shell.opened.empty());
    } else {
        // Stops the test here on an empty list, which front() must not be called on.
        ASSERT_EQ(w->shell.opened.size(), 1u);
        EXPECT_EQ(w->shell.opened.front(), folder.AppDir() + c.opened);
    }
}

// No program to show the help page: the user is told where the page is.
TEST_F(WindowTest, HelpButtonTellsWhereThePageIsWhenNothingOpensIt)
{
    AddRace(folder, "cup.txt");
    std::filesystem::create_directories(folder.Path("help-e"));
    folder.Write("help-e/index.html", "en");
    auto w = std::make_unique<StartedWindow>();
    FormOptions o = OptionsFor(folder, *w, Edition::Edition2010);
    o.localeId = 1033;
    w->form = std::make_unique<TForm1>(o);
    // Set after the form is built and before the click, so only the opening of the page fails.
    w->shell.openFails = true;
    w->form->Logo().helpButton->click();
    ASSERT_EQ(w->boxes.Count("message"), 1);
    EXPECT_NE(w->boxes.boxes.back().text.find(folder.AppDir() + "help-e/index.html"), std::string::npos)
        << w->boxes.boxes.back().text;
}

// The second and fourth cases are the fallbacks: 1033 with only the Japanese page opens help, and
// 1041 with only the English page opens help-e.
INSTANTIATE_TEST_SUITE_P(Table, HelpPage,
                         ::testing::Values(HelpPageCase{1033, true, true, "help-e/index.html"},
                                           HelpPageCase{1033, true, false, "help/index.html"},
                                           HelpPageCase{1041, true, true, "help/index.html"},
                                           HelpPageCase{1041, false, true, "help-e/index.html"},
                                           HelpPageCase{1041, false, false, ""}),
                         [](const ::testing::TestParamInfo<HelpPageCase>& info) {
                             const HelpPageCase& c = info.param;
                             return "locale_" + std::to_string(c.localeId) +
                                    HelpPagesName(c.japanese, c.english);
                         });

} // namespace
} // namespace qarvel
