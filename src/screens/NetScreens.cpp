/*
 * Runs the screens for hosting, joining and waiting in a game across machines, all working on the
 * one session the window holds. A chosen word goes through ChooseNetItem, which changes the host's
 * settings, calls the session or connects the joiner. The host and waiting screens listen for the
 * session's Changed signal while they show, mark again which words react, and ask for a new
 * picture. Drawing then reads those Hot flags, so marking has to come before it.
 */
#include "screens/NetScreens.h"

#include "shell/MainForm.h"
#include "netplay/NetPlay.h"
#include "netplay/NetSession.h"
#include "shell/TestChannel.h"
#include "render/Sheet.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

const QColor Maroon(128, 0, 0);

} // namespace

// True means the item was one of these, even when its action failed; false leaves it to the
// caller.
bool ChooseNetItem(TMainForm& W, TMenuItem Item)
{
    auto& Host = static_cast<THostScreen&>(W.ScreenObject(HostScreen));
    switch (Item) {
    case HostRulesItem:
        Host.Professional = !Host.Professional;
        Host.Rehost();
        return true;
    case HostSeatsItem:
        // Steps through 1 to 4 - Computers and wraps: with one computer seat, 1, 2, 3, then 1
        // again. Remote and Computers together never pass 4, and Remote never falls to 0.
        Host.Remote = Host.Remote % (4 - Host.Computers) + 1;
        Host.Rehost();
        return true;
    case HostComputersItem:
        // Counts from 0 to 4 - Remote: with Remote 2 it goes 0, 1, 2, 0. With Remote 4 the divisor
        // is 1 and the count stays 0.
        Host.Computers = (Host.Computers + 1) % (5 - Host.Remote);
        Host.Rehost();
        return true;
    case JoinAgainItem: {
        QString Why;
        W.NetSession().Rejoin(&Why);
        return true;
    }
    case HostStartItem:
        W.NetSession().Start();
        return true;
    case HostGiveItem:
        W.NetSession().GiveSeat();
        return true;
    case HostEndItem:
        W.NetSession().EndGame();
        return true;
    case JoinConnectItem:
        // The screen changes only after a successful join; otherwise the join screen stays up with
        // the reason Connect stored.
        if (static_cast<TJoinScreen&>(W.ScreenObject(JoinScreen)).Connect())
            W.ShowScreen(WaitScreen);
        return true;
    default:
        return false;
    }
}

// ---- Every network screen ------------------------------------------------------------------

void TNetMenuScreen::Enter()
{
    TMenuScreen::Enter();
    // MarkHot is virtual, so each screen's own rules run at every piece of news. Nothing clears
    // the flags first here, unlike in TMenuScreen::Enter, so an override must assign false as well
    // as true. The connection is kept in FNews for Leave to cut, so each Enter needs its Leave.
    FNews = QObject::connect(&W.NetSession(), &TNetSession::Changed, &W, [this] {
        MarkHot(W.Menu);
        Invalidate();
    });
}

void TNetMenuScreen::Leave()
{
    // Cut before the flags are cleared, or later news could make this screen's items hot again
    // under another screen.
    QObject::disconnect(FNews);
    TMenuScreen::Leave();
}

void TNetMenuScreen::DrawSession(TMenuPainter& P, int Y)
{
    TNetSession& S = W.NetSession();
    P.Size(18);
    QPainter& p = P.Painter();
    p.setPen(Maroon);
    for (const QString& Line : S.SeatLines()) {
        DrawTextAt(p, 200, Y, Line);
        Y += 26;
    }
    P.Size(25);
    // Y has moved past the seats: from 352, three lines stand at 352, 378 and 404, and the status
    // at 450.
    P.Text(S.Status(), 2, Y + 20, 2);
}

// ---- Hosting -------------------------------------------------------------------------------

void THostScreen::Enter()
{
    // Back from the game for a wait, the game hosted stays.
    if (!W.NetSession().Shown)
        Rehost();
    // Comes after Rehost, because it marks the items again and MarkHot reads the FReady set there.
    TNetMenuScreen::Enter();
}

