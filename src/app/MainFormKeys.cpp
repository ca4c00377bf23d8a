// The keyboard side of the main window: the walk over the menu screens' items and controls,
// and the keys of a game. Keys call the same handlers as clicks; no rule lives here.
#include "app/MainForm.h"

#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "render/DieNumbers.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

namespace {

bool IsEnter(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter; }

} // namespace

// The stops of the current menu screen in the order Tab and Down walk them: its controls in
// reading order (row by row, left to right), then its items as they stand on the screen.
std::vector<TMainForm::TMenuStop> TMainForm::MenuStops() const
{
    std::vector<TMenuStop> stops;
    std::vector<QWidget*> controls;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            controls.push_back(w);
    // Reading order: controls whose middles lie within half a control's height of the first
    // of a row share that row, and a row goes left to right.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return a->geometry().center().y() < b->geometry().center().y(); });
    std::vector<std::pair<int, QWidget*>> rows;
    int row = -1, rowTop = 0;
    for (QWidget* w : controls) {
        const int y = w->geometry().center().y();
        if (row < 0 || y - rowTop > w->height() / 2)
            ++row, rowTop = y;
        rows.push_back({row, w});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->x() < b.second->x();
    });
    for (size_t i = 0; i < rows.size(); ++i)
        controls[i] = rows[i].second;
    for (QWidget* w : controls)
        stops.push_back({w, NoMenuItem});
    static constexpr TMenuItem ScreenOrder[] = {ContinueGameItem, ClassicGameItem, ProfessionalGameItem, ScoresItem,
                                                OptionsItem,      HelpItem,        AboutItem,            ExitItem,
                                                EmailItem,        WebsiteItem,     StartGameItem,        BackItem};
    for (TMenuItem item : ScreenOrder)
        if (Menu.Items[item].Hot)
            stops.push_back({nullptr, item});
    return stops;
}

int TMainForm::CurrentMenuStop(const std::vector<TMenuStop>& Stops) const
{
    QWidget* focused = focusWidget();
    for (size_t i = 0; i < Stops.size(); ++i) {
        const TMenuStop& s = Stops[i];
        if (s.Control ? s.Control == focused : (focused == this || !focused) && s.Item == Menu.Highlight)
            return static_cast<int>(i);
    }
    return -1;
}

void TMainForm::FocusMenuStop(const TMenuStop& Stop)
{
    if (Stop.Control) {
        Stop.Control->setFocus(Qt::TabFocusReason);
        Menu.Highlight = NoMenuItem;
    } else {
        setFocus(Qt::TabFocusReason);
        Menu.Highlight = Stop.Item;
    }
    Menu.HighlightByMouse = false;
}

void TMainForm::MoveMenuFocus(int Step)
{
    const std::vector<TMenuStop> stops = MenuStops();
    if (stops.empty())
        return;
    const int n = static_cast<int>(stops.size());
    const int at = CurrentMenuStop(stops);
    const int next = at < 0 ? (Step > 0 ? 0 : n - 1) : ((at + Step) % n + n) % n;
    FocusMenuStop(stops[next]);
}

void TMainForm::MenuScreenChanged()
{
    if (!FKeyChoseScreen)
        return;
    FKeyChoseScreen = false;
    const std::vector<TMenuStop> stops = MenuStops();
    if (!stops.empty())
        FocusMenuStop(stops.front());
}

bool TMainForm::focusNextPrevChild(bool Next)
{
    // Tab walks the menu's stops; in a game it does nothing.
    if (ScrTimer->isActive())
        MoveMenuFocus(Next ? 1 : -1);
    return true;
}

