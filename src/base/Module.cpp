/*
 * Finds a module's file and resolves its exported function, loading the library on the way.
 */
#include "base/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QString ModuleFile(const TModuleName& Module)
{
    // A file named by the variable is taken without a look at the disk; a wrong name shows only
    // when the module is loaded.
    const QString Set = qEnvironmentVariable(Module.Variable);
    if (!Set.isEmpty())
        return Set;
    const QDir Program(QCoreApplication::applicationDirPath());
    const QString Beside = Program.filePath(QLatin1String(Module.File));
    if (QFileInfo::exists(Beside))
        return Beside;
    // Returned even if nothing lies there, so that loading fails and supplies the message.
    return QDir::cleanPath(Program.filePath(QStringLiteral(ZINDARO_BIN_TO_MODULES "/") + QLatin1String(Module.File)));
}

void* ModuleEntry(const TModuleName& Module, QString* Problem)
{
    // A QLibrary going out of scope leaves its library loaded.
    QLibrary Library(ModuleFile(Module));
    // Resolving loads the library first, so a file that cannot be loaded and a missing function
    // both give null here.
    void* const Entry = reinterpret_cast<void*>(Library.resolve(Module.Entry));
    if (!Entry)
        *Problem = Library.errorString();
    return Entry;
}
