/*
 * Draws and drives the screens for looking back at finished games: a replay, a rated analysis and
 * a list of recent games. Clicks are not acted on here; ClickAt returns TActionCall values for the
 * caller to carry out. On the two menu-style screens, DrawContent clears FHot and refills it with
 * the rectangles it has just drawn, so a click is matched against the last drawing. Load and
 * Analyse fill the state that the drawing reads, so they belong before the screen is shown.
 * Players are counted from 1 in FPlayer but from 0 in the vectors, hence the many conversions by
 * one.
 */
#include "screens/ReviewScreens.h"

#include "screens/AnalysisReport.h"
#include "history/GameHistory.h"
#include "game/GameFile.h"
#include "shell/MainForm.h"
#include "render/ScreenLayer.h"
#include "base/Language.h"
#include "render/Sheet.h"
#include "render/TextFit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor Ink(128, 0, 0);
const QColor Faint(110, 70, 40);
const QColor Chosen(28, 28, 255);
// The players' colours in the chart, seat by seat.
const QColor SeatColours[5] = {QColor(170, 30, 30), QColor(30, 80, 190), QColor(20, 130, 60), QColor(150, 90, 0),
                               QColor(120, 40, 150)};

// Points are shown to one decimal, since losses and luck are fractions, unlike the totals.
QString Points(double v) { return ShowNumber(v, 1); }

// Builds one line of the games list: end time, rule set, each player with a total, and a mark for
// a helped game.
QString GameLine(const TGameRecord& R)
{
    QStringList players;
    // arg() with several arguments fills all places in one pass, so a name that itself contains %2
    // is left as it is.
    for (const TRecordPlayer& p : R.Players)
        players << QStringLiteral("%1 %2").arg(QString::fromStdString(p.Name), ShowNumber(p.Total));
    // An end time of 0 or less counts as unknown and shows as a dash.
    const QString when = R.Ended > 0 ? ShowDateTime(R.Ended) : QStringLiteral("-");
    //: The rule set in the list of the last games: the professional game, short
    const QString rules = R.Professional ? QCoreApplication::translate("Review", "Pro") : QCoreApplication::translate("Review", "Classic");
    //: Marks a game of the list in which undo or the hint was used
    return QStringLiteral("%1  %2  %3%4")
        .arg(when, rules, players.join(QStringLiteral(", ")), R.Helped ? QCoreApplication::translate("Review", "  (helped)") : QString());
}

} // namespace

// ---- The replay -------------------------------------------------------------------------------

void TReplayScreen::Enter()
{
    // Forgets the key of the last frame shown, as another screen may have been drawn since and the
    // key would no longer describe what is visible.
    FShownFrame.reset();
    W.SyncButtons();
}

void TReplayScreen::Tick()
{
    // The replay is given the window's clock and tells whether something changed; only then is a
    // new drawing asked for.
    if (FReplay.Tick(W.Now()))
        Invalidate();
}

TStatusLines TReplayScreen::Lines() const
{
    const TReplay& R = FReplay;
    //: The replay's speed: as fast as the game was played
    const QString speed = R.Speed == TReplay::Instant ? QCoreApplication::translate("Review", "instant") : R.Speed == TReplay::Double ? QCoreApplication::translate("Review", "2x")
                        : R.Speed == TReplay::Quadruple ? QCoreApplication::translate("Review", "4x") : QCoreApplication::translate("Review", "1x");
    // The end is tested before the pause, so a replay that is paused on its last move reads "the
    // end".
    const QString state = R.AtEnd() ? QCoreApplication::translate("Review", "the end") : R.Paused ? QCoreApplication::translate("Review", "paused") : QCoreApplication::translate("Review", "playing");
    TStatusLines Lines;
    //: The replay's status line: %1 the moves played, %2 of how many, %3 the speed, %4 playing, paused or the end
    Lines.Message = QCoreApplication::translate("Review", "Replay: move %1 of %2, %3, %4.")
                        .arg(QString::number(R.Played()), QString::number(R.MoveCount()), speed, state)
                        .toStdString();
    Lines.Prompt = QCoreApplication::translate("Review", "Space: play or pause, Left/Right: decision, 1-4: speed, A: analysis, Escape: back.").toStdString();
    return Lines;
}

