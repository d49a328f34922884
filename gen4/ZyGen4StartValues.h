#pragma once

class TZyGen4;

// A generator as its constructors leave it, never connected: the start value
// of every setting (what a settings file may hold whatever its range, the
// DEFault of a SCPI setting, what *RST restores). Built on first use; nothing
// may change it.
TZyGen4& ZyGen4StartValues();
