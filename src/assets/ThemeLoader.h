// Loading the two themes (Classic and Stone) and the pictures every screen is built from.
#pragma once

#include "render/Theme.h"

#include <QHash>
#include <QImage>
#include <QString>

// Pictures larger than this on a side are scaled down to it at load.
inline constexpr int MaxDrawnSide = 1024;

// The file a picture of the design's name ("score1.bmp") is read from: that name when the Data
// folder holds anything by it (a player's own picture), else the PNG the game ships under the
// same name ("score1.png") when there is one.
QString PictureFile(const QString& DataPath, const QString& DesignName);
// Loads a picture of the Data folder by its design name (from the file PictureFile names; a
// regular file only, scaled down to MaxDrawnSide). On failure returns a null image and puts a
// message naming the file and the folder into Error.
QImage LoadPicture(const QString& DataPath, const QString& DesignName, QString* Error);

// Pictures already read from the Data folder, by file name.
using TDecodedPictures = QHash<QString, QImage>;

// The name of a picture's double-size version: "score1.bmp" -> "score1@2x.bmp".
QString DoubleSizeName(const QString& FileName);
// The double-size version of a picture of the Data folder, when the folder has one of exactly
// twice the size; else a null picture (the plain one is then scaled).
QImage LoadDoubleSize(const QString& DataPath, const QString& FileName, const TDecodedPictures* Decoded = nullptr);

// Fills Theme with the Classic (Classic true) or Stone pictures and colours. Pictures found in
// Decoded are taken from there instead of being read again. On failure Theme is left as it
// was and Error names the picture that could not be read.
// With DoubleSize false the double-size pictures are left out (AddDoubleSizes reads them
// later, for a window that grows past the scale they serve).
bool LoadTheme(TTheme& Theme, bool Classic, const QString& DataPath, int ScreenWidth, int ScreenHeight,
               QString* Error, const TDecodedPictures* Decoded = nullptr, bool DoubleSize = true);
// Reads the double-size pictures of a theme loaded without them.
void AddDoubleSizes(TTheme& Theme, const QString& DataPath);

// The picture files of one theme, in load order.
QStringList ThemeFiles(bool Classic);