std::optional<QRegion> TReplayScreen::Due(bool Force)
{
    // Without a loaded replay there is no game to build a scene from, so nothing is due. Draw has
    // the same guard.
    if (!FReplay.Loaded())
        return std::nullopt;
    // Dropping the key leaves GameFrameDue no earlier frame to compare with. Otherwise it gets the
    // key of the last one to work out what differs.
    if (Force || FDirty)
        FShownFrame.reset();
    FDirty = false;
    // Kept in a local because the scene holds only a pointer to the lines; a temporary passed to
    // ReplayScene would be gone before GameFrameDue reads it.
    const TStatusLines lines = Lines();
    return GameFrameDue(ReplayScene(W.BackBuffer, lines), FShownFrame);
}

void TReplayScreen::Draw(QImage& Frame)
{
    if (!FReplay.Loaded())
        return;
    // Must outlive the scene, as in Due.
    const TStatusLines lines = Lines();
    TScene scene = ReplayScene(Frame, lines);
    GameFrame(scene);
}

TScene TReplayScreen::ReplayScene(QImage& Frame, const TStatusLines& Lines) const
{
    TScene scene{FReplay.Game(), W.Camera, W.Theme, W.DrawShadows(), Frame, W.Font, nullptr, W.Map, nullptr};
    // Stores the address, not a copy: the caller's Lines must live as long as the returned scene
    // is used.
    scene.Status = &Lines;
    return scene;
}

// The position is ignored: a click anywhere plays or pauses.
std::vector<TActionCall> TReplayScreen::ClickAt(int, int) { return {{TPlayerAction::ReplayPlayPause}}; }

// ---- The review screens' clicks ----------------------------------------------------------------

std::vector<TActionCall> TReviewMenuScreen::ClickAt(int X, int Y)
{
    // Back is a menu item, not an entry of FHot, and is tested first, so it wins if a rectangle
    // should overlap it.
    if (W.Menu.ItemAt(X, Y) == BackItem)
        return {{TPlayerAction::ReviewBack}};
    // The first rectangle that contains the point decides, in the order of drawing.
    for (const auto& [rect, call] : FHot)
        if (rect.contains(X, Y))
            return {call};
    return {};
}

// ---- The analysis -----------------------------------------------------------------------------

