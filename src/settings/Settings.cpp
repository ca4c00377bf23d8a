#include "settings/Settings.h"

#include "base/Language.h"
#include "game/GameCheck.h"
#include "render/Camera.h"

#include <QVariant>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

constexpr double TwoPi = 2 * Pi;
constexpr double HalfPi = Pi / 2;

// A stored integer: a number written as text in the file. Anything else is unusable.
bool StoredInt(const QVariant& v, int* Value)
{
    if (!v.isValid() || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QStringList)
        return false;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return false;
    *Value = static_cast<int>(n);
    return true;
}

// A row of the table for the value that At (a member of TSettings, const or not) names. Read
// and Write convert between the stored form and the value.
template <class At, class Read, class Write>
TSetting Row(QString Key, At Place, Read FromStore, Write ToStore, int Pair = 0)
{
    TSetting r;
    r.Key = std::move(Key);
    r.Pair = Pair;
    r.Read = [=](const QVariant& v, TSettingsScreen Screen, TSettings& Into) { return FromStore(v, Screen, Place(Into)); };
    r.Write = [=](const TSettings& s) { return ToStore(Place(s)); };
    r.Same = [=](const TSettings& a, const TSettings& b) { return Place(a) == Place(b); };
    r.Take = [=](TSettings& Into, const TSettings& From) { Place(Into) = Place(From); };
    return r;
}

// A boolean, stored as 0 or 1; any non-zero integer reads as true.
template <class At> TSetting Flag(QString Key, At Place)
{
    return Row(std::move(Key), Place,
               [](const QVariant& v, TSettingsScreen, bool& Value) {
                   int n = 0;
                   if (!StoredInt(v, &n))
                       return false;
                   Value = n != 0;
                   return true;
               },
               [](bool Value) { return QVariant(Value ? 1 : 0); });
}

// An integer that Allowed accepts (on the screen read for); Stored says whether one is kept.
template <class At, class Allowed>
TSetting Number(QString Key, At Place, Allowed Check, int Pair = 0, bool (*Stored)(int) = nullptr)
{
    return Row(std::move(Key), Place,
               [=](const QVariant& v, TSettingsScreen Screen, int& Value) {
                   int n = 0;
                   if (!StoredInt(v, &n) || !Check(n, Screen))
                       return false;
                   Value = n;
                   return true;
               },
               [=](int Value) { return Stored && !Stored(Value) ? QVariant() : QVariant(Value); }, Pair);
}

auto Within(int Low, int High)
{
    return [=](int n, TSettingsScreen) { return n >= Low && n <= High; };
}

// A double as its 8 raw bytes, finite and within [Low, High] (or [Low, High)).
template <class At> TSetting Bytes(QString Key, At Place, double Low, double High, bool HighInclusive)
{
    return Row(std::move(Key), Place,
               [=](const QVariant& v, TSettingsScreen, double& Value) {
                   if (v.typeId() != QMetaType::QByteArray)
                       return false;
                   bool ok = false;
                   const double d = BytesToDouble(v.toByteArray(), &ok);
                   if (!ok || !std::isfinite(d) || d < Low || d > High || (!HighInclusive && d == High))
                       return false;
                   Value = d;
                   return true;
               },
               [](double Value) { return QVariant(DoubleToBytes(Value)); });
}

// A player's name: text, cleaned of control characters and cut to MaxNameLength.
template <class At> TSetting Name(QString Key, At Place)
{
    return Row(std::move(Key), Place,
               [](const QVariant& v, TSettingsScreen, QString& Value) {
                   if (!v.isValid() || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QStringList)
                       return false;
                   QString name = QString::fromStdString(CleanName(v.toString().toStdString())).left(MaxNameLength);
                   // The cut must not leave half of a character written as two UTF-16 units (an emoji, say).
                   if (!name.isEmpty() && name.back().isHighSurrogate())
                       name.chop(1);
                   Value = name;
                   return true;
               },
               [](const QString& Value) { return QVariant(Value); });
}

// The language: one the game speaks; Automatic (empty) is not stored.
template <class At> TSetting LanguageCode(QString Key, At Place)
{
    return Row(std::move(Key), Place,
               [](const QVariant& v, TSettingsScreen, QString& Value) {
                   if (v.typeId() != QMetaType::QString || !IsLanguage(v.toString()))
                       return false;
                   Value = v.toString();
                   return true;
               },
               [](const QString& Value) { return Value.isEmpty() ? QVariant() : QVariant(Value); });
}

