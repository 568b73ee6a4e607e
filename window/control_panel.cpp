// The control panel's controls: made once with the window, placed at every layout, and their
// handlers.
#include "window/control_panel.h"

#include "platform/core/rounding.h"
#include "platform/gui/control_table.h"
#include "window/chart/fixed_chart.h"
#include "window/panels/design_pictures.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <cassert>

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

// The key handlers know Shift by its virtual key; no other key needs a code of its own.
int VirtualKeyOf(int qtKey)
{
    return qtKey == Qt::Key_Shift ? ShiftVirtualKey : 0;
}

} // namespace

ControlPanel::ControlPanel(QWidget* window, Edition edition, ControlPanelRoutes routes)
    : window_(window), edition_(edition), routes_(std::move(routes))
{
    assert(routes_.showRace && routes_.exit && routes_.showPanelsForPage && routes_.loading);
    assert(routes_.startReplayTick && routes_.drawPage && routes_.beep && routes_.applyAutoTrace);
    assert(routes_.drawFixedChart && routes_.replayRunning && routes_.drawReplayFrame);
    assert(routes_.drawSmallMap && routes_.drawCompass && routes_.left && routes_.pageGroupHovered);
    // The controls stand where Place puts them.
    MakeControls(window, {{&panel, "pnlCTRL", nullptr, {759, 485, 265, 255}}});
    MakeControls(panel, {
                            {&raceFileLabel, "Label5", "Race File Name"},
                            {&raceBox, "ComboBox1"},
                            {&autoNextBox, "chkAutoNext", "AutoNext"},
                            {&helpLabel, "Label12", "?"},
                            {&exitButton, "Button1", "EXIT"},
                            {&showButton, "Button4", "SHOW"},
                            {&pageGroup, "GroupBox2"},
                            {&orientationGroup, "GroupBox1", "Orientation"},
                            {&autoTraceBox, "CheckBox1", "Auto Trace"},
                            {&laylineBox, "chkLL", "Layline"},
                            {&compLineBox, "ChkRefLine", "Comp Ht"},
                            {&boatNameBox, "CheckBox2", "Boat Name"},
                            {&bigBoatBox, "ChkBigBoat", "Boat Size"},
                            {&smallScreenBox, "CheckBox4", "Small Scr"},
                            {&googleEarthButton, "Button3", "Google Earth"},
                            {&attachmentButton, "Button2", "Attachment"},
                            {&attachmentList, "ListBox1", nullptr, {100, 170 - 73 - 3, 153, 73}},
                        });
    raceBox->setInsertPolicy(QComboBox::NoInsert);
    HideAll({helpLabel, attachmentList});
    MakeControls(pageGroup, {
                                {&pageTrack, "RadioButton1", "Track", {6, 4, 58, 16}},
                                {&pageGraph, "RadioButton2", "Graph", {6, 20, 58, 16}},
                                {&pageAnalysis, "RadioButton3", "Anlss", {6, 36, 58, 16}},
                            });
    MakeControls(orientationGroup, {
                                       {&northUp, "RadioN", "NorthWd", {4, 15, 66, 14}},
                                       {&windUp, "RadioW", "WindWd", {4, 30, 66, 14}},
                                   });
    // Auto Trace starts on, as the race state does; the 2010 edition's loads never tick it.
    autoTraceBox->setChecked(true);
    MakeControls(panel, {
                            {&seaColorGroup, "GroupBox4", "Sea Color"},
                            {&zoomLabel, "Label3", "ZOOM"},
                            {&zoomBar, "ScrollBar2"},
                            {&englishFlag, "usa"},
                            {&japaneseFlag, "jpn"},
                            {&speedLabel, "Label2", "SPEED"},
                            {&speedBar, "ScrollBar1"},
                            {&speedReadout, "Memo2"},
                        });
    MakeControls(seaColorGroup, {
                                    {&autoSeaColorBox, "CheckBox3", "AUTO", {6, 18, 60, 16}},
                                    {&seaColorBar, "ScrollBar3", nullptr, {6, 44, 60, 16}},
                                });
    englishFlag->SetPicture(DesignFlag(false), false);
    japaneseFlag->SetPicture(DesignFlag(true), false);
    speedBar->setRange(0, edition_ == Edition::Edition2010 ? 100 : 136);
}

