#include "settings/Settings.h"

#include "base/Language.h"
#include "game/GameCheck.h"
#include "render/Camera.h"

#include <QVariant>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

constexpr double TwoPi = 2 * 3.14159265358979323846;
constexpr double HalfPi = 3.14159265358979323846 / 2;

// A stored integer: a number written as text in the file. Anything else is unusable.
bool ReadInt(const QSettings& Store, const char* Name, int* Value)
{
    const QVariant v = Store.value(Name);
    if (!v.isValid() || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QStringList)
        return false;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return false;
    *Value = static_cast<int>(n);
    return true;
}

// Any non-zero integer reads as true.
void ReadBool(const QSettings& Store, const char* Name, bool* Value)
{
    int n = 0;
    if (ReadInt(Store, Name, &n))
        *Value = n != 0;
}

void ReadDouble(const QSettings& Store, const char* Name, double Low, double High, bool HighInclusive,
                double* Value)
{
    const QVariant v = Store.value(Name);
    if (v.typeId() != QMetaType::QByteArray)
        return;
    bool ok = false;
    const double d = BytesToDouble(v.toByteArray(), &ok);
    if (!ok || !std::isfinite(d) || d < Low || d > High || (!HighInclusive && d == High))
        return;
    *Value = d;
}

// A score sheet corner the mouse code would have allowed: strictly inside its bounds.
void ReadSheetCorner(const QSettings& Store, const char* Name, int Low, int High, int* Value)
{
    int n = 0;
    if (ReadInt(Store, Name, &n) && n > Low && n < High)
        *Value = n;
}

void ReadName(const QSettings& Store, int Player, QString* Name)
{
    const QVariant v = Store.value(QStringLiteral("Player%1").arg(Player));
    if (!v.isValid() || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QStringList)
        return;
    QString name = QString::fromStdString(CleanName(v.toString().toStdString())).left(MaxNameLength);
    // The cut must not leave half of a character written as two UTF-16 units (an emoji, say).
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    *Name = name;
}

} // namespace

QByteArray DoubleToBytes(double Value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &Value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

double BytesToDouble(const QByteArray& Bytes, bool* Ok)
{
    *Ok = Bytes.size() == 8;
    if (!*Ok)
        return 0;
    const quint64 bits = qFromLittleEndian<quint64>(Bytes.constData());
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

TSettings LoadSettings(QSettings& Store, double FitScale, int ScreenWidth, int ScreenHeight)
{
    // A format error (a broken section line, say) is not a reason to drop the whole file:
    // the store still holds every line it could read, and each value is checked on its own.
    TSettings s;
    ReadBool(Store, "Theme1", &s.Theme1);
    ReadBool(Store, "Sound", &s.Sound);
    ReadBool(Store, "Music", &s.Music);
    ReadDouble(Store, "Azimuth", 0, TwoPi, false, &s.Azimuth);
    ReadDouble(Store, "Elevation", -HalfPi, 0, true, &s.Elevation);
    if (FitScale != 0)
        s.Scale = FitScale;
    else
        ReadDouble(Store, "Scale", 0.5, 2.0, true, &s.Scale);
    // A view saved before the tilt was limited, or one that would lose the box floor on this
    // screen, comes back tilted down to the limit.
    s.Elevation = LimitedElevation(s.Elevation, s.Scale, ScreenWidth, ScreenHeight);
    ReadSheetCorner(Store, "ScoreX", -150, ScreenWidth - 50, &s.ScoreX);
    ReadSheetCorner(Store, "ScoreY", -300, ScreenHeight - 50, &s.ScoreY);
    ReadBool(Store, "DrawShadows", &s.DrawShadows);
    ReadBool(Store, "SheetTable", &s.SheetTable);
    for (int p = 1; p <= 5; ++p) {
        ReadName(Store, p, &s.PlayerNames[p]);
        int Level = 0;
        if (ReadInt(Store, QStringLiteral("Player%1Level").arg(p).toLatin1().constData(), &Level)
            && (Level == ComputerLevel || Level == ExpertLevel))
            s.PlayerLevels[p] = Level;
    }
    // The window's size comes as a pair: one side alone is of no use.
    int width = 0, height = 0;
    if (ReadInt(Store, "WindowWidth", &width) && ReadInt(Store, "WindowHeight", &height) && width >= 1 &&
        width <= MaxWindowSide && height >= 1 && height <= MaxWindowSide) {
        s.WindowWidth = width;
        s.WindowHeight = height;
    }
    ReadBool(Store, "Maximized", &s.Maximized);
    ReadBool(Store, "FullScreen", &s.FullScreen);
    int Players = 0;
    if (ReadInt(Store, "Players", &Players) && Players >= 1 && Players <= 5)
        s.PlayerCount = Players;
    for (int p = 1; p <= 5; ++p)
        ReadBool(Store, QStringLiteral("Computer%1").arg(p).toLatin1().constData(), &s.Computer[p]);
    if (const QVariant v = Store.value("Language"); v.typeId() == QMetaType::QString && IsLanguage(v.toString()))
        s.Language = v.toString();
    int Port = 0;
    if (ReadInt(Store, "GamePort", &Port) && Port >= 1 && Port <= 65535)
        s.GamePort = Port;
    return s;
}

bool SaveSettings(QSettings& Store, const TSettings& s, QString* Error)
{
    Store.setValue("Theme1", s.Theme1 ? 1 : 0);
    Store.setValue("Sound", s.Sound ? 1 : 0);
    Store.setValue("Music", s.Music ? 1 : 0);
    Store.setValue("Azimuth", DoubleToBytes(s.Azimuth));
    Store.setValue("Elevation", DoubleToBytes(s.Elevation));
    Store.setValue("Scale", DoubleToBytes(s.Scale));
    Store.setValue("ScoreX", s.ScoreX);
    Store.setValue("ScoreY", s.ScoreY);
    Store.setValue("DrawShadows", s.DrawShadows ? 1 : 0);
    Store.setValue("SheetTable", s.SheetTable ? 1 : 0);
    for (int p = 1; p <= 5; ++p) {
        Store.setValue(QStringLiteral("Player%1").arg(p), s.PlayerNames[p]);
        Store.setValue(QStringLiteral("Player%1Level").arg(p), s.PlayerLevels[p]);
    }
    if (s.WindowWidth > 0 && s.WindowHeight > 0) {
        Store.setValue("WindowWidth", s.WindowWidth);
        Store.setValue("WindowHeight", s.WindowHeight);
    }
    Store.setValue("Maximized", s.Maximized ? 1 : 0);
    Store.setValue("FullScreen", s.FullScreen ? 1 : 0);
    Store.setValue("Players", s.PlayerCount);
    for (int p = 1; p <= 5; ++p)
        Store.setValue(QStringLiteral("Computer%1").arg(p), s.Computer[p] ? 1 : 0);
    if (s.Language.isEmpty())
        Store.remove("Language");
    else
        Store.setValue("Language", s.Language);
    Store.setValue("GamePort", s.GamePort);
    Store.sync();
    if (Store.status() != QSettings::NoError) {
        if (Error)
            *Error = QStringLiteral("cannot write the settings file %1").arg(Store.fileName());
        return false;
    }
    return true;
}
