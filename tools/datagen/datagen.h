// datagen writes every picture and sound of the game's Data folder from code and
// fixed seeds, so every build produces the same files.
#pragma once

#include <QString>

// Each returns false (after printing why on stderr) when a file cannot be written.
bool WritePictures(const QString& DataDir);
// Music tracks go to DataDir; the drop sound, compiled into the game, to GeneratedDir.
bool WriteSounds(const QString& DataDir, const QString& GeneratedDir);
