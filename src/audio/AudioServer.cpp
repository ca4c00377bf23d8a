#include "audio/AudioServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// What the client configuration says, as far as finding a server goes.
struct TClientConf {
    bool DefaultServer = false;
    bool Autospawn = true; // libpulse's own default
    QString DaemonBinary = QStringLiteral("/usr/bin/pulseaudio");
};

// Reads one file of key = value lines (";" and "#" start comments); false for a file that
// cannot be read, which is passed over, as libpulse passes it over (Debian's client.conf.d
// holds a link to a file in /run that exists only where the init system made it).
bool ReadConf(const QString& File, TClientConf& Conf)
{
    QFile In(File);
    if (!In.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& Raw : In.readAll().split('\n')) {
        const QString Line = QString::fromUtf8(Raw).trimmed();
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        if (Line.startsWith(QLatin1Char(';')) || Line.startsWith(QLatin1Char('#')) || Equals < 0)
            continue;
        const QString Key = Line.left(Equals).trimmed().toLower();
        const QString Value = Line.mid(Equals + 1).trimmed();
        if (Key == QLatin1String("default-server") && !Value.isEmpty())
            Conf.DefaultServer = true;
        else if (Key == QLatin1String("autospawn"))
            Conf.Autospawn = !QStringList{"no", "false", "off", "0"}.contains(Value.toLower());
        else if (Key == QLatin1String("daemon-binary") && !Value.isEmpty())
            Conf.DaemonBinary = Value;
    }
    return true;
}

// The one client.conf libpulse reads, the first of these that opens (none: its defaults), then
// every *.conf of the folder of its name with ".d", in order.
TClientConf ReadClientConf(const QProcessEnvironment& Env, const QString& Root)
{
    QStringList Candidates;
    const QString Named = Env.value(QStringLiteral("PULSE_CLIENTCONFIG"));
    if (!Named.isEmpty()) {
        Candidates << Named; // named, it is the only one
    } else {
        const QString Path = Env.value(QStringLiteral("PULSE_CONFIG_PATH"));
        const QString Home = Env.value(QStringLiteral("HOME"));
        const QString ConfigHome = Env.value(QStringLiteral("XDG_CONFIG_HOME"));
        if (!Path.isEmpty())
            Candidates << Path + QStringLiteral("/client.conf");
        else if (!Home.isEmpty())
            Candidates << Home + QStringLiteral("/.pulse/client.conf")
                       << (ConfigHome.isEmpty() ? Home + QStringLiteral("/.config") : ConfigHome) +
                              QStringLiteral("/pulse/client.conf");
        Candidates << Root + QStringLiteral("/etc/pulse/client.conf");
    }
    TClientConf Conf;
    for (const QString& File : Candidates) {
        if (!ReadConf(File, Conf))
            continue;
        const QDir More(File + QStringLiteral(".d"));
        for (const QString& Part : More.entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::System, QDir::Name))
            ReadConf(More.filePath(Part), Conf);
        break;
    }
    return Conf;
}

} // namespace

bool SoundServerMayBeThere(const QProcessEnvironment& Env, uint Uid, const QString& Root)
{
    if (!Env.value(QStringLiteral("PULSE_SERVER")).isEmpty())
        return true;
    QStringList Sockets;
    const QString RuntimePath = Env.value(QStringLiteral("PULSE_RUNTIME_PATH"));
    const QString RuntimeDir = Env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!RuntimePath.isEmpty())
        Sockets << RuntimePath + QStringLiteral("/native");
    if (!RuntimeDir.isEmpty())
        Sockets << RuntimeDir + QStringLiteral("/pulse/native");
    Sockets << Root + QStringLiteral("/run/user/%1/pulse/native").arg(Uid) << Root + QStringLiteral("/run/pulse/native")
            << Root + QStringLiteral("/var/run/pulse/native");
    // Whatever lies there counts: a socket left by a server that died costs only the memory.
    for (const QString& Socket : Sockets)
        if (QFileInfo(Socket).exists())
            return true;
    const TClientConf Conf = ReadClientConf(Env, Root);
    if (Conf.DefaultServer)
        return true;
    // libpulse never starts a server for root.
    return Uid != 0 && Conf.Autospawn && QFileInfo(Root + Conf.DaemonBinary).isExecutable();
}
