#pragma once
// Message boxes and the shell's "open", behind seams: the window asks these objects, and tests
// put recording ones in their place so that no modal box blocks a test and nothing is opened.

#include <string>
#include <vector>

class QWidget;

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

// The shell's "open" of a file or web address with its registered application. The result is not
// examined.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Open(const std::string& pathOrUrl) = 0;
};

// Opens through QDesktopServices: a local path as a file URL, anything with a scheme as it is.
class DesktopShell : public Shell {
public:
    void Open(const std::string& pathOrUrl) override;
};

class RecordingShell : public Shell {
public:
    std::vector<std::string> opened;
    void Open(const std::string& pathOrUrl) override { opened.push_back(pathOrUrl); }
};

} // namespace qarvel
