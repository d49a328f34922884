#pragma once

#include "gen4/engines/EngineSetter.h"

class TZyGen4;
class TZyGen4FileReader;
class TZyGen4FileWriter;

// Generator-wide options, owned by the generator.
class TZyGen4Options {
  public:
    explicit TZyGen4Options(TZyGen4* gen) : gen_(gen) {}

    // Both channels in internal modulation play channel A's table (duplex)
    // instead of each its own.
    bool EnableDuplexIntMod() const { return enableDuplexIntMod_; }
    TSetResult SetEnableDuplexIntMod(bool v);
    // Gates the generator's OnOverModulation event.
    bool OverModulationNotify() const { return overModulationNotify_; }
    TSetResult SetOverModulationNotify(bool v) {
        return SetEngineValue(overModulationNotify_, v, kAnyValue, kNoUpdate);
    }

    // --- Settings file ----------------------------------------------------------
    // This class's record at the stream's position; fields are read as stored.
    TZyGen4FileWriter& WriteDataToFile(TZyGen4FileWriter& out) const;
    TZyGen4FileReader& ReadDataFromFile(TZyGen4FileReader& in);

  private:
    TZyGen4* gen_;
    bool enableDuplexIntMod_ = false;
    bool overModulationNotify_ = true;
};
