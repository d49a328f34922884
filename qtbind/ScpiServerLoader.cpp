#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "qtbind/ModulePath.h"
#include "qtbind/ScpiServerModule.h"

TScpiServerPort* LoadScpiServer(TScpiEngine& engine, QString& error) {
    // QLibrary keeps the module loaded while any of its instances has it;
    // this one is never destroyed, so the server's code stays to the end.
    static QLibrary module;
    if (!module.isLoaded()) module.setFileName(ModulePath(QStringLiteral("zypanel-scpi.so")));
    if (auto make = reinterpret_cast<TMakeScpiServer>(module.resolve(kMakeScpiServerName)))
        return make(engine);
    error = QCoreApplication::translate("TScpiServerPort", "не загружается модуль %1: %2")
                .arg(QDir::toNativeSeparators(module.fileName()), module.errorString());
    return nullptr;
}