void ControlPanel::Place()
{
    const ControlPlaceInPanel places[] = {
        {raceFileLabel, 12, 12, 126, 12},
        {raceBox, 11, 28, 167, 20},
        {autoNextBox, 182, 7, 72, 16},
        {helpLabel, 154, 9, 20, 14},
        {exitButton, 207, 195, 44, 49},
        {showButton, 183, 28, 73, 19},
        {pageGroup, 12, 56, 65, 55},
        {orientationGroup, 83, 56, 71, 45},
        {seaColorGroup, 83, 109, 71, 78},
        {zoomLabel, 11, 198, 32, 12},
        {zoomBar, 48, 197, 106, 16},
        {englishFlag, 165, 194, 34, 23},
        {japaneseFlag, 165, 194, 34, 23},
        {speedLabel, 9, 226, 36, 12},
        {speedBar, 48, 225, 106, 16},
        {speedReadout, 162, 224, edition_ == Edition::Edition2010 ? 29 : 42, 19},
    };
    for (const ControlPlaceInPanel& p : places) {
        p.control->setGeometry(p.left, p.top, p.width, p.height);
    }
    QWidget* column[] = {autoTraceBox, laylineBox,     compLineBox,       boatNameBox,
                         bigBoatBox,   smallScreenBox, googleEarthButton, attachmentButton};
    int top = RightColumnTop;
    for (QWidget* w : column) {
        // The two buttons are one pixel narrower than the check boxes.
        w->setGeometry(RightColumnLeft, top, qobject_cast<QPushButton*>(w) ? 85 : 86, 16);
        top += RightColumnPitch;
    }
    helpLabel->setText("?");
    FitCaptions();
    // The attachment list opens just above the Attachment button.
    attachmentList->move(attachmentList->x(), attachmentButton->y() - attachmentList->height() - 3);
}

void ControlPanel::FitCaptions()
{
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        FitCaption(w);
    }
    // The orientation buttons stand inside the frame, under its caption (whose height follows the
    // caption's font): a button's caption never runs over the frame line.
    PlaceInsideFrame(orientationGroup, {northUp, windUp});
}

void ControlPanel::ConnectHandlers()
{
    OnButtonClick(showButton, [this] { ShowClick(); });
    QObject::connect(raceBox, &QComboBox::activated, panel,
                     [this](int) { RunHandler([this] { RaceChosen(); }); });
    OnButtonClick(exitButton, [this] { ExitClick(); });
    OnScrollChange(speedBar, [this] { SpeedChange(); });
    OnScrollChange(zoomBar, [this] { ZoomChange(); });
    OnScrollChange(seaColorBar, [this] { SeaColorChange(); });
    OnCheckBoxClick(autoNextBox, [this] { AutoNextClick(); });
    OnCheckBoxClick(autoTraceBox, [this] { AutoTraceClick(); });
    OnCheckBoxClick(boatNameBox, [this] { BoatNameClick(); });
    OnCheckBoxClick(autoSeaColorBox, [this] { AutoSeaColorClick(); });
    OnRadioClick(northUp, [this] { NorthUpClick(); });
    OnRadioClick(windUp, [this] { WindUpClick(); });
    OnRadioClick(pageTrack, [this] { PageTrackClick(); });
    OnRadioClick(pageAnalysis, [this] { PageAnalysisClick(); });
    OnRadioClick(pageGraph, [this] { PageGraphClick(); });
    OnMouseMove(panel, [this](const MouseArgs&) { routes_.left(); });
    OnMouseMove(pageGroup, [this](const MouseArgs&) { routes_.pageGroupHovered(); });
}

// ---------------------------------------------------------------------------------------------
// The race list and "EXIT"

void ControlPanel::ShowClick()
{
    // The race chosen at the click, even when the load has to wait for a running one.
    routes_.showRace(raceBox->currentText().toStdString(), routes_.model.paths.SelectedRaceIndex);
}

void ControlPanel::RaceChosen()
{
    routes_.model.paths.SelectedRaceIndex = raceBox->currentIndex() + 1;
}

void ControlPanel::ExitClick()
{
    routes_.exit();
}

void ControlPanel::AddRaceListItem(const std::string& name)
{
    raceBox->addItem(QString::fromStdString(name));
}

