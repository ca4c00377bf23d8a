// Thousands of damaged settings files. Each file is built from a known set of good values
// plus damage (random bytes, cut lines, wrong types, huge and non-finite numbers, long and
// non-UTF-8 names, duplicate keys), so the test knows what every value must come back as:
// an unusable value takes its default, a usable one is kept. Every file goes through
// LoadSettings; every FormEvery-th one also through the real start-up of the window,
// which must show the same values and write a clean file back.
#include "audio/Audio.h"
#include "shell/LogicalScreen.h"
#include "shell/MainForm.h"
#include "settings/Settings.h"
#include "render/Camera.h"
#include "controls/ImageButton.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

constexpr int FileCount = 2000;
constexpr int FormEvery = 8;
constexpr double Pi = 3.14159265358979323846;
constexpr double Inf = std::numeric_limits<double>::infinity();

// ---- The keys and what makes a value usable ------------------------------------------------

enum class TKind { Bool, Int, Double, Name };

struct TKeyRule {
    const char* Key;
    TKind Kind;
};

enum TKeyIndex { Theme1, Sound, Music, Azimuth, Elevation, Scale, ScoreX, ScoreY, DrawShadows, Player1 };
constexpr int KeyCount = Player1 + 5;

const std::array<TKeyRule, KeyCount> KeyRules{{{"Theme1", TKind::Bool},
                                               {"Sound", TKind::Bool},
                                               {"Music", TKind::Bool},
                                               {"Azimuth", TKind::Double},
                                               {"Elevation", TKind::Double},
                                               {"Scale", TKind::Double},
                                               {"ScoreX", TKind::Int},
                                               {"ScoreY", TKind::Int},
                                               {"DrawShadows", TKind::Bool},
                                               {"Player1", TKind::Name},
                                               {"Player2", TKind::Name},
                                               {"Player3", TKind::Name},
                                               {"Player4", TKind::Name},
                                               {"Player5", TKind::Name}}};

// The range a number must lie in to be used; Bool keys take any 32-bit integer.
struct TRange {
    double Low, High;
    bool LowInclusive, HighInclusive;
    bool Contains(double V) const
    {
        return std::isfinite(V) && (LowInclusive ? V >= Low : V > Low) && (HighInclusive ? V <= High : V < High);
    }
};

TRange RangeOf(int Key, int ScreenWidth, int ScreenHeight)
{
    switch (Key) {
    case Azimuth: return {0, 2 * Pi, true, false};
    case Elevation: return {-Pi / 2, 0, true, true};
    case Scale: return {0.5, 2.0, true, true};
    case ScoreX: return {-150, double(ScreenWidth - 50), false, false};
    case ScoreY: return {-300, double(ScreenHeight - 50), false, false};
    default: return {INT32_MIN, INT32_MAX, true, true};
    }
}

// A value as the game holds it: numbers (bools as 0/1) or a name.
struct TValue {
    double Number = 0;
    QString Text;
};

TValue Number(double N) { return TValue{N, QString()}; }
TValue Text(const QString& T) { return TValue{0, T}; }

void Apply(TSettings& S, int Key, const TValue& V)
{
    switch (Key) {
    case Theme1: S.Theme1 = V.Number != 0; break;
    case Sound: S.Sound = V.Number != 0; break;
    case Music: S.Music = V.Number != 0; break;
    case Azimuth: S.Azimuth = V.Number; break;
    case Elevation: S.Elevation = V.Number; break;
    case Scale: S.Scale = V.Number; break;
    case ScoreX: S.ScoreX = static_cast<int>(V.Number); break;
    case ScoreY: S.ScoreY = static_cast<int>(V.Number); break;
    case DrawShadows: S.DrawShadows = V.Number != 0; break;
    default: S.PlayerNames[Key - Player1 + 1] = V.Text;
    }
}

// A name cut to the length the name boxes take, never in the middle of a character.
QString CutName(const QString& Name)
{
    QString s = Name.left(MaxNameLength);
    if (!s.isEmpty() && s.back().isHighSurrogate())
        s.chop(1);
    return s;
}

// ---- One line of a file and what it does to its key ----------------------------------------

enum class TEffect { NotAKey, Unusable, Usable };

