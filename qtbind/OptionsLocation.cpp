/*
 * Picks the options file: beside the executable when that folder looks like a build tree the user
 * may write, else in the user's XDG configuration folder, which is created as needed.
 */
#include "qtbind/OptionsLocation.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kFileName = QStringLiteral("ZyPanel.ini");
// The help folder the build copies beside the program; an installed program
// has its help under ../share instead.
const QString kBuiltHelpFolder = QStringLiteral("ZyPanel");

// All conditions must hold: the folder exists and is writable, the help folder lies beside it, and
// an existing ini file is writable; a missing ini passes.
bool RunsAsBuilt(const QString& exeDir) {
    const QFileInfo dirInfo(exeDir);
    const QFileInfo fileInfo(QDir(exeDir).filePath(kFileName));
    return dirInfo.isDir() && dirInfo.isWritable() &&
           QFileInfo(QDir(exeDir).filePath(kBuiltHelpFolder)).isDir() &&
           (!fileInfo.exists() || fileInfo.isWritable());
}
}  // namespace

QString OptionsFileName(const QString& exeDir) {
    if (RunsAsBuilt(exeDir)) return QDir(exeDir).filePath(kFileName);
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to ~/.config.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::home().filePath(QStringLiteral(".config"));
    const QString folder = QDir(config).filePath(QStringLiteral("ZyPanel"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(kFileName);
}
