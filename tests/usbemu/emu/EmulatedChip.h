#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/usbemu/emu/UsbEmu.h"

struct TEmulatedChip;

// libusb's opaque types, as the emulation defines them.
struct libusb_context {
    int unused = 0;
};
struct libusb_device {
    TEmulatedChip* chip = nullptr;
};
struct libusb_device_handle {
    TEmulatedChip* chip = nullptr;
    uint64_t plugging = 0;  // the chip's plugging it was opened on
    bool claimed = false;
};

// One FTDI bridge on the emulated bus: its descriptors come from `config`,
// its serial side is `config.peer`.
struct TEmulatedChip {
    static constexpr uint8_t kOutEndpoint = 0x02;
    static constexpr uint8_t kInEndpoint = 0x81;
    static constexpr int kMaxPacket = 64;
    // Every bulk IN packet starts with these: modem status (CTS, DSR) and
    // line status (transmitter empty).
    static constexpr uint8_t kModemStatus = 0x31;
    static constexpr uint8_t kLineStatus = 0x60;

    TUsbEmuDevice config;
    libusb_device node{this};
    int references = 0;
    int openHandles = 0;
    libusb_device_handle* claimedBy = nullptr;

    // Faults.
    int openError = 0;
    int claimError = 0;
    int64_t pullAt = 0;
    bool backAtNextListing = false;  // a pulled chip is plugged in again
    int64_t shortWriteAt = 0;
    bool muted = false;

    bool pulled = false;
    uint64_t plugging = 1;  // grows with every return, so older handles stay dead
    int64_t bulkTransfers = 0;
    uint8_t latencyMs = 16;
    std::vector<TUsbEmuControl> controls;

    bool Dead(const libusb_device_handle* h) const { return pulled || h->plugging != plugging; }
    void Pull();
    // Plugged in again after a pull, with no fault pending.
    void PlugIn();
    // The vendor request on endpoint 0; returns bytes transferred or an error.
    int Control(const TUsbEmuControl& c, unsigned char* data, uint16_t length);
    // Bulk transfer on the chip's endpoints; the error or 0, with `actual`.
    int Bulk(uint8_t endpoint, unsigned char* data, int length, int& actual);

  private:
    void DropWaitingForHost();
    int BulkIn(unsigned char* data, int length, int& actual);
};

// The bus behind TUsbEmuBus, for the libusb functions.
struct TEmulatedBus {
    std::vector<std::unique_ptr<TEmulatedChip>> chips;
    int contexts = 0;
    bool used = false;
    void (*plugAtFirstUse)() = nullptr;

    // Called by every libusb function that starts a program's work with the bus.
    void Use();
};
TEmulatedBus& Bus();
