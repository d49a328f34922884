#pragma once

#include <QString>

// Where one of the program's loadable modules is: beside the executable (as
// built, or a copy unpacked with it), else in the installed module folder.
QString ModulePath(const QString& name);