struct TLine {
    QByteArray Text;
    int Key = -1;            // -1: not one of ours
    TEffect Effect = TEffect::NotAKey;
    TValue Value;            // when Usable
    bool Plain = false;      // an undamaged value: may be cut anywhere
    bool LeavesGeneral = false; // a section line: the lines after it belong elsewhere
};

// ---- The generator -------------------------------------------------------------------------

class TFileMaker {
public:
    TFileMaker(uint64_t Seed, int ScreenWidth, int ScreenHeight)
        : Gen(Seed), Width(ScreenWidth), Height(ScreenHeight)
    {
    }

    struct TFile {
        QByteArray Text;
        TSettings Expected;
        QStringList Damage; // what was done, for the failure message
    };

    TFile Make(double FitScale)
    {
        TFile f;
        if (Chance(0.04)) {
            f.Text = Noise(Int(0, 4000), false);
            f.Damage << "random bytes only";
            f.Expected = Expect({}, FitScale);
            return f;
        }
        std::vector<TLine> lines;
        lines.push_back(TLine{"[General]", -1, TEffect::NotAKey, TValue(), false, false});
        for (int k = 0; k < KeyCount; ++k) {
            if (Chance(0.08)) {
                f.Damage << QStringLiteral("%1 missing").arg(KeyRules[k].Key);
                continue;
            }
            lines.push_back(Chance(0.3) ? Damaged(k, f.Damage) : Good(k));
        }
        std::shuffle(lines.begin() + 1, lines.end(), Gen);
        const int fileDamages = Int(0, 3);
        for (int i = 0; i < fileDamages; ++i)
            DamageFile(lines, f.Damage);
        const bool crlf = Chance(0.05), bom = Chance(0.03), lastNewline = !Chance(0.1);
        if (crlf)
            f.Damage << "CRLF line ends";
        if (bom)
            f.Damage << "byte order mark";
        if (!lastNewline)
            f.Damage << "no newline at the end";
        f.Text = bom ? QByteArray("\xef\xbb\xbf") : QByteArray();
        for (size_t i = 0; i < lines.size(); ++i) {
            f.Text += lines[i].Text;
            if (i + 1 < lines.size() || lastNewline)
                f.Text += crlf ? "\r\n" : "\n";
        }
        f.Expected = Expect(lines, FitScale);
        return f;
    }

private:
    std::mt19937_64 Gen;
    int Width, Height;

