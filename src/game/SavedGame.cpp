#include "game/SavedGame.h"

#include "dice/World.h"
#include "game/CheckSum.h"
#include "game/GameCheck.h"

#include <cmath>
#include <cstring>

namespace {

constexpr char Magic[8] = {'Z', 'N', 'D', 'R', 'G', 'A', 'M', 'E'};
constexpr size_t HeadSize = sizeof Magic + 4;
constexpr size_t SumSize = 8;

// Limits a saved game never comes near: anything beyond them is damage.
constexpr int MaxTextBytes = 4096;
constexpr int MinScore = -100, MaxScore = 1000; // a cell, a candidate
constexpr int MaxTotal = ScoringRows * MaxScore;
constexpr int MaxRecorded = ScoringRows * MaxSeats;
constexpr int MaxDelay = 60000;
// Far more moves than the longest game makes (five players, every die held and put back).
constexpr int MaxMoves = 5000;
constexpr double MaxCoordinate = 1e6;
// A throw that has not come to rest after this many steps (ten minutes) is stopped where it is.
constexpr int64_t SettleLimitSteps = 60000;

uint64_t GetLittle(std::string_view Bytes, size_t At, int Count)
{
    uint64_t v = 0;
    for (int k = Count - 1; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(Bytes[At + static_cast<size_t>(k)]);
    return v;
}

void PutLittle(std::string& Out, uint64_t V, int Count)
{
    for (int k = 0; k < Count; ++k, V >>= 8)
        Out.push_back(static_cast<char>(V & 0xFF));
}

// The two directions of one walk over the fields (Transfer below): the writer appends each
// value, the reader takes it back and refuses it when it lies outside its bounds.
class TWriter {
public:
    static constexpr bool Reading = false;
    std::string Out;

    bool Ok() const { return true; }
    void Int(int& V, int, int, const char*) { PutLittle(Out, static_cast<uint32_t>(V), 4); }
    void Long(int64_t& V, int64_t, int64_t, const char*) { PutLittle(Out, static_cast<uint64_t>(V), 8); }
    void Bits(uint64_t& V, const char*) { PutLittle(Out, V, 8); }
    void Flag(bool& V, const char*) { Out.push_back(V ? 1 : 0); }
    void Real(double& V, const char*)
    {
        uint64_t b = 0;
        std::memcpy(&b, &V, sizeof b);
        PutLittle(Out, b, 8);
    }
    void Text(std::string& V, const char*)
    {
        PutLittle(Out, static_cast<uint32_t>(V.size()), 4);
        Out += V;
    }
};

class TReader {
public:
    static constexpr bool Reading = true;
    TReader(std::string_view In, size_t At) : In(In), At(At) {}
    std::string_view In;
    size_t At;
    std::string Fault;

    bool Ok() const { return Fault.empty(); }
    bool Refuse(const std::string& Why)
    {
        if (Fault.empty())
            Fault = Why;
        return false;
    }
    bool Take(int Count, uint64_t* V, const char* Name)
    {
        if (!Ok())
            return false;
        if (In.size() - At < static_cast<size_t>(Count))
            return Refuse(std::string("the bytes end inside ") + Name);
        *V = GetLittle(In, At, Count);
        At += static_cast<size_t>(Count);
        return true;
    }
    void OutOfRange(const char* Name) { Refuse(std::string(Name) + " is out of range"); }

    void Int(int& V, int Lo, int Hi, const char* Name)
    {
        uint64_t b = 0;
        if (!Take(4, &b, Name))
            return;
        const auto v = static_cast<int32_t>(static_cast<uint32_t>(b));
        if (v < Lo || v > Hi)
            return OutOfRange(Name);
        V = v;
    }
    void Long(int64_t& V, int64_t Lo, int64_t Hi, const char* Name)
    {
        uint64_t b = 0;
        if (!Take(8, &b, Name))
            return;
        const auto v = static_cast<int64_t>(b);
        if (v < Lo || v > Hi)
            return OutOfRange(Name);
        V = v;
    }
    void Bits(uint64_t& V, const char* Name) { Take(8, &V, Name); }
    void Flag(bool& V, const char* Name)
    {
        uint64_t b = 0;
        if (!Take(1, &b, Name))
            return;
        if (b > 1)
            return OutOfRange(Name);
        V = b == 1;
    }
    void Real(double& V, const char* Name)
    {
        uint64_t b = 0;
        if (!Take(8, &b, Name))
            return;
        double v = 0;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v) || std::fabs(v) > MaxCoordinate)
            return OutOfRange(Name);
        V = v;
    }
    void Text(std::string& V, const char* Name)
    {
        uint64_t n = 0;
        if (!Take(4, &n, Name))
            return;
        if (n > MaxTextBytes)
            return OutOfRange(Name);
        if (In.size() - At < n)
            return static_cast<void>(Refuse(std::string("the bytes end inside ") + Name));
        V.assign(In.substr(At, n));
        At += n;
    }
};

