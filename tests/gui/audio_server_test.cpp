// Whether a sound server may be there, judged from the environment and the files libpulse
// looks at, on a made-up machine in a temporary folder: a wrong "no" would cost a player the
// music, a wrong "yes" the memory of the whole sound stack.
#include "audio/AudioServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A file of the made-up machine: its path under the test's folder ("root/" for the machine's
// own folders, "home/" for the user's), and what it holds; "->" followed by a path makes it a
// link there (under the test's folder), "+x" an executable.
struct TFile {
    std::string Path;
    std::string Text;
};

struct TCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Env; // "@" stands for the test's folder
    std::vector<TFile> Files;
    unsigned Uid;
    bool MayBeThere;
};

const TFile Daemon{"root/usr/bin/pulseaudio", "+x"};
const TFile NoAutospawn{"root/etc/pulse/client.conf", "; the machine's\nautospawn = no\n"};
// Debian's: a link to a file that exists only where the init system made it.
const TFile DebianLink{"root/etc/pulse/client.conf.d/01-enable-autospawn.conf", "->root/run/pulseaudio-enable-autospawn"};
const std::pair<std::string, std::string> Home{"HOME", "@/home"}, Runtime{"XDG_RUNTIME_DIR", "@/run"};

const TCase Cases[] = {
    {"NothingAtAll", {Home, Runtime}, {}, 1000, false},
    {"AUserWithTheDaemonInstalledAutospawnsIt", {Home, Runtime}, {Daemon}, 1000, true},
    {"RootNeverAutospawns", {Home, Runtime}, {Daemon}, 0, false},
    {"AutospawnTurnedOffInTheMachinesConf", {Home, Runtime}, {Daemon, NoAutospawn}, 1000, false},
    {"DebiansLinkToAMissingFileLeavesItOff", {Home, Runtime}, {Daemon, NoAutospawn, DebianLink}, 1000, false},
    {"DebiansLinkToAnExistingFileTurnsItOn",
     {Home, Runtime},
     {Daemon, NoAutospawn, DebianLink, {"root/run/pulseaudio-enable-autospawn", "autospawn = yes\n"}},
     1000,
     true},
    {"TheUsersConfStandsInsteadOfTheMachines",
     {Home, Runtime},
     {Daemon, NoAutospawn, {"home/.config/pulse/client.conf", "# nothing said\n"}},
     1000,
     true},
    {"TheUsersConfTurnsItOff", {Home, Runtime}, {Daemon, {"home/.config/pulse/client.conf", "autospawn=off\n"}}, 1000, false},
    {"ANamedConfIsTheOnlyOne",
     {Home, Runtime, {"PULSE_CLIENTCONFIG", "@/test.conf"}},
     {Daemon, {"test.conf", "autospawn = no\n"}, {"home/.config/pulse/client.conf", "autospawn = yes\n"}},
     1000,
     false},
    {"ADaemonThatIsNotExecutable", {Home, Runtime}, {{"root/usr/bin/pulseaudio", "text"}}, 1000, false},
    {"AnotherDaemonBinary",
     {Home, Runtime},
     {{"root/etc/pulse/client.conf", "daemon-binary = /opt/pa\n"}, {"root/opt/pa", "+x"}},
     1000,
     true},
    {"PulseServerSet", {Home, Runtime, {"PULSE_SERVER", "unix:/nowhere"}}, {}, 0, true},
    {"TheUsersSocket", {Home, Runtime}, {{"run/pulse/native", ""}}, 0, true},
    {"TheSocketOfTheRuntimePath", {Home, Runtime, {"PULSE_RUNTIME_PATH", "@/elsewhere"}}, {{"elsewhere/native", ""}}, 0, true},
    {"TheUsersSocketWithoutARuntimeFolderSet", {Home}, {{"root/run/user/0/pulse/native", ""}}, 0, true},
    {"TheSystemsSocket", {Home, Runtime}, {{"root/run/pulse/native", ""}}, 0, true},
    {"TheSystemsOldSocket", {Home, Runtime}, {{"root/var/run/pulse/native", ""}}, 0, true},
    {"ASocketOfAnotherUserDoesNotCount", {Home, Runtime}, {{"root/run/user/1000/pulse/native", ""}}, 0, false},
    {"ADefaultServerInTheMachinesConf", {Home, Runtime}, {{"root/etc/pulse/client.conf", "default-server = tcp:box\n"}}, 0, true},
    {"ADefaultServerInItsFolder",
     {Home, Runtime},
     {NoAutospawn, {"root/etc/pulse/client.conf.d/50-box.conf", "default-server=box\n"}},
     0,
     true},
    {"ACommentedDefaultServer", {Home, Runtime}, {{"root/etc/pulse/client.conf", "; default-server = box\n# default-server = box\n"}}, 0, false},
    {"ADefaultServerInTheUsersConfUnderXdgConfigHome",
     {Home, Runtime, {"XDG_CONFIG_HOME", "@/config"}},
     {{"config/pulse/client.conf", "default-server = box\n"}},
     0,
     true},
};

void PrintTo(const TCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SoundServer : public testing::TestWithParam<TCase> {};

TEST_P(SoundServer, IsThoughtThereExactlyWhenAClientCouldFindOne)
{
    const TCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString top = dir.path() + QLatin1Char('/');
    QDir().mkpath(top + QStringLiteral("root"));
    for (const TFile& f : c.Files) {
        const QString path = top + QString::fromStdString(f.Path);
        const QString text = QString::fromStdString(f.Text);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (text.startsWith(QLatin1String("->"))) {
            ASSERT_TRUE(QFile::link(top + text.mid(2), path));
            continue;
        }
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        if (text == QLatin1String("+x"))
            out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
    }
    QProcessEnvironment env;
    for (const auto& [name, value] : c.Env)
        env.insert(QString::fromStdString(name), QString::fromStdString(value).replace(QLatin1Char('@'), dir.path()));
    EXPECT_EQ(SoundServerMayBeThere(env, c.Uid, top + QStringLiteral("root")), c.MayBeThere);
}

INSTANTIATE_TEST_SUITE_P(Machines, SoundServer, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

} // namespace
