#include "base/GameClock.h"

#include <QElapsedTimer>
#include <QtGlobal>

namespace GameClock {

int Scale()
{
    static const int scale = [] {
        bool ok = false;
        const int n = qEnvironmentVariableIntValue("ZINDARO_TEST_TIME_SCALE", &ok);
        return ok && n >= 1 ? n : 1;
    }();
    return scale;
}

uint32_t Now()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Like a system tick count: the wrap is the game's to handle, and 1000 keeps it off 0.
    return static_cast<uint32_t>(clock.elapsed() * Scale() + 1000);
}

}
