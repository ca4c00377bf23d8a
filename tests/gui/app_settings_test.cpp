/*
 * Drives the settings store and the window sizing through real INI files in temporary folders and
 * checks what comes back. Pure size functions are tested on tables of numbers first. The settings
 * tests then write a file, either through SaveSettings or as raw text, load it with LoadSettings
 * and compare the result with literals or with a TSettings built in the test. The rule running
 * through them is that a value that can't be used takes its default without disturbing its
 * neighbours, except that the window's width and height stand or fall together.
 */
#include "shell/LogicalScreen.h"
#include "settings/Settings.h"
#include "render/Camera.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// ---- Logical screen and the window's first size ---------------------------------------

TEST(LogicalScreen, IsTheDesignsOnEveryDesktop)
{
    // The first entry is spelled out as std::pair because it fixes the element type of the list;
    // the bare braces after it convert to that type.
    for (const auto& [w, h] : {std::pair{800, 600}, {640, 480}, {1024, 576}, {1920, 1080}}) {
        const TLogicalScreen s = ChooseLogicalScreen(w, h);
        EXPECT_EQ(s.ScreenWidth, 800) << w << "x" << h;
        EXPECT_EQ(s.ScreenHeight, 600) << w << "x" << h;
        EXPECT_EQ(s.ScreenFitScale, 0) << w << "x" << h;
        EXPECT_FALSE(s.Borderless) << w << "x" << h;
    }
}

// One row of the window size table. A stored size of 0 x 0 means that nothing was stored, so the
// size has to come from the desktop alone.
struct TWindowCase {
    const char* Name;
    int AvailableWidth, AvailableHeight, StoredWidth, StoredHeight;
    TWindowSize Expected;
};

class WindowSize : public testing::TestWithParam<TWindowCase> {};

// The whole TWindowSize is compared at once, so a row fails if either side is off by a single
// pixel.
TEST_P(WindowSize, ChosenFromTheDesktopAndTheStoredSize)
{
    const TWindowCase& c = GetParam();
    EXPECT_EQ(ChooseWindowSize(c.AvailableWidth, c.AvailableHeight, c.StoredWidth, c.StoredHeight), c.Expected);
}