void ControlPanel::AutoNextClick()
{
    routes_.settings.AutoNext = autoNextBox->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// The page buttons

void ControlPanel::ShowPageControls(int page)
{
    const bool track = page == TrackPage;
    // Another race and "Small Scr" are chosen on the Track page only.
    raceBox->setEnabled(track);
    showButton->setEnabled(track);
    smallScreenBox->setEnabled(track);
    routes_.showPanelsForPage(page);
}

void ControlPanel::PageTrackClick()
{
    ShowPageControls(TrackPage);
    routes_.ui.PageMode = TrackPage;
    autoTraceBox->setChecked(true);
    // The load checks this button too; its replay starts with the one-second tick, not here.
    if (!routes_.loading()) {
        routes_.startReplayTick();
    }
}

void ControlPanel::PageGraphClick()
{
    ShowPage(GraphPage);
}

void ControlPanel::PageAnalysisClick()
{
    ShowPage(AnalysisPage);
}

void ControlPanel::ShowPage(int page)
{
    ShowPageControls(page);
    routes_.ui.PageMode = page;
    routes_.drawPage(page);
}

// ---------------------------------------------------------------------------------------------
// The view: orientation, zoom, speed, Auto Trace, names, the sea colour, the Shift key

void ControlPanel::NorthUpClick()
{
    RaceModel& m = routes_.model;
    RedrawForOrientation(
        ApplyNorthUp(routes_.view, m.header.MagVariation, routes_.ui.AutoTrace, routes_.ui.PageMode));
}

void ControlPanel::WindUpClick()
{
    RaceModel& m = routes_.model;
    RedrawForOrientation(ApplyWindUp(routes_.view, m.header.MagVariation, m.wind.MeanWindDirTrue,
                                     routes_.ui.AutoTrace, routes_.ui.PageMode));
}

void ControlPanel::RedrawForOrientation(const OrientationChange& c)
{
    if (!c.Changed) {
        return;
    }
    routes_.drawSmallMap();
    routes_.drawCompass(c.CompassTurn);
    if (c.RedrawFixedChart) {
        routes_.drawFixedChart();
    }
}

void ControlPanel::SetNorthUpButton(bool northUpOn)
{
    if (northUpOn) {
        northUp->setChecked(true);
    } else {
        windUp->setChecked(true);
    }
}

void ControlPanel::ZoomChange()
{
    routes_.view.TraceZoom = TraceZoomFromSlider(zoomBar->value());
}

void ControlPanel::SpeedChange()
{
    TReplayClock& clock = routes_.clock;
    clock.ReplaySpeed = ReplaySpeedOfSlider(speedBar->value());
    speedReadout->SetText(std::to_string(Round(clock.ReplaySpeed)) + "X");
}

void ControlPanel::SetReplaySpeedSlider()
{
    TReplayClock& clock = routes_.clock;
    clock.ReplaySpeed = routes_.model.header.DefaultReplaySpeed;
    int position =
        std::clamp(SpeedSliderPosition(clock.ReplaySpeed), speedBar->minimum(), speedBar->maximum());
    speedBar->setValue(position); // the handler runs only when the position changes
}

void ControlPanel::AutoTraceClick()
{
    routes_.beep();
    routes_.applyAutoTrace();
}

void ControlPanel::BoatNameClick()
{
    TUiState& ui = routes_.ui;
    ui.NameLevel = boatNameBox->isChecked() ? 1 : 0;
    if (ui.PageMode == AnalysisPage) {
        routes_.drawPage(AnalysisPage);
    } else if (edition_ == Edition::Edition2010 && FixedChartShown(ui)) {
        routes_.drawFixedChart(); // the still overview with or without the names
    }
}

void ControlPanel::AutoSeaColorClick()
{
    routes_.settings.SeaColorAuto = autoSeaColorBox->isChecked() ? 1 : 0;
}

void ControlPanel::SeaColorChange()
{
    TSettings& settings = routes_.settings;
    settings.SeaLevel = seaColorBar->value();
    const SeaColors sea = SeaColorsAt(seaColorBar->value());
    settings.SeaColor = sea.SeaColor;
    settings.GridColor = sea.GridColor;
    if (edition_ == Edition::Edition2010 || !FixedChartShown(routes_.ui)) {
        return;
    }
    routes_.drawFixedChart();
    if (!routes_.replayRunning()) {
        routes_.drawReplayFrame(true); // the boats at the replay time over the new sea
    }
}

void ControlPanel::KeyDown(int virtualKey)
{
    // Any other key pressed while Shift is held clears the flag as well.
    routes_.ui.ShiftHeld = ShiftHeldAfterKeyDown(virtualKey);
}

void ControlPanel::KeyUp(int /*virtualKey*/)
{
    ForgetShiftAndRuler(routes_.ui);
}

void ControlPanel::PreviewKey(QObject* watched, QEvent* event)
{
    // A key that a control passes on to its parent comes by again; the handlers give the same
    // state.
    auto* w = qobject_cast<QWidget*>(watched);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (w == nullptr || w->window() != window_) {
        return;
    }
    // A held key repeats its press only, as the original's key messages do.
    if (event->type() == QEvent::KeyRelease && keyEvent->isAutoRepeat()) {
        return;
    }
    const int key = VirtualKeyOf(keyEvent->key());
    if (event->type() == QEvent::KeyPress) {
        RunHandler([this, key] { KeyDown(key); });
    } else {
        RunHandler([this, key] { KeyUp(key); });
    }
}

} // namespace qarvel
