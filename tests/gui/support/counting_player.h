// A music player that counts the files it is asked to open and passes everything on to the
// player it wraps.
#pragma once

#include "audio/Audio.h"

#include <memory>

class TCountingPlayer final : public IMusicPlayer {
public:
    TCountingPlayer(std::unique_ptr<IMusicPlayer> Inner, int& Opens) : Inner(std::move(Inner)), Opens(Opens) {}
    void SetNotify(TNotify Notify) override { Inner->SetNotify(std::move(Notify)); }
    bool Open(const QString& FileName) override
    {
        ++Opens;
        return Inner->Open(FileName);
    }
    void Play() override { Inner->Play(); }
    void Close() override { Inner->Close(); }
    bool IsOpen() const override { return Inner->IsOpen(); }

private:
    std::unique_ptr<IMusicPlayer> Inner;
    int& Opens;
};
