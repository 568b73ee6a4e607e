/*
 * Shows modal message boxes and hands files and web pages to the desktop. The three box methods
 * share ShowBox, which returns once the user has closed the box. Opening goes through a check that
 * turns a string into a URL, where an invalid URL means refusal and the desktop is not asked.
 */
#include "platform/gui/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace qarvel {

namespace {

// A box whose text is plain: names and lines from data files show as given, never as markup.
QMessageBox::StandardButton ShowBox(QWidget* owner, QMessageBox::Icon icon, const std::string& caption,
                                    const std::string& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), buttons, owner);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtMessageBoxes::ShowMessage(const std::string& text, const std::string& caption)
{
    ShowBox(owner_, QMessageBox::Information, caption, text, QMessageBox::Ok);
}

bool QtMessageBoxes::AskYesNo(const std::string& text, const std::string& caption)
{
    // Any result but Yes counts as No, including a box closed without an answer.
    return ShowBox(owner_, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtMessageBoxes::ShowError(const std::string& text)
{
    ShowBox(owner_, QMessageBox::Critical, "qarvel", text, QMessageBox::Ok);
}

QUrl LocalFileUrl(const std::string& path)
{
    const QString text = QString::fromStdString(path);
    const QFileInfo info(text);
    // A relative name such as "notes.txt", a directory or a missing file gives the invalid URL.
    if (text.isEmpty() || !info.isAbsolute() || !info.isFile()) {
        return QUrl();
    }
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

QUrl WebPageUrl(const std::string& url)
{
    // Strict parsing rejects malformed addresses instead of repairing them. An address without a
    // scheme fails the scheme test.
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || (scheme != "http" && scheme != "https") || u.host().isEmpty()) {
        return QUrl();
    }
    return u;
}

bool DesktopShell::OpenFile(const std::string& path)
{
    const QUrl url = LocalFileUrl(path);
    // The validity test comes first, so a refused path returns false without reaching openUrl.
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopShell::OpenWebPage(const std::string& url)
{
    const QUrl u = WebPageUrl(url);
    return u.isValid() && QDesktopServices::openUrl(u);
}

} // namespace qarvel
