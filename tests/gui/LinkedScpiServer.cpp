// The GUI tests link the SCPI server itself (zy_qtnet): the window makes it
// here, not from the module zypanel loads beside it.
#include "qtbind/ScpiTcpServer.h"
#include "ui/RemoteControl.h"

namespace {
[[maybe_unused]] const bool kLinkedServer = [] {
    TRemoteControl::MakeServer = [](TScpiEngine& engine, QString&) -> TScpiServerPort* {
        return new TScpiTcpServer(engine);
    };
    return true;
}();
}  // namespace
