// Qt's own buttons in the window's language: a Yes/No box of a window that speaks Japanese says
// はい and いいえ, and follows the flags to English and back.
#include "tests/c_locale.h"
#include "window_test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>


namespace qarvel {
namespace {

using namespace testing_window;

// The texts of the Yes and No buttons of the box the window's real message boxes show; the box is
// answered No as soon as it is up.
std::string YesNoButtonTexts(QWidget* owner)
{
    std::string texts = "(no box)";
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        texts = box->button(QMessageBox::Yes)->text().toStdString() + " / " +
                box->button(QMessageBox::No)->text().toStdString();
        box->button(QMessageBox::No)->click();
    });
    QtMessageBoxes boxes(owner);
    EXPECT_FALSE(boxes.AskYesNo("Rewrite File? (instead of old data)", "Race Admin Data"));
    return texts;
}

bool Says(const std::string& texts, const char* yes, const char* no)
{
    return texts.find(yes) != std::string::npos && texts.find(no) != std::string::npos;
}

TEST_F(WindowTest, QtsOwnYesAndNoFollowTheWindowsLanguage)
{
    const testing_locale::ScopedCLocale japanese(testing_locale::JapaneseLocale);
    ASSERT_TRUE(japanese.InForce());
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    TForm1& f = *w->form;
    ASSERT_EQ(f.settings.Language, 0);
    const std::string loaded = YesNoButtonTexts(&f);
    EXPECT_TRUE(Says(loaded, "はい", "いいえ")) << loaded;
    ClickOn(f.Controls().englishFlag);
    const std::string english = YesNoButtonTexts(&f);
    EXPECT_TRUE(Says(english, "Yes", "No")) << english;
    ClickOn(f.Controls().japaneseFlag);
    const std::string back = YesNoButtonTexts(&f);
    EXPECT_TRUE(Says(back, "はい", "いいえ")) << back;
}

TEST_F(WindowTest, AWindowThatSpeaksEnglishKeepsQtsEnglish)
{
    AddRace(folder, "cup.txt");
    auto japaneseFirst = StartWindow(folder, Edition::Current, [](FormOptions& o) { o.localeId = 1041; });
    japaneseFirst.reset();
    auto w = StartWindow(folder); // any locale but Japanese
    const std::string texts = YesNoButtonTexts(w->form.get());
    EXPECT_TRUE(Says(texts, "Yes", "No")) << texts;
}

} // namespace
} // namespace qarvel
