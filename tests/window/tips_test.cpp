// The tips box without a window: where it goes by its anchor, what a control's tip does beyond
// its table entry, and the font its text takes in the box it is given.
#include "tests/case_print.h"
#include "window/panels/tips.h"
#include "window/state/ui_state.h"

#include <QFontMetrics>
#include <QStringList>

#include "tests/case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qarvel {
namespace {

// A control at (600, 400) of 80 x 20, the boat list at (900, 100), its heading 30 px down, a chart
// 1000 px wide; a tip of 150 x 40.
struct PlaceCase {
    const char* name;
    TipAnchor anchor;
    // False when the anchor gives no position and the box stays where it was; corner is then not
    // looked at.
    bool placed;
    // The top left corner of the tip, in the same coordinates as the rectangles given in
    // TipGeometry.
    QPoint corner;
};
QARVEL_PRINTS_CASE(PlaceCase, name, anchor, placed, corner)

class TipPlaces : public ::testing::TestWithParam<PlaceCase> {};
// PlaceTip works from numbers alone, so the anchors are tested without a widget. An empty result
// means that there is nothing to move, and the corner is compared just when there is one.
TEST_P(TipPlaces, TheBoxGoesWhereItsAnchorSays)
{
    TipGeometry g;
    g.Control = QRect(600, 400, 80, 20);
    g.BoatList = QRect(900, 100, 120, 500);
    g.HeadingTop = 30;
    g.ChartWidth = 1000;
    const auto place = PlaceTip(GetParam().anchor, g, 150, 40);
    ASSERT_EQ(place.has_value(), GetParam().placed);
    if (place) {
        EXPECT_EQ(*place, GetParam().corner);
    }
}
// Each placement keeps 5 px free. Above: x = 600 + 80 - 150 = 530, y = 400 - 5 - 40 = 355. Left of
// the control: x = 600 - 5 - 150 = 445. Left of the boat list: x = 900 - 5 - 150 = 745, y = 100 +
// 30 = 130, below the heading. At the chart's right: x = 1000 - 5 - 150 = 845, at the control's
// height.
INSTANTIATE_TEST_SUITE_P(
    Anchors, TipPlaces,
    ::testing::Values(PlaceCase{"LastPlaceStays", TipAnchor::LastPlace, false, {}},
                      PlaceCase{"AboveRightAligned", TipAnchor::AboveRightAligned, true, QPoint(530, 355)},
                      PlaceCase{"LeftOfControl", TipAnchor::LeftOfControl, true, QPoint(445, 400)},
                      PlaceCase{"LeftOfBoatList", TipAnchor::LeftOfBoatList, true, QPoint(745, 130)},
                      PlaceCase{"ChartRightAtControl", TipAnchor::ChartRightAtControl, true,
                                QPoint(845, 400)}),
    testing_names::ByCaseName{});

struct RulesCase {
    const char* name;
    const char* control;
    // The page on show when the mouse reaches the control, not the page the control belongs to.
    int pageMode;
    Edition edition;
    bool forgetHover;
    bool restorePage;
    TipAnchor anchor; // from a table anchor of LeftOfControl
    bool besideBigBoat;
};
QARVEL_PRINTS_CASE(RulesCase, name, control, pageMode, edition, forgetHover, restorePage, anchor,
                   besideBigBoat)

class ControlTips : public ::testing::TestWithParam<RulesCase> {};
// The table anchor passed in is LeftOfControl in each case, so another anchor in the result can
// come just from a rule for that control and edition.
TEST_P(ControlTips, EachControlsTipForgetsRestoresAndAnchorsAsItShould)
{
    const RulesCase& c = GetParam();
    const ControlTipRules r = ControlTipRulesFor(c.control, TipAnchor::LeftOfControl, c.pageMode, c.edition);
    EXPECT_EQ(r.ForgetHoverBoat, c.forgetHover);
    EXPECT_EQ(r.RestorePage, c.restorePage);
    EXPECT_EQ(r.Anchor, c.anchor);
    EXPECT_EQ(r.BesideBigBoat, c.besideBigBoat);
}
// Short names that keep the rows of the two tables below readable.
constexpr Edition Now = Edition::Current;
constexpr Edition Old = Edition::Edition2010;
// The rows come in contrasting pairs. A page button restores the page over the graph and analysis
// pages but not over the track page, and an ordinary control over the graph page restores nothing.
// Label1 and chkAutoNext lose their anchor in the 2010 edition alone, while Label1 forgets the
// hovered boat in both.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlTips,
    ::testing::Values(RulesCase{"PlainControl", "chkLL", TrackPage, Now, false, false,
                                TipAnchor::LeftOfControl, false},
                      RulesCase{"HeadingForgetsTheHoveredBoat", "Label1", TrackPage, Now, true, false,
                                TipAnchor::LeftOfControl, false},
                      RulesCase{"BigBoatForgetsTheHoveredBoat", "ChkBigBoat", TrackPage, Now, true, false,
                                TipAnchor::LeftOfControl, false},
                      RulesCase{"SmallScrSitsInTheBigBoatColumn", "CheckBox4", TrackPage, Now, true, false,
                                TipAnchor::LeftOfControl, true},
                      RulesCase{"PageButtonOverTheTrackPageRestoresNothing", "RadioButton2", TrackPage, Now,
                                false, false, TipAnchor::LeftOfControl, false},
                      RulesCase{"PageButtonOverTheGraphPageRestoresIt", "RadioButton1", GraphPage, Now, false,
                                true, TipAnchor::LeftOfControl, false},
                      RulesCase{"PageButtonOverTheAnalysisPageRestoresIt", "RadioButton3", AnalysisPage, Now,
                                false, true, TipAnchor::LeftOfControl, false},
                      RulesCase{"OtherControlOverTheGraphPageRestoresNothing", "chkLL", GraphPage, Now, false,
                                false, TipAnchor::LeftOfControl, false},
                      RulesCase{"Heading2010StaysAtTheLastPlace", "Label1", TrackPage, Old, true, false,
                                TipAnchor::LastPlace, false},
                      RulesCase{"AutoNext2010StaysAtTheLastPlace", "chkAutoNext", TrackPage, Old, false,
                                false, TipAnchor::LastPlace, false},
                      RulesCase{"AutoNextKeepsItsAnchor", "chkAutoNext", TrackPage, Now, false, false,
                                TipAnchor::LeftOfControl, false}),
    testing_names::ByCaseName{});

