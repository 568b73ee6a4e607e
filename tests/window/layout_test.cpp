// Window layout at the work areas users have, "Small Scr" with its presets and the user's size,
// the finish panels that move out of the mouse's way, and the long boat list that scrolls.
#include "../case_names.h"
#include "tests/case_print.h"
#include "tests/pages/page_pixels.h"
#include "window/chart_area.h"
#include "window/layout.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/focus_lists.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window/screen_size_panel.h"
#include "window/splash_panel.h"
#include "window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWheelEvent>

namespace qarvel {
namespace {

using namespace testing_window;

// The StartedWindow is made on the heap before the options, because OptionsFor is given a
// reference to it and its address must stay the same when the pointer is returned. The form is
// built last, from the finished options. Tests read the loaded race directly afterwards, so the
// race files have to be written before this call.
std::unique_ptr<StartedWindow> StartOnWorkArea(const ProgramFolderFixture& folder, int width, int height,
                                               Edition edition = Edition::Current, int localeId = 1033)
{
    auto w = std::make_unique<StartedWindow>();
    FormOptions o = OptionsFor(folder, *w, edition);
    o.workArea = QRect(0, 0, width, height);
    o.localeId = localeId;
    w->form = std::make_unique<TForm1>(o);
    return w;
}

// The six numbers of the input are panel width and height, picture width and height, title height
// and the top of the maker's lines. asDesigned chooses which half of the test applies: exact
// places, or proof that the picture shrank or moved.
struct SplashColumnCase {
    const char* name;
    SplashColumnInput in;
    bool asDesigned; // the picture centred at its own size
};
QARVEL_PRINTS_CASE(SplashColumnCase, name, in.PanelWidth, in.PanelHeight, in.PictureWidth, in.PictureHeight,
                   in.TitleHeight, in.MakerLinesTop, asDesigned)

class SplashColumnTable : public ::testing::TestWithParam<SplashColumnCase> {};

// Top to bottom without overlap: subtitle, title, picture, progress line, bar, maker's lines; the
// designed places wherever they fit, a smaller picture of the same shape where it is too high.
TEST_P(SplashColumnTable, PartsStandOneUnderTheOther)
{
    const SplashColumnInput& in = GetParam().in;
    const SplashColumn c = LayOutSplashColumn(in);
    EXPECT_LE(c.SubtitleTop + SplashSubtitleHeight, c.TitleTop);
    EXPECT_GE(c.SubtitleTop, 50);
    EXPECT_LE(c.TitleTop + in.TitleHeight, c.PictureTop);
    EXPECT_LE(c.PictureTop + c.PictureHeight, c.ProgressTop);
    EXPECT_LE(c.ProgressTop + SplashProgressHeight, c.BarTop);
    EXPECT_LE(c.BarTop + SplashProgressHeight, in.MakerLinesTop);
    EXPECT_LE(c.PictureWidth, in.PanelWidth);
    // An odd remainder cannot be halved evenly, so one pixel is allowed. A picture 355 wide in a
    // panel of 1024 stands at 334, and 2 * 334 + 355 - 1024 is -1.
    EXPECT_LE(std::abs(2 * c.PictureLeft + c.PictureWidth - in.PanelWidth), 1); // centred
    // The shape is compared by cross multiplication, which needs no division. A tolerance of one
    // picture width means that the height may be off by at most one pixel from the exact scaled
    // height.
    EXPECT_NEAR(c.PictureWidth * in.PictureHeight, c.PictureHeight * in.PictureWidth, in.PictureWidth);
    // For 1600 x 1000 with a picture of 480 x 270 the picture's top is (1000 - 270) / 2 = 365, the
    // title's 295, the subtitle's 235, the progress line's 655 and the bar's 680. The floors of
    // 110 and 50 come into force on low screens, where the picture's top is less than 180.
    if (GetParam().asDesigned) {
        EXPECT_EQ(c.PictureWidth, in.PictureWidth);
        EXPECT_EQ(c.PictureHeight, in.PictureHeight);
        EXPECT_EQ(c.PictureTop, (in.PanelHeight - in.PictureHeight) / 2);
        EXPECT_EQ(c.TitleTop, std::max(c.PictureTop - 70, 110));
        EXPECT_EQ(c.SubtitleTop, std::max(c.PictureTop - 130, 50));
        EXPECT_EQ(c.ProgressTop, c.PictureTop + in.PictureHeight + 20);
        EXPECT_EQ(c.BarTop, c.PictureTop + in.PictureHeight + 45);
    } else {
        EXPECT_TRUE(c.PictureHeight < in.PictureHeight ||
                    c.PictureTop != (in.PanelHeight - in.PictureHeight) / 2);
    }
}

// The title height decides the design picture at 1024 x 600: the picture's top would be 165 and
// the title's 110, so a title 60 high would end at 170, inside the picture. At 1920 x 1080 the
// same title runs from 335 to 395, above the picture at 405. The wide cover is low enough but, at
// 1600, wider than its panel, so it has to shrink by its width.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashColumnTable,
    ::testing::Values(
        SplashColumnCase{"design_picture_1600x1000", {1600, 1000, 480, 270, 30, 925}, true},
        SplashColumnCase{"design_picture_2010_1920x1080", {1920, 1080, 480, 270, 60, 1005}, true},
        SplashColumnCase{"design_picture_2010_1024x600", {1024, 600, 480, 270, 60, 525}, false},
        SplashColumnCase{"tall_cover_2010_1024x600", {1024, 600, 800, 600, 60, 525}, false},
        SplashColumnCase{"tall_cover_low_screen_no_maker_lines", {1024, 560, 640, 480, 30, 560}, false},
        SplashColumnCase{"wide_cover_1024x610", {1024, 610, 1600, 200, 30, 535}, false}),
    [](const ::testing::TestParamInfo<SplashColumnCase>& info) { return std::string(info.param.name); });

// A control's rectangle in the window's client coordinates.
QRect InWindow(const TForm1& form, const QWidget* control)
{
    // geometry() would give coordinates within the parent, which is wrong for controls that sit in
    // a panel. mapTo adds up the offsets of all parents as far as the form.
    return QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
}

// The receiver is chosen by the test and not by what lies on top, so a hover can be sent even to a
// control that the splash panel covers.
void MoveMouseOver(QWidget* control)
{
    QPointF p(2, 2);
    QMouseEvent move(QEvent::MouseMove, p, control->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

void SendKey(QWidget* control, QEvent::Type type, Qt::Key key, const QString& text = {})
{
    QKeyEvent event(type, key, key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &event);
}

// Types text into an editable combo box the way the user does: key by key, after emptying it.
void TypeInto(QComboBox* box, const std::string& text)
{
    // Typing goes through key events because a line edit reports those as the user's edits, which
    // it does not do for setText. The box therefore sees every stage on the way: "1000" arrives as
    // "1", "10", "100" and "1000". An empty text leaves just the Backspace, which removes what
    // selectAll marked.
    QLineEdit* edit = box->lineEdit();
    edit->selectAll();
    SendKey(edit, QEvent::KeyPress, Qt::Key_Backspace);
    for (char c : text) {
        QString s(QChar::fromLatin1(c));
        // Qt's key codes for Latin letters are those of the capitals, so 'a' is sent as Qt::Key_A.
        // The character that gets inserted comes from the text s and keeps its case.
        SendKey(edit, QEvent::KeyPress, static_cast<Qt::Key>(QChar(c).toUpper().unicode()), s);
    }
}

// A race of boatCount boats spread over classCount classes (none when 0); handicap factors on
// request.
void AddClassRace(const ProgramFolderFixture& folder, const std::string& name, int boatCount, int classCount,
                  bool handicaps = false, const std::string& extra = "")
{
    RaceText race;
    race.Tracks({});
    std::string lines = extra;
    if (classCount > 0) {
        lines += "CLSSEP\r\n";
    }
    // Division rounded up, so that no boat is left over: 81 boats in 3 classes give 83 / 3 = 27
    // each, and in 4 classes 21, 21, 21 and 18. Small numbers can yield fewer classes than asked:
    // 4 boats in 3 classes make two classes of 2.
    int perClass = classCount > 0 ? (boatCount + classCount - 1) / classCount : boatCount;
    for (int b = 1; b <= boatCount; ++b) {
        // A class line comes before the first boat of its class and holds for the boats after it.
        // With 27 per class the lines stand before boats 1, 28 and 55 and name the classes C1, C2
        // and C3.
        if (classCount > 0 && (b - 1) % perClass == 0) {
            lines += "CLSN,C" + std::to_string((b - 1) / perClass + 1) + "\r\n";
        }
        std::string track = "t" + std::to_string(b) + ".gpx";
        lines += "BN," + track + ",B" + std::to_string(b) + (handicaps ? ",1.05" : "") + "\r\n";
        // Track files are named by boat number alone, so a second race in the same folder shares
        // those already written. Each boat has its own offset, from 0.0005 for boat 1 to 0.0405
        // for boat 81.
        if (!folder.Exists("gpsdat/" + track)) {
            folder.Write("gpsdat/" + track, GpxTrack(120, b * 0.0005));
        }
    }
    race.extra = lines;
    folder.Write("raceadmin/" + name, RaceFile(race));
    // Each call overwrites the start file, so the race added last is the one the window opens. A
    // test that wants an earlier one writes the file again afterwards.
    folder.Write("raceadmin/racefile.st", name + "\r\n");
}

struct WindowSize {
    int width;
    int height;
};
QARVEL_PRINTS_CASE(WindowSize, width, height)

class LayoutAtSize : public WindowTest, public ::testing::WithParamInterface<WindowSize> {};

// The 315 px beside the chart are the time bar's 50 and the side panels' 265. At 1024 x 600 the
// chart is 709 wide, the time bar begins at 709 and the panels at 759. The logo takes 200 of the
// height and the control panel 255, which leaves the boat list 600 - 455 = 145.
TEST_P(LayoutAtSize, PanelsStandInTheClientAreaAsTheLayoutPlacesThem)
{
    const auto [W, H] = GetParam();
    AddClassRace(folder, "cup.txt", 4, 0, true);
    auto w = StartOnWorkArea(folder, W, H);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    ASSERT_EQ(f.width(), W);
    ASSERT_EQ(f.height(), H);
    const auto& v = f.view;
    EXPECT_EQ(f.layout.LayoutWidth, W);  // the client width, so nothing is cut off at the right
    EXPECT_EQ(f.layout.LayoutHeight, H); // the client height, so nothing is cut off at the foot
    EXPECT_EQ(v.ChartWidth, W - 315);
    EXPECT_EQ(v.ChartHeight, H);
    // ChartRect reaches one past the chart's size on both sides: at 1024 x 600 Right is 710 for a
    // width of 709, and Bottom is 601 for a height of 600.
    EXPECT_EQ(v.ChartRect.Right, W - 314);
    EXPECT_EQ(v.ChartRect.Bottom, H + 1);
    EXPECT_EQ(f.bitmaps.ChartBitmap.size(), QSize(W - 315, H));
    EXPECT_EQ(f.Splash().panel->geometry(), QRect(0, 0, W, H));
    EXPECT_EQ(f.Logo().panel->geometry(), QRect(W - 265, 0, 265, 200));
    EXPECT_EQ(f.Controls().panel->geometry(), QRect(W - 265, H - 255, 265, 255));
    EXPECT_EQ(f.TimeBar().column->geometry(), QRect(W - 315, 0, 50, H));
    // Four boats leave the list short: it fills the room between the logo and control panels.
    EXPECT_EQ(f.BoatList().panel->geometry(), QRect(W - 265, 200, 265, H - 455));
    EXPECT_FALSE(f.BoatList().scrollBar->isVisible());
    // The button begins 78 px left of the chart's right edge and is 73 wide, which leaves a margin
    // of 5. The display stands 22 px higher, 2 px clear of the button.
    EXPECT_EQ(f.Chart().stopWatchButton->geometry(), QRect(W - 315 - 78, H - 140, 73, 20));
    EXPECT_EQ(f.Chart().stopWatchDisplay->geometry(), QRect(W - 315 - 78, H - 162, 73, 20));
    EXPECT_EQ(f.CorrectedTime().panel->pos(), QPoint(W - 315 - 260, H - 30));
    EXPECT_EQ(f.Chart().startFlags->pos(), QPoint(W - 315 - f.Chart().startFlags->width() - 5, 5));
    // The readout gives the window's outer size.
    const QRect outer = f.frameGeometry();
    EXPECT_EQ(f.Logo().windowSize->Text(),
              std::to_string(outer.width()) + "x" + std::to_string(outer.height()));

    // Nothing of the side column is cut off, and its three parts do not overlap.
    const QRect client = f.rect();
    for (QWidget* panel : {static_cast<QWidget*>(f.Logo().panel), static_cast<QWidget*>(f.Controls().panel),
                           static_cast<QWidget*>(f.BoatList().panel)}) {
        EXPECT_EQ(panel->x() + panel->width(), W) << panel->objectName().toStdString();
    }
    EXPECT_FALSE(f.Logo().panel->geometry().intersects(f.Controls().panel->geometry()));
    EXPECT_FALSE(f.BoatList().panel->geometry().intersects(f.Controls().panel->geometry()));
    for (QWidget* c : f.Controls().panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls may lie anywhere. The attachment list is left out too, because its top
        // depends on its height: it is placed upwards from its button and not within the panel.
        if (c->isVisibleTo(&f) && c != f.Controls().attachmentList) {
            EXPECT_TRUE(client.contains(InWindow(f, c))) << c->objectName().toStdString();
        }
    }
    for (QWidget* c :
         {static_cast<QWidget*>(f.Chart().stopWatchButton), static_cast<QWidget*>(f.CorrectedTime().panel),
          static_cast<QWidget*>(f.Chart().startFlags)}) {
        EXPECT_TRUE(client.contains(c->geometry())) << c->objectName().toStdString();
        // Lying in the client area is not enough for these three: they belong to the chart and
        // must not reach under the time bar, which begins at ChartWidth.
        EXPECT_LE(c->x() + c->width(), v.ChartWidth) << c->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, LayoutAtSize,
                         ::testing::Values(WindowSize{1024, 600}, WindowSize{1920, 1080},
                                           WindowSize{2560, 1440}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The race clock stands 25 px above the chart's foot, and what the user sees is the client
// area: every pixel of the clock in the chart picture reaches the window.
TEST_F(WindowTest, TheRaceClockAtTheChartsFootReachesTheWindowWhole)
{
    constexpr TColor ClockGround = RGB(0, 0, 255);
    AddClassRace(folder, "cup.txt", 4, 0, true);
    auto w = StartOnWorkArea(folder, 1280, 800);
    TForm1& f = *w->form;
    ASSERT_FALSE(f.Load().LoadFailed());
    // The time is set directly and the frame drawn by hand, so the picture does not depend on a
    // running replay.
    f.clock.ReplayTime = 100; // after the gun: the small clock at the bottom right
    f.Chart().DrawReplayFrame(false);
    const QImage& chart = f.bitmaps.ChartBitmap;
    const QRect corner(chart.width() - 100, chart.height() - 40, 100, 40);
    const int drawn = testing_pages::CountInRect(chart, corner, ClockGround);
    ASSERT_GT(drawn, 0) << "the clock's ground";
    f.surface.CopyFrom(chart, 0, 0, chart.width(), chart.height());
    const QImage& seen = f.surface.Image();
    ASSERT_EQ(seen.height(), f.height());
    // The clock's ground is counted in the same corner of both pictures. If the window lost even
    // one row of the clock, fewer pixels would be found here than in the chart. The equal heights
    // asserted above make sure that the corner means the same rows in both.
    EXPECT_EQ(testing_pages::CountInRect(seen, corner, ClockGround), drawn);
    EXPECT_LE(chart.height(), seen.height()) << "no row of the chart lies under the client area";
}

TEST_F(WindowTest, ControlPanelControlsStandWhereTheLayoutPutsThem)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    struct Expected {
        QWidget* control;
        QRect place;
    };
    // geometry() is relative to a control's parent, so these places do not depend on the window's
    // size. The two flags have the same rectangle, so at most one of them can be seen at a time.
    const Expected table[] = {
        {f.Controls().raceFileLabel, {12, 12, 126, 12}},
        {f.Controls().raceBox, {11, 28, 167, 20}},
        {f.Controls().autoNextBox, {182, 7, 72, 16}},
        {f.Controls().helpLabel, {154, 9, 20, 14}},
        {f.Controls().exitButton, {207, 195, 44, 49}},
        {f.Controls().showButton, {183, 28, 73, 19}},
        {f.Controls().pageGroup, {12, 56, 65, 55}},
        {f.Controls().orientationGroup, {83, 56, 71, 45}},
        {f.Controls().autoTraceBox, {169, 51, 86, 16}},
        {f.Controls().laylineBox, {169, 68, 86, 16}},
        {f.Controls().compLineBox, {169, 85, 86, 16}},
        {f.Controls().boatNameBox, {169, 102, 86, 16}},
        {f.Controls().bigBoatBox, {169, 119, 86, 16}},
        {f.Controls().smallScreenBox, {169, 136, 86, 16}},
        {f.Controls().googleEarthButton, {169, 153, 85, 16}},
        {f.Controls().attachmentButton, {169, 170, 85, 16}},
        {f.ReplayButtons().panel, {10, 116, 69, 72}},
        {f.Controls().seaColorGroup, {83, 109, 71, 78}},
        {f.Controls().zoomLabel, {11, 198, 32, 12}},
        {f.Controls().zoomBar, {48, 197, 106, 16}},
        {f.Controls().englishFlag, {165, 194, 34, 23}},
        {f.Controls().japaneseFlag, {165, 194, 34, 23}},
        {f.Controls().speedLabel, {9, 226, 36, 12}},
        {f.Controls().speedBar, {48, 225, 106, 16}},
        {f.Controls().speedReadout, {162, 224, 42, 19}},
    };
    for (const Expected& e : table) {
        EXPECT_EQ(e.control->geometry(), e.place) << e.control->objectName().toStdString();
    }
    EXPECT_EQ(f.Controls().helpLabel->text().toStdString(), "?");
    // The list grows upwards from its button, whose top is 170: its lower edge stays 3 px above
    // the button whatever its height. A list 60 high would begin at 107.
    EXPECT_EQ(f.Controls().attachmentList->y(), 170 - f.Controls().attachmentList->height() - 3);
}

// Every button of a captioned group box stands inside the frame, which begins at the caption's
// middle; the frame line is drawn there and gives way to the caption.
TEST_F(WindowTest, GroupBoxButtonsStandInsideTheirFrame)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    int captioned = 0;
    for (QGroupBox* g : f.findChildren<QGroupBox*>()) {
        if (g->title().isEmpty()) {
            continue;
        }
        ++captioned;
        const std::string name = g->objectName().toStdString();
        // The group box's own way of filling this option is protected, so it is done by hand.
        // Without the text and both subcontrols the style would reckon with no caption, and the
        // rectangles would not be those that are drawn.
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame =
            g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, g);
        const QRect caption =
            g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        EXPECT_GT(frame.top(), caption.top()) << name << ": the frame line runs through the caption's band";
        EXPECT_LT(frame.top(), caption.bottom()) << name;
        for (QAbstractButton* b : g->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            // The frame is drawn in by 1 px on each side, so a button that merely touches the line
            // fails as well.
            EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(b->geometry()))
                << name << " " << b->objectName().toStdString();
        }
        // The geometry alone does not prove that a line is painted. In the real picture, a point
        // near the right end of the frame's top row must differ from the ground, and the point
        // just before the caption must not.
        const QImage shot = g->grab().toImage();
        const QColor ground = g->palette().color(QPalette::Window);
        EXPECT_NE(shot.pixelColor(frame.right() - 4, frame.top()), ground) << name << ": the frame line";
        EXPECT_EQ(shot.pixelColor(caption.left() - 1, frame.top()), ground)
            << name << ": a gap before the caption";
    }
    // The loop checks nothing if it finds no captioned boxes, so their number is checked as well.
    EXPECT_GE(captioned, 2); // "Orientation" and "Sea Color"
}

// Room a check box's or radio button's caption takes beside its indicator.
int CaptionRoom(QAbstractButton* b)
{
    // Adds the indicator's width, the gap after it and the text's advance, in the control's own
    // font. Anything that is not a radio button is measured as a check box, so the caller has to
    // sort out push buttons first.
    QStyle* style = b->style();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    return style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                              b) +
           style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                              nullptr, b) +
           QFontMetrics(b->font()).horizontalAdvance(b->text());
}

