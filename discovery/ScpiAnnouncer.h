#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// What a SCPI server tells the network about itself.
struct TScpiAnnouncement {
    std::string name;     // the instance name before " on <host>": "ZyPanel virtual"
    std::string address;  // the IPv4 address the server listens on, dotted
    uint16_t port = 0;
    std::vector<std::pair<std::string, std::string>> txt;  // TXT records, key=value
};

// The announcement of one of this program's SCPI servers: "ZyPanel <device>"
// (a serial number, or "virtual"), TXT records with the *IDN? fields.
TScpiAnnouncement ZyPanelAnnouncement(const std::string& device, const std::string& maker,
                                      const std::string& model, const std::string& serial,
                                      const std::string& version, const std::string& address,
                                      uint16_t port);

// Announces a SCPI server as `_scpi-raw._tcp` over mDNS/DNS-SD through the
// Avahi daemon, from construction until destruction, which withdraws it. The
// instance is "<name> on <host>" (the host name Avahi uses); it is announced
// on the interface that holds the address (every interface for 0.0.0.0). A
// server on a loopback address is never announced. Without a running Avahi
// daemon nothing is announced and Problem() says why; the server is not
// affected either way. Avahi's own thread answers the daemon, so the owner
// needs no event loop.
class TScpiAnnouncer {
  public:
    enum TState : int32_t {
        asLoopback,     // not announced: loopback is this machine only
        asPending,      // handed to the daemon
        asAnnounced,    // the daemon has established it
        asNotAnnounced  // no daemon, or it refused: see Problem()
    };

    explicit TScpiAnnouncer(TScpiAnnouncement announcement);
    ~TScpiAnnouncer();
    TScpiAnnouncer(const TScpiAnnouncer&) = delete;
    TScpiAnnouncer& operator=(const TScpiAnnouncer&) = delete;

    TState State() const;
    // Why it is not announced, in English ("no Avahi daemon is running").
    std::string Problem() const;
    // No Avahi daemon was running when it was made.
    bool DaemonMissing() const;
    // The instance name as announced, once the daemon has the service.
    std::string InstanceName() const;

    // True for 127.0.0.0/8.
    static bool IsLoopback(const std::string& address);

    struct TImpl;

  private:
    std::unique_ptr<TImpl> impl_;
};
