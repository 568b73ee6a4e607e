// The language flags, the tips box, the help label, the attachments and the Google Earth button
// through the window.
#include "tests/case_print.h"
#include "window/language.h"
#include "window/logo_panel.h"
#include "window/race_exports.h"
#include "window/tips_box.h"
#include "window_test_support.h"

#include <QCursor>
#include <QGuiApplication>

#include <QListWidget>
#include <QMouseEvent>

namespace qarvel {
namespace {

using namespace testing_window;

// Sends a mouse move straight to the control, with no button held. The point is in the control's
// own coordinates and mapToGlobal supplies the matching screen point. sendEvent delivers before it
// returns, so a test can check the tips box on the next line; the real cursor stays where it is.
void MoveOver(QWidget* control, QPoint at = QPoint(3, 3))
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), control->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// A whole click: press, then release at the same point. The buttons argument is the state after
// the event, so the press carries the button and the release carries NoButton. Both are delivered
// before the call returns.
void Press(QWidget* control, Qt::MouseButton button, QPoint at = QPoint(3, 3))
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), control->mapToGlobal(QPointF(at)), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), control->mapToGlobal(QPointF(at)), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

// A left click on a row of the attachment list.
void ClickRow(QListWidget* list, int row)
{
    // An item view takes its mouse events in the viewport, and visualItemRect answers in viewport
    // coordinates, so the event goes there and not to the list. The row must exist, and the list
    // should already be shown and laid out.
    Press(list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(row)).center());
}

// Converts to UTF-8, so that a caption can be compared with the plain literals below, Japanese
// ones included.
std::string Text(const QAbstractButton* b)
{
    return b->text().toStdString();
}

// Walks through both switches: Japanese at the start, English after the first flag, Japanese again
// after the second. Captions of different controls are read at each stop, so a switch that renews
// just one of them is noticed.
TEST_F(WindowTest, AJapaneseLocaleShowsJapaneseCaptionsAndTheUsFlagSwitchesToEnglish)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    EXPECT_EQ(Text(f.Controls().showButton), "表示");
    EXPECT_EQ(Text(f.Controls().smallScreenBox), "小画面");
    // The flag on show is the one of the language to switch to. isHidden reads the widget's own
    // hidden state, while isVisible would also depend on the window being on screen.
    EXPECT_FALSE(f.Controls().englishFlag->isHidden());
    EXPECT_TRUE(f.Controls().japaneseFlag->isHidden());
    Press(f.Controls().englishFlag, Qt::LeftButton);
    EXPECT_EQ(Text(f.Controls().showButton), "SHOW");
    EXPECT_EQ(Text(f.Controls().pageAnalysis), "Anlss");
    EXPECT_TRUE(f.Controls().englishFlag->isHidden());
    EXPECT_FALSE(f.Controls().japaneseFlag->isHidden());
    Press(f.Controls().japaneseFlag, Qt::LeftButton);
    EXPECT_EQ(Text(f.Controls().pageTrack), "軌跡");
}

// StartWindow gets no option change here, so the fixture's own locale applies. With neither flag
// shown, the user is offered no switch at all.
TEST_F(WindowTest, AnyOtherLocaleShowsEnglishAndNoFlag)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(Text(f.Controls().showButton), "SHOW");
    EXPECT_TRUE(f.Controls().englishFlag->isHidden());
    EXPECT_TRUE(f.Controls().japaneseFlag->isHidden());
}