// The expected sizes follow from a frame 16 wide and 48 high. On 800 x 600 that leaves 784 x 552,
// and the largest 4:3 size in it is 552 * 4 / 3 = 736 by 552. Fractions are cut: 647 high leaves
// 599, whose width of 798.67 becomes 798. A stored size is limited side by side and does not keep
// its shape, so 800 x 600 on the same desktop becomes 784 x 552. The lower bound of 160 x 120 wins
// even where the desktop is smaller than that.
INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowSize,
    testing::Values(
        TWindowCase{"RoomyDesktop", 1920, 1080, 0, 0, {800, 600}},
        // The window with its title bar and borders fits the work area: a 800 x 600 desktop (a
        // panel taking some of it or not) gets a smaller window, a 1024 x 768 one the whole
        // screen, with or without a panel.
        TWindowCase{"Desktop800x600", 800, 600, 0, 0, {736, 552}},
        TWindowCase{"Desktop800x600WithAPanel", 800, 572, 0, 0, {698, 524}},
        TWindowCase{"Desktop1024x768", 1024, 768, 0, 0, {800, 600}},
        TWindowCase{"Desktop1024x768WithAPanel", 1024, 740, 0, 0, {800, 600}},
        TWindowCase{"JustRoomForTheFrame", 816, 648, 0, 0, {800, 600}},
        TWindowCase{"OnePixelShort", 816, 647, 0, 0, {798, 599}},
        // Too small: the largest 4:3 size that still leaves room for the frame.
        TWindowCase{"SmallDesktop", 640, 480, 0, 0, {576, 432}},
        TWindowCase{"LowDesktop", 1024, 576, 0, 0, {704, 528}},
        TWindowCase{"NarrowDesktop", 700, 1000, 0, 0, {684, 513}},
        TWindowCase{"StoredSize", 1920, 1080, 1440, 900, {1440, 900}},
        TWindowCase{"StoredLargerThanTheDesktop", 1280, 1024, 1920, 1200, {1264, 976}},
        TWindowCase{"StoredOnA800x600Desktop", 800, 600, 800, 600, {784, 552}},
        TWindowCase{"StoredTooSmallIsIgnored", 1920, 1080, 100, 50, {800, 600}},
        TWindowCase{"NeverBelowTheSmallest", 100, 80, 0, 0, {160, 120}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Settings ----------------------------------------------------------------------------

class SettingsStore : public testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each one starts with an empty
    // folder and no settings file; the folder goes when the fixture does.
    QTemporaryDir Dir;
    QString File() const { return Dir.filePath("Zindaro.conf"); }
    // Opens the file anew on each call, so the values come through the store and not from the
    // object that was saved. The 800 x 600 passed on is the logical screen that the score
    // position's limits are tested against; a FitScale of 0 leaves the stored scale in force.
    TSettings Load(double FitScale = 0)
    {
        QSettings store(File(), QSettings::IniFormat);
        return LoadSettings(store, FitScale, 800, 600);
    }
    // The store is destroyed on return, which writes out whatever is still pending, so the file
    // can be read straight afterwards. A failed ASSERT_TRUE leaves only this helper: the calling
    // test goes on with its next line.
    void Save(const TSettings& s)
    {
        QSettings store(File(), QSettings::IniFormat);
        ASSERT_TRUE(SaveSettings(store, s));
    }
    // Goes round QSettings so that a test can put text in the file that SaveSettings would not
    // produce. Opening with WriteOnly alone empties the file first, so nothing from an earlier
    // call remains.
    void WriteRaw(const QByteArray& Text)
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text);
    }
    // A file that can't be opened reads as empty, so a check for a piece of text then fails
    // instead of stopping the test.
    QByteArray ReadRaw()
    {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The expected values are written out as literals, so changing a default in TSettings makes this
// fail instead of passing along with it. The doubles are compared exactly, without a tolerance.
void ExpectDefaults(const TSettings& s)
{
    const TSettings d;
    EXPECT_TRUE(s.Theme1);
    EXPECT_TRUE(s.Sound);
    EXPECT_TRUE(s.Music);
    EXPECT_EQ(s.Azimuth, 0.017453292519943295);
    EXPECT_EQ(s.Elevation, -1.4922565104551517);
    EXPECT_EQ(s.Scale, 0.8);
    EXPECT_EQ(s.ScoreX, 16);
    EXPECT_EQ(s.ScoreY, 150);
    EXPECT_TRUE(s.DrawShadows);
    // Seats are numbered from 1 to 5 and the arrays are indexed by seat, so element 0 belongs to
    // no player and is left out here.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(s.PlayerNames[p], QStringLiteral("Player %1").arg(p));
        EXPECT_EQ(s.PlayerLevels[p], ComputerLevel);
        EXPECT_FALSE(s.Computer[p]);
    }
    EXPECT_EQ(s.PlayerCount, 1);
    // A file from before the window could be resized: the window opens as it always did.
    EXPECT_EQ(s.WindowWidth, 0);
    EXPECT_EQ(s.WindowHeight, 0);
    EXPECT_FALSE(s.Maximized);
    EXPECT_FALSE(s.FullScreen);
}

TEST_F(SettingsStore, FirstRunGivesDefaults) { ExpectDefaults(Load()); }

