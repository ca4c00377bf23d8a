/*
 * Creates the output folders, then runs the picture, sound and icon writers in turn, stopping at
 * the first failure. It exits with 0 on success, 1 when a writer fails and 2 on a wrong argument
 * count.
 */
#include "datagen.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: datagen DATA_DIR GENERATED_DIR\n");
        return 2;
    }
    QGuiApplication app(argc, argv); // fonts for the labels drawn into the pictures
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    const QString generatedDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(dataDir);
    QDir().mkpath(generatedDir);
    QDir().mkpath(generatedDir + "/icons");
    QDir().mkpath(generatedDir + "/music");
    const bool ok = WritePictures(dataDir) && WriteSounds(generatedDir + "/music", generatedDir) &&
                    WriteIcons(generatedDir + "/icons");
    return ok ? 0 : 1;
}
