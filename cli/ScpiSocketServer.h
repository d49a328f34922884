#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "scpi/ScpiLineBuffer.h"

class TScpiEngine;

// A SCPI server on a TCP socket with a plain poll loop: one client at a time
// (a second one gets an error line and is closed), each line one program
// message. A client that stops reading is not read from until it takes its
// answers; one that leaves mid-line leaves nothing behind.
class TScpiSocketServer {
  public:
    // Listens on `address` (IPv4, dotted) at `port`, 0 for any free one.
    // Throws Exception when it cannot.
    TScpiSocketServer(TScpiEngine& engine, const std::string& address, uint16_t port);
    ~TScpiSocketServer();
    TScpiSocketServer(const TScpiSocketServer&) = delete;
    TScpiSocketServer& operator=(const TScpiSocketServer&) = delete;

    // The port listened on.
    uint16_t Port() const { return port_; }

    // Serves until Stop(). With an idle call set, it also runs at least
    // every `intervalMs` while nothing arrives, and after each event. A
    // message that waits (*OPC? while a list plays) holds back the client's
    // next lines, which are not read meanwhile; after each idle call the
    // server asks the engine whether it may go on.
    void Run();
    void SetIdle(int intervalMs, std::function<void()> idle) {
        idleMs_ = intervalMs;
        idle_ = std::move(idle);
    }
    // A new interval for the idle call, from the next wait on (the idle call
    // may set it: sooner while a timer is due).
    void SetIdleInterval(int intervalMs) { idleMs_ = intervalMs; }
    // Ends Run once the message in progress has run (its answer is sent if
    // the client takes it at once); the lines received after it are dropped.
    // Safe from another thread and from a signal handler.
    void Stop();

  private:
    void Accept();
    // The client closed its end (maybe with bytes still unread).
    bool ClientHasLeft() const;
    // Reads what has arrived and runs its lines; false when the client has gone.
    bool Receive();
    bool Send();
    // Runs the lines received while the answers waiting stay small and no
    // message waits, the waiting one first once it may go on.
    void RunLines();
    void DropClient();

    TScpiEngine& engine_;
    int listen_ = -1;
    int client_ = -1;
    int wake_[2] = {-1, -1};  // Stop writes a byte to wake the poll
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    static_assert(std::atomic<bool>::is_always_lock_free, "Stop runs in signal handlers");
    TScpiLineBuffer lines_;
    std::string out_;  // answers not yet sent
    int idleMs_ = -1;
    std::function<void()> idle_;
};