// Each field gets a value that is awkward to store: edges of ranges, fractions without an exact
// binary form, empty and non-ASCII names. A store that rounded, trimmed or re-encoded would show
// up as a difference.
TEST_F(SettingsStore, RoundTripIsExact)
{
    TSettings s;
    s.Theme1 = false;
    s.Sound = false;
    s.Music = true;
    // The range is half open, so this is the largest angle that may be stored; rounding up by one
    // step would put it outside and bring back the default.
    s.Azimuth = std::nextafter(2 * 3.14159265358979323846, 0.0); // just below 2 pi
    s.Elevation = MaxElevation - 0.1 / 3;
    s.Scale = 1.0 / 3 + 0.5;
    // These are the last positions accepted on their side: -150 for ScoreX and 550 for ScoreY are
    // refused further down.
    s.ScoreX = -149;
    s.ScoreY = 549;
    s.DrawShadows = false;
    s.SheetTable = true;
    // Element 0 has no key in the file, yet the arrays are compared whole below. It must therefore
    // hold what a fresh load leaves there: an empty name, level 0 and no computer. Seat 2 has an
    // empty name, which must not turn into "Player 2".
    s.PlayerNames = {"", "Ann", "", "Zoë ⚀", "Player 4", "B"};
    s.WindowWidth = 1366;
    s.WindowHeight = 705;
    s.Maximized = true;
    s.FullScreen = true;
    s.PlayerLevels = {0, ExpertLevel, ComputerLevel, ExpertLevel, ComputerLevel, ExpertLevel};
    s.PlayerCount = 4;
    s.Computer = {false, false, true, false, false, true}; // a computer seat beyond the count is kept too
    Save(s);
    const TSettings r = Load();
    EXPECT_EQ(r.WindowWidth, s.WindowWidth);
    EXPECT_EQ(r.WindowHeight, s.WindowHeight);
    EXPECT_EQ(r.Maximized, s.Maximized);
    EXPECT_EQ(r.FullScreen, s.FullScreen);
    EXPECT_EQ(r.Theme1, s.Theme1);
    EXPECT_EQ(r.Sound, s.Sound);
    EXPECT_EQ(r.Music, s.Music);
    // Bit for bit: the eight raw bytes are stored.
    EXPECT_EQ(DoubleToBytes(r.Azimuth), DoubleToBytes(s.Azimuth));
    EXPECT_EQ(DoubleToBytes(r.Elevation), DoubleToBytes(s.Elevation));
    EXPECT_EQ(DoubleToBytes(r.Scale), DoubleToBytes(s.Scale));
    EXPECT_EQ(r.ScoreX, s.ScoreX);
    EXPECT_EQ(r.ScoreY, s.ScoreY);
    EXPECT_EQ(r.DrawShadows, s.DrawShadows);
    EXPECT_EQ(r.SheetTable, s.SheetTable);
    EXPECT_EQ(r.PlayerNames, s.PlayerNames);
    EXPECT_EQ(r.PlayerLevels, s.PlayerLevels);
    // Reading back what was written can't show the form it has on disk, so this looks at the text
    // itself: the level is stored as a plain number, here 1 for the expert in seat 1.
    EXPECT_TRUE(ReadRaw().contains("Player1Level=1\n")) << ReadRaw().constData();
    EXPECT_EQ(r.PlayerCount, s.PlayerCount);
    EXPECT_EQ(r.Computer, s.Computer);
}

// ---- The settings table, row by row ---------------------------------------------------------

// One setting: a usable stored value that is not the default, a damaged one, and the default
// the game's design gives it. Every row of SettingsTable must have its case here.
struct TSettingCase {
    // Must match the Key of a row in SettingsTable, since that is how the row is looked up.
    QString Key;
    // Written with setValue, so QSettings does the encoding. All the pairs are needed for the
    // value to be usable: a width without its height would be dropped.
    QList<QPair<QString, QVariant>> Good; // (the window's size is one value in two keys)
    // Put into the file as it stands, without QSettings encoding it, so it has to be valid escaped
    // INI text already.
    QByteArray Damaged;                   // the file's lines
    // True while the setting holds its default. The tests use it both ways: it must be false after
    // a good value was read and true again after a damaged one.
    std::function<bool(const TSettings&)> DesignDefault;
};

