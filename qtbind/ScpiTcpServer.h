#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>

#include "qtbind/ScpiServerPort.h"
#include "scpi/ScpiEngine.h"
#include "scpi/ScpiLineBuffer.h"

class QTcpSocket;
class TScpiAnnouncer;

// The window's SCPI server: the engine behind a TCP socket, on the GUI thread.
// One client at a time: a second one gets an error line and is closed, unless
// the first has already left, in which case it waits until what the first
// sent has run. Each line is one program message. A client that stops reading
// is not read from until it takes its answers, and one that leaves mid-line
// leaves nothing behind; one that has gone never keeps the next one out. A
// message that waits (*OPC? while a step list plays) holds back the next ones
// until the engine lets it go on, asked every few milliseconds.
class TScpiTcpServer : public TScpiServerPort {
    Q_OBJECT

  public:
    explicit TScpiTcpServer(TScpiEngine& engine, QObject* parent = nullptr);
    ~TScpiTcpServer() override;

    // Listens on `address` (dotted IPv4, as IsScpiListenAddress takes it) at
    // `port`, closing what was open before; false, with ErrorText(), when it
    // cannot.
    bool Listen(const QString& address, quint16 port) override;
    void Close() override;

    // Messages run only while this answers true (an empty one: always).
    // Meanwhile they wait, in order, and nothing more is read; they run as
    // soon as it answers true again, which is asked every few milliseconds.
    void SetMayRun(std::function<bool()> mayRun) override { mayRun_ = std::move(mayRun); }

    // While it listens on an address other than loopback, the server is
    // announced over mDNS/DNS-SD as "ZyPanel <device> on <host>" with the
    // identity's fields (discovery/); from the next Listen on.
    void AnnounceAs(std::string device, TScpiIdentity identity) override;
    // Why a server that should be announced is not, or "" (in Russian).
    QString NotAnnouncedText() const override;

    bool IsListening() const override { return server_.isListening(); }
    bool HasClient() const override { return client_ != nullptr; }
    // "127.0.0.1:5025"
    QString AddressText() const override;
    QString ErrorText() const override { return errorText_; }

  private:
    // Everything the server does, from every signal: takes the next client
    // when there is none, runs what the client sent as far as allowed, drops
    // it once it has gone and its lines have run, refuses the ones waiting.
    void Pump();
    bool TakeClient();
    // Reads and runs the client's lines while the answers waiting stay small.
    void Serve();
    bool MayRun() const { return !mayRun_ || mayRun_(); }
    // The client closed its end, whether or not Qt has read that yet.
    bool ClientHasLeft() const;
    // It has gone and nothing it sent is left to run.
    bool ClientFinished() const;
    void RefuseWaiting();
    void DropClient();

    TScpiEngine& engine_;
    QTcpServer server_;
    std::string announcedDevice_;  // empty: not announced
    TScpiIdentity identity_;
    std::unique_ptr<TScpiAnnouncer> announcer_;
    QTcpSocket* client_ = nullptr;
    TScpiLineBuffer lines_;
    QString errorText_;
    std::function<bool()> mayRun_;
    QTimer retry_;          // asks mayRun_ again while messages wait
    bool pumping_ = false;  // inside Pump
};
