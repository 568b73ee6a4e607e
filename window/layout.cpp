// Placement of the window's panels at every change of size, and the "Small Scr" mode with its size
// presets.
#include "window/layout.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"
#include "window/chart_area.h"
#include "window/form1.h"
#include "window/logo_panel.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window/screen_size_panel.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace qarvel {

namespace {

// Where each control of the control panel stands, relative to the panel.
struct ControlPlaceInPanel {
    QWidget* control;
    int left;
    int top;
    int width;
    int height;
};

// The check boxes and buttons right of the group boxes form one column with this pitch.
constexpr int RightColumnLeft = 169;
constexpr int RightColumnTop = 51;
constexpr int RightColumnPitch = 17;

// Small-screen mode: the title memo.
constexpr int SmallTitleTop = 2;
constexpr int SmallTitleLeft = 112;
constexpr int SmallTitlePxPerByte = 6;
constexpr int SmallTitleExtra = 15;

// The smallest caption font, in pixels, a control is given to make its caption fit.
constexpr int MinCaptionPixelSize = 9;

// What a group box's caption needs beside its text: its indent from the frame's left end, the
// gaps either side of it and the frame's right corner.
constexpr int GroupCaptionRoom = 10;

// Width a control's caption needs in a font: the text and, for check boxes and radio buttons,
// the indicator beside it. Zero for controls whose caption does not matter here.
int CaptionWidth(QWidget* w, const QFont& font)
{
    const QFontMetrics m(font);
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->wordWrap() || label->text().isEmpty() ? 0 : m.horizontalAdvance(label->text());
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
               m.horizontalAdvance(check->text());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
               m.horizontalAdvance(radio->text());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        return m.horizontalAdvance(button->text()) + 4;
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // The caption stands on the frame line, clear of both rounded corners.
        return group->title().isEmpty() ? 0 : m.horizontalAdvance(group->title()) + GroupCaptionRoom;
    }
    return 0;
}

// The panels' sizes are fixed; a caption wider than its control gets a smaller font instead of
// being cut off. Captions that fit keep the window's font.
void FitCaption(QWidget* w)
{
    // A font set on purpose elsewhere stays.
    constexpr const char* FittedMark = "captionFitted";
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QGroupBox*>(w)) {
        return;
    }
    if (w->testAttribute(Qt::WA_SetFont) && !w->property(FittedMark).toBool()) {
        return;
    }
    w->setProperty(FittedMark, false);
    w->setFont(QFont());
    // Inside a group box a caption starts from the panel's font, not from the group box's, which
    // may have been made smaller for the group box's own caption.
    QWidget* panel = w->parentWidget();
    while (qobject_cast<QGroupBox*>(panel) != nullptr) {
        panel = panel->parentWidget();
    }
    QFont font = panel != nullptr ? panel->font() : w->font();
    int size = font.pixelSize();
    if (size <= 0) {
        return;
    }
    while (size > MinCaptionPixelSize && CaptionWidth(w, font) > w->width()) {
        font.setPixelSize(--size);
    }
    if (font != w->font()) {
        w->setFont(font);
        w->setProperty(FittedMark, true);
    }
}

// Stacks the buttons of a group box inside its frame, in the room under its caption, each at most
// FrameButtonHeight high and as wide as the frame leaves them.
constexpr int FrameButtonHeight = 14;
constexpr int FrameButtonIndent = 2;
void PlaceInsideFrame(QGroupBox* box, std::initializer_list<QWidget*> buttons)
{
    const QRect room = box->contentsRect();
    const int count = static_cast<int>(buttons.size());
    const int height = std::min(FrameButtonHeight, room.height() / std::max(1, count));
    int top = room.top() + (room.height() - height * count) / 2;
    for (QWidget* button : buttons) {
        button->setGeometry(room.left() + FrameButtonIndent, top, room.width() - FrameButtonIndent, height);
        top += height;
    }
}

int ByteLengthInCodePage(const std::string& utf8)
{
    try {
        return static_cast<int>(EncodeText(utf8, SystemCodePage()).size());
    } catch (const std::exception&) {
        // A title the code page cannot hold: its UTF-8 length is as good a measure.
        return static_cast<int>(utf8.size());
    }
}

} // namespace

