// The settings file under a hostile disk: every call of the writer failing in turn leaves the
// old file byte for byte; locks left in the way never hold a close for long; two copies of the
// game closing in either order keep each other's changes; a close that could not save them is
// told to the player once, at the next start.
#include "shell/MainForm.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNote.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QSysInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& Path, const QByteArray& Bytes)
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(Bytes), Bytes.size());
}

TSettings Changed()
{
    TSettings s;
    s.Theme1 = false;
    s.ScoreX = 40;
    s.PlayerNames[1] = "Zed";
    return s;
}

TSettings LoadFile(const QString& Path)
{
    QSettings store(Path, QSettings::IniFormat);
    return LoadSettings(store, 0, 800, 600);
}

// ---- Faults ----------------------------------------------------------------------------------

enum class TCall { Open, Write, Fsync, Fstat, Close, Rename };

// The system's calls, except the one chosen, which fails on its Nth use (writes may also be
// cut short, as a nearly full disk does).
class TFaultyCalls final : public IFileCalls {
public:
    TCall FailCall = TCall::Write;
    int FailAt = -1;   // the use that fails; -1: none
    int Errno = ENOSPC;
    size_t MaxWrite = 0; // 0: whole writes
    int Uses = 0;

    int Open(const char* Path, int Flags, mode_t Mode) override
    {
        return Fails(TCall::Open) ? -1 : SystemFileCalls().Open(Path, Flags, Mode);
    }
    ssize_t Write(int Fd, const void* Data, size_t Size) override
    {
        if (Fails(TCall::Write))
            return -1;
        return SystemFileCalls().Write(Fd, Data, MaxWrite ? std::min(Size, MaxWrite) : Size);
    }
    int Fsync(int Fd) override { return Fails(TCall::Fsync) ? -1 : SystemFileCalls().Fsync(Fd); }
    int Fstat(int Fd, struct stat* Info) override { return Fails(TCall::Fstat) ? -1 : SystemFileCalls().Fstat(Fd, Info); }
    int Close(int Fd) override
    {
        const bool fail = Fails(TCall::Close);
        const int r = SystemFileCalls().Close(Fd); // the descriptor is gone either way
        return fail ? -1 : r;
    }
    int Rename(const char* From, const char* To) override
    {
        return Fails(TCall::Rename) ? -1 : SystemFileCalls().Rename(From, To);
    }
    int Unlink(const char* Path) override { return SystemFileCalls().Unlink(Path); }

private:
    bool Fails(TCall Call)
    {
        if (Call != FailCall || FailAt < 0 || ++Uses != FailAt)
            return false;
        errno = Errno;
        return true;
    }
};

struct TFaultCase {
    const char* Name;
    TCall Call;
    int Errno;
    size_t MaxWrite;
};

class WriterFault : public testing::TestWithParam<TFaultCase> {
protected:
    QTemporaryDir Dir;
    QString File() const { return Dir.filePath("Zindaro.conf"); }
};

