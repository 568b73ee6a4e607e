// The finish list's rows as the window draws them: a face and size whose 13-pixel bars read
// cleanly, with the black gap between rows kept.
#include "platform/core/color.h"
#include "window/panels/finish_lists.h"
#include "window/panels/finish_panels.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarvel {
namespace {

using namespace testing_window;

// Columns of one bar's rows [top, top + FinishBarHeight) holding the text colour, grouped into
// glyphs: runs of neighbouring inked columns. Each column keeps its inked rows.
using Column = std::vector<int>;
std::vector<std::vector<Column>> GlyphsOf(const QImage& img, int left, int right, int top, TColor ink)
{
    std::vector<std::vector<Column>> glyphs;
    bool inGlyph = false;
    for (int x = left; x < right; ++x) {
        Column rows;
        for (int y = top; y < top + FinishBarHeight; ++y) {
            if (FromQColor(QColor(img.pixel(x, y))) == ink) {
                rows.push_back(y);
            }
        }
        if (rows.empty()) {
            inGlyph = false;
            continue;
        }
        if (!inGlyph) {
            glyphs.emplace_back();
        }
        glyphs.back().push_back(rows);
        inGlyph = true;
    }
    return glyphs;
}

// An "i" keeps its dot: some column holds two separate runs of ink.
bool HasDot(const std::vector<Column>& glyph)
{
    for (const Column& rows : glyph) {
        for (size_t k = 1; k < rows.size(); ++k) {
            if (rows[k] > rows[k - 1] + 1) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(WindowTest, TheFinishListsRowsReadCleanlyInTheirBars)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    RaceModel& m = f.model;
    m.course.LineCount = 1;
    m.course.CourseCount = 2;
    m.boats.BoatName[1] = "iii";
    m.boats.BoatName[2] = "Mirai";
    for (int b = 1; b <= 2; ++b) {
        m.results.MarkTime[b][2] = 1000.0 + b;
        m.results.FinishRank[b] = b;
    }
    m.results.FirstPassTime[2] = 1001.0;
    f.announced.FinisherCount = 2;
    f.Finish().RevealResultRows();
    const QImage& list = f.Finish().finishListPicture->Picture();
    // Rank 1's bar spans rows 5 to 17: " 1  iii  (+0sec)".
    const std::vector<std::vector<Column>> glyphs =
        GlyphsOf(list, ResultBarLeft, ResultBarRight, 5, WhiteColor);
    ASSERT_GE(glyphs.size(), 11u) << "1 i i i ( + 0 s e c )";
    for (size_t g = 1; g <= 3; ++g) {
        EXPECT_TRUE(HasDot(glyphs[g])) << "the dot of i number " << g;
    }
    EXPECT_GE(glyphs[4].size(), 2u) << "a round bracket, not a bar";
    // The black gap under each bar stays: the text is no taller than its bar.
    for (int x = 0; x < list.width(); ++x) {
        for (int y : {18, 19, 33, 34}) {
            ASSERT_EQ(FromQColor(QColor(list.pixel(x, y))), BlackColor) << x << "," << y;
        }
    }
}

} // namespace
} // namespace qarvel
