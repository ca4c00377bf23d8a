#include "audio/Audio.h"

#include "audio/AudioServer.h"
#include "base/Module.h"
#include "dice/Random.h"
#include "audio/SoundModule.h"

#include <QFileInfo>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

QString MusicTrackFile(const QString& DataPath, int Number)
{
    // The game's tracks are Ogg Vorbis; a WAV file of the same number plays when there is no
    // Ogg file, so a player's own WAV tracks still work.
    const QString base = DataPath + QString::number(Number);
    const QString ogg = base + QStringLiteral(".ogg");
    return QFileInfo::exists(ogg) ? ogg : base + QStringLiteral(".wav");
}

TAudio::TAudio(TRandom& Rng, QString DataPath, std::unique_ptr<IMusicPlayer> MusicPlayer,
               std::unique_ptr<IDropPlayer> DropPlayer)
    : Rng(Rng), DataPath(std::move(DataPath)), MusicPlayer(std::move(MusicPlayer)), DropPlayer(std::move(DropPlayer))
{
    this->MusicPlayer->SetNotify([this](TMusicEnd End) { MusicPlayerNotify(End); });
    this->MusicPlayer->SetStartedNotify([this] {
        FailuresInRow = 0;
        OutputChanged(true);
    });
    this->DropPlayer->SetOutputNotify([this](bool Up) { OutputChanged(Up); });
    RetryTimer = std::make_unique<QTimer>();
    RetryTimer->setSingleShot(true);
    RetryTimer->setInterval(RetryMs);
    QObject::connect(RetryTimer.get(), &QTimer::timeout, [this] { RetryMusic(); });
}

TAudio::~TAudio()
{
    RetryTimer.reset();
    MusicPlayer->SetNotify(nullptr);
    MusicPlayer->SetStartedNotify(nullptr);
    DropPlayer->SetOutputNotify(nullptr);
    MusicPlayer->Close();
}

std::unique_ptr<TAudio> TAudio::MakeQt(TRandom& Rng, QString DataPath)
{
    // Without a server the module is not even opened: nothing of the sound stack gets mapped.
    const TSoundModule* Sound = nullptr;
    if (SoundServerMayBeThere(QProcessEnvironment::systemEnvironment(), getuid()) || DisplayNamesSoundServer()) {
        static constexpr TModuleName SoundModule{"zindaro-sound.so", "ZINDARO_SOUND_MODULE", SoundModuleEntry,
                                                 SoundModuleVersion};
        QString Problem;
        if (!(Sound = OpenModule<TSoundModule>(SoundModule, &Problem))) {
            std::fprintf(stderr, "zindaro: cannot open the sound module (%s); playing without music and sound\n",
                         qPrintable(Problem));
            return MakeSilent(Rng, std::move(DataPath));
        }
    }
    if (!Sound || !Sound->HasOutput()) {
        std::fprintf(stderr, "zindaro: no audio output device; playing without music and sound\n");
        return MakeSilent(Rng, std::move(DataPath));
    }
    return std::make_unique<TAudio>(Rng, std::move(DataPath), Sound->MusicPlayer(), Sound->DropPlayer());
}

std::unique_ptr<TAudio> TAudio::MakeSilent(TRandom& Rng, QString DataPath)
{
    return std::make_unique<TAudio>(Rng, std::move(DataPath), std::make_unique<TSilentMusicPlayer>(),
                                    std::make_unique<TSilentDropPlayer>());
}

void TAudio::StartUp(bool Music, bool Sound)
{
    MusicOn = Music;
    SoundOn = Sound;
    ChooseAndPlay();
}

void TAudio::SetMusic(bool On)
{
    MusicOn = On;
    if (On)
        FailuresInRow = 0; // switching on gives the music a fresh chance
    RetryTimer->stop();
    MusicPlayer->Close();
    ChooseAndPlay();
}

bool TAudio::MusicRetryPending() const { return RetryTimer->isActive(); }

void TAudio::RetryMusic()
{
    RetryTimer->stop();
    if (MusicOn && !MusicPlayer->IsOpen())
        ChooseAndPlay();
}

void TAudio::OutputChanged(bool Up)
{
    if (Up == !Lost)
        return;
    Lost = !Up;
    std::fprintf(stderr, Up ? "zindaro: the sound output is back\n"
                            : "zindaro: the sound output is gone; playing on silently until it comes back\n");
    std::fflush(stderr);
}

void TAudio::SetSound(bool On)
{
    SoundOn = On;
}

void TAudio::RequestDrop()
{
    // Several dice landing together give one sound: a request while it plays is dropped.
    if (SoundOn && !DropPlayer->IsPlaying())
        DropPlayer->Play();
}

void TAudio::MusicPlayerNotify(TMusicEnd End)
{
    // Once given up, the player stays closed until the music is switched on again,
    // whatever a late report says.
    if (MusicGivenUp())
        return;
    MusicPlayer->Close();
    // A track cut off while it played lost its output, and so does any track that fails while
    // the output is known to be gone: neither says anything about the files. Try again in a
    // while rather than burn through the tracks.
    if (End == TMusicEnd::Interrupted || (End == TMusicEnd::Failed && Lost)) {
        OutputChanged(false);
        RetryTimer->start();
        return;
    }
    if (End == TMusicEnd::Finished)
        FailuresInRow = 0;
    else if (!CountFailure())
        return;
    ChooseAndPlay();
}

void TAudio::ChooseAndPlay()
{
    // Each failed open costs one new choice, so this ends after MaxFailuresInRow tries.
    for (;;) {
        FileName = MusicTrackFile(DataPath, 1 + Rng.Random(3));
        if (!MusicOn || MusicGivenUp())
            return;
        if (MusicPlayer->Open(FileName)) {
            MusicPlayer->Play();
            return;
        }
        if (!CountFailure())
            return;
    }
}

bool TAudio::CountFailure()
{
    ++FailuresInRow;
    if (!MusicGivenUp())
        return true;
    MusicPlayer->Close();
    if (!GiveUpReported) {
        GiveUpReported = true;
        std::fprintf(stderr, "zindaro: cannot play the music (last tried %s); playing on without music\n",
                     qPrintable(FileName));
    }
    return false;
}
