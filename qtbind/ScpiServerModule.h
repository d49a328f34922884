#pragma once

#include <QString>

class TScpiEngine;
class TScpiServerPort;

// The entry point of the SCPI server module (zypanel-scpi.so): the TCP server
// over `engine` (which must outlive it); the caller owns it. The module holds
// the server with Qt Network and the network announcement with the Avahi
// client, which zypanel thus loads only when remote control is switched on.
extern "C" TScpiServerPort* ZyMakeScpiServer(TScpiEngine& engine);
using TMakeScpiServer = decltype(&ZyMakeScpiServer);

// The name resolved in the module.
inline constexpr char kMakeScpiServerName[] = "ZyMakeScpiServer";

// Loads the module, the one beside the program (as built) or the installed
// one (loaded once, kept to the end), and makes the server; null, with the
// reason in `error`, when the module cannot be loaded.
TScpiServerPort* LoadScpiServer(TScpiEngine& engine, QString& error);
