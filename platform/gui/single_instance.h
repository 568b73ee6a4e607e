#pragma once
// One instance at a time. The first instance listens on a local socket of the guard's name; a
// later start finds it, asks it to bring its window to the front, and ends.

#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>

namespace qarvel {

// The name both editions share, so that only one of them runs at a time.
inline constexpr const char* SingleInstanceName = "TEST_MUTEX";

// The local server's name for a guard name: the user's id is part of it, so that one user's
// instance neither blocks nor answers another user's start on the same machine.
QString SingleInstanceServerName(const QString& name);

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& name = SingleInstanceName);
    ~SingleInstanceGuard();

    // True when no other instance runs: this one now holds the name until it is destroyed.
    // False when another instance answered; it has been asked to come to the front.
    bool Acquire();
    bool Held() const { return server_ != nullptr; }
    // The socket's path while the name is held; empty otherwise.
    QString SocketPath() const;
    // Runs in the first instance when a later start asks it to come to the front.
    void OnActivateRequest(std::function<void()> handler) { onActivate_ = std::move(handler); }

private:
    bool AskRunningInstance();
    QString name_; // the server name, with the user's id
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> onActivate_;
};

} // namespace qarvel