SplashColumn LayOutSplashColumn(const SplashColumnInput& in)
{
    constexpr int TitleAbove = 70, TitleLowest = 110, SubtitleAbove = 130, SubtitleLowest = 50;
    constexpr int ProgressBelow = 20, BarBelow = 45;
    SplashColumn c;
    int w = std::max(0, in.PictureWidth);
    int h = std::max(0, in.PictureHeight);
    // The picture's top stays below the title; the bar's bottom above the maker's lines.
    const int highestTop = TitleLowest + in.TitleHeight;
    const int lowestBottom = in.MakerLinesTop - BarBelow - SplashProgressHeight;
    int top = RoundToInt((in.PanelHeight - h) / 2.0);
    if (top < highestTop) {
        top = highestTop;
    }
    if (top + h > lowestBottom) {
        top = std::max(highestTop, lowestBottom - h);
    }
    // Smaller, with its shape kept, when it fits neither way (or is wider than the panel).
    double scale = 1.0;
    if (h > 0 && top + h > lowestBottom) {
        scale = std::max(1, lowestBottom - top) / static_cast<double>(h);
    }
    if (w > 0 && w * scale > in.PanelWidth) {
        scale = std::max(1, in.PanelWidth) / static_cast<double>(w);
    }
    if (scale < 1.0) {
        w = std::max(1, RoundToInt(w * scale));
        h = std::max(1, RoundToInt(h * scale));
    }
    c.PictureWidth = w;
    c.PictureHeight = h;
    c.PictureTop = top;
    c.PictureLeft = RoundToInt((in.PanelWidth - w) / 2.0);
    c.TitleTop = std::max(top - TitleAbove, TitleLowest);
    c.SubtitleTop = std::max(top - SubtitleAbove, SubtitleLowest);
    c.ProgressTop = top + h + ProgressBelow;
    c.BarTop = top + h + BarBelow;
    return c;
}

int UserChartSize(const std::string& text, int lastGood, int min, int max)
{
    int value = 0;
    if (!TryTextToInt(text, value)) {
        return lastGood;
    }
    return std::clamp(value, min, max);
}

// ---------------------------------------------------------------------------------------------
// The normal layout

void TForm1::FormResize()
{
    ArrangeLayout();
}

void TForm1::PlaceControlPanelControls()
{
    const ControlPlaceInPanel places[] = {
        {Label5, 12, 12, 126, 12},
        {ComboBox1, 11, 28, 167, 20},
        {chkAutoNext, 182, 7, 72, 16},
        {Label12, 154, 9, 20, 14},
        {Button1, 207, 195, 44, 49},
        {Button4, 183, 28, 73, 19},
        {GroupBox2, 12, 56, 65, 55},
        {GroupBox1, 83, 56, 71, 45},
        {replayButtons_->panel, 10, 116, 69, 72},
        {GroupBox4, 83, 109, 71, 78},
        {Label3, 11, 198, 32, 12},
        {ScrollBar2, 48, 197, 106, 16},
        {usa, 165, 194, 34, 23},
        {jpn, 165, 194, 34, 23},
        {Label2, 9, 226, 36, 12},
        {ScrollBar1, 48, 225, 106, 16},
        {Memo2, 162, 224, Is2010() ? 29 : 42, 19},
    };
    for (const ControlPlaceInPanel& p : places) {
        p.control->setGeometry(p.left, p.top, p.width, p.height);
    }
    QWidget* column[] = {CheckBox1, chkLL, ChkRefLine, CheckBox2, ChkBigBoat, CheckBox4, Button3, Button2};
    int top = RightColumnTop;
    for (QWidget* w : column) {
        // The two buttons are one pixel narrower than the check boxes.
        w->setGeometry(RightColumnLeft, top, qobject_cast<QPushButton*>(w) ? 85 : 86, 16);
        top += RightColumnPitch;
    }
    Label12->setText("?");
    FitControlPanelCaptions();
    // The attachment list opens just above the Attachment button.
    ListBox1->move(ListBox1->x(), Button2->y() - ListBox1->height() - 3);
}

void TForm1::FitControlPanelCaptions()
{
    for (QWidget* w : pnlCTRL->findChildren<QWidget*>()) {
        FitCaption(w);
    }
    // The orientation buttons stand inside the frame, under its caption (whose height follows the
    // caption's font): a button's caption never runs over the frame line.
    PlaceInsideFrame(GroupBox1, {RadioN, RadioW});
}

