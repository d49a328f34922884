// The emulated bus of libzy_usbemu_preload: FTDI bridges that each carry a
// virtual instrument, as the variable ZY_USBEMU describes them, for a whole
// program started with the library in LD_PRELOAD (see the folder's README).
#include <libusb.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/VirtualInstrument.h"
#include "tests/usbemu/InstrumentBehindChip.h"
#include "tests/usbemu/emu/UsbEmu.h"

namespace {

// Field list printed after every refusal message.
const char kFields[] =
    "serial=TEXT, description=TEXT, manufacturer=TEXT, id=VVVV:PPPP, at=BUS-PORT[.PORT]..., "
    "access, busy, pull=K, replug=K, short=K, mute";

// Prints the bridge's own text and the reason to stderr, then ends the whole process with status 2
// through _Exit, so no atexit handler or static destructor runs; a bad description never just
// skips its bridge.
[[noreturn]] void Refuse(std::string_view bridge, const std::string& why) {
    std::fprintf(stderr, "zy_usbemu: ZY_USBEMU: bridge \"%.*s\": %s\n(fields: %s)\n",
                 static_cast<int>(bridge.size()), bridge.data(), why.c_str(), kFields);
    std::_Exit(2);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
    // Succeeds only when from_chars takes every character without error: "12x" and "" fail, and a
    // number out of T's range fails too, e.g. "300" for a uint8_t.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// Keeps empty parts: "a;;b" gives three parts and "" gives one empty part, so an unset or empty
// variable still yields exactly one bridge.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// One bridge plugged in, with its faults, as one ';'-separated part of the
// variable describes it.
class TBridgeDescription {
  public:
    // Defaults come first and any field overrides them: number 1 gives serial "ZY000001" and port
    // 2. Empty fields, as after a trailing comma, are skipped.
    TBridgeDescription(std::string_view text, int number) : text_(text) {
        device_.serial = "ZY00000" + std::to_string(number);
        device_.ports = {static_cast<uint8_t>(1 + number)};
        for (std::string_view field : Split(text, ',')) {
            if (!field.empty()) Take(field);
        }
    }

    // The peer is set before Add. Every fault setting then goes to the bus under the number Add
    // returns, including unset ones (0 or false). pull= and replug= share one transfer number, and
    // replug_ picks which call gets it.
    void Plug(TUsbEmuBus& bus, TUsbEmuPeer& peer) {
        device_.peer = &peer;
        const int dev = bus.Add(device_);
        bus.FailOpen(dev, openError_);
        bus.FailClaim(dev, claimError_);
        if (replug_)
            bus.ReplugAt(dev, pullAt_);
        else
            bus.PullAt(dev, pullAt_);
        bus.ShortWriteAt(dev, shortAt_);
        bus.Mute(dev, muted_);
    }

  private:
    void Take(std::string_view field) {
        const std::size_t eq = field.find('=');
        const std::string_view key = field.substr(0, eq);
        // A field without '=' gets an empty value, so a bare "serial" clears the serial. The flag
        // fields ignore any value: "access=x" still counts as access.
        const std::string_view value = eq == std::string_view::npos ? "" : field.substr(eq + 1);
        if (key == "access") {
            openError_ = LIBUSB_ERROR_ACCESS;
        } else if (key == "busy") {
            claimError_ = LIBUSB_ERROR_BUSY;
        } else if (key == "mute") {
            muted_ = true;
        } else if (key == "serial") {
            device_.serial = value;
        } else if (key == "description") {
            device_.description = value;
        } else if (key == "manufacturer") {
            device_.manufacturer = value;
        } else if (key == "id") {
            // Exactly nine characters with ':' at index 4 and hex on both sides, e.g. "12AB:00CD"
            // gives vendor 0x12AB and product 0x00CD.
            if (value.size() != 9 || value[4] != ':' ||
                !ParseNumber(value.substr(0, 4), device_.vendor, 16) ||
                !ParseNumber(value.substr(5), device_.product, 16))
                Refuse(text_, "id is four hex digits, ':', four hex digits");
        } else if (key == "at") {
            TakePosition(value);
        } else if (key == "pull" || key == "replug" || key == "short") {
            // pull and replug write the same pullAt_, so the later field wins: "pull=3,replug=5"
            // replugs at transfer 5. short keeps its own number.
            int64_t k = 0;
            if (!ParseNumber(value, k) || k < 1)
                Refuse(text_, std::string(key) + " takes a transfer number from 1");
            (key == "short" ? shortAt_ : pullAt_) = k;
            if (key != "short") replug_ = key == "replug";
        } else {
            Refuse(text_, "unknown field \"" + std::string(field) + "\"");
        }
    }

    // "2-1.4" gives bus 2 and ports {1, 4}. The bus must be above 0, each port must be 1 to 255,
    // and there may be at most seven ports. The list replaces the default port.
    void TakePosition(std::string_view value) {
        const std::size_t dash = value.find('-');
        std::vector<uint8_t> ports;
        bool ok = dash != std::string_view::npos &&
                  ParseNumber(value.substr(0, dash), device_.bus) && device_.bus > 0;
        if (ok) {
            for (std::string_view port : Split(value.substr(dash + 1), '.')) {
                uint8_t p = 0;
                // After the first bad port, later ones are no longer parsed but are still pushed;
                // the refusal below follows either way.
                ok = ok && ParseNumber(port, p) && p > 0;
                ports.push_back(p);
            }
        }
        if (!ok || ports.size() > 7) Refuse(text_, "at is BUS-PORT, with .PORT for each hub");
        device_.ports = ports;
    }

    // View into the bridge's part of the variable, used only in refusal messages.
    std::string_view text_;
    TUsbEmuDevice device_;
    int openError_ = 0;
    int claimError_ = 0;
    int64_t pullAt_ = 0;
    bool replug_ = false;
    int64_t shortAt_ = 0;
    bool muted_ = false;
};

struct TInstrumentOnBridge {
    TVirtualInstrument instrument;
    // Declared after instrument, so the instrument is built before the peer is given it.
    TInstrumentBehindChip peer{instrument};
};

// Every bridge of ZY_USBEMU (unset or empty: one bridge, ZY000001 at 1-2,
// without faults), each with a virtual instrument behind it.
void PlugBridgesFromEnvironment() {
    // Static, so each instrument outlives the bus that holds its peer's address. unique_ptr keeps
    // those addresses fixed while the vector grows.
    static std::vector<std::unique_ptr<TInstrumentOnBridge>> instruments;
    const char* variable = std::getenv("ZY_USBEMU");
    const std::string_view text = variable ? variable : "";
    const std::vector<std::string_view> parts = Split(text, ';');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        TBridgeDescription bridge(parts[i], static_cast<int>(i) + 1);
        instruments.push_back(std::make_unique<TInstrumentOnBridge>());
        bridge.Plug(EmulatedUsbBus(), instruments.back()->peer);
    }
}

// The comma expression registers the function during the library's static initialisation; the bool
// exists only to run it.
const bool kRegistered = (EmulatedUsbBus().PlugInAtFirstUse(&PlugBridgesFromEnvironment), true);

}  // namespace
