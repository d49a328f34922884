/*
 * Builds the SCPI server's network announcement from the options and identity, and writes one line
 * on err when the announcer reports it is not announced; the announcer is returned either way.
 */
#include "cli/CliAnnounce.h"

#include <ostream>

#include "cli/CliOptions.h"
#include "scpi/ScpiEngine.h"

std::unique_ptr<TScpiAnnouncer> AnnounceServe(const TCliOptions& options,
                                              const TScpiIdentity& identity, uint16_t port,
                                              std::ostream& err) {
    // Without a serial the device is named FTDI.
    const std::string device =
        options.simDevice ? "virtual" : (options.serial.empty() ? "FTDI" : options.serial);
    auto announcer = std::make_unique<TScpiAnnouncer>(
        ZyPanelAnnouncement(device, identity.maker, identity.model, identity.serial,
                            identity.version, options.serve->address, port));
    if (announcer->State() == TScpiAnnouncer::asNotAnnounced)
        err << "zygen4: not announced on the network: " << announcer->Problem() << std::endl;
    return announcer;
}