TEST_F(WindowTest, EveryCaptionOfTheControlPanelFitsItsControl)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    // A caption longer than its place, as another language may bring.
    f.Controls().northUp->setText("Northward");
    f.Controls().zoomLabel->setText("ズーム");
    // The fitting happens in the layout, so after setText a caption may be too wide until
    // ArrangeLayout has run.
    f.Layout().ArrangeLayout();
    for (QAbstractButton* b : f.Controls().panel->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            EXPECT_LE(CaptionRoom(b), b->width()) << b->objectName().toStdString();
        }
    }
    for (QLabel* l : {f.Controls().raceFileLabel, f.Controls().zoomLabel, f.Controls().speedLabel,
                      f.Controls().helpLabel}) {
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
            << l->objectName().toStdString();
    }
    // Captions that fit keep the window's font.
    EXPECT_EQ(f.Controls().autoTraceBox->font().pixelSize(), f.font().pixelSize());
    f.Controls().northUp->setText("N");
    f.Layout().ArrangeLayout();
    // The smaller font is not permanent: once the caption is short again, the next layout gives it
    // back the window's size.
    EXPECT_EQ(f.Controls().northUp->font().pixelSize(), f.font().pixelSize());
}

TEST_F(WindowTest, The2010EditionsSpeedReadoutIsNarrower)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600, Edition::Edition2010);
    // The current edition's readout is 42 wide at the same window size.
    EXPECT_EQ(w->form->Controls().speedReadout->width(), 29);
}

