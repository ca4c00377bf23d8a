// Loading the two themes (Classic and Stone) and the pictures every screen is built from.
#pragma once

#include "render/Theme.h"

#include <QHash>
#include <QImage>
#include <QString>

// Loads a picture of the Data folder. On failure returns a null image and puts a message
// naming the file and the folder into Error.
QImage LoadPicture(const QString& DataPath, const QString& FileName, QString* Error);

// Makes a ScreenWidth x ScreenHeight picture by repeating Tile from the top-left corner
// (a tile larger than the screen is cut off at the right and bottom).
QImage TileToScreen(const QImage& Tile, int ScreenWidth, int ScreenHeight);

// Pictures already read from the Data folder, by file name.
using TDecodedPictures = QHash<QString, QImage>;

// Fills Theme with the Classic (Classic true) or Stone pictures and colours. Pictures found in
// Decoded are taken from there instead of being read again. On failure Theme is left as it
// was and Error names the picture that could not be read.
bool LoadTheme(TTheme& Theme, bool Classic, const QString& DataPath, int ScreenWidth, int ScreenHeight,
               QString* Error, const TDecodedPictures* Decoded = nullptr);

// The picture files of one theme, in load order.
QStringList ThemeFiles(bool Classic);