TEST_P(WriterFault, EveryFailureLeavesTheOldFileByteForByte)
{
    const TFaultCase& c = GetParam();
    const QByteArray old = "[General]\nPlayer1=Old\nTheme1=1\n";
    QString error;
    const QByteArray text = SettingsText(Changed(), &error);
    ASSERT_FALSE(text.isEmpty()) << error.toStdString();
    // Every use of the call in turn, until the writer gets through without meeting the fault.
    for (int at = 1;; ++at) {
        Write(File(), old);
        TFaultyCalls calls;
        calls.FailCall = c.Call;
        calls.FailAt = at;
        calls.Errno = c.Errno;
        calls.MaxWrite = c.MaxWrite;
        error.clear();
        const bool saved = ReplaceFile(File(), text, &error, calls);
        if (calls.Uses < at) { // the fault was never reached: a clean write
            ASSERT_TRUE(saved) << error.toStdString();
            EXPECT_EQ(Read(File()), text);
            break;
        }
        const bool folderFlush = c.Call == TCall::Fsync || c.Call == TCall::Close || c.Call == TCall::Open;
        if (saved) { // only the flush of the folder may fail after the rename
            EXPECT_TRUE(folderFlush) << "use " << at;
            EXPECT_EQ(Read(File()), text);
            continue;
        }
        EXPECT_EQ(Read(File()), old) << "use " << at;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(File() + ".new")) << "debris after use " << at;
        ASSERT_LT(at, 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, WriterFault,
                         testing::Values(TFaultCase{"FullDiskAtEveryWrite", TCall::Write, ENOSPC, 0},
                                         TFaultCase{"FullDiskAfterShortWrites", TCall::Write, ENOSPC, 7},
                                         TFaultCase{"QuotaAtEveryWrite", TCall::Write, EDQUOT, 3},
                                         TFaultCase{"FlushFails", TCall::Fsync, EIO, 0},
                                         TFaultCase{"SizeCannotBeRead", TCall::Fstat, EIO, 0},
                                         TFaultCase{"CloseFails", TCall::Close, EIO, 0},
                                         TFaultCase{"RenameFails", TCall::Rename, EXDEV, 0},
                                         TFaultCase{"CannotCreate", TCall::Open, EACCES, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A write that reports success for fewer bytes than it was given, then nothing more: a disk
// that filled up without saying so. The size read back catches it.
TEST(WriterFaults, AFileShorterThanWrittenIsNeverPutInPlace)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Zindaro.conf");
    Write(file, "[General]\nPlayer1=Old\n");
    class TLyingCalls final : public IFileCalls {
    public:
        int Open(const char* P, int F, mode_t M) override { return SystemFileCalls().Open(P, F, M); }
        ssize_t Write(int Fd, const void* D, size_t S) override
        {
            SystemFileCalls().Write(Fd, D, S / 2);
            return ssize_t(S); // claims it all
        }
        int Fsync(int Fd) override { return SystemFileCalls().Fsync(Fd); }
        int Fstat(int Fd, struct stat* I) override { return SystemFileCalls().Fstat(Fd, I); }
        int Close(int Fd) override { return SystemFileCalls().Close(Fd); }
        int Rename(const char* F, const char* T) override { return SystemFileCalls().Rename(F, T); }
        int Unlink(const char* P) override { return SystemFileCalls().Unlink(P); }
    } calls;
    QString error;
    EXPECT_FALSE(ReplaceFile(file, SettingsText(Changed(), &error), &error, calls));
    EXPECT_EQ(Read(file), QByteArray("[General]\nPlayer1=Old\n"));
}

// ---- Locks -----------------------------------------------------------------------------------

enum class TLock { Folder, DanglingLink, DeadProcess, OtherHostOld, OtherHostFresh, LiveHere };

struct TLockCase {
    const char* Name;
    TLock Lock;
    bool Cleared; // no lock is left after the close
};

class LockInTheWay : public testing::TestWithParam<TLockCase> {};

pid_t DeadPid()
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

void SetAge(const QString& Path, int Seconds)
{
    struct timeval t[2];
    gettimeofday(&t[0], nullptr);
    t[0].tv_sec -= Seconds;
    t[1] = t[0];
    lutimes(QFile::encodeName(Path).constData(), t);
}

TEST_P(LockInTheWay, CloseEndsSoonAndTheFileIsRight)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Zindaro.conf");
    const QString lockName = file + ".lock";
    std::unique_ptr<QLockFile> held;
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    switch (GetParam().Lock) {
    case TLock::Folder: ASSERT_TRUE(QDir().mkdir(lockName)); break;
    case TLock::DanglingLink: ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), lockName)); break;
    case TLock::DeadProcess: Write(lockName, QByteArray::number(DeadPid()) + "\nzindaro\n" + host + "\n"); break;
    case TLock::OtherHostOld:
        Write(lockName, "4242\nzindaro\nsomewhere-else\n");
        SetAge(lockName, 60);
        break;
    case TLock::OtherHostFresh: Write(lockName, "4242\nzindaro\nsomewhere-else\n"); break;
    case TLock::LiveHere:
        held = std::make_unique<QLockFile>(lockName);
        ASSERT_TRUE(held->lock());
        break;
    }
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_TRUE(StoreSettings(file, TSettings{}, Changed(), 800, 600, &error)) << error.toStdString();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(LoadFile(file), Changed());
    if (GetParam().Cleared) {
        EXPECT_FALSE(QFileInfo::exists(lockName) || QFileInfo(lockName).isSymLink()) << "lock debris";
    }
    EXPECT_FALSE(QFile::exists(file + ".new"));
}