TEST_F(WindowTest, ResizingTheWindowLaysItOutAgainAndTheFlagFollowsOneLayoutLate)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1280, 800);
    TForm1& f = *w->form;
    const int oldChartWidth = f.view.ChartWidth;
    f.resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.view.ChartWidth, 1100 - 315);
    EXPECT_EQ(f.view.ChartHeight, 700); // the client height
    EXPECT_EQ(f.Controls().panel->geometry(), QRect(1100 - 265, 700 - 255, 265, 255));
    // The start flags go by the chart of the layout before; the next layout puts them right.
    EXPECT_EQ(f.Chart().startFlags->x(), oldChartWidth - f.Chart().startFlags->width() - 5);
    f.Layout().ArrangeLayout();
    EXPECT_EQ(f.Chart().startFlags->x(), 1100 - 315 - f.Chart().startFlags->width() - 5);
}

TEST_F(WindowTest, BeforeAnyBoatTheLayoutLeavesTheChartAlone)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    // The count is cleared after a normal load, so there is a chart layout to keep. The resize
    // then has to leave the chart at 709 wide, though 900 - 315 would be 585, while the logo panel
    // moves along with the window.
    f.model.boats.BoatCount = 0;
    const QRect stopWatch = f.Chart().stopWatchButton->geometry();
    f.resize(900, 560);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.view.ChartWidth, 1024 - 315);
    EXPECT_EQ(f.Chart().stopWatchButton->geometry(), stopWatch);
    EXPECT_EQ(f.Logo().panel->x(), 900 - 265);
}

