#include "platform/gui/single_instance.h"

#include "platform/gui/controls.h"

#include <QLocalSocket>

#include <unistd.h>

namespace qarvel {

namespace {
constexpr int ConnectTimeoutMs = 500;
constexpr const char* ActivateRequest = "activate\n";
} // namespace

QString SingleInstanceServerName(const QString& name)
{
    return name + "-" + QString::number(::getuid());
}

SingleInstanceGuard::SingleInstanceGuard(const QString& name) : name_(SingleInstanceServerName(name)) {}

QString SingleInstanceGuard::SocketPath() const
{
    return server_ ? server_->fullServerName() : QString();
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (server_) {
        server_->close();
    }
}

bool SingleInstanceGuard::AskRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        return false;
    }
    socket.write(ActivateRequest);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstanceGuard::Acquire()
{
    if (server_) {
        return true;
    }
    if (AskRunningInstance()) {
        return false;
    }
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name_)) {
        // Another start may have taken the name since we asked; if it answers now, it runs.
        if (AskRunningInstance()) {
            return false;
        }
        // A socket file left by a crashed instance: nobody answered on it, so take it over.
        QLocalServer::removeServer(name_);
        if (!server->listen(name_)) {
            // No way to hold the name (e.g. an unwritable runtime folder): run without the guard
            // rather than refuse to start.
            return true;
        }
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] {
        while (QLocalSocket* client = server_->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
                client->readAll();
                if (onActivate_) {
                    RunHandler(onActivate_);
                }
            });
        }
    });
    server_ = std::move(server);
    return true;
}

} // namespace qarvel