    int Int(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Gen); }
    bool Chance(double P) { return std::bernoulli_distribution(P)(Gen); }
    template <typename T> const T& Pick(const std::vector<T>& V) { return V[Int(0, int(V.size()) - 1)]; }

    // Random bytes. Safe: no line breaks, quotes or backslashes, which in an INI file reach
    // into the following lines (a line the test could no longer reason about), and no ';',
    // which ends a value early.
    QByteArray Noise(int Length, bool Safe)
    {
        QByteArray b;
        while (b.size() < Length) {
            const char c = static_cast<char>(Int(Safe ? 1 : 0, 255));
            if (Safe && (c == '\n' || c == '\r' || c == '"' || c == '\\' || c == ';'))
                continue;
            b += c;
        }
        return b;
    }

    QByteArray Letters(int Length)
    {
        static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray b;
        for (int i = 0; i < Length; ++i)
            b += alphabet[Int(0, int(sizeof alphabet) - 2)];
        return b;
    }

    static QByteArray DoubleText(double D) { return BytesText(DoubleToBytes(D)); }
    static QByteArray BytesText(const QByteArray& Bytes)
    {
        QByteArray t = "@ByteArray(";
        for (char c : Bytes)
            t += "\\x" + QByteArray::number(static_cast<uint8_t>(c), 16).rightJustified(2, '0');
        return t + ")";
    }

    static TLine Line(int Key, const QByteArray& Value, TEffect Effect, TValue V = {}, bool Plain = false)
    {
        return TLine{QByteArray(KeyRules[Key].Key) + "=" + Value, Key, Effect, std::move(V), Plain, false};
    }

    TLine Good(int Key)
    {
        const TRange r = RangeOf(Key, Width, Height);
        switch (KeyRules[Key].Kind) {
        case TKind::Bool: {
            const int v = Chance(0.9) ? Int(0, 1) : Pick<int>({-1, 7, 255, INT32_MAX, INT32_MIN});
            return Line(Key, QByteArray::number(v), TEffect::Usable, Number(v != 0), true);
        }
        case TKind::Int: {
            const int v = Int(int(r.Low) + 1, int(r.High) - 1);
            return Line(Key, QByteArray::number(v), TEffect::Usable, Number(v), true);
        }
        case TKind::Double: {
            double v = std::uniform_real_distribution<double>(r.Low, r.High)(Gen);
            if (Chance(0.15)) // the ends of the range that are still inside it
                v = Pick<double>({r.Low, r.HighInclusive ? r.High : std::nextafter(r.High, r.Low),
                                  std::nextafter(r.Low, r.High), r.Low == 0 || r.High == 0 ? -0.0 : r.Low});
            return Line(Key, DoubleText(v), TEffect::Usable, Number(v), true);
        }
        case TKind::Name: {
            QByteArray name = Letters(Int(0, MaxNameLength));
            for (int i = 1; i + 1 < name.size(); i += Int(2, 8))
                name[i] = ' ';
            return Line(Key, name, TEffect::Usable, Text(QString::fromLatin1(name)), true);
        }
        }
        return {};
    }

    TLine Damaged(int Key, QStringList& Damage)
    {
        const TRange r = RangeOf(Key, Width, Height);
        const TKind kind = KeyRules[Key].Kind;
        TLine l;
        QString what;
        auto unusable = [&](const char* What, const QByteArray& Value) {
            what = What;
            l = Line(Key, Value, TEffect::Unusable);
        };
        auto number = [&](const char* What, const QByteArray& Value, double V) {
            what = What;
            l = r.Contains(V) ? Line(Key, Value, TEffect::Usable, Number(kind == TKind::Bool ? double(V != 0) : V))
                              : Line(Key, Value, TEffect::Unusable);
        };
        auto name = [&](const char* What, const QByteArray& Value, const QString& Expected) {
            what = What;
            l = Line(Key, Value, TEffect::Usable, Text(Expected));
        };
        // Damage common to every kind: wrong types and garbage.
        // (Random bytes and an unterminated byte array are text, a usable name.)
        switch (Int(0, 5)) {
        case 0:
            if (kind != TKind::Name)
                unusable("random bytes", Noise(Int(1, 60), true) + "\xff");
            break;
        case 1: unusable("byte array", "@ByteArray(" + Letters(Int(0, 9)) + ")"); break;
        case 2: unusable("list", Letters(Int(1, 4)) + ", " + Letters(Int(1, 4))); break;
        case 3:
            if (kind != TKind::Name)
                unusable("unterminated byte array", "@ByteArray(" + Letters(Int(0, 9)));
            break;
        default: break;
        }
        if (!what.isEmpty()) {
            Damage << QStringLiteral("%1: %2").arg(KeyRules[Key].Key, what);
            return l;
        }
        what.clear();
        switch (kind) {
        case TKind::Bool:
        case TKind::Int: {
            const std::vector<QByteArray> bad{"",    "yes", "true", "1.0", "0.5", "1e3", "0x1f", "--1", "1 2",
                                              "2147483648", "-2147483649", "99999999999999999999",
                                              "-9223372036854775809", "1\x80", "\xc3\xa9"};
            const std::vector<qint64> edges{INT32_MAX, INT32_MIN, qint64(r.Low), qint64(r.High), qint64(r.Low) + 1,
                                            qint64(r.High) - 1, qint64(r.Low) - 1, qint64(r.High) + 1, 0, -1};
            switch (Int(0, 3)) {
            case 0: unusable("not a number", Pick(bad)); break;
            case 1: {
                const qint64 v = Pick(edges);
                number("edge number", QByteArray::number(v), double(v));
                break;
            }
            case 2: {
                const int v = kind == TKind::Bool ? Int(-5, 5) : Int(int(r.Low) + 1, int(r.High) - 1);
                number("padded number", "   " + QByteArray::number(v) + "  ", v);
                break;
            }
            default: {
                const int v = kind == TKind::Bool ? Int(0, 1) : Int(int(r.Low) + 1, int(r.High) - 1);
                number("quoted number", "\"" + QByteArray::number(v) + "\"", v);
            }
            }
            break;
        }
        case TKind::Double: {
            const std::vector<double> values{std::numeric_limits<double>::quiet_NaN(),
                                             -std::numeric_limits<double>::quiet_NaN(),
                                             std::numeric_limits<double>::signaling_NaN(),
                                             Inf, -Inf, 1e308, -1e308,
                                             std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                             std::numeric_limits<double>::denorm_min(),
                                             -std::numeric_limits<double>::denorm_min(),
                                             r.Low, r.High, std::nextafter(r.Low, -Inf), std::nextafter(r.High, Inf),
                                             r.High * 2 + 1, r.Low * 2 - 1};
            const std::vector<QByteArray> text{"", "0.5", "1", "-1.2e3", "inf", "nan", "@ByteArray()", "@ByteArray(\\0)"};
            switch (Int(0, 2)) {
            case 0: {
                const double v = Pick(values);
                number("odd number", DoubleText(v), v);
                break;
            }
            case 1: {
                QByteArray bytes = DoubleToBytes(std::uniform_real_distribution<double>(r.Low, r.High)(Gen));
                const int length = Pick<int>({0, 1, 4, 7, 9, 16});
                bytes = length <= 8 ? bytes.left(length) : bytes.repeated(2).left(length);
                unusable("wrong length", BytesText(bytes));
                break;
            }
            default: unusable("number as text", Pick(text));
            }
            break;
        }
        case TKind::Name: {
            switch (Int(0, 4)) {
            case 0: {
                const QByteArray n = Letters(Int(MaxNameLength + 1, 20000));
                name("long name", n, QString::fromLatin1(n.left(MaxNameLength)));
                break;
            }
            case 1: {
                const QByteArray n = QByteArray("\xc3\xab").repeated(Int(20, 5000)); // ë
                name("long accented name", n, CutName(QString::fromUtf8(n)));
                break;
            }
            case 2: {
                // Four-byte characters, one or two UTF-16 units each side of the cut.
                const QByteArray n = Letters(Int(0, 1)) + QByteArray("\xf0\x9f\x8e\xb2").repeated(Int(15, 3000));
                name("long name of emoji", n, CutName(QString::fromUtf8(n)));
                break;
            }
            case 3: {
                QByteArray n = Letters(Int(1, 5));
                for (int i = Int(1, 6); i > 0; --i)
                    n += Pick<QByteArray>({"\x80", "\xbf", "\xc0", "\xc3", "\xe2\x82", "\xf0\x9f", "\xfe", "\xff"}) +
                         Letters(Int(1, 5));
                name("non-UTF-8 name", n, CutName(QString::fromUtf8(n)));
                break;
            }
            default: name("empty name", "", "");
            }
            break;
        }
        }
        Damage << QStringLiteral("%1: %2").arg(KeyRules[Key].Key, what);
        return l;
    }

    // A line cut after Length bytes. Only an undamaged value may be cut inside the value,
    // where the test can still tell what is left of it.
    TLine Cut(const TLine& L, int Length)
    {
        TLine c = L;
        c.Text = L.Text.left(Length);
        while (c.Text.endsWith('\\')) // a backslash at the end joins the next line to this one
            c.Text.chop(1);
        Length = int(c.Text.size());
        const int keyLength = int(qstrlen(KeyRules[L.Key].Key));
        if (Length <= keyLength) { // "Key" without "=" is no value at all
            c.Effect = TEffect::NotAKey;
            return c;
        }
        const QByteArray value = c.Text.mid(keyLength + 1);
        c.Plain = false;
        switch (KeyRules[L.Key].Kind) {
        case TKind::Bool:
        case TKind::Int: {
            int v = 0;
            const auto [end, error] = std::from_chars(value.begin(), value.end(), v);
            const bool whole = !value.isEmpty() && error == std::errc() && end == value.end();
            const TRange r = RangeOf(L.Key, Width, Height);
            c.Effect = whole && r.Contains(v) ? TEffect::Usable : TEffect::Unusable;
            c.Value = Number(KeyRules[L.Key].Kind == TKind::Bool ? double(v != 0) : double(v));
            break;
        }
        case TKind::Double: c.Effect = TEffect::Unusable; break;
        case TKind::Name: c.Value = Text(QString::fromLatin1(value).trimmed()); break;
        }
        return c;
    }

    int CutPoint(const TLine& L)
    {
        const int keyLength = int(qstrlen(KeyRules[L.Key].Key));
        return L.Plain ? Int(0, int(L.Text.size()) - 1) : Int(0, keyLength + 1 < L.Text.size() ? keyLength : 0);
    }

    void DamageFile(std::vector<TLine>& Lines, QStringList& Damage)
    {
        std::vector<int> keyLines;
        for (int i = 0; i < int(Lines.size()); ++i)
            if (Lines[i].Key >= 0 && Lines[i].Effect != TEffect::NotAKey)
                keyLines.push_back(i);
        const int kind = Int(0, 5);
        if (kind <= 1) { // a key written twice: the later line counts
            const int k = Int(0, KeyCount - 1);
            const int at = Int(1, int(Lines.size()));
            Lines.insert(Lines.begin() + at, Chance(0.5) ? Good(k) : Damaged(k, Damage));
            Damage << QStringLiteral("%1 twice").arg(KeyRules[k].Key);
        } else if (kind == 2) { // a line of junk, sometimes a section header that takes the rest
            TLine junk{};
            const bool section = Chance(0.3);
            junk.Text = section ? "[" + Noise(Int(0, 20), true).replace(']', '_') + "\xa4" + (Chance(0.5) ? "]" : "")
                                : Noise(Int(1, 200), true);
            if (!section && junk.Text.startsWith('['))
                junk.Text[0] = '_';
            junk.LeavesGeneral = section;
            Lines.insert(Lines.begin() + Int(1, int(Lines.size())), junk);
            Damage << (section ? "a junk section line" : "a junk line");
        } else if (kind == 3 && !keyLines.empty()) { // one line cut short
            const int i = Pick(keyLines);
            const int at = CutPoint(Lines[i]);
            Lines[i] = Cut(Lines[i], at);
            Damage << QStringLiteral("%1 cut at %2").arg(KeyRules[Lines[i].Key].Key).arg(at);
        } else if (kind == 4 && !keyLines.empty()) { // the file ends early
            const int i = Pick(keyLines);
            const int at = CutPoint(Lines[i]);
            Lines[i] = Cut(Lines[i], at);
            Lines.resize(i + 1);
            Damage << QStringLiteral("file ends in %1 after %2 bytes").arg(KeyRules[Lines[i].Key].Key).arg(at);
        } else { // the section header
            const int cut = Int(0, 10);
            if (cut <= 8) {
                Lines[0].Text = QByteArray("[General]").left(cut);
                Lines[0].LeavesGeneral = cut > 0 && cut < 8; // "[Gen" opens a section of its own
                Damage << QStringLiteral("header cut at %1").arg(cut);
            } else {
                Lines[0].Text = "[general]";
                Lines[0].LeavesGeneral = false;
                Damage << "header in lower case";
            }
        }
    }

    TSettings Expect(const std::vector<TLine>& Lines, double FitScale) const
    {
        TSettings s;
        std::array<const TLine*, KeyCount> last{};
        bool general = true;
        for (const TLine& l : Lines) {
            if (l.LeavesGeneral)
                general = false;
            if (general && l.Key >= 0 && l.Effect != TEffect::NotAKey)
                last[l.Key] = &l;
        }
        for (int k = 0; k < KeyCount; ++k)
            if (last[k] && last[k]->Effect == TEffect::Usable)
                Apply(s, k, last[k]->Value);
        if (FitScale != 0)
            s.Scale = FitScale;
        // A usable tilt that would lose the box floor at this zoom and screen is tilted down.
        s.Elevation = LimitedElevation(s.Elevation, s.Scale, Width, Height);
        return s;
    }
};

