// Writing the settings file so that a failure can never cost the settings already there.
//
// The new text (Qt's INI format, as QSettings reads it) is written beside the file, every write
// and the flush to the disk checked and the size read back, and only then renamed over the old
// file, after which the folder is flushed too. A full disk, a short write or a failing flush
// leaves the old file as it was, byte for byte.
//
// The file is shared by every running copy of the game. Closing one writes only what that copy
// changed, on top of what the file holds at that moment, under a lock beside the file. The wait
// for the lock is short: a lock that cannot be taken in time (a folder or a link in its place,
// another machine's lock on a shared home, a copy stuck while writing) is passed by, and one
// left by a dead process or another machine long ago is cleared.
#pragma once

#include "settings/Settings.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// The few calls the writer makes, so a test can make any one of them fail.
class IFileCalls {
public:
    virtual ~IFileCalls() = default;
    virtual int Open(const char* Path, int Flags, mode_t Mode) = 0;
    virtual ssize_t Write(int Fd, const void* Data, size_t Size) = 0;
    virtual int Fsync(int Fd) = 0;
    virtual int Fstat(int Fd, struct stat* Info) = 0;
    virtual int Close(int Fd) = 0;
    virtual int Rename(const char* From, const char* To) = 0;
    virtual int Unlink(const char* Path) = 0;
};

// The system's own calls.
IFileCalls& SystemFileCalls();

// Puts Bytes in the place of the file Path, or leaves it untouched and says why in Error.
bool ReplaceFile(const QString& Path, const QByteArray& Bytes, QString* Error,
                 IFileCalls& Calls = SystemFileCalls());

// The settings as QSettings writes them into an INI file; empty (and Error) on failure.
QByteArray SettingsText(const TSettings& Settings, QString* Error);

// How long closing waits for the lock before it writes without it.
inline constexpr int SettingsLockWaitMs = 1500;
// A lock of another machine older than this is taken for one left behind.
inline constexpr int SettingsLockStaleMs = 5000;

// Closing: under the lock, reads the file as it is now, merges this copy's changes into it and
// replaces it. ScreenWidth and ScreenHeight bound the values read back, as at start-up.
bool StoreSettings(const QString& Path, const TSettings& Loaded, const TSettings& Now, int ScreenWidth,
                   int ScreenHeight, QString* Error, IFileCalls& Calls = SystemFileCalls());