void TAnalysisScreen::DrawContent(TMenuPainter& P)
{
    // Cleared before the early return below, so that a screen showing only an error keeps no
    // clickable rows from an earlier review.
    FHot.clear();
    QPainter& p = P.Painter();
    const int w = P.ScreenWidth();
    P.Size(24);
    //: The title of the screen that rates every decision of a game
    P.Text(QCoreApplication::translate("Review", "Analysis"), 2, 140, 2);
    if (!FReview) {
        P.Size(16);
        P.Text(QString::fromStdString(FError), 2, 200, 1);
        return;
    }
    const TGameReview& R = *FReview;
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(12));
    p.setFont(f);
    // Measures with the same font the painter uses, so that the cut names fit as drawn.
    const QFontMetrics m(f);
    // Left edges of the six columns. The name column is 250 wide and names are cut at 240, which
    // leaves a gap of 10 before the total.
    const int left = 40, cols[] = {left, left + 250, left + 330, left + 440, left + 540, left + 630};
    int y = 185;
    p.setPen(Faint);
    // QT_TRANSLATE_NOOP only marks the words for the translators; the translation itself happens
    // in the loop, in the language then in force.
    const char* heads[] = {QT_TRANSLATE_NOOP("Review", "Player"),   QT_TRANSLATE_NOOP("Review", "Total"),
                           QT_TRANSLATE_NOOP("Review", "Points lost"), QT_TRANSLATE_NOOP("Review", "Accuracy"),
                           QT_TRANSLATE_NOOP("Review", "Luck"),     QT_TRANSLATE_NOOP("Review", "Decisions")};
    // A head may reach to 6 pixels before the next column, the last one to 20 before the screen's
    // edge. "Total" starts at 290 and the next column at 370, so it gets 74.
    for (int c = 0; c < 6; ++c)
        DrawTextFitted(p, cols[c], y, (c < 5 ? cols[c + 1] : w - 20) - cols[c] - 6, QCoreApplication::translate("Review", heads[c]));
    y += 20;
    for (size_t k = 0; k < R.Players.size(); ++k) {
        const TPlayerReview& pl = R.Players[k];
        // k counts from 0 and FPlayer from 1.
        const bool picked = static_cast<int>(k) + 1 == FPlayer;
        p.setPen(picked ? Chosen : Ink);
        const QString name = m.elidedText(QString::fromStdString(pl.Name) + KindSuffix(pl.Kind), Qt::ElideRight, 240);
        DrawTextAt(p, cols[0], y, name);
        DrawTextAt(p, cols[1], y, ShowNumber(pl.Total));
        DrawTextAt(p, cols[2], y, Points(pl.PointsLost));
        DrawTextAt(p, cols[3], y, QLocale().toString(100 * pl.Accuracy(), 'f', 0) + QStringLiteral("%"));
        // Only the plus is added here; a negative value brings its own minus.
        DrawTextAt(p, cols[4], y, (pl.Luck >= 0 ? QStringLiteral("+") : QString()) + Points(pl.Luck));
        DrawTextAt(p, cols[5], y, ShowNumber(pl.Decisions));
        // The square is the row's key to the chart: the bars below take the same colour by the
        // same index.
        p.fillRect(QRect(cols[0] - 14, y + 5, 9, 9), SeatColours[k % 5]);
        // The rectangle starts at the colour square and is 19 high in rows 20 apart, so
        // neighbouring rows do not share a pixel. The action carries the seat from 1, as
        // ChoosePlayer stores it.
        Hot(QRect(cols[0] - 14, y, w - 2 * left, 19), {TPlayerAction::AnalysisPlayer, static_cast<int>(k) + 1});
        y += 20;
    }
    // The chosen player's costliest decisions.
    y += 8;
    // ChoosePlayer stores its seat unchecked, so it is brought into range before it is used as an
    // index. With four players a stored 7 shows player 4.
    const int player = std::clamp(FPlayer, 1, static_cast<int>(R.Players.size()));
    const auto worst = R.Costliest(player);
    p.setPen(Faint);
    //: %1 is a player's name
    DrawTextFitted(p, left, y, w - 2 * left,
                   worst.empty() ? QCoreApplication::translate("Review", "%1 lost no points.").arg(QString::fromStdString(R.Players[player - 1].Name))
                                 //: %1 is a player's name; their three worst decisions follow
                                 : QCoreApplication::translate("Review", "The costliest decisions of %1:")
                                       .arg(m.elidedText(QString::fromStdString(R.Players[player - 1].Name), Qt::ElideRight, 300)));
    y += 20;
    p.setPen(Ink);
    for (const TReviewedDecision& d : worst) {
        QString dice;
        for (int v : d.Dice)
            dice += QString::number(v) + QLatin1Char(' ');
        //: A costly decision: %1 the turn, %2 the throw, %3 the dice, %4 the choice made, %5 the points it lost, %6 the best choice
        DrawTextFitted(p, left, y, w - 2 * left,
                       QCoreApplication::translate("Review", "Turn %1, throw %2, dice %3: %4 lost %5; best: %6")
                           .arg(QString::number(d.Turn), QString::number(d.Throw), dice.trimmed(),
                                QString::fromStdString(ChoiceText(d.Chosen, d.Dice, true)), Points(d.Loss),
                                QString::fromStdString(ChoiceText(d.Best, d.Dice, true))));
        y += 19;
    }
    // Points lost per turn: a bar per player and turn.
    const QRect chart(left + 30, std::max(y + 24, 390), w - 2 * left - 40, 95);
    p.setPen(Faint);
    DrawTextAt(p, left, chart.top() - 20, QCoreApplication::translate("Review", "Points lost per turn"));
    // Starting at 1 keeps the scale above zero when nobody lost a point; the bar heights are
    // divided by it.
    double top = 1;
    for (const TPlayerReview& pl : R.Players)
        for (double v : pl.LostPerTurn)
            top = std::max(top, v);
    // Rounded up to a whole number for the axis label. With a largest loss of 7.3 the axis ends at
    // 8, and a loss of 2 becomes 2 / 8 * 95, a bar 24 pixels high.
    top = std::ceil(top);
    p.setPen(QPen(Faint, 1));
    p.drawLine(chart.bottomLeft(), chart.bottomRight());
    p.drawLine(chart.bottomLeft(), chart.topLeft());
    DrawTextAt(p, chart.left() - 26, chart.top() - 8, Points(top));
    DrawTextAt(p, chart.left() - 14, chart.bottom() - 8, QStringLiteral("0"));
    const int turns = ScoringRows, players = static_cast<int>(R.Players.size());
    const double slot = chart.width() / double(turns);
    // The players share a turn's slot less 3 pixels at each side. A bar is at least 2 wide, so
    // that it still shows after the 1 pixel gap is taken off.
    const double bar = std::max(2.0, (slot - 6) / players);
    for (int t = 0; t < turns; ++t) {
        p.setPen(Faint);
        DrawTextAt(p, int(chart.left() + slot * t + slot / 2 - 5), chart.bottom() + 2, QString::number(t + 1));
        for (int k = 0; k < players; ++k) {
            const auto& lost = R.Players[k].LostPerTurn;
            // A player's list may be shorter than the number of turns; the turns it lacks count as
            // no loss.
            const double v = t < static_cast<int>(lost.size()) ? lost[t] : 0;
            const int h = int(std::lround(v / top * chart.height()));
            // Colours repeat from the sixth player on, as in the table.
            const QColor c = SeatColours[k % 5];
            p.fillRect(QRectF(chart.left() + slot * t + 3 + bar * k, chart.bottom() - h, bar - 1, h),
                       k + 1 == player ? c : c.lighter(150));
        }
    }
    p.setPen(Faint);
    // Beside Back, at the bottom left.
    // Right of Back, however long its word.
    const int beside = std::max(left + 110, W.Menu.Items[BackItem].Rect.Right + 10);
    // What is left up to the same right margin of 20 that the table's last head keeps.
    const int room = w - 20 - beside;
    //: %1 is the margin, 0.5
    DrawTextFitted(p, beside, chart.bottom() + 24, room,
                   QCoreApplication::translate("Review", "Accurate: within %1 points of the best. Luck: the dice against what was expected.")
                       .arg(QLocale().toString(AccurateWithin)));
    DrawTextFitted(p, beside, chart.bottom() + 42, room, QCoreApplication::translate("Review", "Up/Down: player, W: watch the game, Escape: back."));
}