void TForm1::ArrangeLayout()
{
    auto& view = model.view;
    // The layout works in client coordinates: the client width is what the panels can use
    // (the frame of the window manager is no part of it).
    const QRect outer = frameGeometry();
    layout.LayoutWidth = ClientWidth();
    // The chart and the side column end at the client's foot: rows below it are never seen.
    layout.LayoutHeight = ClientHeight();
    // The window fills the screen when its outer height reaches the work area's.
    layout.WindowFillsScreen =
        layout.WorkAreaHeight - FillsScreenMargin < outer.height() + LayoutHeightExtra ? 1 : 0;
    // The size readout under the logo shows the outer size.
    logo_->windowSize->SetText(std::to_string(outer.width()) + "x" + std::to_string(outer.height()));
    splash_->panel->setGeometry(0, 0, layout.LayoutWidth, layout.LayoutHeight);
    // The side column: the logo panel at the top, the control panel at the foot.
    const int sideLeft = layout.LayoutWidth - SideColumnWidth;
    // Where no panel lies in the side column (under the boat list while the control panel is
    // hidden) the window shows the panels' ground, not white.
    surface.FillRect(QRect(sideLeft, 0, SideColumnWidth, ClientHeight()),
                     FromQColor(boatList_->panel->palette().color(QPalette::Window)));
    logo_->panel->setGeometry(sideLeft, 0, SideColumnWidth, LogoPanelHeight);
    pnlCTRL->setGeometry(sideLeft, layout.LayoutHeight - ControlPanelHeight, SideColumnWidth,
                         ControlPanelHeight);
    PlaceControlPanelControls();
    correctedTime_->PlaceBanner(chartArea_->compassPanel);
    // The help label, checked anew at every layout.
    model.paths.HelpPath = model.paths.AppDir + "help/index.html";
    Label12->setVisible(FileExists(model.paths.HelpPath));
    // The small-screen title and "CT mode" belong to "Small Scr" only.
    ChartArea& chart = *chartArea_;
    chart.smallTitle->hide();
    chart.smallCtMode->hide();
    // The start flags go by the chart width of the previous layout.
    chart.PlaceStartFlags();
    boatList_->Place(logo_->panel, pnlCTRL);
    timeBar_->column->setGeometry(logo_->panel->x() - TimeBarColumnWidth, 0, TimeBarColumnWidth,
                                  layout.LayoutHeight);
    // The chart takes what is left of the time bar, once a race has boats.
    if (model.boats.BoatCount > 0 && ui.SmallScreenMode == NormalLayout) {
        chartArea_->SetChartSize(timeBar_->column->x(), layout.LayoutHeight);
        chartArea_->ResizeChartBitmaps();
        timeBar_->Draw();
        // The stopwatch at the chart's bottom right, the ET/CT buttons left of it.
        chart.PlaceStopWatch();
        if (model.boats.HasHandicaps > 0) {
            correctedTime_->PlaceButtons(view.ChartWidth, view.ChartHeight);
        }
    }
    // A page shown is drawn anew for the new size.
    RedrawShownPage();
}

void TForm1::ShowSidePanels()
{
    logo_->panel->show();
    pnlCTRL->show();
}