INSTANTIATE_TEST_SUITE_P(Settings, LockInTheWay,
                         testing::Values(TLockCase{"Folder", TLock::Folder, false},
                                         TLockCase{"DanglingLink", TLock::DanglingLink, false},
                                         TLockCase{"DeadProcess", TLock::DeadProcess, true},
                                         TLockCase{"OtherHostOld", TLock::OtherHostOld, true},
                                         TLockCase{"OtherHostFresh", TLock::OtherHostFresh, false},
                                         TLockCase{"LiveHere", TLock::LiveHere, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Two copies ------------------------------------------------------------------------------

class TwoCopies : public testing::TestWithParam<bool> {};

TEST_P(TwoCopies, EachKeepsTheOthersChange)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Zindaro.conf");
    QString error;
    ASSERT_TRUE(StoreSettings(file, TSettings{}, TSettings{}, 800, 600, &error));
    const TSettings start = LoadFile(file);
    TSettings a = start, b = start;
    a.PlayerNames[1] = "Renamed"; // the first copy renames a player
    b.Theme1 = false;             // the second switches the theme
    b.ScoreY = 200;
    if (GetParam()) {
        ASSERT_TRUE(StoreSettings(file, start, a, 800, 600, &error));
        ASSERT_TRUE(StoreSettings(file, start, b, 800, 600, &error));
    } else {
        ASSERT_TRUE(StoreSettings(file, start, b, 800, 600, &error));
        ASSERT_TRUE(StoreSettings(file, start, a, 800, 600, &error));
    }
    const TSettings both = LoadFile(file);
    EXPECT_EQ(both.PlayerNames[1], "Renamed");
    EXPECT_FALSE(both.Theme1);
    EXPECT_EQ(both.ScoreY, 200);
    EXPECT_EQ(both.PlayerNames[2], "Player 2");
}

INSTANTIATE_TEST_SUITE_P(Settings, TwoCopies, testing::Bool(),
                         [](const auto& Info) { return std::string(Info.param ? "FirstClosesFirst" : "SecondClosesFirst"); });

// ---- A note for the next start ---------------------------------------------------------------

// Closing that cannot write the settings (here a folder stands where the new file is written,
// which stops root as well) leaves a note in the runtime and cache folders; the next start shows
// it. Either folder may be unusable (a plain file in its place); with neither, nothing is shown.
struct TNoteCase {
    const char* Name;
    bool RuntimeUsable, CacheUsable;
};

class NoteOfAFailedClose : public testing::TestWithParam<TNoteCase> {
protected:
    QTemporaryDir Dir;
    QString Settings = Dir.filePath("config/Zindaro.conf");
    QString Runtime = Dir.filePath("run"), Cache = Dir.filePath("cache/Qorv");

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Dir.filePath("config")));
        ASSERT_TRUE(QDir().mkpath(Runtime));
    }
    std::unique_ptr<TMainForm> Start()
    {
        TMainFormOptions o;
        o.SolveAhead = false; // the solver starts when a test first needs it
        o.DataPath = ZINDARO_DATA_DIR;
        o.Desktop = {1280, 1024};
        o.SettingsFile = Settings;
        o.TickCount = [] { return 1000u; };
        o.RealAudio = false;
        o.Seed = 5;
        o.MessageBoxes = false;
        o.NoteFolders = QStringList{Runtime, Cache};
        auto form = std::make_unique<TMainForm>(o);
        EXPECT_TRUE(form->StartUp()) << form->StartUpError().toStdString();
        return form;
    }
    // The settings cannot be written while this is in the way.
    void Block(bool On)
    {
        if (On)
            ASSERT_TRUE(QDir().mkdir(Settings + ".new"));
        else
            ASSERT_TRUE(QDir().rmdir(Settings + ".new"));
    }
    void Unusable(const QString& Folder)
    {
        ASSERT_TRUE(QDir(Folder).removeRecursively());
        Write(Folder, "a file where the folder should be");
    }
    int Notes() const
    {
        return int(QDir(Runtime).entryList({"Zindaro-unsaved-*"}, QDir::Files).size() +
                   QDir(Cache).entryList({"Zindaro-unsaved-*"}, QDir::Files).size());
    }
};