template <class IO>
void Vector(IO& io, TVector3& V, const char* Name)
{
    io.Real(V.X, Name);
    io.Real(V.Y, Name);
    io.Real(V.Z, Name);
}

template <class IO>
void Die(IO& io, TDice& D)
{
    for (int c = 1; c <= 8; ++c)
        Vector(io, D.Corners[c], "a die's corner");
    Vector(io, D.Velocity, "a die's velocity");
    Vector(io, D.Position, "a die's position");
    Vector(io, D.Spin, "a die's spin");
    io.Real(D.StartTurn.W, "a die's start turn");
    io.Real(D.StartTurn.X, "a die's start turn");
    io.Real(D.StartTurn.Y, "a die's start turn");
    io.Real(D.StartTurn.Z, "a die's start turn");
    Vector(io, D.PreviousPosition, "a die's previous position");
    Vector(io, D.XContactCorner, "a die's contact corner");
    Vector(io, D.ZContactCorner, "a die's contact corner");
    io.Int(D.FloorSteps, 0, 1 << 30, "a die's floor steps");
    io.Flag(D.Moving, "a die's motion");
    io.Flag(D.OnFloor, "a die's floor contact");
    io.Flag(D.Held, "a die's hold");
}

} // namespace

// The walk over the game's fields the bytes hold, both ways, and the checks of what was read:
// the one place besides the game itself that sets its state, field by field.
struct TSavedGameWalk {
    // Every saved field, in the order of the bytes. Reading fills a game that was made for it.
    template <class IO>
    static void Transfer(IO& io, TGame& G)
    {
        io.Bits(G.FRng.State, "the random state");
        io.Flag(G.FProfessionalGame, "the rule set");
        io.Int(G.FPlayerCount, 1, MaxSeats, "the number of players");
        io.Int(G.FCurrentPlayer, 1, MaxSeats, "the current player");
        for (int p = 1; p <= MaxSeats; ++p) {
            io.Text(G.FPlayerName[p], "a player's name");
            io.Flag(G.FIsComputer[p], "a player's kind");
            io.Flag(G.FIsExpert[p], "a player's kind");
            io.Flag(G.FThirdThrowLeft[p], "a third throw");
        }
        for (int Row = 1; Row <= Total; ++Row)
            for (int p = 1; p <= MaxSeats; ++p)
                io.Int(G.FScoreCard.Cell[Row][p], Row == Total ? -MaxTotal : EmptyScore, Row == Total ? MaxTotal : MaxScore,
                       "a cell of the sheet");
        for (int Row = 1; Row <= ScoringRows; ++Row)
            io.Int(G.FCandidateScores[Row], MinScore, MaxScore, "a candidate score");
        io.Flag(G.FRerolled, "the throw of the turn");
        io.Flag(G.FThirdThrowTaken, "the throw of the turn");
        io.Flag(G.FAwaitingThrow, "the waiting dice");
        io.Flag(G.FEvaluated, "the scored dice");
        io.Flag(G.FDiceAtRest, "the resting dice");
        io.Int(G.FHeldCount, 0, DiceCount, "the held dice");
        io.Int(G.FHoverRow, 0, ScoringRows, "the highlighted row");
        // Two status lines were kept here once; the window reads them off the state now. The
        // places stay, empty, so files of either kind read alike.
        std::string Unused;
        io.Text(Unused, "the message line");
        Unused.clear();
        io.Text(Unused, "the prompt line");
        io.Flag(G.FComputerStep.Pending, "the computer's step");
        io.Int(G.FComputerStep.Delay, 0, MaxDelay, "the computer's step");
        io.Int(G.FComputerStep.Kind, ComputerStepDecide, ComputerStepThrow, "the computer's step");
        int Count = static_cast<int>(G.FRecorded.size());
        io.Int(Count, 0, MaxRecorded, "the number of recorded scores");
        if (!io.Ok())
            return;
        G.FRecorded.resize(static_cast<size_t>(Count));
        for (TScoreEntry& e : G.FRecorded) {
            io.Int(e.Player, 1, MaxSeats, "a recorded score");
            io.Int(e.Row, 1, ScoringRows, "a recorded score");
            io.Int(e.Score, MinScore, MaxScore, "a recorded score");
            io.Int(e.Throw, 1, 3, "a recorded score");
        }
        for (int i = 1; i <= DiceCount && io.Ok(); ++i) {
            if constexpr (IO::Reading)
                G.FDiceSet.Replace(i);
            Die(io, G.FDiceSet[i]);
        }
        io.Long(G.FDiceSet.Steps, 0, int64_t{1} << 40, "the dice's steps");
        io.Long(G.FDiceSet.PendingMicroseconds, 0, StepMicroseconds - 1, "the dice's pending time");
    }