// Covers two anchors with real controls: above the SHOW button with right edges in line, and to
// the left of the big boat box with tops in line. Between and after them it checks what hides the
// box.
TEST_F(WindowTest, TheTipsBoxTakesTheSizeAndPlaceOfTheControlsTip)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    MoveOver(f.Controls().showButton);
    ASSERT_FALSE(f.Tips().box->isHidden());
    // mapTo gives the button's corner in the form's coordinates, which are the ones the box's
    // geometry is compared in, however deeply the button is nested.
    const QRect button(f.Controls().showButton->mapTo(&f, QPoint(0, 0)), f.Controls().showButton->size());
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge. A
    // button at x 600, 80 wide, has right() 679; the box then starts at 680 - 180 = 500 and ends
    // flush with the button. Vertically, 5 px stay free between the 32 px box and the button's
    // top.
    EXPECT_EQ(f.Tips().box->geometry(), QRect(button.right() + 1 - 180, button.top() - 5 - 32, 180, 32));
    EXPECT_EQ(f.Tips().box->Text(), "Choose race file at left box\nthen click here to show it.");
    MoveOver(f.Tips().box);
    EXPECT_TRUE(f.Tips().box->isHidden()) << "the box never sits under the mouse";
    MoveOver(f.Controls().bigBoatBox);
    const QRect big(f.Controls().bigBoatBox->mapTo(&f, QPoint(0, 0)), f.Controls().bigBoatBox->size());
    // For a control at x 600 the box starts at 600 - 5 - 220 = 375 and covers columns 375 to 594,
    // which leaves 5 px free before the control.
    EXPECT_EQ(f.Tips().box->geometry(), QRect(big.left() - 5 - 220, big.top(), 220, 20));
    // The bare panel has no tip to show, so moving onto it must take away the tip of the control
    // the mouse left.
    MoveOver(f.Controls().panel);
    EXPECT_TRUE(f.Tips().box->isHidden());
}

// The first race leaves one listed document and the second two, which are the two ways the
// attachment button can act: open at once, or show the list to choose from.
TEST_F(WindowTest, OneAttachmentOpensAtOnceTwoShowTheListAndOnlyDocumentsInsideTheFolderAreListed)
{
    folder.Write("attachment/notice.pdf", "pdf");
    folder.Write("attachment/rules.txt", "rules");
    // This file really exists, so its absence from the list comes from where it lies and not from
    // a missing document.
    folder.Write("raceadmin/x.txt", "not an attachment");
    RaceText one;
    one.extra = "AT,notice.pdf\r\nAT,../raceadmin/x.txt\r\n";
    AddRace(folder, "one.txt", one);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    // Two AT lines were written and one is counted. The check is an ASSERT because a count of 2
    // would turn the click below into one that shows the list.
    ASSERT_EQ(f.model.paths.AttachmentCount, 1) << "the path out of the folder is never listed";
    Press(f.Controls().attachmentButton, Qt::LeftButton);
    ASSERT_EQ(w->shell.opened.size(), 1u);
    EXPECT_NE(w->shell.opened[0].find("attachment/notice.pdf"), std::string::npos);
    EXPECT_TRUE(f.Controls().attachmentList->isHidden());

    RaceText two;
    two.extra = "AT,notice.pdf\r\nAT,rules.txt\r\n";
    AddRace(folder, "two.txt", two);
    // The second race is written while the window is open and then shown by name, so the
    // attachments must be read anew: the count goes from 1 to 2.
    f.ShowRace("two.txt", -1);
    ASSERT_EQ(f.model.paths.AttachmentCount, 2);
    Press(f.Controls().attachmentButton, Qt::LeftButton);
    ASSERT_FALSE(f.Controls().attachmentList->isHidden());
    EXPECT_EQ(f.Controls().attachmentList->count(), 2);
    f.Controls().attachmentList->item(1)->setText(
        "../raceadmin/x.txt"); // the list opens by place, not by text
    // Rows count from 0 in the order of the AT lines, so row 1 is rules.txt, whatever its label
    // now says.
    ClickRow(f.Controls().attachmentList, 1);
    EXPECT_TRUE(f.Controls().attachmentList->isHidden());
    // The recorder keeps adding to opened through the whole test: entry 0 is notice.pdf from the
    // first race and entry 1 is this click.
    ASSERT_EQ(w->shell.opened.size(), 2u);
    EXPECT_NE(w->shell.opened[1].find("attachment/rules.txt"), std::string::npos);
    // The list was hidden by the click on its row, so the first press shows it again and the
    // second hides it. Neither opens a document, hence still 2 entries below.
    Press(f.Controls().attachmentButton, Qt::LeftButton);
    Press(f.Controls().attachmentButton, Qt::LeftButton);
    EXPECT_TRUE(f.Controls().attachmentList->isHidden()) << "a second click hides the list";
    EXPECT_EQ(w->shell.opened.size(), 2u);
}

