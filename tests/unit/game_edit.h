// The tests' way into a game's state: a position no short play leads to (a sheet nearly
// full, dice on given faces, a damaged save) is laid out field by field. Edit(Game).Field is
// the game's own field; only tests include this.
#pragma once

#include "game/Game.h"

struct TGameEdit {
    TRandom& Rng;
    TDiceSet& DiceSet;
    uint32_t& LastTick;
    bool& DiceAtRest;
    TScoreCard& ScoreCard;
    std::array<int, 13>& CandidateScores;
    bool& ProfessionalGame;
    int& PlayerCount;
    int& CurrentPlayer;
    std::array<bool, 6>& IsComputer;
    std::array<bool, 6>& IsExpert;
    std::array<bool, 6>& PersonElsewhere;
    std::array<std::string, 6>& PlayerName;
    std::array<bool, 6>& ThirdThrowLeft;
    bool& Rerolled;
    bool& ThirdThrowTaken;
    bool& AwaitingThrow;
    bool& Evaluated;
    int& HeldCount;
    TGamePhase& Phase;
    TPendingStep& ComputerStep;
    TPendingStep& MarkStep;
    bool& EndGameAsked;
    std::vector<TScoreEntry>& Recorded;
    TGameSetup& StartSetup;
    uint64_t& Seed;
    std::vector<TPlayedMove>& MoveLog;
    bool& Replayable;
    bool& Helped;
    bool& GameOpen;

    explicit TGameEdit(TGame& G)
        : Rng(G.FRng)
        , DiceSet(G.FDiceSet)
        , LastTick(G.FLastTick)
        , DiceAtRest(G.FDiceAtRest)
        , ScoreCard(G.FScoreCard)
        , CandidateScores(G.FCandidateScores)
        , ProfessionalGame(G.FProfessionalGame)
        , PlayerCount(G.FPlayerCount)
        , CurrentPlayer(G.FCurrentPlayer)
        , IsComputer(G.FIsComputer)
        , IsExpert(G.FIsExpert)
        , PersonElsewhere(G.FPersonElsewhere)
        , PlayerName(G.FPlayerName)
        , ThirdThrowLeft(G.FThirdThrowLeft)
        , Rerolled(G.FRerolled)
        , ThirdThrowTaken(G.FThirdThrowTaken)
        , AwaitingThrow(G.FAwaitingThrow)
        , Evaluated(G.FEvaluated)
        , HeldCount(G.FHeldCount)
        , Phase(G.FPhase)
        , ComputerStep(G.FComputerStep)
        , MarkStep(G.FMarkStep)
        , EndGameAsked(G.FEndGameAsked)
        , Recorded(G.FRecorded)
        , StartSetup(G.FStartSetup)
        , Seed(G.FSeed)
        , MoveLog(G.FMoveLog)
        , Replayable(G.FReplayable)
        , Helped(G.FHelped)
        , GameOpen(G.FGameOpen)
    {
    }
};

inline TGameEdit Edit(TGame& Game) { return TGameEdit(Game); }
