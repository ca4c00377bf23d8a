#include "game/SheetView.h"

TSheetView::TRecordMark TSheetView::RecordMark() const
{
    // The moment's Kind is the record's number: the mark is that record's player and row.
    const TPendingStep& Moment = FGame->MarkStep();
    const std::vector<TScoreEntry>& Recorded = FGame->Recorded();
    if (!Moment.Pending || Moment.Kind < 1 || Moment.Kind > static_cast<int>(Recorded.size()))
        return {};
    const TScoreEntry& e = Recorded[static_cast<size_t>(Moment.Kind - 1)];
    return {e.Player, e.Row};
}

int TSheetView::SheetPlayer() const
{
    if (const TRecordMark Mark = RecordMark(); Mark.Player != 0)
        return Mark.Player;
    return FViewedSheet != 0 ? FViewedSheet : FGame->CurrentPlayer();
}

void TSheetView::PointAtRow(int Row)
{
    const TGame& G = *FGame;
    // A computer's dice, and dice waiting for the throw, offer no row.
    FHoverRow = G.AwaitingThrow() || G.IsComputer()[G.CurrentPlayer()] || Row < 1 || Row > ScoringRows ? 0 : Row;
    if (FHoverRow != 0)
        FViewedSheet = 0; // the person means to record: their own sheet
}

bool TSheetView::StepHoverRow(int Direction)
{
    if (!FGame->MayRecord() || Direction == 0)
        return false;
    const int step = Direction > 0 ? 1 : -1;
    for (int Row = FHoverRow == 0 ? (step > 0 ? 1 : ScoringRows) : FHoverRow + step; Row >= 1 && Row <= ScoringRows;
         Row += step)
        if (FGame->IsRowFree(Row)) {
            FHoverRow = Row;
            return true;
        }
    return false;
}

bool TSheetView::ViewSheet(int Player)
{
    const TGame& G = *FGame;
    const bool Other = !G.ProfessionalGame() && G.Playing() && Player >= 1 && Player <= G.PlayerCount() &&
                       Player != G.CurrentPlayer();
    FViewedSheet = Other ? Player : 0;
    return Other;
}

void TSheetView::Hear(const TGameEvent& Event)
{
    const TGame& G = *FGame;
    const bool Person = !G.IsComputer()[Event.Player];
    switch (Event.Kind) {
    case TGameEventKind::GameStarted:
    case TGameEventKind::MovesUndone: // the game was played again from its start
        FHoverRow = 0;
        FViewedSheet = 0;
        break;
    case TGameEventKind::DiceSetOut: // dice waiting for the throw score nothing yet
    case TGameEventKind::ResultsShown:
        FHoverRow = 0;
        break;
    case TGameEventKind::DiceThrown: // a person's throw in the classic game: their own column at once
        if (Person && !G.ProfessionalGame())
            FViewedSheet = 0;
        break;
    case TGameEventKind::DiceAtRest: // a person's dice are to be recorded on their own sheet
    case TGameEventKind::TurnPassed:
        if (Person)
            FViewedSheet = 0;
        break;
    default: break;
    }
}