// cup.txt, whose AT lines name these documents of attachment/.
void AddRaceWithAttachments(const ProgramFolderFixture& folder, std::initializer_list<const char*> names)
{
    RaceText race;
    for (const char* name : names) {
        // The document is written before the race that names it, with its own name as content, so
        // each AT line points to a file that exists.
        folder.Write(std::string("attachment/") + name, name);
        // The lines are appended in the order of names, which is therefore the order of the list's
        // rows. With "notice.pdf" the race gains AT,notice.pdf and a line end.
        race.extra += std::string("AT,") + name + "\r\n";
    }
    AddRace(folder, "cup.txt", race);
}

// The rows and columns of the box's edge that hold ink (anything but the box's ground): a glyph
// there is cut off.
std::string InkOnTheEdge(QWidget* box)
{
    // grab renders the widget itself into an image, so other windows on the screen don't matter.
    const QImage shot = box->grab().toImage();
    // The top left pixel stands for the ground colour. This needs a corner free of ink, since all
    // the edge pixels are measured against it.
    const QRgb ground = shot.pixel(0, 0);
    std::string edges;
    // Looks at n pixels from (x0, y0) in steps of (dx, dy) and stops at the first that differs
    // from the ground. A step of (1, 0) walks along a row and (0, 1) down a column.
    auto inked = [&](int x0, int y0, int dx, int dy, int n) {
        for (int i = 0; i < n; ++i) {
            if (shot.pixel(x0 + i * dx, y0 + i * dy) != ground) {
                return true;
            }
        }
        return false;
    };
    // The size is taken from the image and not from the box, because on a scaled display the image
    // has more pixels than the widget has units.
    const int w = shot.width(), h = shot.height();
    // The result names each inked edge, such as "top right ", and is empty when there is none. A
    // corner belongs to two edges, so ink at (w - 1, 0) reports both top and right.
    edges += inked(0, 0, 1, 0, w) ? "top " : "";
    edges += inked(0, h - 1, 1, 0, w) ? "bottom " : "";
    edges += inked(0, 0, 0, 1, h) ? "left " : "";
    edges += inked(w - 1, 0, 0, 1, h) ? "right " : "";
    return edges;
}

TEST_F(WindowTest, TheAboutTipShowsItsLinkLineWholeInBothLanguages)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    // Set after the window has started, so the tip has to take the address from the settings as
    // they are when it is shown.
    f.settings.AboutWebAddress = "https://qarvel.example.org/regatta";
    // Three passes give Japanese, English and Japanese again, so the tip is also measured after
    // switching back and not just in the language the window started with.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(f.settings.Language > 0 ? "English" : "Japanese");
        MoveOver(f.Logo().logoPicture);
        ASSERT_FALSE(f.Tips().box->isHidden());
        const QString text = f.Tips().box->text();
        // The link must be the last line of the tip, for it is the one a box too low would cut.
        // Checking that it is there first gives the edge test below a meaning: a missing line
        // would leave no ink either.
        ASSERT_TRUE(text.endsWith(QString::fromStdString(f.settings.AboutWebAddress) +
                                  (f.settings.Language > 0 ? ">" : "にﾘﾝｸ>")))
            << text.toStdString();
        EXPECT_EQ(InkOnTheEdge(f.Tips().box), "") << "a line of the tip is cut off";
        // Presses the flag of the other language, the one that is on show at this point, to
        // prepare the next pass.
        Press(f.settings.Language > 0 ? f.Controls().japaneseFlag : f.Controls().englishFlag, Qt::LeftButton);
    }
}

