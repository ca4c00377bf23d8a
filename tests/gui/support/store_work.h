// Waits (a minute at most) for the work a history store runs beside the game (an upgrade, a
// rebuild) to end and takes up what it did, as the window's ticks would.
#pragma once

#include "history/GameStore.h"

#include <QDeadlineTimer>
#include <QThread>

inline bool WaitForWork(TGameStore& Store)
{
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        Store.Poll();
        if (!Store.Working())
            return true;
        QThread::msleep(5);
    }
    return false;
}
