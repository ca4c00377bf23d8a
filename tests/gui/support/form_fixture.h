// The main window opened on the offscreen platform with a fake clock, fixed-seed dice and
// silent audio, and the player's ways of driving it: pointer moves, clicks, frames.
#pragma once

#include "screens/Screen.h"

#include "shell/MainForm.h"
#include "render/DieDraw.h"
#include "render/Frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class Form : public testing::Test {
public:
    QTemporaryDir Dir;
    uint32_t Tick = 5000;
    std::vector<QUrl> Opened;
    std::unique_ptr<TMainForm> F;
    QString TranslationFile; // a translation spoken whatever the settings say (see TMainFormOptions)
    QString HistoryFile;     // the history of games; empty: none is kept
    bool OwnFrame = true;    // the window draws into a frame of its own (BackBuffer), looked at
    double RefreshRate = 0;  // the screen's refresh the window is told (0: the platform's)

    void Open(QSize Desktop = {1024, 768}, double PixelRatio = 0)
    {
        TMainFormOptions o;
        o.OwnFrame = OwnFrame;
        o.RefreshRate = RefreshRate;
        o.SolveAhead = false; // the solver starts when a test first needs it
        o.PixelRatio = PixelRatio;
        o.DataPath = ZINDARO_DATA_DIR;
        o.Desktop = Desktop;
        o.SettingsFile = Dir.filePath("Zindaro.conf");
        o.OpenUrl = [this](const QUrl& u) { Opened.push_back(u); };
        o.TickCount = [this] { return Tick; };
        o.RealAudio = false;
        o.Seed = 7;
        o.MessageBoxes = false;
        o.TranslationFile = TranslationFile;
        o.HistoryFile = HistoryFile;
        F = std::make_unique<TMainForm>(o);
        ASSERT_TRUE(F->StartUp()) << F->StartUpError().toStdString();
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    }

    void Move(int X, int Y, Qt::KeyboardModifiers Mods = Qt::NoModifier, Qt::MouseButtons Buttons = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(X, Y), F->mapToGlobal(QPointF(X, Y)), Qt::NoButton, Buttons, Mods);
        QApplication::sendEvent(F.get(), &e);
    }
    // A player's click: the pointer moves there, presses and releases.
    void Click(int X, int Y)
    {
        Move(X, Y);
        QTest::mouseClick(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
    }
    // Clicks a menu item where it is drawn on the window, whatever its scale.
    void ClickItem(TMenuItem Item)
    {
        const TRect r = F->Menu.Items[Item].Rect;
        const QPoint p = OnWindow((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        Click(p.x(), p.y());
    }
    // The window point at the middle of a logical pixel.
    QPoint OnWindow(int X, int Y) const
    {
        return QPoint(int(F->Map.ToDeviceX(X + 0.5) / F->PixelRatio()), int(F->Map.ToDeviceY(Y + 0.5) / F->PixelRatio()));
    }
    void ClickWidget(QWidget* W) { QTest::mouseClick(W, Qt::LeftButton, Qt::NoModifier, QPoint(W->width() / 2, W->height() / 2)); }
    void MenuTick() { F->FrameTick(); }
    // One frame of the game, 10 ms after the last. With CheckKeptFrames, a frame the tick kept
    // must be the picture of the game as it is.
    bool CheckKeptFrames = false;
    void Frame()
    {
        Tick += 10;
        const int kept = F->KeptFrames();
        F->FrameTick();
        if (CheckKeptFrames && F->KeptFrames() > kept) {
            // What the screen draws afresh now must be the frame it kept.
            const QImage keptFrame = F->BackBuffer.copy();
            F->DrawAfresh();
            EXPECT_TRUE(keptFrame == F->BackBuffer) << "a kept frame is not the game as it is now";
        }
    }
    void Idle(int Frames)
    {
        for (int i = 0; i < Frames; ++i)
            Frame();
    }
    void FramesUntilRest()
    {
        for (int i = 0; i < 20000 && (!F->Game.DiceAtRest() || !F->Game.Evaluated()); ++i)
            Frame();
        ASSERT_TRUE(F->Game.DiceAtRest());
    }
    QPoint DieOnScreen(int i)
    {
        const TVector3 p = F->Game.DiceSet()[i].Position;
        const TScreenPoint s = F->Camera.WorldToScreen(p.X, p.Y, p.Z);
        return {s.X, s.Y};
    }
    QPoint RowOnSheet(int Row) { return {F->Camera.ScoreX + 100, F->Camera.ScoreY + 7 + 21 * Row + 10}; }
};