TEST_F(WindowTest, TheAttachmentButtonHasATipOfItsOwnInBothLanguages)
{
    AddRaceWithAttachments(folder, {"notice.pdf"});
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    // The order matters: the window starts in Japanese, and the press at the end of the first pass
    // makes the second one English.
    for (const char* expected : {"添付資料を表示します", "Show Attached Documents"}) {
        // The graph button's tip is put up first, so that a box which kept its previous text would
        // be caught by the comparison below.
        MoveOver(f.Controls().pageGraph);
        const std::string graphTip = f.Tips().box->Text();
        MoveOver(f.Controls().attachmentButton);
        ASSERT_FALSE(f.Tips().box->isHidden());
        EXPECT_EQ(f.Tips().box->Text(), expected);
        EXPECT_NE(f.Tips().box->Text(), graphTip);
        // Beside the button, as the Google Earth button's tip above it.
        const QRect button(f.Controls().attachmentButton->mapTo(&f, QPoint(0, 0)),
                           f.Controls().attachmentButton->size());
        // The box ends 5 px before the button, and right() is its last column inside. For a button
        // at x 600 the free columns are 595 to 599 and right() is 594, that is 600 - 6.
        EXPECT_EQ(f.Tips().box->geometry().right(), button.left() - 6);
        EXPECT_EQ(f.Tips().box->y(), button.top());
        Press(f.Controls().englishFlag, Qt::LeftButton);
    }
}

TEST_F(WindowTest, AClickOnTheAttachmentListsEmptySpaceHidesItAndOpensNothing)
{
    // Two documents are needed: with one, the button would open it and show no list.
    AddRaceWithAttachments(folder, {"notice.pdf", "rules.txt"});
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    Press(f.Controls().attachmentButton, Qt::LeftButton);
    ASSERT_FALSE(f.Controls().attachmentList->isHidden());
    QWidget* space = f.Controls().attachmentList->viewport();
    // Viewport coordinates, 3 px above its lower edge. The assertion that follows makes sure no
    // row reaches down to this point.
    const QPoint below(5, space->height() - 3);
    ASSERT_EQ(f.Controls().attachmentList->itemAt(below), nullptr) << "two names leave room below them";
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(below), space->mapToGlobal(QPointF(below)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(space, &e);
    }
    EXPECT_TRUE(f.Controls().attachmentList->isHidden());
    EXPECT_TRUE(w->shell.opened.empty());
}

TEST_F(WindowTest, AShellThatCannotOpenAFileTellsWhereItIs)
{
    std::filesystem::create_directories(folder.Path("help"));
    folder.Write("help/index.html", "<html></html>");
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    // Set after the start, so the refusal meets just the click on the help label.
    w->shell.openFails = true;
    ClickOn(w->form->Controls().helpLabel);
    // ASSERT and not EXPECT, because back() on an empty list of boxes is undefined.
    ASSERT_EQ(w->boxes.Count("message"), 1);
    EXPECT_NE(w->boxes.boxes.back().text.find("help/index.html"), std::string::npos);
}

// Every shell open the window makes: when nothing can open what it asked for, one message says
// what it was and where, in the same words for every caller.
struct ShellFailureCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* attachments; // the race's AT lines
    // 1 for English and 0 for Japanese, written straight into the settings by the test.
    int language;
    // What the user does. A plain function pointer is enough, since the lambdas in the table
    // capture nothing and get the form as argument.
    void (*act)(TForm1& f);
    // Decides which of the recorder's two lists the request is looked up in, and the wording that
    // is expected.
    ShellTarget kind;
    const char* target; // the end of the path or the address the message names
};
QARVEL_PRINTS_CASE(ShellFailureCase, name, attachments, language, kind, target)

class ShellFailure : public WindowTest, public ::testing::WithParamInterface<ShellFailureCase> {};