    // The game's list of moves (from version 2): the seed, the moves, and whether help was taken.
    template <class IO>
    static void TransferMoves(IO& io, TGame& G)
    {
        io.Bits(G.FSeed, "the seed");
        io.Flag(G.FReplayable, "the list of moves");
        io.Flag(G.FHelped, "the help taken");
        int Count = static_cast<int>(G.FMoveLog.size());
        io.Int(Count, 0, MaxMoves, "the number of moves");
        if (!io.Ok())
            return;
        G.FMoveLog.resize(static_cast<size_t>(Count));
        for (TPlayedMove& m : G.FMoveLog) {
            int Kind = static_cast<int>(m.Move.Kind);
            io.Int(m.Player, 1, MaxSeats, "a move");
            io.Int(m.Throw, 1, 3, "a move");
            io.Int(Kind, static_cast<int>(TMoveKind::Throw), static_cast<int>(TMoveKind::LeaveResults), "a move");
            io.Int(m.Move.Arg, 0, ScoringRows, "a move");
            m.Move.Kind = static_cast<TMoveKind>(Kind);
        }
    }

    // The setup the loaded game was started with, from its players.
    static TGameSetup SetupOfLoaded(const TGame& G)
    {
        TGameSetup Setup;
        Setup.Professional = G.ProfessionalGame();
        Setup.PlayerCount = G.PlayerCount();
        for (int p = 1; p <= MaxSeats; ++p) {
            Setup.Names[p] = G.PlayerName()[p];
            Setup.Computer[p] = G.IsComputer()[p];
            Setup.Expert[p] = G.IsExpert()[p];
        }
        return Setup;
    }

    // Whether the moves kept with a loaded game lead to its sheet: a list that does not is
    // dropped (the game plays on, not replayable), never trusted.
    static bool MovesLeadToSheet(const TGame& G)
    {
        TRandom Rng;
        TGame Replay(Rng);
        if (!Replay.Rebuild(G.StartSetup(), G.Seed(), G.MoveLog(), nullptr))
            return false;
        return Replay.Recorded() == G.Recorded() && std::memcmp(&Replay.ScoreCard().Cell, &G.ScoreCard().Cell, sizeof G.ScoreCard().Cell) == 0
            && Replay.ThirdThrowLeft() == G.ThirdThrowLeft();
    }

