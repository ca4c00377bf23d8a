// Which screen shows: the names of the window's screens, and sets of them for the action
// table.
#pragma once

#include <cstdint>

// The screens, and the two panels that stand over the game as screens of their own for the
// keys and the pointer.
enum TScreenId {
    MainMenu = 0,
    ClassicSetup = 1,
    ProfessionalSetup = 2,
    OptionsScreen = 3,
    AboutScreen = 4,
    ScoresScreen = 5,
    GameScreen = 6,
    ResultsScreen = 7,
    PausePanel = 8,
    KeysPanel = 9,
    ReplayScreen = 10,   // a recorded game watched again
    AnalysisScreen = 11, // a game's decisions against the best play
    GamesScreen = 12,    // the last games of the history, to watch, review or save
    HostScreen = 13,     // hosting a game across machines: the address, the code, who joined
    JoinScreen = 14,     // joining one: the address, the code, the name
    WaitScreen = 15,     // joined: waiting for the host, then the game as it goes
    ScreenCount
};

using TScreenMask = uint32_t;
constexpr TScreenMask ScreenBit(TScreenId Id) { return TScreenMask{1} << Id; }
constexpr TScreenMask MenuScreens = ScreenBit(MainMenu) | ScreenBit(ClassicSetup) | ScreenBit(ProfessionalSetup) |
                                    ScreenBit(OptionsScreen) | ScreenBit(AboutScreen) | ScreenBit(ScoresScreen) |
                                    ScreenBit(HostScreen) | ScreenBit(JoinScreen) | ScreenBit(WaitScreen);
constexpr TScreenMask NetScreens = ScreenBit(HostScreen) | ScreenBit(JoinScreen) | ScreenBit(WaitScreen);
constexpr bool IsNetScreen(TScreenId Id) { return (NetScreens & ScreenBit(Id)) != 0; }
constexpr TScreenMask ReviewScreens = ScreenBit(ReplayScreen) | ScreenBit(AnalysisScreen) | ScreenBit(GamesScreen);
constexpr TScreenMask SetupScreens = ScreenBit(ClassicSetup) | ScreenBit(ProfessionalSetup);
constexpr TScreenMask AllScreens = (TScreenMask{1} << ScreenCount) - 1;

constexpr bool IsMenuScreen(int Id) { return Id >= 0 && Id < ScreenCount && (MenuScreens & ScreenBit(TScreenId(Id))); }