// Builds the cases afresh on each call. Several damaged values are the first ones past a limit,
// such as 750 for ScoreX, -300 for ScoreY, 6 players and port 65536, so a limit that moved by one
// is noticed. Others have the wrong type, such as a word or a byte array where a number belongs.
std::vector<TSettingCase> SettingCases()
{
    std::vector<TSettingCase> c = {
        {"Theme1", {{"Theme1", 0}}, "Theme1=yes", [](auto& s) { return s.Theme1; }},
        {"Sound", {{"Sound", 0}}, "Sound=", [](auto& s) { return s.Sound; }},
        {"Music", {{"Music", 0}}, "Music=@ByteArray(1)", [](auto& s) { return s.Music; }},
        {"Azimuth", {{"Azimuth", DoubleToBytes(1.0)}}, "Azimuth=1.0",
         [](auto& s) { return s.Azimuth == 0.017453292519943295; }},
        {"Elevation", {{"Elevation", DoubleToBytes(-0.9)}}, "Elevation=@ByteArray(\\0\\0\\0\\0\\0\\0\\xf8\\x7f)",
         [](auto& s) { return s.Elevation == -1.4922565104551517; }},
        {"Scale", {{"Scale", DoubleToBytes(1.25)}}, "Scale=@ByteArray(\\0\\0\\0\\0\\0\\0\\b@)",
         [](auto& s) { return s.Scale == 0.8; }},
        {"ScoreX", {{"ScoreX", 40}}, "ScoreX=750", [](auto& s) { return s.ScoreX == 16; }},
        {"ScoreY", {{"ScoreY", -299}}, "ScoreY=-300", [](auto& s) { return s.ScoreY == 150; }},
        {"DrawShadows", {{"DrawShadows", 0}}, "DrawShadows=no", [](auto& s) { return s.DrawShadows; }},
        {"SheetTable", {{"SheetTable", 1}}, "SheetTable=@ByteArray(1)", [](auto& s) { return !s.SheetTable; }},
        {"WindowWidth", {{"WindowWidth", 1280}, {"WindowHeight", 720}}, "WindowWidth=1280\nWindowHeight=0",
         [](auto& s) { return s.WindowWidth == 0 && s.WindowHeight == 0; }},
        {"WindowHeight", {{"WindowWidth", 1024}, {"WindowHeight", 700}}, "WindowWidth=99999\nWindowHeight=700",
         [](auto& s) { return s.WindowWidth == 0 && s.WindowHeight == 0; }},
        {"Maximized", {{"Maximized", 1}}, "Maximized=true", [](auto& s) { return !s.Maximized; }},
        {"FullScreen", {{"FullScreen", 1}}, "FullScreen=1.5", [](auto& s) { return !s.FullScreen; }},
        {"Players", {{"Players", 4}}, "Players=6", [](auto& s) { return s.PlayerCount == 1; }},
        {"Language", {{"Language", "de"}}, "Language=xx", [](auto& s) { return s.Language.isEmpty(); }},
        {"GamePort", {{"GamePort", 50123}}, "GamePort=65536", [](auto& s) { return s.GamePort == 47321; }},
    };
    // Adds a name, a level and a computer case for each of the five seats, 15 on top of the 17
    // above. The lambdas capture by value because they are called long after the loop's variables
    // are gone.
    for (int p = 1; p <= 5; ++p) {
        const QString name = QStringLiteral("Player%1").arg(p), level = name + "Level",
                      computer = QStringLiteral("Computer%1").arg(p);
        c.push_back({name, {{name, QStringLiteral("Zoë ⚀ %1").arg(p)}}, (name + "=@ByteArray(Bob)").toUtf8(),
                     [=](auto& s) { return s.PlayerNames[p] == QStringLiteral("Player %1").arg(p); }});
        c.push_back({level, {{level, ExpertLevel}}, (level + "=2").toUtf8(),
                     [=](auto& s) { return s.PlayerLevels[p] == ComputerLevel; }});
        c.push_back({computer, {{computer, 1}}, (computer + "=yes").toUtf8(), [=](auto& s) { return !s.Computer[p]; }});
    }
    return c;
}

class SettingRow : public SettingsStore {
protected:
    // Finds the table's row for a key by a linear search. An unknown key is recorded as a failure,
    // and the first row is returned only so that the caller has something valid to refer to; the
    // table must not be empty.
    const TSetting& Row(const QString& Key)
    {
        for (const TSetting& r : SettingsTable())
            if (r.Key == Key)
                return r;
        ADD_FAILURE() << "no row " << Key.toStdString();
        return SettingsTable().front();
    }
};

