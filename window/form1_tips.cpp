// The form's language, the controls' tips, the help label, attachments and the Google Earth button.

#include "window/form1.h"

#include "exports/kml_document.h"
#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/system.h"
#include "racedata/attachments.h"
#include "window/chart/colors.h"
#include "window/control_panel.h"
#include "window/language.h"
#include "window/panels/corrected_time_panel.h"
#include "window/race_exports.h"
#include "window/shell_opener.h"
#include "window/tips_box.h"

#include <QListWidget>

#include <filesystem>
#include <optional>

namespace qarvel {

void TForm1::ConnectTipHandlers()
{
    tips_->ConnectControlTips();
    // The platform's own tooltips, beside the tips box, in English in both languages.
    controls_->helpLabel->setToolTip(QStringLiteral("HELP"));
    if (!Is2010()) {
        correctedTime_->elapsedTimeButton->setToolTip(QStringLiteral("Elapse Time Mode"));
        correctedTime_->correctedTimeButton->setToolTip(QStringLiteral("Corrected Time Mode"));
    }

    OnClick(controls_->japaneseFlag, [this] { jpnClick(); });
    OnClick(controls_->englishFlag, [this] { usaClick(); });
    OnClick(controls_->helpLabel, [this] { Label12Click(); });
    OnButtonClick(controls_->attachmentButton, [this] { button2Click(); });
    connect(controls_->attachmentList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        RunHandler([this, item] { ListBox1Click(controls_->attachmentList->row(item)); });
    });
    // A click on the list's empty space below its names chooses nothing: it just hides the list.
    OnMouseUp(controls_->attachmentList->viewport(), [this](const MouseArgs& m) {
        if (m.button == MouseButton::Left && controls_->attachmentList->itemAt(m.x, m.y) == nullptr) {
            ListBox1Click(-1);
        }
    });
    OnMouseDown(controls_->googleEarthButton,
                [this](const MouseArgs& m) { raceExports_->Button3MouseDown(m.button); });
}

void TForm1::ApplyLanguage()
{
    ApplyLanguageCaptions(*this, settings.Language);
    UseQtTranslations(settings.Language <= 0);
    // The other language's captions are wider or narrower: each fits its control again.
    controls_->FitCaptions();
}

void TForm1::jpnClick()
{
    settings.Language = LanguageJapanese;
    controls_->japaneseFlag->hide();
    controls_->englishFlag->show();
    ApplyLanguage();
}

void TForm1::usaClick()
{
    settings.Language = LanguageEnglishChosen;
    controls_->japaneseFlag->show();
    controls_->englishFlag->hide();
    ApplyLanguage();
}

void TForm1::Label12Click()
{
    const std::string help = JoinPath(JoinPath(model.paths.AppDir, "help"), "index.html");
    if (FileExists(help)) {
        Beep();
        Opener().Open(help);
    }
}

void TForm1::button2Click()
{
    Beep();
    if (controls_->attachmentList->isVisible()) {
        controls_->attachmentList->hide();
        return;
    }
    const auto& p = model.paths;
    const int count = std::clamp(p.AttachmentCount, 0, MaxAttachments);
    if (count > 1) {
        controls_->attachmentList->clear();
        for (int i = 1; i <= count; ++i) {
            controls_->attachmentList->addItem(QString::fromStdString(p.Attachment[i]));
        }
        controls_->attachmentList->show();
        controls_->attachmentList->raise();
    } else if (count == 1) {
        const std::string path = OpenableAttachmentPath(p.AppDir, p.Attachment[1]);
        if (!path.empty()) {
            Opener().Open(path);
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
            Opener().Open(path);
        }
    }
    controls_->attachmentList->hide();
}

} // namespace qarvel
