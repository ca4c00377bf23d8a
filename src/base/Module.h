// The program's loadable modules (zindaro-net.so, zindaro-sound.so): shared objects it opens
// the first time it needs what they hold, so that what they link is mapped only then. Each
// exports one extern "C" function that takes the version the caller was built with and gives
// the module's interface, or null when the versions differ.
#pragma once

#include <QString>

struct TModuleName {
    const char* File;     // "zindaro-net.so"
    const char* Variable; // the environment variable that names another file
    const char* Entry;    // the exported function
    int Version;
};

// Where the module is: its variable when set, else beside the program (the build tree), else
// where the installation keeps it, found from the program's folder so that an installation
// moved by DESTDIR or unpacked elsewhere finds its own.
QString ModuleFile(const TModuleName& Module);

// The module's entry point, the module opened for the program's life (its code runs whatever
// it made); null with what went wrong.
void* ModuleEntry(const TModuleName& Module, QString* Problem);

// The module's interface TFace, or null with what went wrong.
template <class TFace>
const TFace* OpenModule(const TModuleName& Module, QString* Problem)
{
    void* const Entry = ModuleEntry(Module, Problem);
    if (!Entry)
        return nullptr;
    using TEntry = const TFace* (*)(int Version);
    const TFace* const Face = reinterpret_cast<TEntry>(Entry)(Module.Version);
    if (!Face)
        *Problem = QStringLiteral("%1 is of another version of the program").arg(ModuleFile(Module));
    return Face;
}