void THostScreen::Rehost()
{
    QString Why;
    const QString Name = W.PlayerNameBox[1] ? W.PlayerNameBox[1]->text() : QStringLiteral("Host");
    TNetSession& S = W.NetSession();
    FReady = S.Ready(&Why);
    // Host is tried only if Ready succeeded, so Why holds the reason of whichever step failed. An
    // empty FProblem stands for success below and in DrawContent, so a failing step has to fill
    // Why.
    FProblem = FReady && S.Host(Professional, Remote, Computers, false, Name, W.GamePort(), &Why) ? QString() : Why;
    if (FProblem.isEmpty())
        TTestChannel::Tell("hosting port=" + std::to_string(S.Port()) + " code=" + S.Code().toStdString());
    MarkHot(W.Menu);
    Invalidate();
}

void THostScreen::MarkHot(TMenuState& Menu)
{
    TMenuScreen::MarkHot(Menu);
    // Without the network there is nothing to choose.
    const bool Choosing = FReady && !W.NetSession().Game().Playing();
    Menu.Items[HostRulesItem].Hot = Choosing;
    // A professional game offers no choice of seats, but Remote and Computers keep their values
    // and are still passed to Host.
    Menu.Items[HostSeatsItem].Hot = Menu.Items[HostComputersItem].Hot = Choosing && !Professional;
    Menu.Items[HostStartItem].Hot = W.NetSession().CanStart();
    Menu.Items[HostGiveItem].Hot = Menu.Items[HostEndItem].Hot = W.NetSession().WaitingSeat() != 0;
}

void THostScreen::DrawContent(TMenuPainter& P)
{
    TNetSession& S = W.NetSession();
    P.Size(40);
    P.Text(QCoreApplication::translate("Net", "Host Game"), 2, 145, 2);
    P.Size(25);
    // Without the network the session has no address, code or seats worth showing, so only the
    // reason is drawn.
    if (!FReady) {
        P.Text(QCoreApplication::translate("Net", "Cannot host: %1").arg(FProblem), 2, 220, 2);
        return;
    }
    const QString Rules = Professional ? QCoreApplication::translate("Net", "Professional game")
                                       : QCoreApplication::translate("Net", "Classic game");
    // Once the game is on, its rules and seats are told, no longer chosen.
    if (W.Menu.Items[HostRulesItem].Hot)
        P.Item(HostRulesItem, Rules, 2, 200, 2);
    else
        P.Text(Rules, 2, 200, 2);
    // Drawn only while hot, so the words disappear once play begins or the rules turn
    // professional.
    if (W.Menu.Items[HostSeatsItem].Hot) {
        P.Item(HostSeatsItem, QCoreApplication::translate("Net", "Seats for players elsewhere: %1").arg(Remote), 2, 228, 2);
        P.Item(HostComputersItem, QCoreApplication::translate("Net", "Computer seats here: %1").arg(Computers), 2, 256, 2);
    }
    if (!FProblem.isEmpty()) {
        P.Text(QCoreApplication::translate("Net", "Cannot host: %1").arg(FProblem), 2, 300, 2);
        return;
    }
    P.Size(18);
    QPainter& p = P.Painter();
    p.setPen(Maroon);
    DrawTextAt(p, 200, 294, QCoreApplication::translate("Net", "Address:  %1").arg(S.Addresses().join(QStringLiteral("   "))));
    // Splits the code after its fourth character for reading aloud: ABCDEFGH shows as ABCD-EFGH.
    DrawTextAt(p, 200, 320, QCoreApplication::translate("Net", "Code:  %1-%2").arg(S.Code().left(4), S.Code().mid(4)));
    DrawSession(P, 352);
    if (W.Menu.Items[HostGiveItem].Hot) {
        P.Size(22);
        P.Item(HostGiveItem, QCoreApplication::translate("Net", "Give the seat to the computer"), 2, 515, 2);
        P.Item(HostEndItem, QCoreApplication::translate("Net", "End the game"), 2, 548, 2);
    }
    P.Size(40);
    if (W.Menu.Items[HostStartItem].Hot)
        P.Item(HostStartItem, QCoreApplication::translate("Net", "Start Game"), 33, 0, 2);
}

