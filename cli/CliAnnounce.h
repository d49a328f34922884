#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "discovery/ScpiAnnouncer.h"

struct TCliOptions;
struct TScpiIdentity;

// What a SCPI server of this program announces: "ZyPanel <serial> on <host>"
// (`virtual` for the virtual instrument), TXT records with the maker, model,
// serial and version as *IDN? gives them.
TScpiAnnouncement ScpiAnnouncementFor(const std::string& device, const TScpiIdentity& identity,
                                      const std::string& address, uint16_t port);

// zygen4 --serve's announcement; says once on `err` when the server is not
// announced ("zygen4: not announced on the network: no Avahi daemon is
// running"). A loopback server says nothing.
std::unique_ptr<TScpiAnnouncer> AnnounceServe(const TCliOptions& options,
                                              const TScpiIdentity& identity, uint16_t port,
                                              std::ostream& err);
