#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "scpi/ScpiEngine.h"

// What the window needs of its SCPI server, without Qt Network: the server
// itself (ScpiTcpServer.h) lives in the module zypanel loads when remote
// control is first switched on (ScpiServerModule.h), so that neither Qt
// Network nor the Avahi client is loaded before then.
class TScpiServerPort : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // Listens on `address` (dotted IPv4) at `port`, closing what was open
    // before; false, with ErrorText(), when it cannot.
    virtual bool Listen(const QString& address, quint16 port) = 0;
    virtual void Close() = 0;
    // Messages run only while this answers true (an empty one: always).
    virtual void SetMayRun(std::function<bool()> mayRun) = 0;
    // Announced on the network as "ZyPanel <device> on <host>" while it
    // listens beyond loopback; from the next Listen on.
    virtual void AnnounceAs(std::string device, TScpiIdentity identity) = 0;
    // Why a server that should be announced is not, or "" (in Russian).
    virtual QString NotAnnouncedText() const = 0;
    virtual bool IsListening() const = 0;
    virtual bool HasClient() const = 0;
    // "127.0.0.1:5025"
    virtual QString AddressText() const = 0;
    virtual QString ErrorText() const = 0;

  signals:
    // Listening started or stopped, a client came or went.
    void StateChanged();
};
