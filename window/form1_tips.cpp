// The form's language, tips box, help page, logo, attachments and the Google Earth button.

#include "window/form1.h"

#include "exports/kml_document.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/system.h"
#include "racedata/attachments.h"
#include "window/chart/colors.h"
#include "window/chart_area.h"
#include "window/language.h"
#include "window/panels/tips.h"

#include <QListWidget>

#include <filesystem>
#include <optional>

namespace qarvel {

namespace {

// A control's place in the window's coordinates.
QRect PlaceInWindow(const QWidget* control, const QWidget* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// A tip's text and box in the language shown.
struct ShownTip {
    std::string Text;
    int Width = 0;
    int Height = 0;
};
ShownTip TipIn(const TipEntry& tip, int language)
{
    const bool english = language > 0;
    return {english ? tip.English : tip.Japanese, english ? tip.WidthEnglish : tip.WidthJapanese, tip.Height};
}

} // namespace

void TForm1::ConnectTipHandlers()
{
    for (const TipEntry& tip : TipTable()) {
        const std::string name = tip.Control;
        if (!TipFollowsTable(name, model.edition)) {
            continue;
        }
        if (QWidget* control = findChild<QWidget*>(tip.Control)) {
            OnMouseMove(control, [this, name, control](const MouseArgs&) { ShowControlTip(name, control); });
        }
    }
    OnMouseMove(RadioButton2, [this](const MouseArgs&) { ShowControlTip("RadioButton2", RadioButton2); });
    OnMouseMove(btnHELP, [this](const MouseArgs&) { ShowControlTip("btnHELP", btnHELP); });
    OnMouseMove(imgLOGO, [this](const MouseArgs&) {
        ui.HoverBoat = 0;
        const auto& s = settings;
        ShowHintBox(AboutText(s.MakerNotice1, s.MakerNotice2, s.AboutWebAddress, s.Language), 160, 100);
    });
    OnMouseMove(Image1, [this](const MouseArgs& m) { ShowSmallMapTip(m.x, m.y); });
    OnMouseMove(hintbox, [this](const MouseArgs&) { hintbox->hide(); });
    OnMouseMove(pnlLOGO, [this](const MouseArgs&) { pnlLOGOMouseMove(); });
    // The platform's own tooltips, beside the tips box, in English in both languages.
    Label12->setToolTip(QStringLiteral("HELP"));
    if (!Is2010()) {
        RadioButton10->setToolTip(QStringLiteral("Elapse Time Mode"));
        RadioButton11->setToolTip(QStringLiteral("Corrected Time Mode"));
    }

    OnClick(jpn, [this] { jpnClick(); });
    OnClick(usa, [this] { usaClick(); });
    OnClick(Label12, [this] { Label12Click(); });
    OnClick(imgLOGO, [this] { imgLOGOClick(); });
    OnButtonClick(Button2, [this] { button2Click(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        RunHandler([this, item] { ListBox1Click(ListBox1->row(item)); });
    });
    // A click on the list's empty space below its names chooses nothing: it just hides the list.
    OnMouseUp(ListBox1->viewport(), [this](const MouseArgs& m) {
        if (m.button == MouseButton::Left && ListBox1->itemAt(m.x, m.y) == nullptr) {
            ListBox1Click(-1);
        }
    });
    OnMouseDown(Button3, [this](const MouseArgs& m) { Button3MouseDown(m.button); });
}

void TForm1::ShowSmallMapTip(int x, int y)
{
    if (ui.SmallScreenMode > 0) {
        const ShownTip tip = TipIn(*FindTip("Image1.small"), settings.Language);
        ui.HintX = pnlLOGO->x();
        ui.HintY = model.geometry.SmallMapHeight + 5;
        ShowHintBox(tip.Text, tip.Width, tip.Height);
    } else if (!Is2010() && FixedChartShown(ui)) {
        const ShownTip tip = TipIn(*FindTip("Image1"), settings.Language);
        ui.HintX = pnlLOGO->x() + x - tip.Width - 5;
        ui.HintY = y + 5;
        ShowHintBox(tip.Text, tip.Width, tip.Height);
    }
    if (!Is2010()) {
        ui.HoverBoat = 0;
    }
}

void TForm1::pnlLOGOMouseMove()
{
    ui.HoverBoat = 0;
    if (!Is2010()) {
        chartArea_->RestoreChartView();
    }
    ClearTipsLeftBehind();
    if (ui.PageMode == GraphPage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
}

void TForm1::pnlEDIT1MouseMove()
{
    hintbox->hide();
    chartArea_->RestoreChartView();
}

void TForm1::ShowHintBox(const std::string& text, int width, int height)
{
    // CR LF in a tip is a line break.
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QFont font = TipFontThatFits(hintbox->font(), lines, width, height);
    // A text that does not fit even in the smallest font gets a larger box rather than lose a line.
    const QSize box = TipBoxSize(font, lines, width, height);
    hintbox->setFont(font);
    hintbox->setText(lines);
    // The place the handler asked for stays the last tip's place; only the box keeps inside the
    // window (the boat list's wide tip at the right edge, the time bar's near its foot).
    hintbox->setGeometry(TipBoxInWindow(ui.HintX, ui.HintY, box.width(), box.height(), size()));
    hintbox->show();
    hintbox->raise();
    // On the still fixed chart the copy erases what the mouse handlers drew over the frame.
    if (!Is2010()) {
        chartArea_->RestoreChartView();
    }
}

void TForm1::ShowControlTip(const std::string& tipName, QWidget* control)
{
    const TipEntry* tip = FindTip(tipName);
    if (tip == nullptr) {
        return;
    }
    const ShownTip shown = TipIn(*tip, settings.Language);
    const ControlTipRules rules = ControlTipRulesFor(tipName, tip->Anchor, ui.PageMode, model.edition);
    if (rules.ForgetHoverBoat) {
        ui.HoverBoat = 0;
    }
    if (rules.RestorePage) {
        surface.CopyFrom(bitmaps.PageBitmap, 0, 0, model.view.ChartWidth, model.view.ChartHeight);
    }
    TipGeometry g;
    g.Control = PlaceInWindow(rules.BesideBigBoat ? static_cast<QWidget*>(ChkBigBoat) : control, this);
    if (rules.BesideBigBoat) {
        g.Control.moveTop(PlaceInWindow(control, this).top());
    }
    g.BoatList = PlaceInWindow(pnlBOATlist, this);
    g.HeadingTop = Label1->y();
    g.ChartWidth = model.view.ChartWidth;
    if (auto place = PlaceTip(rules.Anchor, g, shown.Width, shown.Height)) {
        ui.HintX = place->x();
        ui.HintY = place->y();
    }
    ShowHintBox(shown.Text, shown.Width, shown.Height);
}

void TForm1::ClearTipsLeftBehind()
{
    hintbox->hide();
    chartArea_->rulerReadout->hide();
    ui.TimeBarHover = 0;
    setWindowTitle(WindowTitle(model.header.RaceTitle));
    if (!CheckBox2->isChecked()) {
        ui.NameLevel = 0;
    }
}

void TForm1::ApplyLanguage()
{
    ApplyLanguageCaptions(*this, settings.Language);
    UseQtTranslations(settings.Language <= 0);
    // The other language's captions are wider or narrower: each fits its control again.
    FitControlPanelCaptions();
}

void TForm1::jpnClick()
{
    settings.Language = LanguageJapanese;
    jpn->hide();
    usa->show();
    ApplyLanguage();
}

void TForm1::usaClick()
{
    settings.Language = LanguageEnglishChosen;
    jpn->show();
    usa->hide();
    ApplyLanguage();
}

void TForm1::Label12Click()
{
    const std::string help = JoinPath(JoinPath(model.paths.AppDir, "help"), "index.html");
    if (FileExists(help)) {
        Beep();
        OpenInShell(help);
    }
}

void TForm1::imgLOGOClick()
{
    if (!settings.LogoWebPage.empty()) {
        OpenInShell(settings.LogoWebPage, ShellTarget::WebPage);
        return;
    }
    // No web page of its own: the logo leads to the program's help, as its help control does.
    if (Is2010()) {
        btnHELPClick();
    } else {
        Label12Click();
    }
}

void TForm1::button2Click()
{
    Beep();
    if (ListBox1->isVisible()) {
        ListBox1->hide();
        return;
    }
    const auto& p = model.paths;
    const int count = std::clamp(p.AttachmentCount, 0, MaxAttachments);
    if (count > 1) {
        ListBox1->clear();
        for (int i = 1; i <= count; ++i) {
            ListBox1->addItem(QString::fromStdString(p.Attachment[i]));
        }
        ListBox1->show();
        ListBox1->raise();
    } else if (count == 1) {
        const std::string path = OpenableAttachmentPath(p.AppDir, p.Attachment[1]);
        if (!path.empty()) {
            OpenInShell(path);
        }
    }
}

void TForm1::ListBox1Click(int row)
{
    auto& p = model.paths;
    // The entry is opened by its place in the list, never by its text.
    const int index = row + 1;
    if (index >= 1 && index <= std::clamp(p.AttachmentCount, 0, MaxAttachments)) {
        p.SelectedAttachment = p.Attachment[index];
        const std::string path = OpenableAttachmentPath(p.AppDir, p.SelectedAttachment);
        if (!path.empty()) {
            OpenInShell(path);
        }
    }
    ListBox1->hide();
}

void TForm1::OpenInShell(const std::string& target, ShellTarget kind)
{
    const bool opened =
        kind == ShellTarget::WebPage ? ShellOpen().OpenWebPage(target) : ShellOpen().OpenFile(target);
    if (!opened) {
        Boxes().ShowMessage(ShellOpenFailedText(kind, target, settings.Language), "qarvel");
    }
}

bool TForm1::ExportRefused()
{
    if (model.load.RaceShown > 0 && !loadFailed_) {
        return false;
    }
    Boxes().ShowMessage(ExportRefusedText(FileNameOf(model.paths.RaceAdminPath), settings.Language),
                        "qarvel");
    return true;
}

void TForm1::Button3MouseDown(MouseButton button)
{
    if (ExportRefused()) {
        return;
    }
    exports.UnfocusedCount = CountUnfocused(model.boats);
    if (exports.UnfocusedCount > 0) {
        const std::string question = settings.Language > 0
                                         ? "Hide Unfocused Boat ?"
                                         : "フォーカスの外れた艇を隠しますか？\r\n"
                                           "（いいえの場合はフォーカスの外れた艇を細線で表示します）";
        exports.HideUnfocused = Boxes().AskYesNo(question, "qarvel") ? 1 : 0;
    }
    ExportKml(button != MouseButton::Right);
}

void TForm1::ExportKml(bool wholeRace)
{
    if (ExportRefused()) {
        return;
    }
    KmlOptions o;
    o.Language = settings.Language;
    o.HideUnfocused = exports.HideUnfocused;
    o.AppDir = model.paths.AppDir;
    for (int row = 1; row <= BoatPaletteSize; ++row) {
        o.LinePalette[static_cast<size_t>(row)] = PaletteKmlColor(row);
    }
    const std::string documents = model.paths.DocumentsDir;
    exports.KmlPath = JoinPath(documents, wholeRace ? KmlRaceFileName : KmlSceneFileName);
    if (wholeRace) {
        exports.SnapshotStep = KmlSnapshotStep(model.header.TimelineEnd);
    }
    // A whole race of many boats is tens of megabytes, and its writing waits on the disk.
    std::optional<BusyCursor> busy;
    if (wholeRace) {
        busy.emplace();
    }
    const std::string text =
        wholeRace ? BuildKmlRace(model, o) : BuildKmlScene(model, frame, clock.ReplayTime, o);
    std::error_code error;
    std::filesystem::create_directories(documents, error);
    // Written whole to a temporary file and renamed: a failed export never leaves a cut file.
    WriteFileAtomically(exports.KmlPath, text);
    OpenInShell(exports.KmlPath);
}

} // namespace qarvel