std::vector<TSetting> MakeTable()
{
    std::vector<TSetting> t;
    t.push_back(Flag("Theme1", [](auto& s) -> auto& { return s.Theme1; }));
    t.push_back(Flag("Sound", [](auto& s) -> auto& { return s.Sound; }));
    t.push_back(Flag("Music", [](auto& s) -> auto& { return s.Music; }));
    t.push_back(Bytes("Azimuth", [](auto& s) -> auto& { return s.Azimuth; }, 0, TwoPi, false));
    // The tilt is brought within the limits of the screen's view after reading (LoadSettings).
    t.push_back(Bytes("Elevation", [](auto& s) -> auto& { return s.Elevation; }, -HalfPi, 0, true));
    t.push_back(Bytes("Scale", [](auto& s) -> auto& { return s.Scale; }, MinScale, MaxScale, true));
    // A score sheet corner the mouse code would have allowed.
    t.push_back(Number("ScoreX", [](auto& s) -> auto& { return s.ScoreX; },
                       [](int n, TSettingsScreen Screen) { return SheetXAllowed(n, Screen.Width); }));
    t.push_back(Number("ScoreY", [](auto& s) -> auto& { return s.ScoreY; },
                       [](int n, TSettingsScreen Screen) { return SheetYAllowed(n, Screen.Height); }));
    t.push_back(Flag("DrawShadows", [](auto& s) -> auto& { return s.DrawShadows; }));
    t.push_back(Flag("SheetTable", [](auto& s) -> auto& { return s.SheetTable; }));
    for (int p = 1; p <= 5; ++p) {
        t.push_back(Name(QStringLiteral("Player%1").arg(p), [p](auto& s) -> auto& { return s.PlayerNames[p]; }));
        // Only the two levels there are.
        t.push_back(Number(QStringLiteral("Player%1Level").arg(p), [p](auto& s) -> auto& { return s.PlayerLevels[p]; },
                           Within(ComputerLevel, ExpertLevel)));
    }
    // The window's size comes as a pair: one side alone is of no use, and 0 x 0 is never stored.
    const auto side = [](int n) { return n > 0; };
    t.push_back(Number("WindowWidth", [](auto& s) -> auto& { return s.WindowWidth; }, Within(1, MaxWindowSide), 1, side));
    t.push_back(Number("WindowHeight", [](auto& s) -> auto& { return s.WindowHeight; }, Within(1, MaxWindowSide), 1, side));
    t.push_back(Flag("Maximized", [](auto& s) -> auto& { return s.Maximized; }));
    t.push_back(Flag("FullScreen", [](auto& s) -> auto& { return s.FullScreen; }));
    t.push_back(Number("Players", [](auto& s) -> auto& { return s.PlayerCount; }, Within(1, 5)));
    for (int p = 1; p <= 5; ++p)
        t.push_back(Flag(QStringLiteral("Computer%1").arg(p), [p](auto& s) -> auto& { return s.Computer[p]; }));
    t.push_back(LanguageCode("Language", [](auto& s) -> auto& { return s.Language; }));
    t.push_back(Number("GamePort", [](auto& s) -> auto& { return s.GamePort; }, Within(1, 65535)));
    return t;
}

// The rows of Row's pair (Row alone when it has none).
template <class Each> void ForPair(const std::vector<TSetting>& Table, const TSetting& Row, Each Do)
{
    if (Row.Pair == 0) {
        Do(Row);
        return;
    }
    for (const TSetting& r : Table)
        if (r.Pair == Row.Pair)
            Do(r);
}

// Whether Row comes first of its pair: a pair is handled once, at its first row.
bool FirstOfPair(const std::vector<TSetting>& Table, const TSetting& Row)
{
    for (const TSetting& r : Table)
        if (r.Pair == Row.Pair)
            return &r == &Row;
    return true;
}

} // namespace

const std::vector<TSetting>& SettingsTable()
{
    static const std::vector<TSetting> table = MakeTable();
    return table;
}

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
    const auto& table = SettingsTable();
    const TSettingsScreen screen{ScreenWidth, ScreenHeight};
    TSettings s;
    for (const TSetting& row : table) {
        if (row.Pair != 0 && !FirstOfPair(table, row))
            continue;
        // The rows of a pair are read into a copy and kept only all together.
        TSettings read = s;
        bool usable = true;
        ForPair(table, row, [&](const TSetting& r) { usable = r.Read(Store.value(r.Key), screen, read) && usable; });
        if (usable)
            ForPair(table, row, [&](const TSetting& r) { r.Take(s, read); });
    }
    if (FitScale != 0)
        s.Scale = FitScale;
    // A view saved before the tilt was limited, or one that would lose the box floor on this
    // screen, comes back tilted down to the limit.
    s.Elevation = LimitedElevation(s.Elevation, s.Scale, ScreenWidth, ScreenHeight);
    return s;
}

bool SaveSettings(QSettings& Store, const TSettings& s, QString* Error)
{
    const auto& table = SettingsTable();
    for (const TSetting& row : table) {
        bool kept = true;
        ForPair(table, row, [&](const TSetting& r) { kept = r.Write(s).isValid() && kept; });
        if (kept)
            Store.setValue(row.Key, row.Write(s));
        else
            Store.remove(row.Key);
    }
    Store.sync();
    if (Store.status() != QSettings::NoError) {
        if (Error)
            *Error = QStringLiteral("cannot write the settings file %1").arg(Store.fileName());
        return false;
    }
    return true;
}

TSettings MergeSettings(const TSettings& OnDisk, const TSettings& Loaded, const TSettings& Now)
{
    // A value this copy changed since it read Loaded is taken from Now; the rest stay as on
    // the disk. Both sides of a pair go together.
    const auto& table = SettingsTable();
    TSettings m = OnDisk;
    for (const TSetting& row : table) {
        bool changed = false;
        ForPair(table, row, [&](const TSetting& r) { changed = changed || !r.Same(Loaded, Now); });
        if (changed)
            row.Take(m, Now);
    }
    return m;
}
