// The game's side of the solver: the position the current player faces, the best move
// for it (the hint), and the expert computer player's decisions.
#include "game/Game.h"

TRowMask TGame::FreeRows() const
{
    TRowMask Free = 0;
    for (int Row = 1; Row <= ScoringRows; ++Row)
        if (IsRowFree(Row))
            Free |= RowBit(Row);
    return Free;
}

bool TGame::SolverPosition(TPosition& P) const
{
    if (!Playing() || AwaitingThrow || !Evaluated || !DiceAtRest)
        return false;
    P = TPosition{};
    P.Professional = ProfessionalGame;
    P.Free = FreeRows();
    if (P.Free == 0)
        return false;
    P.ThirdLeft = ThirdThrowLeft[CurrentPlayer];
    P.OtherThirdLeft = ProfessionalGame ? ThirdThrowLeft[3 - CurrentPlayer] : false;
    P.Throw = ThrowNumber();
    for (int i = 1; i <= 5; ++i) {
        const int Face = DiceSet[i].TopFace();
        // A die that came to rest on an edge (a throw given up) shows no face.
        if (Face < 1 || Face > 6)
            return false;
        P.Dice[i - 1] = Face;
        P.Held[i - 1] = DiceSet[i].Held;
    }
    return true;
}

bool TGame::BestMove(TAdvice& A) const
{
    TPosition P;
    if (!SolverPosition(P))
        return false;
    A = SharedSolver().Advise(P);
    return true;
}

bool TGame::DecideExpert(TDecision& D) const
{
    TAdvice A;
    if (!BestMove(A))
        return false;
    D.Expert = true;
    if (A.Record) {
        D.Choice = {TAction::Record, A.Row, 0};
        D.HeldAfter = D.HeldBefore;
    } else {
        D.Choice = {TAction::Hold, 0, 0};
        for (int i = 1; i <= 5; ++i)
            D.HeldAfter[i] = A.Hold[i - 1];
    }
    return true;
}
