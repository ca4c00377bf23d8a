// The Scores screen of the menus: for one rule set at a time, the top ten, every player's
// figures, and for the chosen player two pictures: the totals of their last games as a line
// and how all their totals spread, as a histogram. A click on a rule set or on a name
// chooses it; the list of players scrolls (keys, wheel, the marks above and below it).
#pragma once

#include "history/GameStore.h"
#include "screens/Menu.h"

#include <QFont>
#include <QString>
#include <vector>

class QPainter;

struct TScoresData {
    TScoreTables Tables;
    std::vector<int> LastTotals; // the chosen player's last games, oldest first
    std::vector<int> AllTotals;  // every finished game of the chosen player, lowest first
};

class TScoresScreen {
public:
    // How many of the chosen player's last games the line shows, and how many players the
    // figures list.
    static constexpr int LastGames = 30;
    static constexpr int ListedPlayers = 6;
    static constexpr int HistogramBars = 10;

    bool Professional = false;
    QString Player;
    TPlayerKind Kind = TPlayerKind::Person;
    TScoresData Data;
    bool HistoryOff = false; // no store, or one that cannot be used

    // Reads the tables of the rule set and the chosen player's totals (the first player of
    // the figures when none is chosen or the chosen one has no games of this rule set).
    void Load(TGameStore* Store);
    // The screen's own part, drawn over the menu background between the title and "Back".
    void Draw(QPainter& Painter, const QFont& Face, int ScreenWidth, int ScreenHeight);
    // A click on a rule set or a name: true when the choice changed (Load again then).
    bool Click(int X, int Y);
    bool Hot(int X, int Y) const;
    // The keys' way of choosing: the other rule set, or the next (Step 1) or previous (-1)
    // player of the figures, round. True when the choice changed (Load again then).
    bool ToggleRuleSet();
    bool StepPlayer(int Step);
    // Scrolls the list of players by Rows (negative: up), within the list; true when it moved.
    bool Scroll(int Rows);
    // The first player of the figures the list shows (0: the top).
    int FirstListed() const { return FFirst; }
    // Where the last drawing put a name (the first place it shows; InFigures: its place in the
    // players' figures) or a rule set; empty when not drawn.
    TRect NameRect(const QString& Name, bool InFigures = false) const;
    TRect RuleSetRect(bool Professional) const;
    // Where the last drawing put the mark of the players above (Down false) or below the list.
    TRect ScrollMarkRect(bool Down) const;

private:
    struct TPick {
        TRect Rect;
        bool Professional;
        QString Player;
        TPlayerKind Kind;
        bool PicksPlayer;
        int Scroll = 0; // a "more above" or "more below" mark: the rows it scrolls
    };
    std::vector<TPick> FPicks;
    int FFirst = 0;
    // FFirst within the list as it is now.
    void ClampFirst();
};

// The word shown for a player's kind after a computer's name, or nothing for a person.
QString KindSuffix(TPlayerKind Kind);

class QImage;
class TGame;
struct TTheme;
// Writes who beat their best total into the bottom border of the results table, a picture
// drawn Scale device pixels to the logical pixel.
void MarkNewBests(QImage& Results, double Scale, const TGame& Game, const std::vector<bool>& NewBests, const TTheme& Theme,
                  const QFont& Face);