// The limit is strict. For a work area of 600 it is 600 - 24 = 576: a window 577 high fills the
// screen and one of 576 does not.
struct FillsCase {
    int workAreaHeight;
    int outerHeight; // the window with its frame
    int fills;
};
QARVEL_PRINTS_CASE(FillsCase, workAreaHeight, outerHeight, fills)

class FillsScreen : public WindowTest, public ::testing::WithParamInterface<FillsCase> {};

TEST_P(FillsScreen, AWindowHigherThanTheWorkAreaLess24PixelsFillsTheScreen)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, GetParam().workAreaHeight);
    TForm1& f = *w->form;
    // resize() sets the client size, while the cases give the height with the frame, so the
    // frame's share is taken off.
    const int frame = f.frameGeometry().height() - f.height();
    f.resize(1024, GetParam().outerHeight - frame);
    QCoreApplication::processEvents();
    // Without a frame the case 600 of 600 changes no size, and then no resize event would start a
    // layout. The call makes sure that the flag is worked out for the present height.
    f.Layout().ArrangeLayout();
    EXPECT_EQ(f.layout.WindowFillsScreen, GetParam().fills);
}

INSTANTIATE_TEST_SUITE_P(Table, FillsScreen,
                         ::testing::Values(FillsCase{600, 600, 1}, FillsCase{600, 577, 1},
                                           FillsCase{600, 576, 0}, FillsCase{1080, 700, 0}),
                         [](const ::testing::TestParamInfo<FillsCase>& info) {
                             return "work_area_" + std::to_string(info.param.workAreaHeight) + "_window_" +
                                    std::to_string(info.param.outerHeight);
                         });

// ---------------------------------------------------------------------------------------------
// Banner and help label

struct BannerCase {
    int ctMode;
    int page;
    bool smallScreen;
    bool shown;
};
QARVEL_PRINTS_CASE(BannerCase, ctMode, page, smallScreen, shown)

class CorrectedTimeBanner : public WindowTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(CorrectedTimeBanner, ShowsOnlyOnTheTrackPageInCorrectedTimeModeAndTheNormalLayout)
{
    const BannerCase c = GetParam();
    AddClassRace(folder, "cup.txt", 3, 0, true, "CT," + std::to_string(c.ctMode) + "\r\n");
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.header.CTMode, c.ctMode);
    // Page and mode are set directly in the state and not by the buttons, so it is the layout's
    // own rule that is tested here.
    f.ui.PageMode = c.page;
    f.ui.SmallScreenMode = c.smallScreen ? Preset800x480 : NormalLayout;
    f.Layout().ArrangeLayout();
    EXPECT_EQ(f.CorrectedTime().banner->isVisibleTo(&f), c.shown);
    if (c.shown) {
        EXPECT_EQ(f.CorrectedTime().banner->Text(), "CT(Corrected Time) Mode");
        EXPECT_EQ(f.CorrectedTime().banner->geometry(),
                  QRect(f.Chart().compassPanel->x() + f.Chart().compassPanel->width() + 10, 5, 329, 33));
    }
}

// Every hidden case differs from the shown one in a single condition, which proves that the mode,
// the page and the layout can each hide the banner alone.
INSTANTIATE_TEST_SUITE_P(
    Table, CorrectedTimeBanner,
    ::testing::Values(BannerCase{1, TrackPage, false, true}, BannerCase{0, TrackPage, false, false},
                      BannerCase{1, GraphPage, false, false}, BannerCase{1, AnalysisPage, false, false},
                      BannerCase{1, TrackPage, true, false}),
    [](const ::testing::TestParamInfo<BannerCase>& info) {
        const BannerCase& c = info.param;
        const std::string page = c.page == TrackPage ? "Track" : c.page == GraphPage ? "Graph" : "Analysis";
        return "CT" + std::to_string(c.ctMode) + "_" + page + "_page" +
               (c.smallScreen ? "_small_screen" : "");
    });

TEST_F(WindowTest, TheBannersTextFitsItsBox)
{
    AddClassRace(folder, "cup.txt", 3, 0, true, "CT,1\r\n");
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    ASSERT_TRUE(f.CorrectedTime().banner->isVisibleTo(&f));
    QFontMetrics metrics(f.CorrectedTime().banner->font());
    // tightBoundingRect measures from the baseline, so ink.bottom() is how far the brackets reach
    // below it. With the ascent added, that gives the lowest painted row counted from the top of
    // the text line, and this has to lie within the box.
    const QRect ink = metrics.tightBoundingRect(f.CorrectedTime().banner->text());
    EXPECT_LE(metrics.horizontalAdvance(f.CorrectedTime().banner->text()), f.CorrectedTime().banner->width());
    EXPECT_LE(metrics.ascent() + ink.bottom(), f.CorrectedTime().banner->height());
}

TEST_F(WindowTest, TheHelpLabelShowsOnlyWhileTheHelpPageExistsCheckedAtEveryLayout)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    EXPECT_FALSE(f.Controls().helpLabel->isVisibleTo(&f));
    std::filesystem::create_directories(folder.Path("help"));
    folder.Write("help/index.html", "<html></html>");
    EXPECT_FALSE(f.Controls().helpLabel->isVisibleTo(&f)); // not before the next layout
    f.Layout().ArrangeLayout();
    EXPECT_TRUE(f.Controls().helpLabel->isVisibleTo(&f));
    EXPECT_EQ(f.model.paths.HelpPath, folder.AppDir() + "help/index.html");
    // The label follows the file in both directions: deleting the page hides the label again at
    // the next layout.
    std::filesystem::remove(folder.Path("help/index.html"));
    f.Layout().ArrangeLayout();
    EXPECT_FALSE(f.Controls().helpLabel->isVisibleTo(&f));
}

// ---------------------------------------------------------------------------------------------
// Finish panels

TEST_F(WindowTest, HoveringTheFinishListTwiceMovesItToTheLeftEdgeAndBack)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    const int rightEdge = f.TimeBar().column->x() - f.Finish().finishList->width() - 5;
    ASSERT_EQ(f.Finish().finishList->x(), rightEdge);
    // The class lists must start near the top, or finding them at the bottom after the hover would
    // prove nothing.
    ASSERT_LT(f.Finish().classLists->y(), 50);
    MoveMouseOver(f.Finish().finishListPicture);
    EXPECT_EQ(f.Finish().finishList->x(), 5);
    // The class lists make room at the bottom.
    EXPECT_EQ(f.Finish().classLists->y(), f.layout.FullChartHeight - f.Finish().classLists->height() - 5);
    // The first move went to the picture and this one goes to the panel around it: both have to
    // count as the mouse over the list. The second hover brings the finish list back but leaves
    // the class lists at the bottom.
    MoveMouseOver(f.Finish().finishList);
    EXPECT_EQ(f.Finish().finishList->x(), rightEdge);
    EXPECT_EQ(f.Finish().classLists->y(), f.layout.FullChartHeight - f.Finish().classLists->height() - 5);
}

