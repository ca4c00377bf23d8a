// A note, for the next start, that closing could not save the settings: the player is told in
// a message instead of finding the old settings back without a word.
//
// The disk that refused the settings (full, out of quota, read-only) would most likely refuse a
// note beside them too, so the note is left in two other places, in every one that takes it:
// - the per-user runtime folder (XDG_RUNTIME_DIR): a small memory file system of its own on
//   desktops that have one, so a full home disk does not touch it; it is emptied at logout and
//   at the next boot, after which the note is gone unseen;
// - the cache folder: kept across boots, though mostly on the same disk as the settings.
// When neither takes it, stderr remains the only report. Notes are named after the settings
// file they are about, so every settings file (a test's, another user's) has its own.
#pragma once

#include <QString>
#include <QStringList>

// Where notes are left, in the order they are looked at: the runtime folder (when the desktop
// has one), the cache folder.
QStringList SettingsNoteFolders();

// Leaves a note that the settings file SettingsPath could not be saved, for Reason, in every
// one of Folders that takes it (a folder is made when missing). False when none did.
bool LeaveSettingsNote(const QStringList& Folders, const QString& SettingsPath, const QString& Reason);

// The message for the player when a note about SettingsPath was left, empty when none was. The
// note is removed from every folder: it is shown once.
QString TakeSettingsNote(const QStringList& Folders, const QString& SettingsPath);

// Removes every note about SettingsPath: the settings were saved after all.
void ClearSettingsNote(const QStringList& Folders, const QString& SettingsPath);
