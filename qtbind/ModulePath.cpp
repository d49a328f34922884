/*
 * Finds a loadable module: the file beside the executable if it exists, else the path
 * ZY_MODULE_FROM_BIN leads to from the executable's folder.
 */
#include "qtbind/ModulePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString ModulePath(const QString& name) {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString besides = bin.filePath(name);
    return QFile::exists(besides)
               ? besides
               : QDir::cleanPath(bin.filePath(QStringLiteral(ZY_MODULE_FROM_BIN "/") + name));
}
