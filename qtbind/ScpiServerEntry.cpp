// The entry point of zypanel-scpi.so (ScpiServerModule.h).
#include "qtbind/ScpiServerModule.h"
#include "qtbind/ScpiTcpServer.h"

TScpiServerPort* ZyMakeScpiServer(TScpiEngine& engine) {
    return new TScpiTcpServer(engine);
}
