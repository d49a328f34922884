/*
 * Holds the one emulated bus of the process, shared by the libusb functions and the test-side
 * TUsbEmuBus. TUsbEmuBus's methods set fault fields or read counters on chip number `dev`. Chip
 * looks chips up by position with `at()`, so an unknown number throws std::out_of_range. Reset
 * refuses while anything from a program is still open.
 */
#include <libusb.h>

#include "tests/usbemu/emu/EmulatedChip.h"

// The function-local static is built on first call, so static initializers in other files can use
// the bus.
TEmulatedBus& Bus() {
    static TEmulatedBus bus;
    return bus;
}

TUsbEmuBus& EmulatedUsbBus() {
    static TUsbEmuBus bus;
    return bus;
}

namespace {

TEmulatedChip& Chip(int dev) {
    return *Bus().chips.at(static_cast<std::size_t>(dev));
}

}  // namespace

bool TUsbEmuBus::Reset() {
    TEmulatedBus& bus = Bus();
    // Clearing destroys the chips that handles point at, so this check comes first. Reset leaves
    // any PlugInAtFirstUse callback in place.
    if (bus.contexts != 0 || DeviceReferences() != 0) return false;
    for (const auto& chip : bus.chips)
        if (chip->openHandles != 0) return false;
    bus.chips.clear();
    bus.used = false;
    return true;
}

int TUsbEmuBus::Add(const TUsbEmuDevice& device) {
    auto chip = std::make_unique<TEmulatedChip>();
    chip->config = device;
    Bus().chips.push_back(std::move(chip));
    // The first Add after a Reset gives 0, and numbers follow the order of Add calls.
    return static_cast<int>(Bus().chips.size()) - 1;
}

void TUsbEmuBus::FailOpen(int dev, int error) {
    Chip(dev).openError = error;
}

void TUsbEmuBus::FailClaim(int dev, int error) {
    Chip(dev).claimError = error;
}

void TUsbEmuBus::PullAt(int dev, int64_t k) {
    Chip(dev).pullAt = k;
}

void TUsbEmuBus::Return(int dev) {
    Chip(dev).PlugIn();
}

void TUsbEmuBus::ReplugAt(int dev, int64_t k) {
    Chip(dev).pullAt = k;
    // The chip is plugged in again inside the next libusb_get_device_list after the pull.
    Chip(dev).backAtNextListing = true;
}

void TUsbEmuBus::ShortWriteAt(int dev, int64_t k) {
    Chip(dev).shortWriteAt = k;
}

void TUsbEmuBus::Mute(int dev, bool muted) {
    Chip(dev).muted = muted;
}

int64_t TUsbEmuBus::BulkTransfers(int dev) const {
    return Chip(dev).bulkTransfers;
}

int TUsbEmuBus::OpenHandles(int dev) const {
    return Chip(dev).openHandles;
}

bool TUsbEmuBus::Claimed(int dev) const {
    return Chip(dev).claimedBy != nullptr;
}

const std::vector<TUsbEmuControl>& TUsbEmuBus::Controls(int dev) const {
    return Chip(dev).controls;
}

int TUsbEmuBus::LiveContexts() const {
    return Bus().contexts;
}

int TUsbEmuBus::DeviceReferences() const {
    int total = 0;
    for (const auto& chip : Bus().chips) total += chip->references;
    return total;
}

bool TUsbEmuBus::Used() const {
    return Bus().used;
}

void TUsbEmuBus::PlugInAtFirstUse(void (*plug)()) {
    Bus().plugAtFirstUse = plug;
}

void TEmulatedBus::Use() {
    used = true;
    // The pointer is cleared before the call, so a plug function that itself calls libusb runs
    // only once.
    if (void (*plug)() = plugAtFirstUse) {
        plugAtFirstUse = nullptr;
        plug();
    }
}