// Each case runs one action against a shell that refuses, then compares the message with the
// request the shell recorded. The expected text is thus built from the real path and not from a
// copy of it in the table.
TEST_P(ShellFailure, TellsTheUserWhatCouldNotBeOpenedAndWhereItIs)
{
    const ShellFailureCase& c = GetParam();
    // Both help folders are filled, so the path asked for shows the program's own choice.
    // "help-e/index.html" does not contain "help/index.html", so the search for the target tells
    // the two apart.
    std::filesystem::create_directories(folder.Path("help"));
    std::filesystem::create_directories(folder.Path("help-e"));
    folder.Write("help/index.html", "<html></html>");
    folder.Write("help-e/index.html", "<html></html>");
    folder.Write("attachment/notice.pdf", "pdf");
    folder.Write("attachment/rules.txt", "rules");
    RaceText race;
    race.extra = c.attachments;
    AddRace(folder, "cup.txt", race);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.settings.Language = c.language;
    f.settings.LogoWebPage = "https://example.org/regatta";
    w->shell.openFails = true;
    // Boxes from the start of the window are left out of the count, so that exactly one more can
    // be demanded from the action.
    const std::size_t boxesBefore = w->boxes.boxes.size();
    c.act(f);
    // The sum covers both kinds of request: a caller that asked twice, or tried a file and then a
    // page, would give 2.
    ASSERT_EQ(w->shell.opened.size() + w->shell.webPages.size(), 1u) << "the shell was asked once";
    ASSERT_EQ(w->boxes.boxes.size(), boxesBefore + 1);
    const std::string& text = w->boxes.boxes.back().text;
    EXPECT_EQ(w->boxes.boxes.back().kind, "message");
    // at() throws when the request went to the other list, so a case with the wrong kind fails
    // instead of reading past the end.
    const std::string asked =
        c.kind == ShellTarget::WebPage ? w->shell.webPages.at(0) : w->shell.opened.at(0);
    EXPECT_NE(asked.find(c.target), std::string::npos) << asked;
    EXPECT_EQ(text, ShellOpenFailedText(c.kind, asked, c.language));
    // The comparison above would also hold if the shared function left the path out, so the path
    // is looked for in the text itself.
    EXPECT_NE(text.find(asked), std::string::npos) << text;
}

TEST(ShellOpenFailedText, NamesWhatCouldNotBeOpenedInTheUsersLanguage)
{
    const std::string file = ShellOpenFailedText(ShellTarget::File, "/home/u/Documents/VLMMap5.kml", 1);
    EXPECT_EQ(file, "No program could open the file. It is here:\r\n/home/u/Documents/VLMMap5.kml");
    const std::string page = ShellOpenFailedText(ShellTarget::WebPage, "https://example.org/", 1);
    EXPECT_EQ(page, "No program could open the web page. Its address is:\r\nhttps://example.org/");
    // For Japanese just two things are fixed: the path stands on a line of its own at the end, and
    // the text differs from the English one for the same file.
    const std::string japanese = ShellOpenFailedText(ShellTarget::File, "/a/b.pdf", 0);
    EXPECT_TRUE(japanese.ends_with("\r\n/a/b.pdf")) << japanese;
    EXPECT_NE(japanese, ShellOpenFailedText(ShellTarget::File, "/a/b.pdf", 1));
}

// One case for each way to reach the shell: help, attachments, exports and the logo's page. Cases
// without attachments pass an empty string, which adds nothing to the race.
INSTANTIATE_TEST_SUITE_P(
    EveryCaller, ShellFailure,
    ::testing::Values(
        ShellFailureCase{"HelpLabel", "", 1, [](TForm1& f) { ClickOn(f.Controls().helpLabel); },
                         ShellTarget::File, "help/index.html"},
        ShellFailureCase{"HelpButtonInJapanese", "", 0, [](TForm1& f) { f.Logo().HelpButtonClick(); },
                         ShellTarget::File, "help/index.html"},
        ShellFailureCase{"OneAttachment", "AT,notice.pdf\r\n", 1,
                         [](TForm1& f) { Press(f.Controls().attachmentButton, Qt::LeftButton); },
                         ShellTarget::File, "attachment/notice.pdf"},
        ShellFailureCase{"AttachmentFromTheList", "AT,notice.pdf\r\nAT,rules.txt\r\n", 1,
                         [](TForm1& f) {
                             // With two AT lines this press shows the list and asks the shell
                             // nothing, so the row click is the single request the test allows.
                             Press(f.Controls().attachmentButton, Qt::LeftButton);
                             ClickRow(f.Controls().attachmentList, 1);
                         },
                         ShellTarget::File, "attachment/rules.txt"},
        ShellFailureCase{"GoogleEarthWholeRace", "", 1, [](TForm1& f) { f.Exports().ExportKml(true); },
                         ShellTarget::File, "VLMMap5.kml"},
        ShellFailureCase{"GoogleEarthScene", "", 0, [](TForm1& f) { f.Exports().ExportKml(false); },
                         ShellTarget::File, "VLMMap4.kml"},
        ShellFailureCase{"PerformanceTable", "", 1, [](TForm1& f) { f.Exports().ExportCsvTable(); },
                         ShellTarget::File, "NoName.csv"},
        ShellFailureCase{"LogoWebPage", "", 1, [](TForm1& f) { f.Logo().LogoClick(); }, ShellTarget::WebPage,
                         "https://example.org/regatta"},
        ShellFailureCase{"LogoWebPageInJapanese", "", 0, [](TForm1& f) { f.Logo().LogoClick(); },
                         ShellTarget::WebPage, "https://example.org/regatta"}),
    [](const ::testing::TestParamInfo<ShellFailureCase>& info) { return std::string(info.param.name); });

