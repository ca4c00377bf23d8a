// The user's preferences, kept between runs in the per-user settings store:
// organisation "Qorv", application "Zindaro" (on Linux ~/.config/Qorv/Zindaro.conf).
// Booleans and integers are stored as integers, the three camera doubles as their 8 raw
// little-endian bytes (so they come back bit for bit), the player names as strings. Files
// written before a value existed simply lack it, and it takes its default.
#pragma once

#include "render/SheetPlacement.h"
#include "render/ViewSettings.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

inline constexpr int MaxNameLength = 30;

// How a computer seat plays: by the computer's fixed rules, or the solver's best moves.
inline constexpr int ComputerLevel = 0;
inline constexpr int ExpertLevel = 1;

inline constexpr int DefaultGamePort = 47321;

// Every preference, each with its default. The table below (SettingsTable) says how each one is
// stored; the view the camera uses is the shared TViewSettings, the sheet's place the shared
// TSheetPlacement.
struct TSettings : TViewSettings, TSheetPlacement {
    bool Theme1 = true;
    bool Sound = true;
    bool Music = true;
    bool DrawShadows = true;
    std::array<QString, 6> PlayerNames{"", "Player 1", "Player 2", "Player 3", "Player 4", "Player 5"}; // [1..5]
    // The window: its client size when neither maximised nor full screen (0 x 0: never
    // stored, the window opens at 800 x 600), and whether it was maximised or full screen.
    int WindowWidth = 0;
    int WindowHeight = 0;
    bool Maximized = false;
    bool FullScreen = false;
    std::array<int, 6> PlayerLevels{}; // [1..5]: ComputerLevel or ExpertLevel
    // The set-up screens as last left: how many players are ticked and which of the five
    // seats are computers.
    int PlayerCount = 1;
    std::array<bool, 6> Computer{}; // [1..5]
    // The language chosen in Options ("de", "en"...); empty: Automatic, the desktop's.
    QString Language;
    // The port a game hosted from the window listens on (Host Game); no setting of the screens,
    // set in the file.
    int GamePort = DefaultGamePort;

    bool operator==(const TSettings&) const = default;
};

// The screen the values are read for: the sheet's corner must lie on it.
struct TSettingsScreen {
    int Width = 800, Height = 600;
};

// One stored value: its key in the store and how it is read, written and compared. Its member
// and default are TSettings'. A value whose Write gives nothing is not kept (its key is removed).
// Rows of one Pair (not 0) are one value in two numbers: read, written and merged together.
struct TSetting {
    QString Key;
    int Pair = 0;
    // Reads Stored into Into; false, leaving Into as it was, when missing or unusable.
    std::function<bool(const QVariant& Stored, TSettingsScreen Screen, TSettings& Into)> Read;
    std::function<QVariant(const TSettings&)> Write;
    std::function<bool(const TSettings&, const TSettings&)> Same;
    std::function<void(TSettings& Into, const TSettings& From)> Take;
};

// Every setting, once: LoadSettings, SaveSettings and MergeSettings all go through it.
const std::vector<TSetting>& SettingsTable();

// The largest window side a settings file may ask for.
inline constexpr int MaxWindowSide = 16384;

// Reads the store. Every value that is missing or unusable (wrong type, not finite, outside
// the range the game keeps it in) takes its default on its own; the others are kept, also
// when other lines of the file are malformed. FitScale, when not 0, replaces Scale whatever is
// stored. ScreenWidth and ScreenHeight bound the score sheet position.
TSettings LoadSettings(QSettings& Store, double FitScale, int ScreenWidth, int ScreenHeight);

// What the file should hold: OnDisk (what it holds now) with every value that this copy
// changed since it read Loaded set to its value in Now.
TSettings MergeSettings(const TSettings& OnDisk, const TSettings& Loaded, const TSettings& Now);

// Writes every value; false (and the reason in Error) when the store cannot be written.
bool SaveSettings(QSettings& Store, const TSettings& Settings, QString* Error = nullptr);

// The 8 little-endian bytes of a double, and back (nullopt-like: ok false for any other size).
QByteArray DoubleToBytes(double Value);
double BytesToDouble(const QByteArray& Bytes, bool* Ok);
