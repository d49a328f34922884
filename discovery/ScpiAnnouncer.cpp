/*
 * Announces a SCPI TCP server on the local network through Avahi, as a "_scpi-raw._tcp" service
 * that carries maker, model, serial and firmware text records. The constructor skips loopback
 * addresses, finds the interface holding the address and starts an Avahi client on its own event
 * thread. The client's running state triggers Publish, which builds the instance name, adds the
 * service and commits the group; OnGroup then marks it announced, or renames and republishes on a
 * name collision. The state, problem, daemon flag and instance name are written on Avahi's thread
 * and read through the locked accessors.
 */
#include "discovery/ScpiAnnouncer.h"

#include <arpa/inet.h>
#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <avahi-common/thread-watch.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

constexpr const char* kServiceType = "_scpi-raw._tcp";
// A DNS label holds at most 63 bytes.
constexpr std::size_t kMaxInstanceName = 63;

// The index of the interface holding `address`, or AVAHI_IF_UNSPEC (every
// interface) for 0.0.0.0 or an address no interface holds.
AvahiIfIndex InterfaceOf(const std::string& address) {
    in_addr wanted{};
    // Text that does not parse as IPv4 also gives AVAHI_IF_UNSPEC, the same as 0.0.0.0.
    if (inet_pton(AF_INET, address.c_str(), &wanted) != 1 || wanted.s_addr == INADDR_ANY)
        return AVAHI_IF_UNSPEC;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return AVAHI_IF_UNSPEC;
    AvahiIfIndex index = AVAHI_IF_UNSPEC;
    for (const ifaddrs* a = all; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (in->sin_addr.s_addr != wanted.s_addr) continue;
        // if_nametoindex returns 0 on failure, which leaves AVAHI_IF_UNSPEC. The loop stops at the
        // first interface holding the address.
        if (const unsigned i = if_nametoindex(a->ifa_name)) index = static_cast<AvahiIfIndex>(i);
        break;
    }
    freeifaddrs(all);
    return index;
}

// Cuts a UTF-8 name to a DNS label's length without splitting a character.
std::string CutToLabel(std::string name) {
    if (name.size() <= kMaxInstanceName) return name;
    std::size_t end = kMaxInstanceName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
    return name;
}

}  // namespace

TScpiAnnouncement ZyPanelAnnouncement(const std::string& device, const std::string& maker,
                                      const std::string& model, const std::string& serial,
                                      const std::string& version, const std::string& address,
                                      uint16_t port) {
    TScpiAnnouncement a;
    // Publish appends " on " and the host name to this, then cuts the result to a label.
    a.name = "ZyPanel " + device;
    a.address = address;
    a.port = port;
    a.txt = {{"Manufacturer", maker},
             {"Model", model},
             {"SerialNumber", serial},
             {"FirmwareVersion", version}};
    return a;
}

struct TScpiAnnouncer::TImpl {
    TScpiAnnouncement what;
    AvahiIfIndex interface = AVAHI_IF_UNSPEC;
    AvahiThreadedPoll* poll = nullptr;
    AvahiClient* client = nullptr;
    AvahiEntryGroup* group = nullptr;

    mutable std::mutex mutex;  // the fields below: Avahi's thread writes them
    // Stays asPending until the group is established or a failure is recorded.
    TState state = asPending;
    bool noDaemon = false;
    std::string problem;
    std::string instance;

    void Fail(const std::string& why) {
        std::lock_guard<std::mutex> lock(mutex);
        state = asNotAnnounced;
        problem = why;
    }

