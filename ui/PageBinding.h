#pragma once

#include <cstdint>
#include <span>

#include "ui/EditMasks.h"

// One control of a mode page bound to one published property of the channel:
// the page's table of these rows drives the transfer into the channel (Apply,
// control → setter, in the table's order), the redisplay (Show, getter →
// control) and the partner channel's copy (the synchronous sweep). Adding a
// page setting is a row here and a row in the property table.

// How the control's value becomes the property's value.
enum TBindKind : int32_t {
    bkNumber,  // an edit's number × scale, as it comes
    bkWhole,   // an edit's number × scale, cut to a whole number (TchPage::TruncToInt)
    bkSnap,    // an edit's number × scale, the whole number it lies within a millionth of
    bkCount,   // an edit's whole number as typed, shown as a whole number
    bkCheck,   // a check box's state
    bkChoice,  // a selector's position (combo box, button group), one enumerator per position
    bkPage,    // converted by the page itself (TchPage::ReadSpecial, ShowSpecial)
};

// How the partner channel's page takes the row over (the synchronous sweep).
enum TBindSync : int32_t {
    bsNone,
    bsCopy,    // the partner's value as it is
    bsOffset,  // the partner's value raised by the page's offset
};

// Row flags.
enum TBindFlag : uint32_t {
    bfNone = 0,
    bfChannelAOnly = 1,  // channel A's panel only (channel B's has the control hidden)
    bfReadFirst = 2,     // read before any row is set: a top that is no number sets nothing
};

struct TPageBinding {
    const char* control;  // the control's object name
    // The property below the channel ("LFM.FreqTop"); with a leading '/' below
    // the generator ("/Options.EnableDuplexIntMod").
    const char* path;
    TBindKind kind;
    // The unit scale: the property holds the shown value × num / den.
    double num = 1;
    double den = 1;
    const TNumberMask* mask = nullptr;  // the edit's mask; null: any text
    int helpContext = 0;
    // The page states the row belongs to (every bit present); 0: every state.
    uint32_t when = 0;
    TBindSync sync = bsNone;
    // bkChoice: the enumerator of each position; a value outside the list is
    // shown at position `otherwise`.
    int32_t choices[4] = {0, 0, 0, 0};
    int choiceCount = 0;
    int otherwise = 0;
    uint32_t flags = bfNone;
};

using TPageBindings = std::span<const TPageBinding>;

// The full property path of a row on the panel of channel "ChA" or "ChB".
inline const char* BindingRootPath(const TPageBinding& row) {
    return row.path[0] == '/' ? row.path + 1 : nullptr;
}
