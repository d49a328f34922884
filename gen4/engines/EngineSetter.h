#pragma once

#include <cstdint>
#include <type_traits>

// What a setter did with the value it was given.
enum TSetResult : int32_t {
    srUnchanged = 0,  // the value equals the stored one: nothing to do
    srTaken,          // stored, and its update ran
    srAdjusted,       // stored as another value (a multiplier below 4 stores 0)
    srRefused,        // outside its range: refused and reported (OnParamValueError)
    srDropped,        // not taken, silently (a limit the design keeps quiet)
};

// The values a numeric engine property accepts: lo … hi, both included.
template <typename T>
struct TRange {
    T lo;
    T hi;

    // Written so that a value that is not a number is refused too.
    constexpr bool operator()(T v) const { return v >= lo && v <= hi; }
};

// A check that reports the value it refuses (through OnParamValueError): a
// setter with it answers srRefused rather than srDropped.
template <typename Check>
struct TReported {
    Check check;
    template <typename T>
    bool operator()(T v) const {
        return check(v);
    }
};
template <typename Check>
TReported(Check) -> TReported<Check>;

template <typename T>
struct TIsReported : std::false_type {};
template <typename Check>
struct TIsReported<TReported<Check>> : std::true_type {};

// The one way a setter takes a value: nothing when it equals `current`
// (srUnchanged) or `accepts` refuses it (srRefused for a TReported check,
// srDropped for any other); otherwise `store` keeps it and `changed` runs,
// usually the channel's UpdateMode (srTaken).
template <typename T, typename Accepts, typename Store, typename Changed>
TSetResult SetThrough(const T& current, T value, Accepts accepts, Store store, Changed changed) {
    if (value == current) return srUnchanged;
    if (!accepts(value)) return TIsReported<Accepts>::value ? srRefused : srDropped;
    store(value);
    changed();
    return srTaken;
}

// SetThrough for a value the object holds in a field of its own.
template <typename T, typename Accepts, typename Changed>
TSetResult SetEngineValue(T& field, T value, Accepts accepts, Changed changed) {
    return SetThrough(
        field, value, accepts, [&field](T v) { field = v; }, changed);
}

// Accepts every value: for properties without a range.
inline constexpr auto kAnyValue = [](const auto&) { return true; };
// Nothing more to do after the value is stored.
inline constexpr auto kNoUpdate = [] {};

// SetEngineValue for the usual case: an accepted change runs the channel's
// update.
template <typename Channel, typename T, typename Accepts>
TSetResult SetAndUpdate(Channel* channel, T& field, T value, Accepts accepts) {
    return SetEngineValue(field, value, accepts, [channel] { channel->UpdateMode(); });
}