// ---- Comparing -----------------------------------------------------------------------------

QString Describe(const TSettings& S)
{
    auto bits = [](double D) { return QString::fromLatin1(DoubleToBytes(D).toHex()); };
    QString t = QStringLiteral("Theme1=%1 Sound=%2 Music=%3 Azimuth=%4 (%5) Elevation=%6 (%7) Scale=%8 (%9) ")
                    .arg(S.Theme1).arg(S.Sound).arg(S.Music).arg(S.Azimuth, 0, 'g', 17).arg(bits(S.Azimuth))
                    .arg(S.Elevation, 0, 'g', 17).arg(bits(S.Elevation)).arg(S.Scale, 0, 'g', 17).arg(bits(S.Scale));
    t += QStringLiteral("ScoreX=%1 ScoreY=%2 DrawShadows=%3").arg(S.ScoreX).arg(S.ScoreY).arg(S.DrawShadows);
    for (int p = 1; p <= MaxSeats; ++p)
        t += QStringLiteral(" Player%1=\"%2\"").arg(p).arg(S.PlayerNames[p]);
    return t;
}

// Equal bit for bit: the doubles too (-0.0 is not 0.0 here).
bool Same(const TSettings& A, const TSettings& B)
{
    return A.Theme1 == B.Theme1 && A.Sound == B.Sound && A.Music == B.Music &&
           DoubleToBytes(A.Azimuth) == DoubleToBytes(B.Azimuth) &&
           DoubleToBytes(A.Elevation) == DoubleToBytes(B.Elevation) && DoubleToBytes(A.Scale) == DoubleToBytes(B.Scale) &&
           A.ScoreX == B.ScoreX && A.ScoreY == B.ScoreY && A.DrawShadows == B.DrawShadows &&
           A.PlayerNames == B.PlayerNames;
}

