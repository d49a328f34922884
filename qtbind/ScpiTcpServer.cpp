#include "qtbind/ScpiTcpServer.h"

#include <poll.h>
#include <QHostAddress>
#include <QTcpSocket>

#include "discovery/ScpiAnnouncer.h"
#include "scpi/ScpiEngine.h"
#include "scpi/ScpiListenAddress.h"

namespace {

// Answers are run no further ahead of a client that does not read them, and
// no more than this is read ahead of the lines that run.
constexpr qint64 kMaxPendingOutput = 1 << 20;
constexpr qint64 kReadChunk = 1 << 16;
// How often waiting messages ask again whether they may run.
constexpr int kRetryMs = 10;

const char kBusyLine[] = "-200,\"Execution error;another client is connected\"\n";

}  // namespace

TScpiTcpServer::TScpiTcpServer(TScpiEngine& engine, QObject* parent)
    : TScpiServerPort(parent), engine_(engine) {
    setObjectName(QStringLiteral("ScpiServer"));
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &TScpiTcpServer::Pump);
    connect(&server_, &QTcpServer::newConnection, this, &TScpiTcpServer::Pump);
}

TScpiTcpServer::~TScpiTcpServer() {
    DropClient();
}

bool TScpiTcpServer::Listen(const QString& address, quint16 port) {
    Close();
    if (!IsScpiListenAddress(address.toStdString())) {
        errorText_ = tr("«%1» — не IP-адрес").arg(address);
        emit StateChanged();
        return false;
    }
    const bool ok = server_.listen(QHostAddress(address), port);
    errorText_ = ok ? QString() : server_.errorString();
    if (ok && !announcedDevice_.empty())
        announcer_ = std::make_unique<TScpiAnnouncer>(ZyPanelAnnouncement(
            announcedDevice_, identity_.maker, identity_.model, identity_.serial, identity_.version,
            address.toStdString(), server_.serverPort()));
    emit StateChanged();
    return ok;
}

void TScpiTcpServer::Close() {
    DropClient();
    announcer_.reset();  // withdraws the announcement
    server_.close();
    retry_.stop();
    emit StateChanged();
}

void TScpiTcpServer::AnnounceAs(std::string device, TScpiIdentity identity) {
    announcedDevice_ = std::move(device);
    identity_ = std::move(identity);
}

QString TScpiTcpServer::NotAnnouncedText() const {
    if (!announcer_ || announcer_->State() != TScpiAnnouncer::asNotAnnounced) return {};
    if (announcer_->DaemonMissing()) return tr("служба Avahi не запущена");
    return QString::fromStdString(announcer_->Problem());
}

QString TScpiTcpServer::AddressText() const {
    return server_.serverAddress().toString() + QStringLiteral(":") +
           QString::number(server_.serverPort());
}

void TScpiTcpServer::Pump() {
    // A message that runs the event loop leaves what arrives meanwhile to
    // this call.
    if (pumping_) return;
    pumping_ = true;
    while (client_ || TakeClient()) {
        if (!MayRun()) {
            retry_.start();
            break;
        }
        Serve();
        if (client_ && !ClientFinished()) {
            RefuseWaiting();
            break;
        }
        DropClient();
    }
    pumping_ = false;
}

bool TScpiTcpServer::TakeClient() {
    QTcpSocket* socket = server_.nextPendingConnection();
    if (!socket) return false;
    client_ = socket;
    client_->setParent(this);
    // Qt reads no further ahead than this, so a client that sends faster
    // than the lines run meets TCP's own flow control.
    client_->setReadBufferSize(kReadChunk);
    // A client that left before it was taken said so to nobody: Pump looks at
    // its state, not only at this signal.
    connect(client_, &QTcpSocket::readyRead, this, &TScpiTcpServer::Pump);
    connect(client_, &QTcpSocket::bytesWritten, this, &TScpiTcpServer::Pump);
    connect(client_, &QTcpSocket::disconnected, this, &TScpiTcpServer::Pump);
    emit StateChanged();
    return true;
}

void TScpiTcpServer::Serve() {
    TScpiLineBuffer::TItem item;
    // The client may have been dropped while a message ran.
    auto answer = [this](const std::string& text) {
        if (client_ && client_->state() == QAbstractSocket::ConnectedState && !text.empty())
            client_->write(text.data(), static_cast<qint64>(text.size()));
    };
    while (client_ && MayRun()) {
        if (client_->bytesToWrite() >= kMaxPendingOutput) break;
        if (engine_.Waiting()) {
            // A message waits for the list to play (*OPC?): nothing more
            // runs, nor is read, until it has answered; asked again shortly.
            answer(engine_.Resume());
            if (engine_.Waiting()) {
                retry_.start();
                break;
            }
            continue;
        }
        if (lines_.Next(item)) {
            answer(engine_.ExecuteLine(item));
            continue;
        }
        if (client_->bytesAvailable() <= 0) break;
        const QByteArray bytes = client_->read(kReadChunk);
        lines_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    if (client_ && !MayRun()) retry_.start();
}

bool TScpiTcpServer::ClientHasLeft() const {
    if (client_->state() != QAbstractSocket::ConnectedState) return true;
    pollfd fd{static_cast<int>(client_->socketDescriptor()), POLLRDHUP, 0};
    return fd.fd < 0 || (::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLRDHUP | POLLHUP | POLLERR)));
}

bool TScpiTcpServer::ClientFinished() const {
    return client_->state() != QAbstractSocket::ConnectedState && client_->bytesAvailable() <= 0 &&
           !lines_.HasReady();
}

void TScpiTcpServer::RefuseWaiting() {
    // A client that is leaving makes room for the next one, which waits
    // until what the leaving one sent has run.
    if (!server_.hasPendingConnections() || ClientHasLeft()) return;
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            socket->deleteLater();
            continue;
        }
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(kBusyLine, sizeof kBusyLine - 1);
        socket->disconnectFromHost();
    }
}

void TScpiTcpServer::DropClient() {
    if (!client_) return;
    // What it waits for to answer goes with it.
    engine_.DropWait();
    QTcpSocket* gone = client_;
    client_ = nullptr;
    lines_.Clear();
    gone->disconnect(this);
    gone->abort();
    gone->deleteLater();
    emit StateChanged();
}
