/*
 * Checks that IsScpiListenAddress takes exactly four dotted decimal numbers from 0 to 255 and
 * refuses shortened, hexadecimal, leading-zero, padded, named, IPv6 and port forms.
 */
#include <gtest/gtest.h>

#include "scpi/ScpiListenAddress.h"

namespace {

TEST(ScpiListenAddress, DottedIPv4OnlyWithoutShortOrHexadecimalForms) {
    for (const char* taken : {"127.0.0.1", "0.0.0.0", "192.0.2.1", "255.255.255.255", "10.0.0.12"})
        EXPECT_TRUE(IsScpiListenAddress(taken)) << taken;
    for (const char* refused :
         {"",           "0",           "127.1",      "127.0.1",     "0x7f.1",
          "0x7f.0.0.1", "127.0.0.01",  "0177.0.0.1", "127.0.0.256", "127.0.0.1.",
          ".127.0.0.1", "127.0.0.1.5", "127..0.1",   " 127.0.0.1",  "127.0.0.1 ",
          "localhost",  "::1",         "1.2.3.4:5",  "1000.0.0.1",  "127.0.0.-1"})
        EXPECT_FALSE(IsScpiListenAddress(refused)) << refused;
}

}  // namespace
