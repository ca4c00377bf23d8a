// datagen writes every picture and sound of the game's Data folder from code and
// fixed seeds, so every build produces the same files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

// Each returns false (after printing why on stderr) when a file cannot be written.
bool WritePictures(const QString& DataDir);
// Music tracks go to MusicDir as N.wav (the build encodes them for the Data folder); the drop
// sound, compiled into the game, to GeneratedDir.
bool WriteSounds(const QString& MusicDir, const QString& GeneratedDir);

// The program's icon: icon-SIZE.png for every size of IconSizes() and icon.svg, into Folder.
bool WriteIcons(const QString& Folder);
constexpr std::array<int, 9> IconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256, 512}; }
QImage DrawIcon(int Size);
QByteArray IconSvg();