TEST_F(WindowTest, HoveringTheClassListsFlipsThemBetweenBottomAndTopAndSendsTheFinishListRight)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    const int rightEdge = f.TimeBar().column->x() - f.Finish().finishList->width() - 5;
    // The finish list is put at the left edge by hand, because it starts at the right and being
    // sent there would otherwise not be seen.
    f.Finish().finishList->move(5, f.Finish().finishList->y());
    MoveMouseOver(f.Finish().classListsPicture);
    EXPECT_EQ(f.Finish().classLists->y(), f.layout.FullChartHeight - f.Finish().classLists->height() - 5);
    EXPECT_EQ(f.Finish().finishList->x(), rightEdge);
    MoveMouseOver(f.Finish().classLists);
    EXPECT_EQ(f.Finish().classLists->y(), 5);
    EXPECT_EQ(f.Finish().finishList->x(), rightEdge);
}

// ---------------------------------------------------------------------------------------------
// "Small Scr"

TEST_F(WindowTest, SmallScreenStartsAt800x480WithTheSizeBoxesFilled)
{
    AddClassRace(folder, "cup.txt", 2, 0, true, "CT,1\r\n");
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    const auto& v = f.view;
    EXPECT_GT(f.ui.SmallScreenMode, 0);
    EXPECT_EQ(f.ui.SmallMapOn, 1);
    EXPECT_TRUE(f.ScreenSize().size800x480->isChecked());
    EXPECT_EQ(v.ChartWidth, 800);
    EXPECT_EQ(v.ChartHeight, 480);
    EXPECT_EQ(f.bitmaps.ChartBitmap.size(), QSize(800, 480));
    // Both lists go in steps of 20: 300 + 49 * 20 = 1280 gives 50 widths, and 240 + 20 * 20 = 640
    // gives 21 heights.
    ASSERT_EQ(f.ScreenSize().userWidthBox->count(), 50);
    EXPECT_EQ(f.ScreenSize().userWidthBox->itemText(0).toStdString(), "300");
    EXPECT_EQ(f.ScreenSize().userWidthBox->itemText(1).toStdString(), "320");
    EXPECT_EQ(f.ScreenSize().userWidthBox->itemText(49).toStdString(), "1280");
    ASSERT_EQ(f.ScreenSize().userHeightBox->count(), 21);
    EXPECT_EQ(f.ScreenSize().userHeightBox->itemText(0).toStdString(), "240");
    EXPECT_EQ(f.ScreenSize().userHeightBox->itemText(20).toStdString(), "640");
    EXPECT_TRUE(f.ScreenSize().panel->isVisibleTo(&f));
    EXPECT_EQ(f.ScreenSize().panel->pos(), QPoint((800 - f.ScreenSize().panel->width()) / 2, 480 + 35));
    EXPECT_FALSE(f.Chart().stopWatchButton->isVisibleTo(&f));
    EXPECT_FALSE(f.Controls().pageGraph->isEnabled());
    EXPECT_FALSE(f.Controls().pageAnalysis->isEnabled());
    EXPECT_FALSE(f.CorrectedTime().banner->isVisibleTo(&f));
    EXPECT_TRUE(f.Chart().smallTitle->isVisibleTo(&f));
    EXPECT_EQ(f.Chart().smallTitle->Text(), f.model.header.RaceTitle);
    EXPECT_EQ(f.Chart().smallTitle->pos(), QPoint(112, 2));
    // At least 6 px a character and 15 px extra: a title of 20 characters needs a label of 135 px
    // or more. The "CT mode" label follows 2 px after it, so its place depends on the title's
    // length.
    EXPECT_GE(f.Chart().smallTitle->width(), 6 * static_cast<int>(f.model.header.RaceTitle.size()) + 15);
    EXPECT_TRUE(f.Chart().smallCtMode->isVisibleTo(&f));
    EXPECT_EQ(f.Chart().smallCtMode->Text(), "CT mode");
    EXPECT_EQ(f.Chart().smallCtMode->pos(),
              QPoint(f.Chart().smallTitle->x() + f.Chart().smallTitle->width() + 2, 2));
    // The flags stand by the new chart straight after the switch, whereas after a resize they lag
    // one layout behind.
    EXPECT_EQ(f.Chart().startFlags->x(), 800 - f.Chart().startFlags->width() - 5);
}

TEST_F(WindowTest, SwitchingSmallScreenOffRestoresTheFullChartAndThePages)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    // Another preset is chosen before switching off, so that the second switch-on below shows that
    // the size returns to 800 x 480 and is not remembered.
    f.ScreenSize().size480x320->setChecked(true);
    ASSERT_EQ(f.view.ChartWidth, 480);
    f.Controls().smallScreenBox->setChecked(false);
    EXPECT_EQ(f.ui.SmallScreenMode, 0);
    EXPECT_EQ(f.ui.SmallMapOn, 0);
    EXPECT_EQ(f.view.ChartWidth, 1024 - 315);
    EXPECT_EQ(f.view.ChartHeight, 600);
    EXPECT_EQ(f.bitmaps.ChartBitmap.size(), QSize(1024 - 315, 600));
    EXPECT_FALSE(f.ScreenSize().panel->isVisibleTo(&f));
    EXPECT_TRUE(f.Chart().stopWatchButton->isVisibleTo(&f));
    EXPECT_TRUE(f.Controls().pageGraph->isEnabled());
    EXPECT_TRUE(f.Controls().pageAnalysis->isEnabled());
    EXPECT_FALSE(f.Chart().smallTitle->isVisibleTo(&f));
    EXPECT_FALSE(f.Chart().smallCtMode->isVisibleTo(&f));
    EXPECT_EQ(f.Chart().startFlags->x(), 1024 - 315 - f.Chart().startFlags->width() - 5);
    // A second switch-on starts at 800 x 480 again and lists every size once.
    f.Controls().smallScreenBox->setChecked(true);
    EXPECT_EQ(f.view.ChartWidth, 800);
    EXPECT_EQ(f.view.ChartHeight, 480);
    // Filling the boxes again without emptying them would double these counts.
    EXPECT_EQ(f.ScreenSize().userWidthBox->count(), 50);
    EXPECT_EQ(f.ScreenSize().userHeightBox->count(), 21);
}

TEST_F(WindowTest, ResizingInSmallScreenModeKeepsTheChartSize)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    // The side panels follow the new window width, but the chart keeps its preset. The small
    // title, which switching the mode on had shown, is expected to be hidden after the resize.
    f.resize(1600, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.view.ChartWidth, 800);
    EXPECT_EQ(f.view.ChartHeight, 480);
    EXPECT_EQ(f.Logo().panel->x(), 1600 - 265);
    EXPECT_FALSE(f.Chart().smallTitle->isVisibleTo(&f));
}

// The button numbers only serve PresetButton, which turns 4 to 7 into the fixed sizes and any
// other number into the user's own size.
struct PresetCase {
    int button; // 4..7
    int mode;
    int width;
    int height;
};
QARVEL_PRINTS_CASE(PresetCase, button, mode, width, height)

class ScreenPreset : public WindowTest, public ::testing::WithParamInterface<PresetCase> {};

QRadioButton* PresetButton(TForm1& f, int n)
{
    switch (n) {
    case 4:
        return f.ScreenSize().size800x600;
    case 5:
        return f.ScreenSize().size640x480;
    case 6:
        return f.ScreenSize().size480x320;
    case 7:
        return f.ScreenSize().size800x480;
    default:
        return f.ScreenSize().userSize;
    }
}

