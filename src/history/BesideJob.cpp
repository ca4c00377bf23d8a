/*
 * Runs one piece of work on a thread started by the constructor; the release store to FDone
 * publishes FFinding to whoever sees Done() true.
 */
#include "history/BesideJob.h"

TBesideJob::TBesideJob(TWork Work)
    : FThread([this, Work = std::move(Work)] {
          FFinding = Work(*this);
          FDone.store(true, std::memory_order_release);
      })
{
}

TBesideJob::~TBesideJob()
{
    FStop.store(true, std::memory_order_relaxed);
    if (FThread.joinable())
        FThread.join();
}

void TBesideJob::SetProgress(int64_t Done, int64_t Of)
{
    FOf.store(Of, std::memory_order_relaxed);
    FCount.store(Done, std::memory_order_relaxed);
}
