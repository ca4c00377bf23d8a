// Placeholder sounds; replaced by the real ones.
#include "datagen.h"

#include <QFile>

bool WriteSounds(const QString& DataDir, const QString& GeneratedDir)
{
    for (const QString& name : {DataDir + "/1.wav", DataDir + "/2.wav", DataDir + "/3.wav", GeneratedDir + "/drop.wav"}) {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}