    // The rules a whole game keeps, which single values cannot show; empty when all hold.
    static std::string RuleBroken(const TGame& G)
    {
        if (G.ProfessionalGame() && G.PlayerCount() != 2)
            return "a professional game has two players";
        if (G.CurrentPlayer() > G.PlayerCount())
            return "the current player has no seat";
        for (int p = 1; p <= MaxSeats; ++p)
            if (G.IsExpert()[p] && !G.IsComputer()[p])
                return "an expert seat is not a computer's";
        bool Covered[13][MaxSeats + 1] = {};
        for (const TScoreEntry& e : G.Recorded()) {
            if (e.Player > G.PlayerCount() || Covered[e.Row][e.Player] || G.ScoreCard().Cell[e.Row][e.Player] != e.Score)
                return "the recorded scores do not match the sheet";
            if (!ScorePossible(e.Row, e.Score, e.Throw))
                return "a recorded score is one no dice can give";
            Covered[e.Row][e.Player] = true;
        }
        for (int p = 1; p <= MaxSeats; ++p) {
            int Sum = 0;
            for (int Row = 1; Row <= ScoringRows; ++Row) {
                const int c = G.ScoreCard().Cell[Row][p];
                if ((c != EmptyScore) != Covered[Row][p])
                    return "the recorded scores do not match the sheet";
                if (c != EmptyScore)
                    Sum += c;
                if (G.ProfessionalGame() && p == 1 && c != EmptyScore && G.ScoreCard().Cell[Row][2] != EmptyScore)
                    return "a professional row is taken twice";
            }
            if (G.ScoreCard().Cell[Total][p] != Sum)
                return "a total is not the sum of its column";
        }
        if (G.SheetFull())
            return "the sheet is full: the game is over";
        if (G.ThirdThrowTaken() && (!G.Rerolled() || G.ThirdThrowLeft()[G.CurrentPlayer()]))
            return "the third throw is taken and left at once";
        int Held = 0;
        for (int i = 1; i <= DiceCount; ++i) {
            const TDice& D = G.DiceSet()[i];
            Held += D.Held ? 1 : 0;
            if (D.Held && (D.Moving || OutsideBox(D.Position)))
                return "a held die is not at rest on the wall";
            for (int c = 1; c <= 8; ++c)
                if (std::fabs(VectorLength(D.Corners[c]) - std::sqrt(3.0)) > 1e-3)
                    return "a die is not a cube";
        }
        if (Held != G.HeldCount())
            return "the held dice are miscounted";
        if (G.DiceAtRest() && G.DiceSet().AnyMoving())
            return "the dice rest and move at once";
        if (G.ComputerStep().Pending && !G.IsComputer()[G.CurrentPlayer()])
            return "a computer's step is pending in a person's turn";
        return {};
    }

    // What the game can put right itself rather than refuse: names are made plain text, a loose
    // die outside the box (or flying past any throw's time) is set down in it, and the
    // candidate scores of dice at rest are worked out again from the faces they show.
    static void Repair(TGame& G)
    {
        for (int p = 1; p <= MaxSeats; ++p)
            G.FPlayerName[p] = CleanName(G.FPlayerName[p]);
        G.FDiceSet.SetDownEscaped();
        // A held die goes back where it lay when let go: that place too lies in the box.
        for (int i = 1; i <= DiceCount; ++i)
            if (G.FDiceSet[i].Held && OutsideBox(G.FDiceSet[i].PreviousPosition))
                G.FDiceSet[i].PreviousPosition = TVector3{0, FloorY + DieHalfSize, 0};
        if (G.FEvaluated && G.FDiceAtRest && !G.FDiceSet.AnyMoving()) {
            std::array<int, DiceCount> Faces{};
            for (int i = 1; i <= DiceCount; ++i)
                Faces[static_cast<size_t>(i - 1)] = G.FDiceSet[i].TopFace();
            G.FCandidateScores = ScoreDice(Faces, G.FRerolled, G.FThirdThrowTaken);
        }
        // A game shared across machines moves its computers' seats from elsewhere: kept in such
        // a turn, a computer has no step of its own pending. It gets the one the turn gives it
        // here (dice still rolling give it theirs as they come to rest).
        if (G.FIsComputer[G.FCurrentPlayer] && !G.FComputerStep.Pending) {
            if (G.FAwaitingThrow)
                G.FComputerStep = {true, ComputerThrowDelay, ComputerStepThrow, 0};
            else if (G.FEvaluated && G.FDiceAtRest && !G.FDiceSet.AnyMoving())
                G.FComputerStep = {true, ComputerLookDelay, ComputerStepDecide, 0};
        }
    }