// The left button writes the whole race to VLMMap5.kml and the right one the present scene to
// VLMMap4.kml. The question depends on the boats' focus, so it is absent from the first click and
// appears at the second.
TEST_F(WindowTest, GoogleEarthButtonAsksAboutUnfocusedBoatsAndWritesTheDocuments)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    Press(f.Controls().googleEarthButton, Qt::LeftButton);
    EXPECT_EQ(w->boxes.Count("question"), 0) << "every boat in focus: no question";
    ASSERT_TRUE(folder.Exists("docs/VLMMap5.kml"));
    ASSERT_EQ(w->shell.opened.size(), 1u);
    EXPECT_EQ(w->shell.opened[0], folder.Path("docs/VLMMap5.kml"));

    f.model.boats.BoatFocused[2] = 0; // a focus change by any path counts
    // The recorder's reply to the question. It must be set before the click, and yes is what turns
    // HideUnfocused to 1 below.
    w->boxes.answer = true;
    Press(f.Controls().googleEarthButton, Qt::RightButton);
    EXPECT_EQ(w->boxes.Count("question"), 1);
    EXPECT_EQ(w->boxes.boxes.back().text, "Hide Unfocused Boat ?");
    EXPECT_EQ(f.exports.HideUnfocused, 1);
    EXPECT_TRUE(folder.Exists("docs/VLMMap4.kml"));
    EXPECT_EQ(f.exports.KmlPath, folder.Path("docs/VLMMap4.kml"));
}

// Notes the cursor the program shows when it hands a document to the shell.
class CursorNotingShell : public RecordingShell {
public:
    std::vector<Qt::CursorShape> cursors;
    // The cursor has to be read at this moment, inside the export, because the test itself gets
    // control back when the export is over.
    bool OpenFile(const std::string& path) override
    {
        // Qt returns null when no override cursor is set; that is noted as the plain arrow.
        const QCursor* shown = QGuiApplication::overrideCursor();
        cursors.push_back(shown != nullptr ? shown->shape() : Qt::ArrowCursor);
        // The base class still records the path and gives the answer, so the export goes on as
        // with the ordinary recorder.
        return RecordingShell::OpenFile(path);
    }
};

TEST_F(WindowTest, TheWholeRaceKmlShowsTheWaitCursorUntilItIsHandedOn)
{
    AddRace(folder, "cup.txt");
    // Static, so that the lambda below can name it without a capture and it outlives the window
    // that holds its address.
    static CursorNotingShell shell;
    // A static keeps its entries when the test is repeated in one process, and the count of 2
    // below would then fail.
    shell.cursors.clear();
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.shell = &shell; });
    w->form->Exports().ExportKml(true);
    w->form->Exports().ExportKml(false); // the present scene is a few boats: no wait
    ASSERT_EQ(shell.cursors.size(), 2u);
    EXPECT_EQ(shell.cursors[0], Qt::WaitCursor);
    EXPECT_EQ(shell.cursors[1], Qt::ArrowCursor);
    // Override cursors form a stack, so one left behind would stay on for the whole program. Null
    // shows that each one set was taken off again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, AMissingDocumentsFolderIsMadeForTheExport)
{
    AddRace(folder, "cup.txt");
    // The path is joined without a separator, so programFolder must end in one. Several levels are
    // missing, so making just the last folder would not do.
    auto w = StartWindow(folder, Edition::Current,
                         [](FormOptions& o) { o.documentsDir = o.programFolder + "no/such/Documents"; });
    w->form->Exports().ExportKml(true);
    EXPECT_TRUE(folder.Exists("no/such/Documents/VLMMap5.kml"));
}

} // namespace
} // namespace qarvel