TEST_P(ScreenPreset, SetsTheModeAndChartSizeAndCentresThePresetsUnderTheChart)
{
    const PresetCase c = GetParam();
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    // Switching on already checks 800 x 480, and checking a checked radio button emits no signal.
    // Going by way of 800 x 600 makes the choice a real change.
    if (c.button == 7) {
        f.ScreenSize().size800x600->setChecked(true); // so that 800 x 480 is a change
    }
    PresetButton(f, c.button)->setChecked(true);
    EXPECT_EQ(f.ui.SmallScreenMode, c.mode);
    EXPECT_EQ(f.view.ChartWidth, c.width);
    EXPECT_EQ(f.view.ChartHeight, c.height);
    EXPECT_EQ(f.bitmaps.ChartBitmap.size(), QSize(c.width, c.height));
    // Centred under the chart; a chart narrower than the presets has them at the window's left.
    const QRect presets = f.ScreenSize().panel->geometry();
    EXPECT_EQ(presets.top(), c.height + 35);
    // The presets are centred on the chart, and the 0 stops them from leaving the window at the
    // left when the chart is narrower than their panel.
    EXPECT_EQ(presets.left(), std::max(0, (c.width - presets.width()) / 2));
    EXPECT_TRUE(f.rect().contains(presets));
    // The normal chart area around the small chart is white.
    EXPECT_EQ(f.surface.Image().pixelColor(f.layout.FullChartWidth - 1, 10), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenPreset,
    ::testing::Values(PresetCase{4, Preset800x600, 800, 600}, PresetCase{5, Preset640x480, 640, 480},
                      PresetCase{6, Preset480x320, 480, 320}, PresetCase{7, Preset800x480, 800, 480}),
    [](const ::testing::TestParamInfo<PresetCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST_F(WindowTest, PresetsStayReachableWhenTheChartLeavesNoRoomUnderIt)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    // At 35 px under the chart, presets below 800 x 600 would begin at 635 in a window 600 high,
    // so they need another place. 800 x 480 comes last because it is already checked at the start
    // and would be no change if it came first.
    for (QRadioButton* b :
         {f.ScreenSize().size800x600, f.ScreenSize().size480x320, f.ScreenSize().size800x480}) {
        b->setChecked(true);
        EXPECT_TRUE(f.rect().contains(f.ScreenSize().panel->geometry())) << b->objectName().toStdString();
        // The side panels do not cover the presets.
        EXPECT_FALSE(f.ScreenSize().panel->geometry().intersects(f.Controls().panel->geometry()))
            << b->objectName().toStdString();
    }
}

struct UserSizeCase {
    std::string width;
    std::string height;
    int expectedWidth;
    int expectedHeight;
};
QARVEL_PRINTS_CASE(UserSizeCase, width, height, expectedWidth, expectedHeight)

class UserSize : public WindowTest, public ::testing::WithParamInterface<UserSizeCase> {};

// The size in force before typing is 800 x 600, but the boxes hold 800 and 480, and typing in
// either one puts both in force. So "abc" with "500" gives 800 x 500, and two empty texts give 800
// x 480.
TEST_P(UserSize, TypedSizesApplyAtOnceClampedAndTextThatIsNoNumberKeepsTheLastGoodSize)
{
    const UserSizeCase c = GetParam();
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    f.ScreenSize().size800x600->setChecked(true); // 800 x 600 in force
    TypeInto(f.ScreenSize().userWidthBox, c.width);
    EXPECT_TRUE(f.ScreenSize().userSize->isChecked());
    EXPECT_EQ(f.ui.SmallScreenMode, PresetUserSize);
    TypeInto(f.ScreenSize().userHeightBox,
             c.height); // "Preferance" takes both boxes; they start at 800 x 480
    EXPECT_EQ(f.view.ChartWidth, c.expectedWidth);
    EXPECT_EQ(f.view.ChartHeight, c.expectedHeight);
    EXPECT_EQ(f.bitmaps.ChartBitmap.size(), QSize(c.expectedWidth, c.expectedHeight));
    // Unusable text must not bring up a message. The text after << is evaluated only when the
    // check fails, and then there is a first box to read.
    EXPECT_TRUE(w->boxes.boxes.empty()) << w->boxes.boxes.front().text;
}

// The bounds are 160 to 4096 for the width and 120 to 4096 for the height. A negative number is
// still a number, so "-640" is raised to 160 and does not fall back to 800.
INSTANTIATE_TEST_SUITE_P(
    Table, UserSize,
    ::testing::Values(UserSizeCase{"1000", "500", 1000, 500}, UserSizeCase{"abc", "500", 800, 500},
                      UserSizeCase{"", "", 800, 480}, UserSizeCase{"0", "0", 160, 120},
                      UserSizeCase{"7", "3", 160, 120}, UserSizeCase{"99999", "99999", 4096, 4096},
                      UserSizeCase{"-640", "480", 160, 480}),
    [](const ::testing::TestParamInfo<UserSizeCase>& info) {
        // rfind with position 0 matches only at the very start, so this asks whether the text
        // begins with a minus. The sign is spelled out because a test name may hold only letters,
        // digits and underscores.
        auto typed = [](const std::string& t) {
            return t.rfind('-', 0) == 0 ? "minus_" + testing_names::CaseName(t) : testing_names::CaseName(t);
        };
        return "width_" + typed(info.param.width) + "_height_" + typed(info.param.height);
    });

TEST_F(WindowTest, ChoosingASizeFromTheListAppliesIt)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    f.ScreenSize().userWidthBox->setCurrentIndex(f.ScreenSize().userWidthBox->findText("1000"));
    // Setting the index from code does not emit activated, which a combo box keeps for the user's
    // choice, so the test emits it. The height stays at the 480 that its box holds from the start.
    emit f.ScreenSize().userWidthBox->activated(f.ScreenSize().userWidthBox->currentIndex());
    EXPECT_TRUE(f.ScreenSize().userSize->isChecked());
    EXPECT_EQ(f.view.ChartWidth, 1000);
    EXPECT_EQ(f.view.ChartHeight, 480);
}

// Opening a size box's list is no choice: the size in force stays and "Preferance" stays off.
TEST_F(WindowTest, OpeningASizeListAppliesNothing)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    f.show();
    f.Controls().smallScreenBox->setChecked(true);
    f.ScreenSize().size640x480->setChecked(true); // 640 x 480 in force
    const QPoint panelAt = f.ScreenSize().panel->pos();
    for (QComboBox* box : {f.ScreenSize().userWidthBox, f.ScreenSize().userHeightBox}) {
        // A point 6 px from the right edge falls on the drop-down arrow and not on the editor, so
        // the click opens the list and does not place a cursor.
        const QPoint arrow(box->width() - 6, box->height() / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // buttons() tells what is still held after the event, so the press carries the left
            // button and the release none.
            QMouseEvent e(type, arrow, box->mapToGlobal(arrow), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box, &e);
            QApplication::processEvents();
        }
        EXPECT_FALSE(f.ScreenSize().userSize->isChecked()) << box->objectName().toStdString();
        box->hidePopup();
        box->showPopup();
        // The list takes the focus from the box's editor, which then reports its editing finished.
        emit box->lineEdit()->editingFinished();
        QApplication::processEvents();
        box->hidePopup();
        QApplication::processEvents();
        EXPECT_TRUE(f.ScreenSize().size640x480->isChecked()) << box->objectName().toStdString();
        // Had the editor's signal been taken for a choice, the mode would now be the user's size
        // with a chart of 800 x 480.
        EXPECT_EQ(f.ui.SmallScreenMode, Preset640x480);
        EXPECT_EQ(f.view.ChartWidth, 640);
        EXPECT_EQ(f.view.ChartHeight, 480);
        EXPECT_EQ(f.ScreenSize().panel->pos(), panelAt);
    }
    EXPECT_TRUE(w->boxes.boxes.empty());
}