TEST_P(NoteOfAFailedClose, TheNextStartSaysSoOnce)
{
    const TNoteCase& c = GetParam();
    if (!c.RuntimeUsable)
        Unusable(Runtime);
    if (!c.CacheUsable) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Cache).path()));
        Unusable(Cache);
    }
    auto first = Start();
    first->PlayerNameBox[1]->setText("Lost");
    Block(true);
    EXPECT_FALSE(first->SaveSettingsNow());
    first.reset();
    EXPECT_EQ(Notes(), int(c.RuntimeUsable) + int(c.CacheUsable));
    Block(false);

    const auto second = Start();
    const QString note = second->LastSessionNote();
    if (!c.RuntimeUsable && !c.CacheUsable) {
        EXPECT_TRUE(note.isEmpty()) << note.toStdString(); // stderr was the only report
        return;
    }
    // What happened, why and where.
    EXPECT_TRUE(note.contains("could not be saved")) << note.toStdString();
    EXPECT_TRUE(note.contains(QString::fromLocal8Bit(std::strerror(EISDIR)))) << note.toStdString();
    EXPECT_TRUE(note.contains('"' + QDir::toNativeSeparators(Settings) + '"')) << note.toStdString();
    EXPECT_EQ(second->PlayerNameBox[1]->text(), "Player 1");
    EXPECT_EQ(Notes(), 0);
    EXPECT_TRUE(Start()->LastSessionNote().isEmpty()) << "shown once";
}

INSTANTIATE_TEST_SUITE_P(Settings, NoteOfAFailedClose,
                         testing::Values(TNoteCase{"BothFolders", true, true}, TNoteCase{"CacheOnly", false, true},
                                         TNoteCase{"RuntimeOnly", true, false}, TNoteCase{"Neither", false, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A copy that saves after another copy's failed close clears the note: the file holds the
// latest settings again. A note about another settings file is not shown.
TEST_F(NoteOfAFailedClose, AGoodWriteClearsIt)
{
    auto saving = Start();
    auto failing = Start();
    Block(true);
    EXPECT_FALSE(failing->SaveSettingsNow());
    ASSERT_EQ(Notes(), 2);
    EXPECT_FALSE(saving->SaveSettingsNow()); // still in the way: the note stays
    EXPECT_EQ(Notes(), 2);
    Block(false);
    EXPECT_TRUE(saving->SaveSettingsNow());
    EXPECT_EQ(Notes(), 0);
    EXPECT_TRUE(Start()->LastSessionNote().isEmpty());

    ASSERT_TRUE(LeaveSettingsNote({Runtime, Cache}, Dir.filePath("other.conf"), "cannot write it (No space left on device)"));
    EXPECT_TRUE(Start()->LastSessionNote().isEmpty());
    EXPECT_FALSE(TakeSettingsNote({Runtime, Cache}, Dir.filePath("other.conf")).isEmpty());
}

} // namespace
