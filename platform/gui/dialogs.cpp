/*
 * Shows modal boxes over the owner window and hands files and web pages to the desktop. Each open
 * call first passes its text through a checker that returns an invalid QUrl for what it refuses.
 * The desktop is asked only with a valid URL, so a refusal and a failed launch both come back as
 * false.
 */
#include "platform/gui/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace qarvel {

void QtMessageBoxes::ShowMessage(const std::string& text, const std::string& caption)
{
    QMessageBox::information(owner_, QString::fromStdString(caption), QString::fromStdString(text));
}

bool QtMessageBoxes::AskYesNo(const std::string& text, const std::string& caption)
{
    // A result other than Yes, such as closing the box, counts as No.
    return QMessageBox::question(owner_, QString::fromStdString(caption), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::ShowError(const std::string& text)
{
    QMessageBox::critical(owner_, "qarvel", QString::fromStdString(text));
}

QUrl LocalFileUrl(const std::string& path)
{
    const QString text = QString::fromStdString(path);
    const QFileInfo info(text);
    // isFile() follows links, so a link to a regular file passes, while a folder does not.
    if (text.isEmpty() || !info.isAbsolute() || !info.isFile()) {
        return QUrl();
    }
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

QUrl WebPageUrl(const std::string& url)
{
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    // "http:page" has an accepted scheme but no host, so it is refused.
    if (!u.isValid() || (scheme != "http" && scheme != "https") || u.host().isEmpty()) {
        return QUrl();
    }
    return u;
}

bool DesktopShell::OpenFile(const std::string& path)
{
    const QUrl url = LocalFileUrl(path);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopShell::OpenWebPage(const std::string& url)
{
    const QUrl u = WebPageUrl(url);
    return u.isValid() && QDesktopServices::openUrl(u);
}

} // namespace qarvel