// The arguments are the text, the last good size and the two bounds. "64O" ends in a letter and
// falls back to 800. A number too large for an int counts as no number and gives 800 as well,
// while 5000 can be read and is cut to 4096.
TEST(UserChartSizeText, WholeNumbersWithinBoundsElseTheLastGoodSize)
{
    EXPECT_EQ(UserChartSize("640", 800, 160, 4096), 640);
    EXPECT_EQ(UserChartSize(" 640 ", 800, 160, 4096), 640);
    EXPECT_EQ(UserChartSize("64O", 800, 160, 4096), 800);
    EXPECT_EQ(UserChartSize("640.5", 800, 160, 4096), 800);
    EXPECT_EQ(UserChartSize("", 800, 160, 4096), 800);
    EXPECT_EQ(UserChartSize("12", 800, 160, 4096), 160);
    EXPECT_EQ(UserChartSize("99999999999999", 800, 160, 4096), 800);
    EXPECT_EQ(UserChartSize("5000", 800, 160, 4096), 4096);
}

// ---------------------------------------------------------------------------------------------
// Boat list

TEST_F(WindowTest, SevenBoatsWithoutClassesStandInTwoColumns)
{
    AddClassRace(folder, "cup.txt", 7, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.BoatCount, 7);
    EXPECT_EQ(f.model.boats.BoatRows, 4);
    // Without classes the boats run down the left column first: 7 boats make 4 rows, so boats 5 to
    // 7 go to the right column at 132. Rows are 14 px apart, and the height is 4 * 14 + 20 = 76.
    const QPoint expected[] = {{5, 14}, {5, 28}, {5, 42}, {5, 56}, {132, 14}, {132, 28}, {132, 42}};
    for (int b = 1; b <= 7; ++b) {
        ASSERT_NE(f.BoatList().BoatBox(b), nullptr);
        EXPECT_EQ(f.BoatList().BoatBox(b)->geometry(), QRect(expected[b - 1], QSize(120, 12))) << b;
        EXPECT_EQ(f.BoatList().BoatBox(b)->parentWidget(), f.BoatList().panel);
        EXPECT_EQ(f.BoatList().BoatBox(b)->text().toStdString(), "B" + std::to_string(b));
        EXPECT_TRUE(f.BoatList().BoatBox(b)->isChecked());
    }
    EXPECT_EQ(f.ui.BoatListHeight, 76);
}

TEST_F(WindowTest, BoatsAreRegroupedUnderTheirClasses)
{
    RaceText race;
    race.Tracks({});
    race.extra = "CLSSEP\r\nCLSN,A\r\nBN,t1.gpx,B1\r\nBN,t2.gpx,B2\r\nBN,t3.gpx,B3\r\n"
                 "CLSN,B\r\nBN,t4.gpx,B4\r\nBN,t5.gpx,B5\r\n";
    for (int b = 1; b <= 5; ++b) {
        folder.Write("gpsdat/t" + std::to_string(b) + ".gpx", GpxTrack(120, b * 0.0005));
    }
    folder.Write("raceadmin/cup.txt", RaceFile(race));
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.classes.ClassCount, 2);
    // With classes the boats fill each row from left to right, so boats 1 and 2 stand side by
    // side. A heading comes 21 px below the row before it and its first boats 14 px below the
    // heading: 49 + 21 = 70, then 84. The list ends 20 px below its last row, at 104.
    EXPECT_EQ(f.BoatList().ClassBox(1)->pos(), QPoint(5, 21));
    EXPECT_EQ(f.BoatList().ClassBox(1)->text().toStdString(), "A class");
    EXPECT_EQ(f.BoatList().BoatBox(1)->pos(), QPoint(5, 35));
    EXPECT_EQ(f.BoatList().BoatBox(2)->pos(), QPoint(132, 35));
    EXPECT_EQ(f.BoatList().BoatBox(3)->pos(), QPoint(5, 49));
    EXPECT_EQ(f.BoatList().ClassBox(2)->pos(), QPoint(5, 70));
    EXPECT_EQ(f.BoatList().BoatBox(4)->pos(), QPoint(5, 84));
    EXPECT_EQ(f.BoatList().BoatBox(5)->pos(), QPoint(132, 84));
    EXPECT_EQ(f.ui.BoatListHeight, 104);
    // The regrouping puts the heading at left 9; the captions of the language, set later in the
    // load, bring it back to left 5 at the top the regrouping chose.
    EXPECT_EQ(f.BoatList().heading->pos(), QPoint(5, 0));
}

TEST_F(WindowTest, ABoatOutOfFocusInTheRaceFileStartsUnchecked)
{
    RaceText race;
    race.Tracks({});
    // B1's line leaves the later fields out and starts in focus. B2's line has empty fields after
    // the name and a final 0, which takes it out of focus.
    race.extra = "BN,t1.gpx,B1\r\nBN,t2.gpx,B2,,,0\r\n";
    folder.Write("gpsdat/t1.gpx", GpxTrack(120, 0));
    folder.Write("gpsdat/t2.gpx", GpxTrack(120, 0.001));
    folder.Write("raceadmin/cup.txt", RaceFile(race));
    auto w = StartOnWorkArea(folder, 1024, 600);
    EXPECT_TRUE(w->form->BoatList().BoatBox(1)->isChecked());
    EXPECT_FALSE(w->form->BoatList().BoatBox(2)->isChecked());
}

