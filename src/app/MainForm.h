// The one window of the game. It owns the Qt objects (timers, buttons, name boxes, audio),
// turns Qt events into calls of the game, and after each call brings the Qt objects in line
// with the game's plain state. Everything the player sees is drawn into BackBuffer and
// copied to the window.
#pragma once

#include "app/LogicalScreen.h"
#include "app/Menu.h"
#include "app/Settings.h"
#include "app/ThemeLoader.h"
#include "dice/Random.h"
#include "game/Game.h"
#include "render/Camera.h"
#include "render/Frame.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QTimer;
class TAudio;
class TImageButton;
class TXiButton;

struct TMainFormOptions {
    // Folder of the pictures, music and font, with a trailing separator.
    QString DataPath;
    // Desktop size the logical screen is chosen from; empty: the primary screen's.
    QSize Desktop;
    // Settings file (INI); empty: the per-user store of organisation "Qorv", application "Zindaro".
    QString SettingsFile;
    // Opens help, the website and the e-mail link; empty: the desktop's default handler.
    std::function<void(const QUrl&)> OpenUrl;
    // Millisecond tick count for the simulation clock; empty: a monotonic clock.
    std::function<uint32_t()> TickCount;
    // Sound and music on real devices (false: silent, for tests).
    bool RealAudio = true;
    // Fixed-seed dice and music choices (tests); 0: seeded from the clock.
    uint64_t Seed = 0;
    // Report start-up failures in a message box too (the real program does).
    bool MessageBoxes = true;
};

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(TMainFormOptions Options);
    ~TMainForm() override;

    // FormCreate's choices.
    int ScreenWidth = 800, ScreenHeight = 600;
    double ScreenFitScale = 0;
    QString DataPath;
    // Not empty when no Data folder was found: start-up reports it.
    QString DataFolderError;
    bool FirstActivation = true;
    bool Borderless = false;

    // Runs once, on the first showing of the window. False when a data file is missing or
    // unreadable: the error has been reported and the program should end with status 1.
    bool StartUp();
    bool StartedUp() const { return FStartedUp; }
    QString StartUpError() const { return FStartUpError; }

    // The frame everything is drawn into.
    QImage BackBuffer;
    QFont Font;      // the display face at 16 points
    QImage MenuBitmap;
    QImage ResultsBitmap;

    TRandom Rng;
    TGame Game;
    TCamera Camera;
    TMouseState Mouse;
    TTheme Theme;
    TMenuState Menu;
    bool DrawShadows = true;

    // Event handlers, public so tests can drive them directly.
    void FormClick();
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);
    void FormMouseUp();
    void FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void GameTimerTimer();
    // Game ticks that kept the picture they found, the dice at rest and nothing else changed.
    int KeptFrames() const { return FKeptFrames; }
    void ScrTimerTimer();
    void DelayTimerTimer();
    void RollAgainClick();
    void EndGameClick();
    void Theme1BtnClick();
    void ShadowBtnClick();
    void SoundBtnClick();
    void MusicBtnClick();
    void Player2Click();
    void Player3Click();
    void Player4Click();
    void Player5Click();
    void StartGame();

    // Child controls.
    std::array<TImageButton*, 6> PlayerBtn{};   // Player1..Player5 ([1..5])
    std::array<TImageButton*, 6> PlayerAuto{};  // Player1Auto..Player5Auto
    std::array<QLineEdit*, 6> PlayerNameBox{};  // Player1Name..Player5Name
    TImageButton* Theme1Btn = nullptr;
    TImageButton* Theme2Btn = nullptr;
    TImageButton* SoundBtn = nullptr;
    TImageButton* MusicBtn = nullptr;
    TImageButton* ShadowBtn = nullptr;
    TXiButton* RollAgain = nullptr;
    TXiButton* EndGame = nullptr;
    QTimer* GameTimer = nullptr;
    QTimer* ScrTimer = nullptr;
    QTimer* DelayTimer = nullptr;
    TAudio* Audio() const { return FAudio.get(); }

    // The settings as they stand now (what closing the window writes).
    TSettings CurrentSettings() const;
    // Writes the settings (FormDestroy's job); false when the store cannot be written.
    bool SaveSettingsNow();

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void CreateControls();
    TImageButton* MakeToggle(int Left, int Top, int Group, bool AllowAllUp);
    void ApplySettings(const TSettings& Settings);
    bool LoadThemeNow(bool Classic, const TDecodedPictures* Decoded = nullptr);
    void SyncWithGame();
    void ShowResultsPicture();
    void ReportStartUpFailure(const QString& Message);
    void OpenLink(const QUrl& Url);
    bool DieContainsMouse(int i) const;
    uint32_t Now() const;

    TMainFormOptions FOptions;
    std::unique_ptr<TAudio> FAudio;
    bool FStartedUp = false;
    bool FLeftPressed = false;
    int FMenuDrawn = -1; // the menu screen BackBuffer shows, -1 for none
    std::optional<TFrameKey> FShownFrame; // the game picture BackBuffer shows, if it shows one
    int FKeptFrames = 0;
    QString FStartUpError;
};
