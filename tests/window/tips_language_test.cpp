// The language flags, the tips box, the help label, the attachments and the Google Earth button
// through the window.
#include "window_test_support.h"

#include <QListWidget>
#include <QMouseEvent>

namespace qarvel {
namespace {

using namespace testing_window;

void MoveOver(QWidget* control, QPoint at = QPoint(3, 3))
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), control->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

void Press(QWidget* control, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)), button,
                      button, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)),
                        button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

std::string Text(const QAbstractButton* b)
{
    return b->text().toStdString();
}

TEST_F(WindowTest, AJapaneseLocaleShowsJapaneseCaptionsAndTheUsFlagSwitchesToEnglish)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    EXPECT_EQ(Text(f.Button4), "表示");
    EXPECT_EQ(Text(f.CheckBox4), "小画面");
    EXPECT_FALSE(f.usa->isHidden());
    EXPECT_TRUE(f.jpn->isHidden());
    Press(f.usa, Qt::LeftButton);
    EXPECT_EQ(Text(f.Button4), "SHOW");
    EXPECT_EQ(Text(f.RadioButton3), "Anlss");
    EXPECT_TRUE(f.usa->isHidden());
    EXPECT_FALSE(f.jpn->isHidden());
    Press(f.jpn, Qt::LeftButton);
    EXPECT_EQ(Text(f.RadioButton1), "軌跡");
}

TEST_F(WindowTest, AnyOtherLocaleShowsEnglishAndNoFlag)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(Text(f.Button4), "SHOW");
    EXPECT_TRUE(f.usa->isHidden());
    EXPECT_TRUE(f.jpn->isHidden());
}

TEST_F(WindowTest, TheTipsBoxTakesTheSizeAndPlaceOfTheControlsTip)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    MoveOver(f.Button4);
    ASSERT_FALSE(f.hintbox->isHidden());
    const QRect button(f.Button4->mapTo(&f, QPoint(0, 0)), f.Button4->size());
    EXPECT_EQ(f.hintbox->geometry(), QRect(button.right() + 1 - 180, button.top() - 5 - 32, 180, 32));
    EXPECT_EQ(f.hintbox->Text(), "Choose race file at left box\nthen click here to show it.");
    MoveOver(f.hintbox);
    EXPECT_TRUE(f.hintbox->isHidden()) << "the box never sits under the mouse";
    MoveOver(f.ChkBigBoat);
    const QRect big(f.ChkBigBoat->mapTo(&f, QPoint(0, 0)), f.ChkBigBoat->size());
    EXPECT_EQ(f.hintbox->geometry(), QRect(big.left() - 5 - 220, big.top(), 220, 20));
    MoveOver(f.pnlCTRL);
    EXPECT_TRUE(f.hintbox->isHidden());
}

TEST_F(WindowTest, OneAttachmentOpensAtOnceTwoShowTheListAndOnlyDocumentsInsideTheFolderAreListed)
{
    folder.Write("attachment/notice.pdf", "pdf");
    folder.Write("attachment/rules.txt", "rules");
    folder.Write("raceadmin/x.txt", "not an attachment");
    RaceText one;
    one.extra = "AT,notice.pdf\r\nAT,../raceadmin/x.txt\r\n";
    AddRace(folder, "one.txt", one);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.paths.AttachmentCount, 1) << "the path out of the folder is never listed";
    Press(f.Button2, Qt::LeftButton);
    ASSERT_EQ(w->shell.opened.size(), 1u);
    EXPECT_NE(w->shell.opened[0].find("attachment/notice.pdf"), std::string::npos);
    EXPECT_TRUE(f.ListBox1->isHidden());

    RaceText two;
    two.extra = "AT,notice.pdf\r\nAT,rules.txt\r\n";
    AddRace(folder, "two.txt", two);
    f.ShowRace("two.txt", -1);
    ASSERT_EQ(f.model.paths.AttachmentCount, 2);
    Press(f.Button2, Qt::LeftButton);
    ASSERT_FALSE(f.ListBox1->isHidden());
    EXPECT_EQ(f.ListBox1->count(), 2);
    f.ListBox1->item(1)->setText("../raceadmin/x.txt"); // the list opens by place, not by text
    f.ListBox1Click(1);
    EXPECT_TRUE(f.ListBox1->isHidden());
    ASSERT_EQ(w->shell.opened.size(), 2u);
    EXPECT_NE(w->shell.opened[1].find("attachment/rules.txt"), std::string::npos);
    Press(f.Button2, Qt::LeftButton);
    Press(f.Button2, Qt::LeftButton);
    EXPECT_TRUE(f.ListBox1->isHidden()) << "a second click hides the list";
    EXPECT_EQ(w->shell.opened.size(), 2u);
}

TEST_F(WindowTest, AShellThatCannotOpenAFileTellsWhereItIs)
{
    std::filesystem::create_directories(folder.Path("help"));
    folder.Write("help/index.html", "<html></html>");
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    w->shell.openFails = true;
    w->form->Label12Click();
    ASSERT_EQ(w->boxes.Count("message"), 1);
    EXPECT_NE(w->boxes.boxes.back().text.find("help/index.html"), std::string::npos);
}

TEST_F(WindowTest, GoogleEarthButtonAsksAboutUnfocusedBoatsAndWritesTheDocuments)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    Press(f.Button3, Qt::LeftButton);
    EXPECT_EQ(w->boxes.Count("question"), 0) << "every boat in focus: no question";
    ASSERT_TRUE(folder.Exists("docs/VLMMap5.kml"));
    ASSERT_EQ(w->shell.opened.size(), 1u);
    EXPECT_EQ(w->shell.opened[0], folder.Path("docs/VLMMap5.kml"));

    f.model.boats.BoatFocused[2] = 0; // a focus change by any path counts
    w->boxes.answer = true;
    Press(f.Button3, Qt::RightButton);
    EXPECT_EQ(w->boxes.Count("question"), 1);
    EXPECT_EQ(w->boxes.boxes.back().text, "Hide Unfocused Boat ?");
    EXPECT_EQ(f.exports.HideUnfocused, 1);
    EXPECT_TRUE(folder.Exists("docs/VLMMap4.kml"));
    EXPECT_EQ(f.exports.KmlPath, folder.Path("docs/VLMMap4.kml"));
}

TEST_F(WindowTest, AMissingDocumentsFolderIsMadeForTheExport)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, Edition::Current,
                         [](FormOptions& o) { o.documentsDir = o.programFolder + "no/such/Documents"; });
    w->form->ExportKml(true);
    EXPECT_TRUE(folder.Exists("no/such/Documents/VLMMap5.kml"));
}

} // namespace
} // namespace qarvel