TEST_F(WindowTest, ALongBoatListStartsAtTheTopAndTheSidePanelsGiveWayWhileTheMouseIsOverIt)
{
    AddClassRace(folder, "cup.txt", 60, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    const int listHeight = f.ui.BoatListHeight; // 30 rows: 440
    // Only 400 px are left under the logo panel. A list at least that high starts at the window's
    // top and lies over the logo's place, which is why the logo panel has to give way as well.
    ASSERT_GE(listHeight, 600 - 200);
    EXPECT_EQ(f.BoatList().panel->geometry(), QRect(1024 - 265, 0, 265, listHeight));
    EXPECT_TRUE(f.Logo().panel->isVisible());
    MoveMouseOver(f.BoatList().BoatBox(10));
    EXPECT_FALSE(f.Logo().panel->isVisible());
    EXPECT_FALSE(f.Controls().panel->isVisible());
    // A move over the form or the time bar ends the hover and brings the panels back. A move over
    // a box or over the list's own ground takes them away.
    MoveMouseOver(&f);
    EXPECT_TRUE(f.Logo().panel->isVisible());
    EXPECT_TRUE(f.Controls().panel->isVisible());
    MoveMouseOver(f.BoatList().panel);
    EXPECT_FALSE(f.Controls().panel->isVisible());
    MoveMouseOver(f.TimeBar().column);
    EXPECT_TRUE(f.Controls().panel->isVisible());
}

// With the control panel given way, the side column under a short list shows the panels' ground.
TEST_F(WindowTest, TheSideColumnUnderTheListKeepsThePanelGroundWhileTheControlPanelIsAway)
{
    // 24 boats make 12 rows and 12 * 14 + 20 = 188 px, more than the 145 between the logo and
    // control panels, so the control panel gives way although the list ends well above the
    // window's foot.
    AddClassRace(folder, "cup.txt", 24, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    f.show();
    // The splash panel is as large as the window and would be in the grabbed picture in place of
    // the column.
    f.Splash().panel->hide(); // as the one-second tick does once the splash time is over
    MoveMouseOver(f.BoatList().BoatBox(3));
    ASSERT_FALSE(f.Controls().panel->isVisible());
    const QRect list = InWindow(f, f.BoatList().panel);
    ASSERT_LT(list.bottom() + 20, f.height());
    const QImage shot = f.grab().toImage();
    const QColor ground = f.BoatList().panel->palette().color(QPalette::Window);
    ASSERT_NE(ground, QColor(Qt::white));
    for (int y : {list.bottom() + 10, f.height() - 5}) {
        for (int x : {list.left() + 5, list.center().x(), f.width() - 5}) {
            EXPECT_EQ(shot.pixelColor(x, y), ground) << x << "," << y;
        }
    }
}

TEST_F(WindowTest, AListThatFitsBesideTheControlPanelKeepsIt)
{
    AddClassRace(folder, "cup.txt", 30, 0);
    auto w = StartOnWorkArea(folder, 1920, 1080);
    TForm1& f = *w->form;
    // 30 boats need 15 * 14 + 20 = 230 px, and 1080 - 455 = 625 are free between the two panels,
    // so hovering has no reason to hide either.
    ASSERT_EQ(f.BoatList().Top(), 200);
    MoveMouseOver(f.BoatList().BoatBox(1));
    EXPECT_TRUE(f.Logo().panel->isVisible());
    EXPECT_TRUE(f.Controls().panel->isVisible());
}

// The window's visible rows of the list once the side panels gave way: the client area less the
// scroll bar.
void ExpectInsideTheViewport(const TForm1& f, const QWidget* box, const std::string& what)
{
    // To be used after a move over the list, when the side panels no longer cover it. The box must
    // also keep clear of the scroll bar, but only while the bar shows.
    const QRect r = InWindow(f, box);
    EXPECT_GE(r.top(), 0) << what;
    EXPECT_LE(r.bottom(), f.height() - 1) << what;
    EXPECT_LE(r.right(), f.width() - 1) << what;
    if (f.BoatList().scrollBar->isVisible()) {
        EXPECT_FALSE(r.intersects(f.BoatList().scrollBar->geometry())) << what;
    }
}

TEST_F(WindowTest, EveryBoatOfAnEightyOneBoatRaceCanBeReachedAt1024x600)
{
    AddClassRace(folder, "cup.txt", MaxBoats, 3);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.boats.BoatCount, MaxBoats);
    const int listHeight = f.ui.BoatListHeight;
    ASSERT_GT(listHeight, 600); // taller than the window
    EXPECT_EQ(f.BoatList().Top(), 0);
    ASSERT_TRUE(f.BoatList().scrollBar->isVisible());
    // The range is just what sticks out below the window, so at the maximum the list's lower edge
    // meets the window's foot. Three classes of 27 boats take 14 rows each, and 42 * 14 = 588 px
    // together with the headings do not fit in 600.
    EXPECT_EQ(f.BoatList().scrollBar->maximum(), listHeight - 600);
    EXPECT_EQ(InWindow(f, f.BoatList().scrollBar),
              QRect(1024 - BoatListScrollWidth, 0, BoatListScrollWidth, 600));

    // The bottom-most box is boat 81 in the last class's left column.
    QCheckBox* last = f.BoatList().BoatBox(MaxBoats);
    MoveMouseOver(f.BoatList().BoatBox(1));
    ASSERT_FALSE(f.Logo().panel->isVisible());
    ASSERT_FALSE(f.Controls().panel->isVisible());
    ExpectInsideTheViewport(f, f.BoatList().BoatBox(1), "first boat before scrolling");
    EXPECT_GT(InWindow(f, last).bottom(), 600);

    f.BoatList().scrollBar->setValue(f.BoatList().scrollBar->maximum());
    ExpectInsideTheViewport(f, last, "last boat after scrolling");
    // It is the box the mouse finds there, once the splash panel has gone.
    f.Splash().panel->hide();
    const QPoint centre = InWindow(f, last).center();
    // childAt finds the topmost visible widget, so this proves that the box can be clicked and not
    // merely that its place lies in the window.
    EXPECT_EQ(f.childAt(centre), last);
    for (int b = 1; b <= MaxBoats; ++b) {
        EXPECT_LE(InWindow(f, f.BoatList().BoatBox(b)).bottom(), 599) << b;
    }
    // The wheel scrolls the list back to the top.
    for (int i = 0; i < 20; ++i) {
        QPointF p(5, 5);
        // 120 is one notch of the wheel, turned upwards. Twenty notches are sent so that the list
        // surely reaches its top, and they go to a box because that is what lies under the mouse.
        QWheelEvent wheel(p, last->mapToGlobal(p), QPoint(0, 0), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(last, &wheel);
    }
    EXPECT_EQ(f.BoatList().scrollBar->value(), 0);
    ExpectInsideTheViewport(f, f.BoatList().BoatBox(1), "first boat after the wheel");
}

TEST_F(WindowTest, EightyOneBoatsWithoutClassesFitAt1024x600WithoutScrolling)
{
    AddClassRace(folder, "cup.txt", MaxBoats, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    // 41 rows make 594 px, just 6 less than the window, so no scroll bar is needed. Boat 41 is the
    // last in the left column and so stands in the bottom row.
    EXPECT_EQ(f.ui.BoatListHeight, 41 * 14 + 20);
    EXPECT_FALSE(f.BoatList().scrollBar->isVisible());
    MoveMouseOver(f.BoatList().BoatBox(1));
    ExpectInsideTheViewport(f, f.BoatList().BoatBox(41), "last row");
}

TEST_F(WindowTest, ALaterShortListNeedsNoScrollBarAndStartsUnscrolled)
{
    AddClassRace(folder, "big.txt", MaxBoats, 3);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    // The list is scrolled to its end before the window grows. An offset left over from that would
    // keep the panel above Top() once the bar has gone.
    f.BoatList().scrollBar->setValue(f.BoatList().scrollBar->maximum());
    f.resize(1024, 1000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.BoatList().scrollBar->isVisible());
    EXPECT_EQ(f.BoatList().panel->y(), f.BoatList().Top());
}

TEST_F(WindowTest, TheNextRacesListStartsAtItsTop)
{
    AddClassRace(folder, "big.txt", MaxBoats, 3);
    AddClassRace(folder, "next.txt", MaxBoats, 4);
    // The second race added has made itself the start race, so the file is written again to begin
    // with big.txt.
    folder.Write("raceadmin/racefile.st", "big.txt\r\n");
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    f.BoatList().scrollBar->setValue(f.BoatList().scrollBar->maximum());
    ASSERT_GT(f.BoatList().scrollBar->value(), 0);
    f.ShowRace("next.txt", 2);
    ASSERT_FALSE(f.Load().LoadFailed());
    // The next list is also too long for the window, so the bar stays and its 0 comes from a new
    // start and not from a range that vanished.
    EXPECT_TRUE(f.BoatList().scrollBar->isVisible());
    EXPECT_EQ(f.BoatList().scrollBar->value(), 0);
    EXPECT_EQ(f.BoatList().panel->y(), 0);
}

TEST_F(WindowTest, BoatBoxesShowTheBoatsColour)
{
    AddClassRace(folder, "cup.txt", 2, 0);
    auto w = StartOnWorkArea(folder, 1024, 600);
    TForm1& f = *w->form;
    QImage picture = f.BoatList().BoatBox(1)->grab().toImage();
    const QColor expected = ToQColor(f.model.boats.BoatColor[1]);
    // Near the right edge at half height the box shows its ground and not the short caption "B1",
    // so this pixel has the boat's colour.
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() / 2), expected);
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

using namespace testing_window;

TEST_F(WindowTest, AWindowMadeNarrowStillLeavesTheChartAWidth)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.resize(120, 500);
    QCoreApplication::processEvents();
    // 120 less the 315 px of time bar and side panels would leave -195 for the chart, and no
    // bitmap can have such a width. The window therefore refuses to go below 475, which keeps 160
    // for the chart.
    EXPECT_GE(f.width(), 315 + 160);
    EXPECT_GE(f.view.ChartWidth, 160);
    EXPECT_EQ(f.bitmaps.ChartBitmap.width(), f.view.ChartWidth);
    EXPECT_FALSE(f.bitmaps.ChartBitmap.isNull());
}

} // namespace
} // namespace qarvel