// Replaces the whole state of the screen: the record, the review or the reason it failed, and the
// chosen player.
void TAnalysisScreen::Analyse(const TGameRecord& Record)
{
    FReviewed = Record;
    // Filled apart from FReview, so that a review that fails halfway is not shown: FReview is
    // either complete or empty.
    TGameReview review;
    FError.clear();
    if (ReviewGame(SharedSolver(), Record, &review, &FError))
        FReview = std::move(review);
    else
        FReview.reset();
    // Player 1 stands unless the loop finds a person. With a computer in seat 1 and people in
    // seats 2 and 3, seat 2 is chosen.
    FPlayer = 1;
    for (size_t k = 0; k < Record.Players.size(); ++k)
        if (Record.Players[k].Kind == TPlayerKind::Person) {
            FPlayer = static_cast<int>(k) + 1;
            break;
        }
}

void TAnalysisScreen::ChoosePlayer(int Seat)
{
    FPlayer = Seat;
    Invalidate();
}

void TAnalysisScreen::StepPlayer(int Step)
{
    // Without a review the count is 1, which keeps the division valid and leaves player 1 chosen.
    const int n = FReview ? static_cast<int>(FReview->Players.size()) : 1;
    // Wraps round both ends. The remainder of a negative number is negative in C++, so n is added
    // and the remainder taken again: from player 1 of 4 a step of -1 gives -1, then 3, then player
    // 4.
    FPlayer = ((FPlayer - 1 + Step) % n + n) % n + 1;
    Invalidate();
}

// ---- The last games ------------------------------------------------------------------------------

void TGamesScreen::Load(TGameHistory* History)
{
    FGames.clear();
    if (History) {
        std::vector<TGameRecord> all = History->Store().ReadGames();
        // Limits the count to what was read, so that the step back from the end stays inside the
        // vector.
        const size_t n = std::min<size_t>(all.size(), RecentGameCount);
        // Takes the tail of the store's list, which the reversal below treats as oldest first. Of
        // 120 games, those at 70 to 119 are kept. The records are moved rather than copied, as the
        // full list is dropped right after.
        FGames.assign(std::make_move_iterator(all.end() - static_cast<std::ptrdiff_t>(n)), std::make_move_iterator(all.end()));
        std::reverse(FGames.begin(), FGames.end()); // newest first
    }
    // A new list starts at its newest game, and a note about an earlier save no longer applies.
    FPick = 0;
    FNote.clear();
}

void TGamesScreen::Pick(int Index)
{
    // An empty list has no valid index, and the upper bound of the clamp would fall below the
    // lower one.
    if (FGames.empty())
        return;
    // Steps past an end stop there rather than wrap: with 50 games, 50 becomes 49 and -1 becomes
    // 0.
    FPick = std::clamp(Index, 0, static_cast<int>(FGames.size()) - 1);
    Invalidate();
}

