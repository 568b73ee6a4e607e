// Names and titles from a race file on the window's controls: they show as given, whatever
// characters Qt would otherwise read as a shortcut mark or as markup.
#include "window/panels/boat_list_panel.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QWindow>

namespace qarvel {
namespace {

using namespace testing_window;

// What a button shows, as Qt itself reads its caption (a single "&" is a shortcut mark and is not
// shown; "&&" shows one "&").
std::string ShownCaption(QAbstractButton* button)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    return face == nullptr ? std::string("(no accessible interface)")
                           : face->text(QAccessible::Name).toStdString();
}

TEST_F(WindowTest, NamesAndTitlesFromTheRaceFileShowAsGiven)
{
    const std::string boat = "Aoi & <Friends>";
    const std::string boatClass = "<b>R&D</b> fleet";
    const std::string title = "<b>Aoi</b> & Friends [*] Cup";
    RaceText race;
    race.Title(title).Tracks({});
    race.extra = "CLSSEP\r\nCLSN," + boatClass + "\r\nBN,a.gpx," + boat + "\r\nBN,b.gpx,Mirai\r\n";
    folder.Write("gpsdat/a.gpx", GpxTrack(120));
    folder.Write("gpsdat/b.gpx", GpxTrack(120, 0.001));
    AddRace(folder, "cup.txt", race);
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.BoatCount, 2);
    ASSERT_EQ(f.model.boats.BoatName[1], boat);
    ASSERT_EQ(f.model.classes.ClassCount, 1);

    EXPECT_EQ(ShownCaption(f.BoatList().BoatBox(1)), boat);
    EXPECT_EQ(ShownCaption(f.BoatList().ClassBox(1)), boatClass + " class");
    // No name gives its box a keyboard shortcut.
    EXPECT_TRUE(QKeySequence::mnemonic(f.BoatList().BoatBox(1)->text()).isEmpty());
    EXPECT_TRUE(QKeySequence::mnemonic(f.BoatList().ClassBox(1)->text()).isEmpty());

    ASSERT_NE(f.windowHandle(), nullptr);
    EXPECT_EQ(f.windowHandle()->title().toStdString(), title);
    // The splash title lays out every character of the title: markup would drop the tags.
    EXPECT_GE(f.Splash().title->sizeHint().width(),
              QFontMetrics(f.Splash().title->font()).horizontalAdvance(QString::fromStdString(title)));
}

} // namespace
} // namespace qarvel