std::string Report(int Index, const TFileMaker::TFile& F, const TSettings& Got)
{
    return "file " + std::to_string(Index) + " (" + F.Damage.join("; ").toStdString() + ")\n  text:\n" +
           F.Text.left(800).toPercentEncoding(" =[]@(),;\n\\").toStdString() +
           "\n  expected: " + Describe(F.Expected).toStdString() + "\n  got:      " + Describe(Got).toStdString();
}

// ---- The tests -----------------------------------------------------------------------------

class HostileSettings : public testing::Test {
protected:
    QTemporaryDir Dir;
    // Each case has a file of its own: Qt keeps what it read of a file by name and reads it
    // again only when its size or time changed, which two quick writes may not show.
    int Case = 0;
    QString File() const { return Dir.filePath(QStringLiteral("Zindaro-%1.conf").arg(Case)); }
    void Write(const QByteArray& Text)
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(Text), Text.size());
    }
    TSettings Load(TLogicalScreen Screen)
    {
        QSettings store(File(), QSettings::IniFormat);
        return LoadSettings(store, Screen.ScreenFitScale, Screen.ScreenWidth, Screen.ScreenHeight);
    }
    // The real window started on the file: what it shows, and what it writes back.
    void StartForm(QSize Desktop, const TFileMaker::TFile& F, int Index)
    {
        TMainFormOptions o;
        o.SolveAhead = false; // the solver starts when a test first needs it
        o.DataPath = ZINDARO_DATA_DIR;
        o.Desktop = Desktop;
        o.SettingsFile = File();
        o.TickCount = [] { return 1000u; };
        o.RealAudio = false;
        o.Seed = 1 + Index;
        o.MessageBoxes = false;
        TMainForm form(o);
        ASSERT_TRUE(form.StartUp()) << form.StartUpError().toStdString() << "\n" << Report(Index, F, {});
        const TSettings shown = form.CurrentSettings();
        EXPECT_TRUE(Same(shown, F.Expected)) << "the window shows other values\n" << Report(Index, F, shown);
        EXPECT_EQ(form.Theme2Btn->Down(), !F.Expected.Theme1) << Index;
        EXPECT_EQ(form.SoundBtn->Down(), F.Expected.Sound) << Index;
        EXPECT_EQ(form.MusicBtn->Down(), F.Expected.Music) << Index;
        EXPECT_EQ(form.ShadowBtn->Down(), F.Expected.DrawShadows) << Index;
        // Closing writes a clean file: every value comes back as it was shown.
        ASSERT_TRUE(form.SaveSettingsNow());
        const TLogicalScreen screen = ChooseLogicalScreen(Desktop.width(), Desktop.height());
        const TSettings again = Load(screen);
        EXPECT_TRUE(Same(again, F.Expected)) << "the file written back differs\n" << Report(Index, F, again);
    }
};

