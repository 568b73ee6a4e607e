#pragma once
// "Attachment" on the control panel: the race's one attachment opens at once; several are listed
// above the button, and a click on one opens it. The button and the list are the control panel's;
// this runs them.

#include "racedata/load_state.h"
#include "window/shell_opener.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace qarvel {

struct AttachmentListRoutes {
    TFilePaths& paths; // the attachments of the race shown, and the one chosen last
    ShellOpener opener;
    std::function<void()> beep;
};

class AttachmentList {
public:
    // Connects the button's and the list's clicks.
    AttachmentList(QPushButton* button, QListWidget* list, AttachmentListRoutes routes);

    // The Attachment button: the list closes when open; else the one attachment opens, or the
    // list of them opens.
    void button2Click();
    // A click on a row of the list (-1: below the names) opens that attachment; the list closes.
    void ListBox1Click(int row);

private:
    QListWidget* list_;
    AttachmentListRoutes routes_;
};

} // namespace qarvel