    // Runs on Avahi's thread (or inside avahi_client_new).
    void Publish(AvahiClient* c) {
        if (!group) {
            // Created once and kept. Resets after collisions empty it, and it is then reused.
            group = avahi_entry_group_new(c, &TImpl::OnGroup, this);
            if (!group) {
                Fail(std::string("Avahi refused the service: ") +
                     avahi_strerror(avahi_client_errno(c)));
                return;
            }
        }
        std::string name;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The name is built only on the first publish, so a later rename sticks. A host-name
            // change does not rebuild it.
            if (instance.empty()) {
                const char* host = avahi_client_get_host_name(c);
                instance = CutToLabel(what.name + " on " + (host ? host : "?"));
            }
            name = instance;
        }
        AvahiStringList* txt = nullptr;
        for (const auto& [key, value] : what.txt)
            txt = avahi_string_list_add_pair(txt, key.c_str(), value.c_str());
        int err = avahi_entry_group_add_service_strlst(
            group, interface, AVAHI_PROTO_INET, static_cast<AvahiPublishFlags>(0), name.c_str(),
            kServiceType, nullptr, nullptr, what.port, txt);
        avahi_string_list_free(txt);
        // A collision found while adding: take the next alternative name, clear the group and try
        // again. Each retry moves on to another name.
        if (err == AVAHI_ERR_COLLISION) {
            Rename();
            avahi_entry_group_reset(group);
            Publish(c);
            return;
        }
        // Commit only after the add succeeded. ESTABLISHED arrives later through OnGroup, not
        // here.
        if (err >= 0) err = avahi_entry_group_commit(group);
        if (err < 0) Fail(std::string("Avahi refused the service: ") + avahi_strerror(err));
    }

    void Rename() {
        std::lock_guard<std::mutex> lock(mutex);
        // avahi_alternative_service_name returns newly allocated memory, which is copied into
        // `instance` and then freed with avahi_free.
        char* other = avahi_alternative_service_name(instance.c_str());
        instance = other;
        avahi_free(other);
    }

    static void OnClient(AvahiClient* c, AvahiClientState s, void* data) {
        auto* self = static_cast<TImpl*>(data);
        switch (s) {
            // This may run inside avahi_client_new, before the event thread starts. It also runs
            // again after a host-name change, to republish on the group that was reset.
            case AVAHI_CLIENT_S_RUNNING:
                self->Publish(c);
                break;
            case AVAHI_CLIENT_S_COLLISION:
            case AVAHI_CLIENT_S_REGISTERING:
                // The host name changes: announce anew once it is settled.
                if (self->group) avahi_entry_group_reset(self->group);
                break;
            case AVAHI_CLIENT_FAILURE:
                self->Fail(std::string("the Avahi daemon failed: ") +
                           avahi_strerror(avahi_client_errno(c)));
                break;
            default:
                break;
        }
    }

    static void OnGroup(AvahiEntryGroup* g, AvahiEntryGroupState s, void* data) {
        auto* self = static_cast<TImpl*>(data);
        switch (s) {
            case AVAHI_ENTRY_GROUP_ESTABLISHED: {
                std::lock_guard<std::mutex> lock(self->mutex);
                self->state = asAnnounced;
                break;
            }
            case AVAHI_ENTRY_GROUP_COLLISION:
                // Another service has the name on the network: the next free one.
                self->Rename();
                avahi_entry_group_reset(g);
                self->Publish(avahi_entry_group_get_client(g));
                break;
            case AVAHI_ENTRY_GROUP_FAILURE:
                self->Fail(std::string("Avahi could not announce the service: ") +
                           avahi_strerror(avahi_client_errno(avahi_entry_group_get_client(g))));
                break;
            default:
                break;
        }
    }
};

TScpiAnnouncer::TScpiAnnouncer(TScpiAnnouncement announcement) : impl_(std::make_unique<TImpl>()) {
    TImpl& d = *impl_;
    d.what = std::move(announcement);
    // A loopback address is never announced. No thread or client is made, and the destructor finds
    // both null.
    if (IsLoopback(d.what.address)) {
        d.state = asLoopback;
        return;
    }
    d.interface = InterfaceOf(d.what.address);
    d.poll = avahi_threaded_poll_new();
    if (!d.poll) {
        d.Fail("Avahi's event thread could not be made");
        return;
    }
    int err = 0;
    // `&d` is the callback data. It points into the heap-held TImpl, so it keeps the same address
    // for the announcer's lifetime.
    d.client = avahi_client_new(avahi_threaded_poll_get(d.poll), static_cast<AvahiClientFlags>(0),
                                &TImpl::OnClient, &d, &err);
    if (!d.client) {
        // Kept apart from the problem text, so callers can tell a missing daemon from other
        // failures.
        d.noDaemon = err == AVAHI_ERR_NO_DAEMON;
        d.Fail(err == AVAHI_ERR_NO_DAEMON ? std::string("no Avahi daemon is running")
                                          : std::string("Avahi: ") + avahi_strerror(err));
        return;
    }
    if (avahi_threaded_poll_start(d.poll) < 0) d.Fail("Avahi's event thread could not start");
}

TScpiAnnouncer::~TScpiAnnouncer() {
    TImpl& d = *impl_;
    // Stopping the thread first means no callback runs while the client, its group, and TImpl are
    // freed.
    if (d.poll) avahi_threaded_poll_stop(d.poll);
    // Freeing the client frees its group, which withdraws the service.
    if (d.client) avahi_client_free(d.client);
    if (d.poll) avahi_threaded_poll_free(d.poll);
}

TScpiAnnouncer::TState TScpiAnnouncer::State() const {
    // Locked because Avahi's thread may be writing the state. The value is returned as a copy.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->state;
}

std::string TScpiAnnouncer::Problem() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->problem;
}

bool TScpiAnnouncer::DaemonMissing() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->noDaemon;
}

std::string TScpiAnnouncer::InstanceName() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->instance;
}

bool TScpiAnnouncer::IsLoopback(const std::string& address) {
    in_addr a{};
    if (inet_pton(AF_INET, address.c_str(), &a) != 1) return false;
    return (ntohl(a.s_addr) >> 24) == 127;
}