TEST_F(HostileSettings, DamagedFilesKeepEveryUsableValueAndDefaultTheRest)
{
    ASSERT_TRUE(Dir.isValid());
    // Most files on a large desktop; every fourth on a small one, where the window is smaller
    // but the logical screen (and so every bound of the values) stays the same.
    const QSize large(1280, 1024), small(640, 480);
    TFileMaker largeMaker(20261214, 800, 600), smallMaker(1405, 800, 600);
    int failures = 0, forms = 0;
    for (int i = 0; i < FileCount && failures < 10; ++i) {
        const bool isSmall = i % 4 == 3;
        const QSize desktop = isSmall ? small : large;
        const TLogicalScreen screen = ChooseLogicalScreen(desktop.width(), desktop.height());
        const TFileMaker::TFile f = (isSmall ? smallMaker : largeMaker).Make(screen.ScreenFitScale);
        QFile::remove(File());
        Case = i;
        Write(f.Text);
        const TSettings got = Load(screen);
        if (!Same(got, f.Expected)) {
            ++failures;
            ADD_FAILURE() << Report(i, f, got);
            continue;
        }
        if (i % FormEvery == 0) {
            ++forms;
            StartForm(desktop, f, i);
            if (HasFailure())
                ++failures;
        }
    }
    EXPECT_EQ(forms, (FileCount + FormEvery - 1) / FormEvery);
}

