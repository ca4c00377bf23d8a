// zindaro-sound.so: the sound output as the program opens it (SoundModule.h). Everything but
// the entry point stays inside the module.
#include "sound/AudioQt.h"
#include "audio/SoundModule.h"

namespace {

class TModule final : public TSoundModule {
public:
    bool HasOutput() const override { return HasAudioOutput(); }
    std::unique_ptr<IMusicPlayer> MusicPlayer() const override { return std::make_unique<TQtMusicPlayer>(); }
    std::unique_ptr<IDropPlayer> DropPlayer() const override { return std::make_unique<TQtDropPlayer>(); }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const TSoundModule* zindaro_sound_module(int Version)
{
    static const TModule Module;
    return Version == SoundModuleVersion ? &Module : nullptr;
}
