#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include "qtbind/ScpiServerModule.h"

TScpiServerPort* LoadScpiServer(TScpiEngine& engine, QString& error) {
    // QLibrary keeps the module loaded while any of its instances has it;
    // this one is never destroyed, so the server's code stays to the end.
    static QLibrary module;
    if (!module.isLoaded()) {
        const QString name = QStringLiteral("zypanel-scpi.so");
        const QDir bin(QCoreApplication::applicationDirPath());
        const QString besides = bin.filePath(name);
        module.setFileName(
            QFile::exists(besides)
                ? besides
                : QDir::cleanPath(bin.filePath(QStringLiteral(ZY_MODULE_FROM_BIN "/") + name)));
    }
    if (auto make = reinterpret_cast<TMakeScpiServer>(module.resolve(kMakeScpiServerName)))
        return make(engine);
    error = QStringLiteral("не загружается модуль %1: %2")
                .arg(QDir::toNativeSeparators(module.fileName()), module.errorString());
    return nullptr;
}