bool TMainForm::MenuKey(const QKeyEvent& Key)
{
    const int key = Key.key();
    QWidget* focused = focusWidget();
    const bool onItem = (focused == this || !focused) && Menu.Highlight != NoMenuItem;
    // On the Scores screen the arrows choose what it shows: Left and Right the rule set, Up
    // and Down the player; Tab still reaches Back.
    if (Menu.MenuScreen == ScoresScreen &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        const bool changed = key == Qt::Key_Left || key == Qt::Key_Right ? Scores.ToggleRuleSet()
                                                                         : Scores.StepPlayer(key == Qt::Key_Down ? 1 : -1);
        if (changed)
            ReloadScores();
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        MoveMenuFocus(key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (Menu.MenuScreen != MainMenu && !Key.isAutoRepeat()) {
            FKeyChoseScreen = true;
            ChooseMenuItem(BackItem);
        }
        return true;
    }
    const bool choose = IsEnter(key) || (key == Qt::Key_Space && onItem);
    if (!choose)
        return false;
    if (Key.isAutoRepeat())
        return true; // one choice per press
    if (onItem) {
        FKeyChoseScreen = true;
        ChooseMenuItem(static_cast<TMenuItem>(Menu.Highlight));
    } else if (auto* toggle = qobject_cast<TImageButton*>(focused)) {
        toggle->Click();
    } else if (qobject_cast<QLineEdit*>(focused)) {
        MoveMenuFocus(1); // a name is done: on to the next stop
    }
    return true;
}

// The game's keys. Each calls the verb a click or a button calls, so the game decides, as for
// the mouse, whether it acts now (never on dice in motion, never in a computer's turn).
bool TMainForm::GameKey(const QKeyEvent& Key)
{
    const int key = Key.key();
    const bool ctrl = Key.modifiers().testFlag(Qt::ControlModifier);
    // The view: turning, tilting and zooming by steps, at any time, held keys repeating.
    constexpr double TurnStep = 5 * Pi / 180, ZoomStep = 0.1;
    if (ctrl && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        // As the drags: moving right turns the azimuth down, moving down tilts up.
        const double turn = key == Qt::Key_Left ? TurnStep : key == Qt::Key_Right ? -TurnStep : 0;
        const double tilt = key == Qt::Key_Down ? TurnStep : key == Qt::Key_Up ? -TurnStep : 0;
        MoveView(Camera, turn, tilt, 0, true);
        return true;
    }
    if (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus) {
        MoveView(Camera, 0, 0, key == Qt::Key_Minus ? -ZoomStep : ZoomStep, true);
        return true;
    }
    if (key == Qt::Key_Home && !ctrl) {
        ResetViewToStart();
        return true;
    }
    // The highlighted row walks with the key held.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Game.StepHoverRow(key == Qt::Key_Down ? 1 : -1);
        return true;
    }
    const bool enter = IsEnter(key);
    const bool known = enter || key == Qt::Key_Space || key == Qt::Key_Escape || key == Qt::Key_E || key == Qt::Key_R ||
                       key == Qt::Key_H || (key >= Qt::Key_1 && key <= Qt::Key_5);
    if (!known)
        return false;
    // A held key acts once: its repeats never throw, hold or record again.
    if (Key.isAutoRepeat())
        return true;
    if (Game.ResultsShown()) {
        if (key == Qt::Key_Escape) {
            FKeyChoseScreen = true;
            LeaveResults();
        }
        return true;
    }
    if (key == Qt::Key_E) {
        if (Game.Playing())
            EndGame->click(); // the button's own way: it asks first, a second press ends
    } else if (Game.EndGameAsked) {
        // End Game's question: Enter ends the game; Escape, or any other key of the game,
        // plays on and does nothing more.
        enter ? Game.ConfirmEndGame() : Game.CancelEndGame();
    } else if (key == Qt::Key_R) {
        if (Game.Playing())
            RollAgainClick();
    } else if (key == Qt::Key_H) {
        if (Game.Playing())
            HintClick();
    } else if (key >= Qt::Key_1 && key <= Qt::Key_5) {
        Game.HoldDie(CurrentDieNumbers()[key - Qt::Key_0]);
    } else if (enter || key == Qt::Key_Space) {
        if (Game.AwaitingThrow)
            Game.ThrowDice();
        else if (enter && Game.HoverRow != 0)
            Game.RecordRow(Game.HoverRow);
    }
    SyncWithGame();
    return true;
}

const TDieNumbers& TMainForm::CurrentDieNumbers()
{
    const std::array<double, 3> view{Camera.Azimuth, Camera.Elevation, Camera.Scale};
    if (!FDieNumbersKept || view != FDieNumbersView || !Game.DiceAtRest || Game.AwaitingThrow) {
        FDieNumbers = DiceLeftToRight(Game.DiceSet, Camera);
        FDieNumbersView = view;
        FDieNumbersKept = Game.DiceAtRest && !Game.AwaitingThrow;
    }
    return FDieNumbers;
}

const TDieNumbers* TMainForm::ShownDieNumbers()
{
    const TDieNumbers& numbers = CurrentDieNumbers();
    return FKeysInUse && Game.HoldsAllowed() ? &numbers : nullptr;
}

bool TMainForm::HandleKey(const QKeyEvent& Key)
{
    const bool handled = ScrTimer->isActive() ? MenuKey(Key) : GameTimer->isActive() && GameKey(Key);
    if (handled)
        SetKeysInUse(true);
    return handled;
}

QString TMainForm::NameBoxStyle(bool KeysInUse)
{
    // The frame is always there, so the text never moves; it takes the highlight colour on
    // the box with the focus while the keys are in use.
    QString style = QStringLiteral("QLineEdit { border: 2px solid transparent; }");
    if (KeysInUse)
        style += QStringLiteral("QLineEdit:focus { border: 2px solid %1; }").arg(MenuHighlightColor().name());
    return style;
}

void TMainForm::ApplyFocusLook(TImageButton* Toggle) const
{
    Toggle->SetFocusedBitmap(FKeysInUse ? FocusRingPicture(Toggle->NoneBitmap(), Toggle->TransparentColor()) : QImage());
}

void TMainForm::SetKeysInUse(bool InUse)
{
    if (InUse == FKeysInUse)
        return;
    FKeysInUse = InUse;
    for (TImageButton* b : findChildren<TImageButton*>())
        ApplyFocusLook(b);
    for (int n = 1; n <= 5; ++n)
        PlayerNameBox[n]->setStyleSheet(NameBoxStyle(InUse));
    // The keys' highlight goes with them; the pointer's stays with the pointer.
    if (!InUse && !Menu.HighlightByMouse)
        Menu.Highlight = NoMenuItem;
}

void TMainForm::keyPressEvent(QKeyEvent* Event)
{
    if (HandleKey(*Event))
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TMainForm::childEvent(QChildEvent* Event)
{
    // Every control of the window passes its keys (and mouse presses) by the window first.
    if (Event->added() && Event->child()->isWidgetType())
        Event->child()->installEventFilter(this);
    QWidget::childEvent(Event);
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonPress)
        SetKeysInUse(false);
    // Roll Again keeps the presses it cannot act on (WA_NoMousePropagation): they must not
    // throw the dice behind it. Like any click away from End Game, such a press answers End
    // Game's question with "play on".
    if (Event->type() == QEvent::MouseButtonPress && Watched == RollAgain && !RollAgain->isEnabled() &&
        Game.EndGameAsked) {
        Game.CancelEndGame();
        SyncWithGame();
    }
    // The menu's controls keep most keys to themselves: the walk keys are taken before them.
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->parentWidget() == this)
        return HandleKey(*static_cast<QKeyEvent*>(Event));
    return QWidget::eventFilter(Watched, Event);
}
