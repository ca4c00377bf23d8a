// Placeholder pictures; replaced by the real art.
#include "datagen.h"

#include <QImage>

bool WritePictures(const QString& DataDir)
{
    const char* names[] = {"start", "uncheck", "check", "back0", "back1", "11", "12", "13", "14", "15", "16",
                           "21", "22", "23", "24", "25", "26", "score1", "score2", "border1", "border2", "stone"};
    for (const char* n : names) {
        QImage img(64, 64, QImage::Format_RGB888);
        img.fill(Qt::gray);
        if (QString(n) == "score1" || QString(n) == "score2")
            img = QImage(208, 332, QImage::Format_RGB888), img.fill(QColor(220, 195, 74));
        if (QString(n) == "check" || QString(n) == "uncheck")
            img = QImage(25, 25, QImage::Format_RGB888), img.fill(QColor(255, 0, 255));
        if (!img.save(DataDir + "/" + n + ".bmp"))
            return false;
    }
    return true;
}
