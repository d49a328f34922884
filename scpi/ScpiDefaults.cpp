/*
 * Hands SCPI code the generator that ZyGen4StartValues holds.
 */
#include "scpi/ScpiDefaults.h"

#include "gen4/ZyGen4StartValues.h"

TZyGen4& ScpiDefaultGenerator() {
    return ZyGen4StartValues();
}
