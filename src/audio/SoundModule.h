// The sound output as the program reaches it. The program does not link Qt Multimedia or
// libpulse: with what they bring (the sound file decoders, Qt Network, Kerberos) they map three
// and a half megabytes at every start, on machines with no sound server as well, where the game
// plays silent anyway. The players live in a module of their own, zindaro-sound.so, which the
// audio thread opens at start-up when a sound server may be there (AudioServer.h). The module
// hands out one TSoundModule through its only exported function.
// The tests of the players link them (AudioQt.h) directly.
#pragma once

#include "audio/Audio.h"

#include <memory>

class TSoundModule {
public:
    // True when Qt sees at least one audio output device.
    virtual bool HasOutput() const = 0;
    // The players, made and used on the caller's thread.
    virtual std::unique_ptr<IMusicPlayer> MusicPlayer() const = 0;
    virtual std::unique_ptr<IDropPlayer> DropPlayer() const = 0;

protected:
    ~TSoundModule() = default;
};

// The module's one exported function and what it is called: the module for a caller built
// with the same SoundModuleVersion, else null (a module left from another build).
inline constexpr int SoundModuleVersion = 1;
inline constexpr const char* SoundModuleEntry = "zindaro_sound_module";