bool TGamesScreen::PickedHasMoves() const
{
    // Checks the index as well as the moves. PickedGame does not check it, so ask here first.
    return FPick >= 0 && FPick < static_cast<int>(FGames.size()) && !FGames[static_cast<size_t>(FPick)].Moves.empty();
}

void TGamesScreen::SetNote(const QString& Note)
{
    FNote = Note;
    Invalidate();
}

void TGamesScreen::SaveToFile(const TGameRecord& Record)
{
    // A game without moves ends here with a note, before any folder or file is touched.
    if (Record.Moves.empty())
        return SetNote(QCoreApplication::translate("Review", "That game kept no moves: there is nothing to save."));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the system names no documents folder or it cannot be
    // created.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    // Named after the end of the game in local time, or after the present moment if the end is
    // unknown.
    const QString stamp = QDateTime::fromSecsSinceEpoch(Record.Ended > 0 ? Record.Ended : QDateTime::currentSecsSinceEpoch())
                              .toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(QStringLiteral("zindaro-%1.zgame").arg(stamp));
    // Saving the same game again gives the same stamp, so the name is numbered from 2 until it is
    // free. A file that appears after this check makes the NewOnly open fail, and the note reports
    // it.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("zindaro-%1-%2.zgame").arg(stamp).arg(n));
    QFile file(path);
    // Held as bytes, so that its size can be compared with what write() returns; a short write
    // counts as a failure.
    const QByteArray text = QByteArray::fromStdString(GameFileText(Record));
    // A new file only: nothing that is already there is ever written over.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text) == text.size() && file.flush())
        SetNote(QCoreApplication::translate("Review", "Saved as %1").arg(QDir::toNativeSeparators(path)));
    else
        SetNote(QCoreApplication::translate("Review", "Could not save %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void TGamesScreen::DrawContent(TMenuPainter& P)
{
    FHot.clear();
    QPainter& p = P.Painter();
    P.Size(24);
    P.Text(QCoreApplication::translate("Review", "Last games"), 2, 140, 2);
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(12));
    p.setFont(f);
    const QFontMetrics m(f);
    const int left = 40, width = P.ScreenWidth() - 2 * left;
    int y = 190;
    const auto& games = FGames;
    if (games.empty()) {
        p.setPen(Ink);
        DrawTextAt(p, left, y, QCoreApplication::translate("Review", "No game has been kept yet."));
        return;
    }
    const int first = std::clamp(FPick - Shown + 1, 0, std::max(0, static_cast<int>(games.size()) - Shown));
    for (int k = first; k < std::min(static_cast<int>(games.size()), first + Shown); ++k) {
        const TGameRecord& r = games[static_cast<size_t>(k)];
        const bool picked = k == FPick;
        // A game without moves stays faint even when picked; the "> " before it then shows the
        // choice.
        p.setPen(r.Moves.empty() ? Faint : picked ? Chosen : Ink);
        QString line = GameLine(r);
        if (r.Moves.empty())
            line += QCoreApplication::translate("Review", "  (no moves kept)");
        // The 20 pixels held back are for the mark, which is put on after the line has been cut.
        DrawTextAt(p, left, y, (picked ? QStringLiteral("> ") : QStringLiteral("   ")) + m.elidedText(line, Qt::ElideRight, width - 20));
        // Carries the index in the whole list, not the row on the screen, because Pick expects the
        // former.
        Hot(QRect(left, y, width, 21), {TPlayerAction::GamesPick, k});
        y += 22;
    }
    p.setPen(Faint);
    // Ten rows end at 410, so with a page of ten the hints stay at 430 however many games are
    // listed.
    y = std::max(y + 10, 430);
    DrawTextFitted(p, left, y, width, QCoreApplication::translate("Review", "Enter or a click: watch, A: analysis, S: save to a file, Escape: back."));
    DrawTextFitted(p, left, y + 20, width,
                   QCoreApplication::translate("Review", "Games with undo or the hint are marked \"helped\": they are not in the top ten."));
    if (!FNote.isEmpty()) {
        p.setPen(Ink);
        const int beside = std::max(left + 110, W.Menu.Items[BackItem].Rect.Right + 10);
        // Cut in the middle, so that a long path keeps both its beginning and the file name at its
        // end.
        DrawTextAt(p, beside, y + 62, m.elidedText(FNote, Qt::ElideMiddle, left + width - beside));
    }
}
