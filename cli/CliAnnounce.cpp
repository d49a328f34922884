#include "cli/CliAnnounce.h"

#include <ostream>

#include "cli/CliOptions.h"
#include "scpi/ScpiEngine.h"

TScpiAnnouncement ScpiAnnouncementFor(const std::string& device, const TScpiIdentity& identity,
                                      const std::string& address, uint16_t port) {
    TScpiAnnouncement a;
    a.name = "ZyPanel " + device;
    a.address = address;
    a.port = port;
    a.txt = {{"Manufacturer", identity.maker},
             {"Model", identity.model},
             {"SerialNumber", identity.serial},
             {"FirmwareVersion", identity.version}};
    return a;
}

std::unique_ptr<TScpiAnnouncer> AnnounceServe(const TCliOptions& options,
                                              const TScpiIdentity& identity, uint16_t port,
                                              std::ostream& err) {
    const std::string device =
        options.simDevice ? "virtual" : (options.serial.empty() ? "FTDI" : options.serial);
    auto announcer = std::make_unique<TScpiAnnouncer>(
        ScpiAnnouncementFor(device, identity, options.serve->address, port));
    if (announcer->State() == TScpiAnnouncer::asNotAnnounced)
        err << "zygen4: not announced on the network: " << announcer->Problem() << std::endl;
    return announcer;
}
