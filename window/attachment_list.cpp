/*
 * Opens attachments from a button. A lone attachment opens at once; several are shown in a list,
 * where a click opens the chosen one and hides the list. Either way, a file is opened only when
 * its resolved path is not empty.
 */
#include "window/attachment_list.h"

#include "platform/gui/controls.h"
#include "racedata/attachments.h"

#include <algorithm>
#include <cassert>

namespace qarvel {

AttachmentList::AttachmentList(QPushButton* button, QListWidget* list, AttachmentListRoutes routes)
    : list_(list), routes_(std::move(routes))
{
    assert(routes_.beep);
    OnButtonClick(button, [this] { button2Click(); });
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem* item) {
        RunHandler([this, item] { ListBox1Click(list_->row(item)); });
    });
    // A click on the list's empty space below its names chooses nothing: it just hides the list.
    OnMouseUp(list_->viewport(), [this](const MouseArgs& m) {
        if (m.button == MouseButton::Left && list_->itemAt(m.x, m.y) == nullptr) {
            // Row -1 becomes index 0, which fails the range check, so only the hide runs.
            ListBox1Click(-1);
        }
    });
}

void AttachmentList::button2Click()
{
    routes_.beep();
    if (list_->isVisible()) {
        list_->hide();
        return;
    }
    const TFilePaths& p = routes_.paths;
    // Entries count from 1; a negative count acts as none, and a larger one stops at
    // MaxAttachments.
    const int count = std::clamp(p.AttachmentCount, 0, MaxAttachments);
    if (count > 1) {
        list_->clear();
        for (int i = 1; i <= count; ++i) {
            list_->addItem(QString::fromStdString(p.Attachment[i]));
        }
        list_->show();
        list_->raise();
    } else if (count == 1) {
        const std::string path = OpenableAttachmentPath(p.AppDir, p.Attachment[1]);
        if (!path.empty()) {
            routes_.opener.Open(path);
        }
    }
}

void AttachmentList::ListBox1Click(int row)
{
    TFilePaths& p = routes_.paths;
    // The entry is opened by its place in the list, never by its text.
    const int index = row + 1;
    // Row 0 is Attachment[1]. The count is read anew here, so a row beyond the present count opens
    // nothing.
    if (index >= 1 && index <= std::clamp(p.AttachmentCount, 0, MaxAttachments)) {
        p.SelectedAttachment = p.Attachment[index];
        const std::string path = OpenableAttachmentPath(p.AppDir, p.SelectedAttachment);
        if (!path.empty()) {
            routes_.opener.Open(path);
        }
    }
    list_->hide();
}

} // namespace qarvel
