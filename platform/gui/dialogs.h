#pragma once
// Message boxes and the shell's "open", behind seams: the window asks these objects, and tests
// put recording ones in their place so that no modal box blocks a test and nothing is opened.

#include <string>
#include <vector>

class QWidget;
class QUrl;

namespace qarvel {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An OK box.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // A Yes/No box; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    // The application's error box (an error that ended a step).
    virtual void ShowError(const std::string& text) = 0;
};

// Real boxes, owned by the given window (may be null).
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void ShowMessage(const std::string& text, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    void ShowError(const std::string& text) override;

private:
    QWidget* owner_;
};

// Records every box and answers Yes/No with a preset answer.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Box {
        std::string kind; // "message", "question", "error"
        std::string text;
        std::string caption;
    };
    std::vector<Box> boxes;
    bool answer = false;

    void ShowMessage(const std::string& text, const std::string& caption) override
    {
        boxes.push_back({"message", text, caption});
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        boxes.push_back({"question", text, caption});
        return answer;
    }
    void ShowError(const std::string& text) override { boxes.push_back({"error", text, "qarvel"}); }
    int Count(const std::string& kind) const
    {
        int n = 0;
        for (const auto& b : boxes) {
            n += b.kind == kind ? 1 : 0;
        }
        return n;
    }
};

// What a shell "open" is asked to open.
enum class ShellTarget { File, WebPage };

// The shell's "open" of a file or web page with its registered application.
class Shell {
public:
    virtual ~Shell() = default;
    // A local file: only an absolute path of an existing file, always as a file URL, so that no
    // name read from a race file can reach the shell as an address or a command-line option.
    // False when the path is no existing file or the desktop found nothing to open it with.
    virtual bool OpenFile(const std::string& path) = 0;
    // A web page the program itself names (the logo's page): http and https only. False when the
    // address is no such page or the desktop found no browser to open it with.
    virtual bool OpenWebPage(const std::string& url) = 0;
};

// The file URL the shell gets for a path; invalid (nothing is opened) unless the path is absolute
// and names an existing regular file.
QUrl LocalFileUrl(const std::string& path);
// The web address the shell gets; invalid unless it is an http or https address with a host.
QUrl WebPageUrl(const std::string& url);

// Opens through QDesktopServices.
class DesktopShell : public Shell {
public:
    bool OpenFile(const std::string& path) override;
    bool OpenWebPage(const std::string& url) override;
};

class RecordingShell : public Shell {
public:
    std::vector<std::string> opened;
    std::vector<std::string> webPages;
    bool openFails = false; // OpenFile and OpenWebPage report that nothing could open it
    bool OpenFile(const std::string& path) override
    {
        opened.push_back(path);
        return !openFails;
    }
    bool OpenWebPage(const std::string& url) override
    {
        webPages.push_back(url);
        return !openFails;
    }
};

} // namespace qarvel
