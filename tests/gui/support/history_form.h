// The main window on the offscreen platform with a history file of its own (in a temporary
// folder), a fake clock, fixed-seed dice and silent audio, and the clicks that drive it.
#pragma once

#include "history/GameHistory.h"
#include "shell/MainForm.h"
#include "screens/MenuScreens.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

class HistoryForm : public testing::Test {
public:
    QTemporaryDir Dir;
    QString History = Dir.filePath("zindaro.sqlite");
    uint32_t Tick = 5000;
    std::unique_ptr<TMainForm> F;

    void Open(uint64_t Seed = 7)
    {
        TMainFormOptions o;
        o.OwnFrame = true; // the frames are looked at
        o.SolveAhead = false; // the solver starts when a test first needs it
        o.DataPath = ZINDARO_DATA_DIR;
        o.Desktop = {1024, 768};
        o.SettingsFile = Dir.filePath("Zindaro.conf");
        o.OpenUrl = [](const QUrl&) {};
        o.TickCount = [this] { return Tick; };
        o.RealAudio = false;
        o.Seed = Seed;
        o.MessageBoxes = false;
        o.HistoryFile = History;
        F = std::make_unique<TMainForm>(o);
        ASSERT_TRUE(F->StartUp()) << F->StartUpError().toStdString();
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        ASSERT_NE(F->History(), nullptr);
    }
    void Click(int X, int Y)
    {
        QMouseEvent m(QEvent::MouseMove, QPointF(X, Y), F->mapToGlobal(QPointF(X, Y)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(F.get(), &m);
        QTest::mouseClick(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
    }
    // What the Scores screen shows.
    TScoresScreen& Scores() { return F->ScreenAs<TScoresMenuScreen>(ScoresScreen).Scores(); }
    void ClickItem(TMenuItem Item)
    {
        const TRect r = F->Menu.Items[Item].Rect;
        Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void ClickRect(const TRect& R) { Click((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2); }
    // A classic game for one player named Name, started from the set-up screen.
    void StartSolo(const QString& Name)
    {
        F->FrameTick(); // the main menu's items are drawn and react
        ClickItem(ClassicGameItem);
        F->FrameTick();
        F->PlayerNameBox[1]->setText(Name);
        ClickItem(StartGameItem);
        ASSERT_TRUE(F->InGame());
    }
};
