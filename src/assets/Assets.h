// What the window draws with, read from the Data folder once at start-up: the display face,
// every picture of both themes (all read, so a broken folder shows at once rather than in the
// middle of a game), the menus' background and the toggles' pictures.
#pragma once

#include "assets/ThemeLoader.h"

#include <QFont>
#include <QImage>
#include <QString>

struct TAssets {
    QFont Font;               // the display face at 16 points
    TDecodedPictures Themes;  // the pictures of both themes, by file name (until start-up takes its theme)
    QImage MenuTile, MenuTile2x;                // start.bmp and its double-size version
    QImage Uncheck, Check, Uncheck2x, Check2x;  // the toggles' pictures

    // Reads them all but the double-size versions from DataPath; false with a message naming
    // the first file (in load order) that is missing or unreadable, or the folder itself.
    bool Load(const QString& DataPath, QString* Error);
    // The double-size versions not held, which only scales above DoubleSizeFrom draw from.
    void LoadDoubleSizes(const QString& DataPath);
};
