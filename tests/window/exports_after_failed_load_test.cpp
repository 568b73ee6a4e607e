// The exports after a load that ended in an error box: nothing is written from the half-loaded
// race; one message says why, and the next race that loads whole exports again.
#include "tests/case_print.h"
#include "window/language.h"
#include "window/race_exports.h"
#include "window_test_support.h"

#include <QMouseEvent>

namespace qarvel {
namespace {

using namespace testing_window;

void PressButton(QWidget* control, Qt::MouseButton button)
{
    // sendEvent delivers each event before it returns, so the control has handled both press and
    // release when this function ends. As in real Qt input, the held buttons include the pressed
    // one at the press and are empty at the release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent e(type, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &e);
    }
}

struct ExportCase {
    const char* name;
    const char* file; // what the export writes into the Documents folder
    void (*press)(TForm1& f);
};
QARVEL_PRINTS_CASE(ExportCase, name, file)

class ExportAfterAFailedLoad : public WindowTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportAfterAFailedLoad, WritesNothingAndSaysWhy)
{
    const ExportCase& c = GetParam();
    AddRace(folder, "good.txt", RaceText().Title("Good"));
    RaceText bad;
    bad.extra = "LN,2100.4,8340.4,2100.4,8340.6\r\nCRS,L1,MK0,L1\r\n"; // a course item with no mark 0
    AddRace(folder, "bad.txt", bad.Title("Bad"));
    // The start list names the good race, so the window opens with a whole race and the failure
    // comes only from ShowRace below.
    folder.Write("raceadmin/racefile.st", "good.txt\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    f.ShowRace("bad.txt", 2);
    ASSERT_TRUE(f.Load().LoadFailed()) << "the course item MK0 ends the load";
    ASSERT_EQ(w->boxes.Count("error"), 1);
    // Counted after the failed load has put up its own error box, so the message from the export
    // can be told apart from it.
    const std::size_t boxes = w->boxes.boxes.size();

    c.press(f);
    EXPECT_FALSE(folder.Exists(std::string("docs/") + c.file)) << "written from the half-loaded race";
    EXPECT_TRUE(w->shell.opened.empty());
    // An ASSERT, because back() below needs at least one box; exactly one more also rules out a
    // second message for the same press.
    ASSERT_EQ(w->boxes.boxes.size(), boxes + 1);
    EXPECT_EQ(w->boxes.boxes.back().kind, "message");
    EXPECT_EQ(w->boxes.boxes.back().text, ExportRefusedText("bad.txt", f.settings.Language));

    // A race that loads whole exports again.
    f.ShowRace("good.txt", 1);
    // Without this second half the test would also pass for an export that never writes its file
    // at all.
    ASSERT_FALSE(f.Load().LoadFailed());
    c.press(f);
    EXPECT_TRUE(folder.Exists(std::string("docs/") + c.file));
}

INSTANTIATE_TEST_SUITE_P(
    EveryExport, ExportAfterAFailedLoad,
    ::testing::Values(
        ExportCase{"GoogleEarthWholeRace", "VLMMap5.kml",
                   [](TForm1& f) { PressButton(f.Controls().googleEarthButton, Qt::LeftButton); }},
        ExportCase{"GoogleEarthScene", "VLMMap4.kml",
                   [](TForm1& f) { PressButton(f.Controls().googleEarthButton, Qt::RightButton); }},
        ExportCase{"PerformanceTable", "NoName.csv",
                   [](TForm1& f) { f.Exports().performanceTableButton->click(); }}),
    testing_names::ByCaseName{});

TEST(ExportRefusedText, NamesTheRaceInEitherLanguage)
{
    // rfind with start 0 can match only at the front, so a result of 0 means "starts with".
    EXPECT_EQ(ExportRefusedText("bad.txt", 1).rfind("bad.txt did not load completely", 0), 0u);
    const std::string japanese = ExportRefusedText("bad.txt", 0);
    EXPECT_EQ(japanese.rfind("bad.txt", 0), 0u);
    EXPECT_NE(japanese, ExportRefusedText("bad.txt", 2));
}

} // namespace
} // namespace qarvel