    // Reads Bytes into G (a game of its own or the one to load into); the reason when refused.
    static std::string Read(std::string_view Bytes, TGame& G)
    {
        if (Bytes.size() < HeadSize + SumSize)
            return "too short to be a saved game";
        if (Bytes.substr(0, sizeof Magic) != std::string_view(Magic, sizeof Magic))
            return "not a saved game";
        const auto Version = static_cast<uint32_t>(GetLittle(Bytes, sizeof Magic, 4));
        if (Version < 1 || Version > SavedGameVersion)
            return "a saved game of version " + std::to_string(Version) + " (this program reads version "
                + std::to_string(SavedGameVersion) + ")";
        const std::string_view Body = Bytes.substr(0, Bytes.size() - SumSize);
        if (CheckSum(Body) != GetLittle(Bytes, Body.size(), 8))
            return "the check sum does not match: the bytes are damaged";
        TReader io(Body, HeadSize);
        Transfer(io, G);
        G.FMoveLog.clear();
        G.FReplayable = false; // a game saved before games kept their moves
        G.FHelped = false;
        if (Version >= 2)
            TransferMoves(io, G);
        if (!io.Ok())
            return io.Fault;
        if (io.At != Body.size())
            return "bytes are left over after the game";
        Repair(G);
        G.FStartSetup = SetupOfLoaded(G);
        if (G.FReplayable && !MovesLeadToSheet(G)) {
            G.FReplayable = false;
            G.FMoveLog.clear();
        }
        return RuleBroken(G);
    }

    // The dice run to rest at once (SettleDice), and a game just read made the running one.
    static void Settle(TGame& Game)
    {
        TDiceSet& Dice = Game.FDiceSet;
        if (!Dice.Filled() || !Dice.AnyMoving())
            return;
        for (int64_t k = 0; k < SettleLimitSteps && Dice.AnyMoving(); ++k)
            Dice.Step();
        for (int i = 1; i <= DiceCount; ++i)
            Dice[i].Moving = false;
        Dice.PendingMicroseconds = 0;
        Dice.TakeDrops(); // a game put away makes no sound
        Game.FDiceAtRest = true;
        Game.EvaluateDice();
    }
    static void TakeUp(TGame& Game)
    {
        // A running game on the game screen; the dice world's clock starts again with the
        // next frame.
        Game.FLastTick = 0;
        Game.FGameOpen = true;
        Game.FPhase = TGamePhase::Playing;
    }
};

namespace {

std::string Check(std::string_view Bytes)
{
    TRandom Rng;
    TGame Scratch(Rng);
    return TSavedGameWalk::Read(Bytes, Scratch);
}

} // namespace

bool GameInProgress(const TGame& Game)
{
    return Game.GameOpen() && !Game.ResultsShown() && Game.DiceSet().Filled();
}

void SettleDice(TGame& Game)
{
    TSavedGameWalk::Settle(Game);
}

void ReadyToPutAway(TGame& Game)
{
    SettleDice(Game);
    Game.CancelEndGame();
    Game.EndRecordMark();
}

std::string SaveGameState(const TGame& Game)
{
    TWriter io;
    io.Out.append(Magic, sizeof Magic);
    PutLittle(io.Out, SavedGameVersion, 4);
    // The walk only reads the game when writing.
    TSavedGameWalk::Transfer(io, const_cast<TGame&>(Game));
    TSavedGameWalk::TransferMoves(io, const_cast<TGame&>(Game));
    PutLittle(io.Out, CheckSum(io.Out), 8);
    return io.Out;
}

bool CheckGameState(std::string_view Bytes, std::string* Error)
{
    *Error = Check(Bytes);
    return Error->empty();
}

bool LoadGameState(std::string_view Bytes, TGame& Game, std::string* Error)
{
    // Checked whole on a game of its own first: a refusal leaves Game as it was.
    if (!CheckGameState(Bytes, Error))
        return false;
    TSavedGameWalk::Read(Bytes, Game);
    TSavedGameWalk::TakeUp(Game);
    return true;
}
