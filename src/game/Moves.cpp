/*
 * Carries moves between their forms: a request to the game's verbs, a click not yet decided, and
 * letters in a kept list. ApplyMove and ClickMoves serve live play, and ClickMoves only proposes
 * moves without making them. MovesText and ParseMoves share one table of letters, so what one
 * writes the other reads; ParseMoves checks form alone, and whether a move is legal is found when
 * it is played.
 */
#include "game/Moves.h"

#include "game/Game.h"

#include <cctype>

bool ApplyMove(TGame& Game, const TMove& Move)
{
    switch (Move.Kind) {
    case TMoveKind::Throw: return Game.ThrowDice();
    case TMoveKind::Hold: return Game.HoldDie(Move.Arg);
    case TMoveKind::RollAgain: return Game.RollAgain();
    case TMoveKind::Record: return Game.RecordRow(Move.Arg);
    // Whether it acts is asked before the call, as the call can change the answer; the cases below
    // do the same.
    case TMoveKind::EndGame: {
        const bool Acts = Game.Playing();
        Game.EndGame();
        return Acts;
    }
    case TMoveKind::ConfirmEnd: {
        const bool Acts = Game.EndGameAsked();
        Game.ConfirmEndGame();
        return Acts;
    }
    case TMoveKind::PlayOn: {
        const bool Acts = Game.EndGameAsked();
        Game.CancelEndGame();
        return Acts;
    }
    case TMoveKind::LeaveResults: {
        const bool Acts = Game.ResultsShown();
        if (Acts)
            Game.DismissResults();
        return Acts;
    }
    }
    return false;
}

// The order decides: shown results and then the open question take the click before the dice do,
// and a computer's turn takes none.
std::vector<TMove> ClickMoves(const TGame& Game, const std::function<bool(int)>& DieUnderPointer)
{
    if (Game.ResultsShown())
        return {{TMoveKind::LeaveResults}};
    if (Game.EndGameAsked())
        return {{TMoveKind::PlayOn}};
    if (!Game.Playing() || !Game.DiceSet().Filled() || Game.IsComputer()[Game.CurrentPlayer()])
        return {};
    if (Game.AwaitingThrow())
        return {{TMoveKind::Throw}};
    // A hovered row wins over the dice, once they are scored.
    if (Game.HoverRow() != 0 && Game.Evaluated())
        return {{TMoveKind::Record, Game.HoverRow()}};
    std::vector<TMove> Moves;
    for (int i = 1; i <= DiceCount; ++i)
        if (DieUnderPointer(i))
            Moves.push_back({TMoveKind::Hold, i});
    return Moves;
}

namespace {

// The letters of the kept moves; the others never go into a list.
constexpr struct {
    TMoveKind Kind;
    char Letter;
    // When set, a number must follow the letter; otherwise none may.
    bool HasArg;
} MoveLetters[] = {
    {TMoveKind::Throw, 't', false},
    {TMoveKind::Hold, 'h', true},
    {TMoveKind::RollAgain, 'a', false},
    {TMoveKind::Record, 'r', true},
    {TMoveKind::ConfirmEnd, 'e', false},
};

} // namespace

// Player 1 recording row 7 at throw 2 gives 12r7. Player and throw must be single digits, and
// kinds missing from the table write nothing.
std::string MovesText(const std::vector<TPlayedMove>& Moves)
{
    std::string Text;
    Text.reserve(Moves.size() * 5);
    for (const TPlayedMove& m : Moves) {
        for (const auto& l : MoveLetters)
            if (l.Kind == m.Move.Kind) {
                if (!Text.empty() && Text.back() != '\n')
                    Text += ' ';
                Text += static_cast<char>('0' + m.Player);
                Text += static_cast<char>('0' + m.Throw);
                Text += l.Letter;
                if (l.HasArg)
                    Text += std::to_string(m.Move.Arg);
            }
        // A record or an end closes the turn's line.
        if (m.Move.Kind == TMoveKind::Record || m.Move.Kind == TMoveKind::ConfirmEnd)
            Text += '\n';
    }
    return Text;
}

// On false, Moves holds the moves read before the bad word.
bool ParseMoves(std::string_view Text, std::vector<TPlayedMove>* Moves, std::string* Error)
{
    Moves->clear();
    size_t i = 0;
    while (i < Text.size()) {
        if (Text[i] == ' ' || Text[i] == '\n') {
            ++i;
            continue;
        }
        size_t End = i;
        while (End < Text.size() && Text[End] != ' ' && Text[End] != '\n')
            ++End;
        const std::string_view Word = Text.substr(i, End - i);
        i = End;
        auto Refuse = [&] {
            if (Error)
                *Error = "not a move: \"" + std::string(Word.substr(0, 12)) + "\"";
            return false;
        };
        if (Word.size() < 3 || Word[0] < '1' || Word[0] > '5' || Word[1] < '1' || Word[1] > '3')
            return Refuse();
        TPlayedMove m;
        m.Player = Word[0] - '0';
        m.Throw = Word[1] - '0';
        bool Known = false;
        for (const auto& l : MoveLetters) {
            if (l.Letter != Word[2])
                continue;
            // 11t2 and 11h are refused here, while 11h9 passes and is refused by PlayKept. Two
            // digits at most keep stoi within range.
            const std::string_view Arg = Word.substr(3);
            if (l.HasArg != !Arg.empty() || Arg.size() > 2)
                return Refuse();
            // isdigit needs the cast: a negative char is undefined for it.
            for (char c : Arg)
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return Refuse();
            m.Move = {l.Kind, Arg.empty() ? 0 : std::stoi(std::string(Arg))};
            Known = true;
        }
        if (!Known)
            return Refuse();
        Moves->push_back(m);
    }
    return true;
}
