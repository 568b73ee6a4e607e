#include "platform/gui/dialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace qarvel {

void QtMessageBoxes::ShowMessage(const std::string& text, const std::string& caption)
{
    QMessageBox::information(owner_, QString::fromStdString(caption), QString::fromStdString(text));
}

bool QtMessageBoxes::AskYesNo(const std::string& text, const std::string& caption)
{
    return QMessageBox::question(owner_, QString::fromStdString(caption), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::ShowError(const std::string& text)
{
    QMessageBox::critical(owner_, "qarvel", QString::fromStdString(text));
}

void DesktopShell::Open(const std::string& pathOrUrl)
{
    QString text = QString::fromStdString(pathOrUrl);
    QUrl url(text);
    // A web address keeps its scheme; a path (also one with a drive letter) becomes a file URL.
    if (url.scheme().length() > 1 && !text.startsWith('/')) {
        QDesktopServices::openUrl(url);
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(text));
    }
}

} // namespace qarvel
