// The screens of a game across machines, in the menus' style: hosting one (the rules, the seats
// for joiners, the address and code to tell them, who has joined, Start Game), joining one (the
// address, the code, the name) and the joiner's waiting screen (the seats, the host's word,
// the game as it goes, "waiting for NAME" while the host waits for a player to come back).
#pragma once

#include "screens/MenuScreens.h"

#include <QMetaObject>

class QLineEdit;
class TNetSession;

// The window's session, made on first use; its news moves the game shown (NetPlay.h).
inline constexpr const char* NetSessionName = "zindaroNetSession";
TNetSession& NetSession(TMainForm& Window);
// The network screens' own words, chosen by a click or Enter.
bool ChooseNetItem(TMainForm& Window, TMenuItem Item);

// A screen that follows the session's news while it shows.
class TNetMenuScreen : public TMenuScreen {
public:
    using TMenuScreen::TMenuScreen;
    void Enter() override;
    void Leave() override;

protected:
    // The seats and the session's word, from Y down.
    void DrawSession(TMenuPainter& P, int Y);

private:
    QMetaObject::Connection FNews;
};

class THostScreen : public TNetMenuScreen {
public:
    using TNetMenuScreen::TNetMenuScreen;
    TScreenId Id() const override { return HostScreen; }
    void Enter() override;
    // The game is hosted again with the rules and seats now chosen.
    void Rehost();
    // What stands in the way of hosting, told after "Cannot host:" (empty: nothing).
    const QString& Problem() const { return FProblem; }
    bool Professional = false;
    int Remote = 1;
    int Computers = 0;

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;

private:
    QString FProblem;
    bool FReady = false; // the network module is open
};

class TJoinScreen : public TMenuScreen {
public:
    explicit TJoinScreen(TMainForm& Window);
    TScreenId Id() const override { return JoinScreen; }
    // Opens the network the first time; without it the screen says so and offers no Join.
    void Enter() override;
    // Connects with what the boxes say; false with the reason shown.
    bool Connect();
    // What went wrong, as the screen says it (empty: nothing).
    const QString& Problem() const { return FProblem; }

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;
    std::vector<QWidget*> Controls() const override;

private:
    QLineEdit* FAddress;
    QLineEdit* FCode;
    QLineEdit* FName;
    QString FProblem;
    bool FReady = false;
};

class TWaitScreen : public TNetMenuScreen {
public:
    using TNetMenuScreen::TNetMenuScreen;
    TScreenId Id() const override { return WaitScreen; }

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;
};