// ---- Joining -------------------------------------------------------------------------------

TJoinScreen::TJoinScreen(TMainForm& Window) : TMenuScreen(Window)
{
    // The window is each box's Qt parent and deletes it; the screen only keeps pointers. Boxes
    // start hidden, and Enter and Leave show and hide them through Controls.
    auto Box = [&](int Y, const QString& Text, int Width) {
        auto* B = new QLineEdit(Text, &W);
        W.PlaceControl(B, QRect(330, Y, Width, 30));
        B->setFrame(false);
        B->setMaxLength(60);
        B->hide();
        return B;
    };
    FAddress = Box(220, QStringLiteral("127.0.0.1:%1").arg(W.GamePort()), 240);
    FCode = Box(265, QString(), 140);
    FCode->setPlaceholderText(QStringLiteral("ABCD-EFGH"));
    FName = Box(310, QCoreApplication::translate("Net", "Player"), 180);
}

std::vector<QWidget*> TJoinScreen::Controls() const { return {FAddress, FCode, FName}; }

void TJoinScreen::Enter()
{
    QString Why;
    // Must be set before TMenuScreen::Enter, which calls MarkHot and so decides from FReady
    // whether Join reacts.
    FReady = W.NetSession().Ready(&Why);
    FProblem = FReady ? QString() : QCoreApplication::translate("Net", "Cannot join: %1").arg(Why);
    TMenuScreen::Enter();
}

void TJoinScreen::MarkHot(TMenuState& Menu)
{
    TMenuScreen::MarkHot(Menu);
    Menu.Items[JoinConnectItem].Hot = FReady;
}

// Only tries the join and records the outcome; ChooseNetItem switches the screen. On failure the
// typed text stays in the boxes for another try.
bool TJoinScreen::Connect()
{
    QString Why;
    if (W.NetSession().Join(FAddress->text(), FCode->text(), FName->text(), &Why)) {
        FProblem.clear();
        return true;
    }
    FProblem = Why;
    Invalidate();
    return false;
}

void TJoinScreen::DrawContent(TMenuPainter& P)
{
    P.Size(40);
    P.Text(QCoreApplication::translate("Net", "Join Game"), 2, 145, 2);
    P.Size(18);
    QPainter& p = P.Painter();
    p.setPen(Maroon);
    // The labels sit one pixel below the tops of the boxes made in the constructor (220, 265,
    // 310), so the two sets of numbers must move together.
    DrawTextAt(p, 200, 221, QCoreApplication::translate("Net", "Address"));
    DrawTextAt(p, 200, 266, QCoreApplication::translate("Net", "Code"));
    DrawTextAt(p, 200, 311, QCoreApplication::translate("Net", "Your name"));
    DrawTextAt(p, 200, 365, QCoreApplication::translate("Net", "The host's screen shows the address and the code."));
    if (!FProblem.isEmpty()) {
        P.Size(25);
        P.Text(FProblem, 2, 420, 2);
    }
    P.Size(40);
    if (FReady)
        P.Item(JoinConnectItem, QCoreApplication::translate("Net", "Join"), 33, 0, 2);
}

// ---- Waiting -------------------------------------------------------------------------------

void TWaitScreen::MarkHot(TMenuState& Menu)
{
    TNetMenuScreen::MarkHot(Menu);
    // Worked out again at each piece of session news, so Join Again comes and goes while the
    // screen is up.
    Menu.Items[JoinAgainItem].Hot = W.NetSession().CanRejoin();
}

void TWaitScreen::DrawContent(TMenuPainter& P)
{
    P.Size(40);
    P.Text(QCoreApplication::translate("Net", "Game Across Machines"), 2, 145, 2);
    DrawSession(P, 215);
    if (W.Menu.Items[JoinAgainItem].Hot) {
        P.Size(40);
        P.Item(JoinAgainItem, QCoreApplication::translate("Net", "Join Again"), 33, 0, 2);
    }
}