void TForm1::FitSidePanels()
{
    if (boatList_->Top() == 0) {
        logo_->panel->hide();
    }
    if (ClientHeight() - logo_->panel->height() - pnlCTRL->height() < ui.BoatListHeight) {
        pnlCTRL->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// "Small Scr"

void TForm1::CheckBox4Click()
{
    auto& view = model.view;
    ChartArea& chart = *chartArea_;
    chartArea_->PaintFullChartAreaWhite();
    const bool on = CheckBox4->isChecked();
    ui.SmallScreenMode = on ? Preset640x480 : NormalLayout;
    ui.SmallMapOn = on ? 1 : 0;
    if (on) {
        // "Small Scr" starts at 800 x 480, with the title and the presets under the chart.
        screenSize_->FillUserSizeBoxes();
        screenSize_->size800x480->setChecked(true);
        chartArea_->SetChartSize(SmallScreenStartWidth, SmallScreenStartHeight);
        ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
        correctedTime_->banner->hide();
        chart.smallTitle->show();
        chart.smallCtMode->show();
        LayoutSmallScreen();
    } else {
        // Back to the full chart and both pages.
        chartArea_->SetChartSize(layout.LayoutWidth - logo_->panel->width() - timeBar_->column->width(),
                                 layout.LayoutHeight);
        ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
        screenSize_->panel->hide();
        chart.stopWatchButton->show();
        RadioButton2->setEnabled(true);
        RadioButton3->setEnabled(true);
        chart.smallTitle->hide();
        chart.smallCtMode->hide();
        chart.speedReadout->hide(); // the speed memo is the small screen's; a stopped replay draws no frame to hide it
        ArrangeLayout();
        finish_->PlaceListAtRight(timeBar_->column->x());
    }
    // The start flags follow the chart's right edge.
    chart.PlaceStartFlags();
}

void TForm1::ApplyScreenPreset()
{
    auto& view = model.view;
    const std::optional<ScreenPreset> preset = screenSize_->ChosenPreset(view.ChartWidth, view.ChartHeight);
    if (!preset) {
        return;
    }
    ui.SmallScreenMode = preset->Mode;
    chartArea_->SetChartSize(preset->Width, preset->Height);
    chartArea_->PaintFullChartAreaWhite();
    ResizeBitmap(bitmaps.ChartBitmap, view.ChartWidth, view.ChartHeight);
    LayoutSmallScreen();
}

void TForm1::LayoutSmallScreen()
{
    const auto& view = model.view;
    // Small-screen mode shows the Track page only.
    screenSize_->panel->show();
    screenSize_->panel->raise();
    ChartArea& chart = *chartArea_;
    chart.stopWatchButton->hide();
    RadioButton2->setEnabled(false);
    RadioButton3->setEnabled(false);
    // The title, at least as wide as its text in the window's font.
    const std::string& title = model.header.RaceTitle;
    const int titleWidth =
        std::max(SmallTitlePxPerByte * ByteLengthInCodePage(title) + SmallTitleExtra,
                 QFontMetrics(chart.smallTitle->font()).horizontalAdvance(QString::fromStdString(title)) + 8);
    chart.smallTitle->SetText(title);
    chart.smallTitle->setGeometry(SmallTitleLeft, SmallTitleTop, titleWidth, chart.smallTitle->height());
    chart.smallTitle->show();
    // The presets centred under the chart; kept inside the window when the chart leaves no room under it.
    screenSize_->PlaceUnderChart(view.ChartWidth, view.ChartHeight);
    // The replay speed under the title, beside the compass.
    chart.speedReadout->move(SmallTitleLeft, SmallTitleTop + chart.smallTitle->height() + 2);
    // The finish list and the ET/CT buttons stand on the chart, which is what is recorded.
    finish_->PlaceListAtRight(view.ChartWidth);
    correctedTime_->PlaceButtons(view.ChartWidth, view.ChartHeight);
    // "CT mode" right of the title.
    if (model.header.CTMode > 0) {
        chart.smallCtMode->SetText("CT mode");
        chart.smallCtMode->move(chart.smallTitle->x() + chart.smallTitle->width() + 2, SmallTitleTop);
        chart.smallCtMode->show();
    } else {
        chart.smallCtMode->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Leave handlers: the mouse coming back to the chart, the time bar or the control panel brings
// the side panels back; over the boat list they give way to it.

void TForm1::pnlTimeBarMouseMove()
{
    chartArea_->RestoreChartView();
    ClearTipsLeftBehind();
    ShowSidePanels();
    ui.HoverBoat = 0;
}

void TForm1::groupbox2move()
{
    if (ui.PageMode == GraphPage || ui.PageMode == AnalysisPage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
}

void TForm1::pnlCTRLMouseMove()
{
    chartArea_->RestoreChartView();
    ui.HoverBoat = 0;
    ClearTipsLeftBehind();
    ShowSidePanels();
    if (ui.PageMode == GraphPage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
}

void TForm1::pnlEDIT1MouseMove()
{
    tips_->Hide();
    chartArea_->RestoreChartView();
}

void TForm1::ClearTipsLeftBehind()
{
    tips_->Hide();
    chartArea_->rulerReadout->hide();
    ui.TimeBarHover = 0;
    setWindowTitle(WindowTitle(model.header.RaceTitle));
    if (!CheckBox2->isChecked()) {
        ui.NameLevel = 0;
    }
}

// ---------------------------------------------------------------------------------------------

void TForm1::ConnectLayoutHandlers()
{
    OnMouseMove(pnlCTRL, [this](const MouseArgs&) { pnlCTRLMouseMove(); });
    OnMouseMove(GroupBox2, [this](const MouseArgs&) { groupbox2move(); });
}

} // namespace qarvel