// Values the game itself would never write but which are plain INI: each case is one line
// added to a good file.
struct TQuirkCase {
    const char* Name;
    QByteArray Line;
    bool KeepsTheRest; // the good values before the line are still used
};

class SettingsQuirks : public HostileSettings, public testing::WithParamInterface<TQuirkCase> {};

TEST_P(SettingsQuirks, ALineOfJunkCostsAtMostTheValuesAfterIt)
{
    Write("[General]\nSound=0\nScoreX=40\nPlayer1=Ann\n" + GetParam().Line + "\n");
    const TSettings s = Load({});
    const TSettings d;
    EXPECT_EQ(s.Sound, GetParam().KeepsTheRest ? false : d.Sound);
    EXPECT_EQ(s.ScoreX, GetParam().KeepsTheRest ? 40 : d.ScoreX);
    EXPECT_EQ(s.PlayerNames[1], GetParam().KeepsTheRest ? QString("Ann") : d.PlayerNames[1]);
}

// A file Qt calls malformed is still written back, clean, when the window closes.
TEST_F(HostileSettings, ClosingRewritesAMalformedFile)
{
    TFileMaker::TFile f;
    f.Text = "[General]\nSound=0\nScoreX=40\n[junk\nMusic=0\n";
    f.Expected.Sound = false;
    f.Expected.ScoreX = 40; // Music lies in the section "junk" now: not ours
    f.Damage << "unclosed section line";
    Write(f.Text);
    StartForm({1280, 1024}, f, 0);
    // The file written back parses without an error (a copy: Qt caches what it read by name).
    ASSERT_TRUE(QFile::copy(File(), Dir.filePath("copy.conf")));
    QSettings copy(Dir.filePath("copy.conf"), QSettings::IniFormat);
    EXPECT_EQ(copy.value("Sound").toInt(), 0);
    EXPECT_EQ(copy.status(), QSettings::NoError);
}

INSTANTIATE_TEST_SUITE_P(
    Ini, SettingsQuirks,
    testing::Values(TQuirkCase{"UnclosedSection", "[junk", true}, TQuirkCase{"EmptySection", "[", true},
                    TQuirkCase{"UnclosedQuote", "Foo=\"abc", true}, TQuirkCase{"TrailingBackslash", "Foo=abc\\", true},
                    TQuirkCase{"EmptyKey", "=5", true}, TQuirkCase{"NulBytes", QByteArray("Fo\0o=\0", 6), true},
                    // A stream of a huge list: Qt reserves its room before it reads it.
                    TQuirkCase{"VariantOfAHugeList", "Foo=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xfe)", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