TEST_F(SettingRow, EveryRowHasItsCase)
{
    QStringList keys;
    for (const TSettingCase& c : SettingCases())
        keys << c.Key;
    for (const TSetting& r : SettingsTable())
        EXPECT_TRUE(keys.contains(r.Key)) << r.Key.toStdString() << " has no case";
    // The loop above finds rows without a case; comparing the counts also finds the reverse, a
    // case that has no row or is listed twice.
    EXPECT_EQ(size_t(keys.size()), SettingsTable().size());
}

// Takes each case through the same stages: default, good value, save and reload, damaged value,
// merge. The file is removed between stages where values left over from the one before could hide
// a missing write.
TEST_F(SettingRow, EachRoundTripsDefaultsAsDesignedAndFallsBackWhenDamaged)
{
    for (const TSettingCase& c : SettingCases()) {
        // Adds the key to each failure message in this round, as all the cases share the same
        // lines.
        SCOPED_TRACE(c.Key.toStdString());
        const TSetting& row = Row(c.Key);
        // The default is checked twice, once in a newly made TSettings and once after loading
        // without a file, because the two could come to differ.
        EXPECT_TRUE(c.DesignDefault(TSettings{}));
        QFile::remove(File());
        EXPECT_TRUE(c.DesignDefault(Load()));
        // A usable value is read, written back and read again as it was, and it is the only
        // value that changed.
        QFile::remove(File());
        {
            // The inner block ends the store's life before Load opens the same file, so the values
            // have been written by then.
            QSettings store(File(), QSettings::IniFormat);
            for (const auto& [key, value] : c.Good)
                store.setValue(key, value);
        }
        const TSettings read = Load();
        // Guards the case itself: if the good value equalled the default, the checks after this
        // would prove nothing.
        EXPECT_FALSE(c.DesignDefault(read));
        // A row with Pair 0 stands alone and should differ from the default only when it is the
        // case's own. Rows with another Pair number differ together: in the WindowWidth case the
        // height's row is expected to have changed as well, since both sides were written.
        for (const TSetting& other : SettingsTable())
            EXPECT_EQ(other.Same(read, TSettings{}), other.Pair == 0 ? other.Key != c.Key : other.Pair != row.Pair)
                << other.Key.toStdString();
        QFile::remove(File());
        Save(read);
        const TSettings again = Load();
        EXPECT_TRUE(row.Same(read, again));
        EXPECT_EQ(again, read);
        // A damaged value takes the default alone.
        WriteRaw("[General]\nMusic=0\n" + c.Damaged + "\n");
        const TSettings damaged = Load();
        EXPECT_TRUE(c.DesignDefault(damaged));
        // Music=0 is the witness that an undamaged value survives. In the Music case the key is in
        // the file twice and the later, damaged line counts, so there the default of true is
        // expected.
        EXPECT_EQ(damaged.Music, c.Key == "Music");
        // Merging takes this copy's change of the value and keeps the others' as on the disk.
        TSettings now = TSettings{}, onDisk = TSettings{};
        // Now one setting differs from the defaults, while the disk has a different port, as if
        // another running copy had saved it.
        row.Take(now, read);
        onDisk.GamePort = 1;
        // The second argument is the common starting point: a value that differs from it in the
        // third is taken from there, the rest come from the first. The port on disk therefore
        // stays 1, except in the GamePort case, where this copy changed it too and its 50123 wins.
        const TSettings merged = MergeSettings(onDisk, TSettings{}, now);
        EXPECT_TRUE(row.Same(merged, read));
        EXPECT_EQ(merged.GamePort, c.Key == "GamePort" ? read.GamePort : 1);
    }
}

TEST_F(SettingsStore, DoublesAreEightLittleEndianBytes)
{
    // 1.0 is 3ff0000000000000 as a 64-bit IEEE number; with the lowest byte first it ends in f03f.
    // Fixing the order keeps a file readable on a machine with the other one.
    EXPECT_EQ(DoubleToBytes(1.0).toHex(), QByteArray("000000000000f03f"));
    // Starts as true so that the false below can only have come from the call.
    bool ok = true;
    BytesToDouble(QByteArray(7, '\0'), &ok);
    EXPECT_FALSE(ok);
}

