/*
 * Checks the caption switch, the caption and tip tables and the about text by calling them
 * directly, without the main window. A bare form gets a few controls with object names, since the
 * captions are matched to controls by name. Language 0 gives Japanese and 1 English in the
 * functions that take a language.
 */
#include "window/language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace qarvel {
namespace {

TEST(Language, CaptionsSwitchBetweenJapaneseAndEnglish)
{
    QWidget form;
    auto* list = new QWidget(&form);
    list->setObjectName("pnlBOATlist");
    list->setGeometry(0, 0, 300, 400);
    auto* label1 = new QLabel(list);
    label1->setObjectName("Label1");
    // Starts away from its final place, so the move is seen: left becomes 5 and the width 282,
    // while top 7 and height 14 stay.
    label1->setGeometry(40, 7, 10, 14);
    auto* show = new QPushButton(&form);
    show->setObjectName("Button4");
    auto* group = new QGroupBox(&form);
    group->setObjectName("GroupBox1");
    auto* small = new QCheckBox(&form);
    small->setObjectName("CheckBox4");

    ApplyLanguageCaptions(form, 0);
    EXPECT_EQ(show->text(), QString::fromUtf8("表示"));
    EXPECT_EQ(group->title(), QString::fromUtf8("表示方位"));
    EXPECT_EQ(small->text(), QString::fromUtf8("小画面"));
    EXPECT_EQ(label1->geometry(), QRect(5, 7, 282, 14));
    ApplyLanguageCaptions(form, 1);
    EXPECT_EQ(show->text(), "SHOW");
    EXPECT_EQ(group->title(), "Orientation");
    EXPECT_EQ(small->text(), "Small Scr");
    EXPECT_TRUE(label1->text().startsWith("     Boat Name"));
}

TEST(Language, EveryControlAndTipIsListedOnce)
{
    std::set<std::string> captions;
    for (const CaptionEntry& e : CaptionTable()) {
        // insert().second is false for a name already in the set, so a control listed twice fails
        // with its name.
        EXPECT_TRUE(captions.insert(e.Control).second) << e.Control;
        EXPECT_NE(std::string(e.English), std::string(e.Japanese)) << e.Control;
    }
    EXPECT_EQ(captions.size(), 17u);
    const TipEntry* tip = FindTip("CheckBox4");
    // An ASSERT, because the next lines read through the pointer; an unknown name gives null.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->WidthEnglish, 200);
    EXPECT_EQ(tip->WidthJapanese, 190);
    EXPECT_EQ(FindTip("nothing"), nullptr);
}

TEST(Language, AboutTextEndsWithTheLinkInTheLanguage)
{
    const std::string en = AboutText("(c) maker", "all rights", "https://example.org/", 1);
    EXPECT_EQ(en, "\r\n<qarvel>\r\ndovar racing browser\r\n\r\n(c) maker\r\n\r\nall rights\r\n\r\n<link to "
                  "https://example.org/>");
    EXPECT_NE(AboutText("a", "b", "https://example.org/", 0).find("<ｸﾘｯｸ=>https://example.org/にﾘﾝｸ>"),
              std::string::npos);
}

} // namespace
} // namespace qarvel
