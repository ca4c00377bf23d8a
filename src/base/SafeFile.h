// The files the game and its tools write are only ever regular files they may replace: a
// device, a FIFO, a socket, a folder or a symbolic link found at the place is left alone,
// and the write is refused with the reason. A regular file is replaced whole, atomically.
#pragma once

#include <QByteArray>
#include <QString>

// Whether File may be written: it does not exist, or it is a regular file (not a link).
// False with the reason in Why.
bool MayReplace(const QString& File, QString* Why);

// Writes Bytes as the whole of File through a temporary file renamed over it. Never creates
// a folder. False with the reason in Why; File is then as it was.
bool WriteWholeFile(const QString& File, const QByteArray& Bytes, QString* Why);