// Flags are read as integers where anything but zero counts as on, negative numbers included.
// Saving brings them to 0 or 1, so 7 and -1 both come out as 1.
TEST_F(SettingsStore, NonZeroReadsTrueAndIsWrittenBackAsOne)
{
    WriteRaw("[General]\nTheme1=0\nSound=7\nMusic=-1\nDrawShadows=0\n");
    TSettings s = Load();
    EXPECT_FALSE(s.Theme1);
    EXPECT_TRUE(s.Sound);
    EXPECT_TRUE(s.Music);
    EXPECT_FALSE(s.DrawShadows);
    Save(s);
    const QByteArray text = ReadRaw();
    EXPECT_TRUE(text.contains("Sound=1\n")) << text.constData();
    EXPECT_TRUE(text.contains("Music=1\n")) << text.constData();
    EXPECT_TRUE(text.contains("Theme1=0\n")) << text.constData();
}

// A scale passed to Load wins over the stored one, while 0 means that there is none to impose.
TEST_F(SettingsStore, FitScaleReplacesStoredScale)
{
    TSettings s;
    s.Scale = 1.5;
    Save(s);
    EXPECT_EQ(Load(0).Scale, 1.5);
    EXPECT_EQ(Load(0.8).Scale, 0.8);
}

// Each unusable value falls back to its default on its own; the good ones are kept.
struct TBadValue {
    // The complete line, key and value, as it goes into the file.
    const char* Line;
    // Names the setting expected to fall back; it also serves as the readable part of the test's
    // name.
    const char* What;
};

class BadValue : public testing::TestWithParam<TBadValue> {
protected:
    // A folder of its own, because this fixture derives from the parameterised base and not from
    // SettingsStore.
    QTemporaryDir Dir;
};

