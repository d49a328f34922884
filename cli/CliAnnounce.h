#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "discovery/ScpiAnnouncer.h"

struct TCliOptions;
struct TScpiIdentity;

// zygen4 --serve's announcement, "ZyPanel <serial> on <host>" (`virtual` for
// the virtual instrument); says once on `err` when the server is not
// announced ("zygen4: not announced on the network: no Avahi daemon is
// running"). A loopback server says nothing.
std::unique_ptr<TScpiAnnouncer> AnnounceServe(const TCliOptions& options,
                                              const TScpiIdentity& identity, uint16_t port,
                                              std::ostream& err);