struct FollowCase {
    const char* name;
    const char* control;
    Edition edition;
    // True when the control's tip comes from the table, false when a handler of its own takes care
    // of it.
    bool follows;
};
QARVEL_PRINTS_CASE(FollowCase, name, control, edition, follows)

class TipsFromTheTable : public ::testing::TestWithParam<FollowCase> {};
TEST_P(TipsFromTheTable, OnlyControlsWithoutHandlersOfTheirOwnTakeTheTablesTip)
{
    EXPECT_EQ(TipFollowsTable(GetParam().control, GetParam().edition), GetParam().follows);
}
// The answer depends on the edition as well as the control: Label12 and RadioButton1 follow the
// table now but not in 2010. The small screen's map has its own name, Image1.small, and needs its
// own row.
INSTANTIATE_TEST_SUITE_P(Table, TipsFromTheTable,
                         ::testing::Values(FollowCase{"PlainControl", "chkLL", Now, true},
                                           FollowCase{"PlainControl2010", "chkLL", Old, true},
                                           FollowCase{"SmallMap", "Image1", Now, false},
                                           FollowCase{"SmallScreenMap", "Image1.small", Now, false},
                                           FollowCase{"HelpButton", "btnHELP", Now, false},
                                           FollowCase{"GraphButton", "RadioButton2", Now, false},
                                           FollowCase{"HelpLabel", "Label12", Now, true},
                                           FollowCase{"HelpLabel2010", "Label12", Old, false},
                                           FollowCase{"TrackButton", "RadioButton1", Now, true},
                                           FollowCase{"TrackButton2010", "RadioButton1", Old, false},
                                           FollowCase{"AnalysisButton2010", "RadioButton3", Old, true}),
                         testing_names::ByCaseName{});

// Whether the lines fit the box as a label draws them.
bool Fits(const QFont& font, const QString& text, int width, int height)
{
    // The rectangle is far larger than any text here, so it limits nothing. Without a word wrap
    // flag lines break at \n alone, which makes the width that of the longest line and the height
    // that of all lines together.
    const QSize drawn =
        QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text).size();
    // A text exactly as large as the box still fits.
    return drawn.height() <= height && drawn.width() <= width;
}

struct FontCase {
    const char* name;
    const char* text;
    int width;
    int height;
    bool fullSize; // the text fits at TipFontPx
};
QARVEL_PRINTS_CASE(FontCase, name, text, width, height, fullSize)

class TipFonts : public ::testing::TestWithParam<FontCase> {};
// The pixel sizes of glyphs depend on the fonts of the machine, so no exact size is expected. The
// test checks what makes a size the right one: it lies within the limits, it fits, and one pixel
// more would not.
TEST_P(TipFonts, TheLargestSizeThatFitsAndTheSmallestWhenNoneDoes)
{
    const FontCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const QFont font = TipFontThatFits(QFont(), text, c.width, c.height);
    const int px = font.pixelSize();
    ASSERT_GE(px, SmallestTipFontPx);
    ASSERT_LE(px, TipFontPx);
    // Ties the case's flag to the result both ways: a roomy box must get the full size, and a
    // tight one must get less.
    EXPECT_EQ(px == TipFontPx, c.fullSize);
    // At the smallest size no fit is demanded, because the search ends there even if the text is
    // still too large.
    if (px > SmallestTipFontPx) {
        EXPECT_TRUE(Fits(font, text, c.width, c.height)) << px;
    }
    // At full size there is no larger one to try. Below it, the next size must fail, or the search
    // stopped too early.
    if (px < TipFontPx) {
        QFont larger = font;
        larger.setPixelSize(px + 1);
        EXPECT_FALSE(Fits(larger, text, c.width, c.height)) << px;
    }
}
// TooNarrow is limited by its width and TooManyLines by the height of five lines, so each
// dimension is seen to shrink the font. A box of 20 x 6 leads towards the lower limit, and the
// Japanese case checks text decoded from UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, TipFonts,
    ::testing::Values(FontCase{"RoomyBox", "Auto Trace", 300, 60, true},
                      FontCase{"TooNarrow", "Show the boats' names beside their hulls", 170, 60, false},
                      FontCase{"TooManyLines", "one\ntwo\nthree\nfour\nfive", 300, 60, false},
                      FontCase{"NothingFits", "a line far too long for a box this small to hold", 20, 6,
                               false},
                      FontCase{"JapaneseLines", "ズーム\n右クリックで戻る", 300, 60, true}),
    testing_names::ByCaseName{});

} // namespace
} // namespace qarvel