// Every good value here differs from its default, so a fallback that spread to a neighbour would
// be seen, as would a bad value that was let through.
TEST_P(BadValue, FallsBackAlone)
{
    // A good file with one line replaced by the bad one.
    QByteArray text = "[General]\nTheme1=0\nSound=0\nMusic=0\nScoreX=40\nScoreY=60\nDrawShadows=0\n"
                      "Player1=Ann\nPlayer2=Bob\nPlayer3=Cy\nPlayer4=Di\nPlayer5=Ed\nPlayer2Level=1\nPlayers=3\nComputer2=1\n"
                      "GamePort=50123\n";
    TSettings good;
    good.Azimuth = 1.0;
    good.Elevation = -0.9;
    good.Scale = 1.25;
    {
        // The doubles are stored as escaped bytes, so QSettings writes them first and the
        // resulting lines are copied into the text by hand.
        QSettings store(Dir.filePath("a.conf"), QSettings::IniFormat);
        store.setValue("Azimuth", DoubleToBytes(good.Azimuth));
        store.setValue("Elevation", DoubleToBytes(good.Elevation));
        store.setValue("Scale", DoubleToBytes(good.Scale));
    }
    QFile f(Dir.filePath("a.conf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray doubles = f.readAll();
    f.close();
    // Without its header the block continues the section that the text has already opened.
    doubles.replace("[General]\n", "");
    text += doubles;
    const QByteArray bad = GetParam().Line;
    // The equals sign is part of the key searched for: "Player2=" must not also match the line
    // that begins with "Player2Level=".
    const QByteArray key = bad.left(bad.indexOf('=') + 1);
    QList<QByteArray> lines = text.split('\n');
    bool replaced = false;
    for (QByteArray& line : lines)
        if (line.startsWith(key))
            line = bad, replaced = true;
    // Lets a row name a key that the good file doesn't have; the bad line is then added at the
    // end.
    if (!replaced)
        lines.append(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n') + "\n");
    f.close();

    QSettings store(Dir.filePath("a.conf"), QSettings::IniFormat);
    const TSettings s = LoadSettings(store, 0, 800, 600);
    const TSettings d;
    const QString what = GetParam().What;
    // The same pattern for each field: the default if it is the damaged one, otherwise the value
    // from the good file.
    EXPECT_EQ(s.Theme1, what == "Theme1" ? d.Theme1 : false);
    EXPECT_EQ(s.Sound, what == "Sound" ? d.Sound : false);
    EXPECT_EQ(s.Azimuth, what == "Azimuth" ? d.Azimuth : good.Azimuth);
    EXPECT_EQ(s.Elevation, what == "Elevation" ? d.Elevation : good.Elevation);
    EXPECT_EQ(s.Scale, what == "Scale" ? d.Scale : good.Scale);
    EXPECT_EQ(s.ScoreX, what == "ScoreX" ? d.ScoreX : 40);
    EXPECT_EQ(s.ScoreY, what == "ScoreY" ? d.ScoreY : 60);
    EXPECT_EQ(s.PlayerNames[2], what == "Player2" ? d.PlayerNames[2] : QString("Bob"));
    EXPECT_EQ(s.PlayerLevels[2], what == "Player2Level" ? d.PlayerLevels[2] : ExpertLevel);
    EXPECT_EQ(s.PlayerCount, what == "Players" ? d.PlayerCount : 3);
    EXPECT_EQ(s.Computer[2], what == "Computer2" ? d.Computer[2] : true);
    EXPECT_EQ(s.GamePort, what == "GamePort" ? d.GamePort : 50123);
}

// The 20-digit number is too large for 64 bits. A name with an unquoted comma is read by QSettings
// as a list of strings, so it isn't a usable name either. For the score's position both ends are
// tried, at the first value outside.
INSTANTIATE_TEST_SUITE_P(
    Settings, BadValue,
    testing::Values(TBadValue{"Theme1=yes", "Theme1"}, TBadValue{"Sound=", "Sound"},
                    TBadValue{"Sound=99999999999999999999", "Sound"},
                    TBadValue{"Azimuth=@ByteArray(\\0\\0\\0)", "Azimuth"}, TBadValue{"Azimuth=1.0", "Azimuth"},
                    // 7.0 radians: outside [0, 2 pi)
                    TBadValue{"Azimuth=@ByteArray(\\0\\0\\0\\0\\0\\0\\x1c@)", "Azimuth"},
                    // NaN
                    TBadValue{"Elevation=@ByteArray(\\0\\0\\0\\0\\0\\0\\xf8\\x7f)", "Elevation"},
                    // +0.1: looking from below the floor
                    TBadValue{"Elevation=@ByteArray(\\x9a\\x99\\x99\\x99\\x99\\x99\\xb9?)", "Elevation"},
                    // infinity
                    TBadValue{"Scale=@ByteArray(\\0\\0\\0\\0\\0\\0\\xf0\\x7f)", "Scale"},
                    // 3.0: beyond the zoom range
                    TBadValue{"Scale=@ByteArray(\\0\\0\\0\\0\\0\\0\\b@)", "Scale"},
                    TBadValue{"ScoreX=750", "ScoreX"}, TBadValue{"ScoreX=-150", "ScoreX"},
                    TBadValue{"ScoreY=550", "ScoreY"}, TBadValue{"ScoreY=abc", "ScoreY"},
                    TBadValue{"Player2=@ByteArray(Bob)", "Player2"}, TBadValue{"Player2=a, b", "Player2"},
                    // only the two levels there are
                    TBadValue{"Player2Level=2", "Player2Level"}, TBadValue{"Player2Level=expert", "Player2Level"},
                    TBadValue{"Players=6", "Players"}, TBadValue{"Players=0", "Players"},
                    TBadValue{"Players=two", "Players"}, TBadValue{"Computer2=yes", "Computer2"},
                    // a port there is
                    TBadValue{"GamePort=0", "GamePort"}, TBadValue{"GamePort=65536", "GamePort"}),
    [](const testing::TestParamInfo<TBadValue>& info) {
        // Several rows share a setting, and test names must be unique, so the row's index is
        // added.
        return std::string(info.param.What) + "_" + std::to_string(info.index);
    });

// A file that lacks most keys is as valid as a full one: the two values it has are used and the
// rest are filled in one by one.
TEST_F(SettingsStore, MissingValuesTakeTheirDefaultsAlone)
{
    WriteRaw("[General]\nSound=0\nPlayer3=Cy\n");
    const TSettings s = Load();
    EXPECT_FALSE(s.Sound);
    EXPECT_TRUE(s.Music);
    EXPECT_EQ(s.PlayerNames[3], "Cy");
    EXPECT_EQ(s.PlayerNames[1], "Player 1");
    EXPECT_EQ(s.Scale, 0.8);
}

// The first row is the control, showing that a good pair gets through this file at all. In the
// others one side is missing, out of range or of the wrong type, and the good side must go as
// well, because half a size can't be used.
TEST_F(SettingsStore, UnusableWindowSizesAreDroppedAsAPair)
{
    const struct {
        QByteArray Lines;
        int Width, Height;
    } Cases[] = {
        {"WindowWidth=1280\nWindowHeight=720\n", 1280, 720},
        {"WindowWidth=1280\n", 0, 0},                            // one side alone
        {"WindowWidth=99999\nWindowHeight=720\n", 0, 0},        // beyond any screen
        {"WindowWidth=0\nWindowHeight=720\n", 0, 0},
        {"WindowWidth=wide\nWindowHeight=720\n", 0, 0},
        {"WindowWidth=@ByteArray(1280)\nWindowHeight=720\n", 0, 0},
    };
    for (const auto& c : Cases) {
        WriteRaw("[General]\nFullScreen=1\n" + c.Lines);
        const TSettings s = Load();
        EXPECT_EQ(s.WindowWidth, c.Width) << c.Lines.constData();
        EXPECT_EQ(s.WindowHeight, c.Height) << c.Lines.constData();
        EXPECT_TRUE(s.FullScreen) << "the other values stay";
    }
}

// A view saved before the tilt was limited (almost level) comes back at the limit, not at the
// default, so the player's choice of a low view is kept as far as it can be.
TEST_F(SettingsStore, ElevationAboveTheLimitIsBroughtToIt)
{
    // Angles from just over the limit up to level are brought down to it. A view from below, such
    // as the +0.1 in the table above, is refused and takes the default instead.
    for (double Stored : {-0.1, 0.0, MaxElevation + 1e-9}) {
        {
            QSettings store(File(), QSettings::IniFormat);
            store.setValue("Elevation", DoubleToBytes(Stored));
            store.setValue("Scale", DoubleToBytes(0.8));
        }
        EXPECT_EQ(Load().Elevation, MaxElevation) << Stored;
    }
    // Zoomed in, the floor would leave the screen at that tilt: the view comes back lower.
    {
        // Only the scale is written now; the elevation from the loop's last round, just above
        // MaxElevation, is still in the file. The limit thus depends on the scale, and the scale
        // itself is kept at 1.8.
        QSettings store(File(), QSettings::IniFormat);
        store.setValue("Scale", DoubleToBytes(1.8));
    }
    const TSettings s = Load();
    EXPECT_LT(s.Elevation, MaxElevation);
    EXPECT_EQ(s.Scale, 1.8);
}

TEST_F(SettingsStore, LongNamesAreCutAndEmptyNamesKept)
{
    // 5000 characters are cut to the first 30 instead of being refused. An empty name counts as a
    // stored value, so it does not become "Player 2".
    WriteRaw("[General]\nPlayer1=" + QByteArray(5000, 'x') + "\nPlayer2=\n");
    const TSettings s = Load();
    EXPECT_EQ(s.PlayerNames[1], QString(30, 'x'));
    EXPECT_EQ(s.PlayerNames[2], "");
}

TEST_F(SettingsStore, UnparsableFileGivesDefaults)
{
    // The length is given because there are zero bytes inside the text, where a plain C string
    // would end.
    WriteRaw(QByteArray("[General\n\0\0\xff\xfe=\n[[[", 16));
    ExpectDefaults(Load());
}

TEST_F(SettingsStore, UnwritableStoreReportsFailure)
{
    // A folder where the file should be: not writable even for root.
    QDir().mkpath(File());
    QSettings store(File(), QSettings::IniFormat);
    QString error;
    // The error text is an optional last argument, left out by the fixture's Save; on failure it
    // must be filled in as well as false returned.
    EXPECT_FALSE(SaveSettings(store, TSettings{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
