// The window's input: a key or a click becomes its action of the action table (a click once
// the screen has said what lies under the pointer), drags and the wheel move the view, and the
// menus' walk over their words and controls. No rule lives here.
#include "shell/MainForm.h"

#include "screens/MenuScreens.h"
#include "screens/Screen.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "game/Preview.h"
#include "render/DieDraw.h"
#include "render/DieNumbers.h"
#include "render/SheetLayout.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr double WheelZoomStep = 0.1; // one notch: as much as a 10-pixel Ctrl drag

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
    static constexpr TMenuItem ScreenOrder[] = {
        ContinueGameItem, ClassicGameItem, ProfessionalGameItem, HostGameItem,  JoinGameItem,  ScoresItem,
        OptionsItem,      HelpItem,        AboutItem,            ExitItem,      EmailItem,     WebsiteItem,
        LanguageItem,     HostRulesItem,   HostSeatsItem,        HostComputersItem, HostGiveItem, HostEndItem,
        HostStartItem,    JoinConnectItem, JoinAgainItem,        StartGameItem,     BackItem};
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

void TMainForm::ShowKeysLook()
{
    // The toggles and the name boxes show on the menus only: on the other screens their new
    // look waits for the next menu, so the first key of a game (Space, the throw) does not
    // style controls nobody sees (a style sheet on five boxes is a couple of milliseconds).
    if (!InMenus() || FKeysLookShown == FKeysInUse)
        return;
    FKeysLookShown = FKeysInUse;
    ++FKeysLookChanges;
    for (TImageButton* b : findChildren<TImageButton*>())
        ApplyFocusLook(b);
    for (int n = 1; n <= 5; ++n)
        PlayerNameBox[n]->setStyleSheet(NameBoxStyle(FKeysInUse));
}

void TMainForm::MenuScreenChanged()
{
    ShowKeysLook();
    if (!FKeyChoseScreen)
        return;
    FKeyChoseScreen = false;
    const std::vector<TMenuStop> stops = MenuStops();
    if (!stops.empty())
        FocusMenuStop(stops.front());
}

bool TMainForm::focusNextPrevChild(bool Next)
{
    // Tab is a key of the table: it walks the menu's stops; in a game it does nothing.
    if (InMenus())
        Act({Next ? TPlayerAction::MenuDown : TPlayerAction::MenuUp});
    return true;
}

bool TMainForm::MenuStopFocused() const
{
    const std::vector<TMenuStop> stops = MenuStops();
    return CurrentMenuStop(stops) >= 0;
}

bool TMainForm::MenuItemHighlighted() const
{
    const QWidget* focused = focusWidget();
    return (focused == this || !focused) && Menu.Highlight != NoMenuItem;
}

bool TMainForm::NameBoxHasFocus() const { return qobject_cast<const QLineEdit*>(focusWidget()) != nullptr; }

void TMainForm::ChooseMenuStop()
{
    QWidget* focused = focusWidget();
    if (MenuItemHighlighted()) {
        FKeyChoseScreen = true;
        const TMenuItem item = static_cast<TMenuItem>(Menu.Highlight);
        if (!ChooseMenuItem(item))
            FKeyChoseScreen = false;
    } else if (auto* toggle = qobject_cast<TImageButton*>(focused)) {
        toggle->Click();
    } else if (qobject_cast<QLineEdit*>(focused)) {
        MoveMenuFocus(1); // a name is done: on to the next stop
    }
}

const TDieNumbers& TMainForm::CurrentDieNumbers()
{
    const std::array<double, 3> view{Camera.Azimuth, Camera.Elevation, Camera.Scale};
    if (!FDieNumbersKept || view != FDieNumbersView || !Game.DiceAtRest() || Game.AwaitingThrow()) {
        FDieNumbers = DiceLeftToRight(Game.DiceSet(), Camera);
        FDieNumbersView = view;
        FDieNumbersKept = Game.DiceAtRest() && !Game.AwaitingThrow();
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
    if (!FStartedUp)
        return false;
    const std::optional<TActionCall> call = ActionForKey(*this, Screen(), Key.key(), Key.modifiers());
    if (!call)
        return false;
    SetKeysInUse(true);
    // A held key acts once, unless its action is one that walks or turns.
    if (Key.isAutoRepeat() && !ActionEntry(call->Action).Repeats)
        return true;
    // Escape and Back on a menu leave for a screen whose first stop the keys then hold.
    if (call->Action == TPlayerAction::Back || call->Action == TPlayerAction::LeaveResults)
        FKeyChoseScreen = true;
    Act(*call);
    return true;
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
    Toggle->SetFocusedBitmap(FKeysLookShown ? FocusRingPicture(Toggle->NoneBitmap(), Toggle->TransparentColor()) : QImage());
}

void TMainForm::SetKeysInUse(bool InUse)
{
    if (InUse == FKeysInUse)
        return;
    FKeysInUse = InUse;
    ShowKeysLook();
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
    // throw the dice behind it. Such a press is still Roll Again's action: while End Game asks,
    // it answers "play on".
    if (Event->type() == QEvent::MouseButtonPress && Watched == RollAgain && !RollAgain->isEnabled())
        Act({TPlayerAction::RollAgain});
    // The menu's controls keep most keys to themselves: the walk keys are taken before them.
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->parentWidget() == this)
        return HandleKey(*static_cast<QKeyEvent*>(Event));
    return QWidget::eventFilter(Watched, Event);
}

// ---- Mouse -------------------------------------------------------------------------------

void TMainForm::mousePressEvent(QMouseEvent* Event)
{
    const QPoint pos = LogicalPoint(Event->position());
    if (Event->button() == Qt::LeftButton)
        FLeftPressed = true;
    FormMouseDown(Event->button(), pos.x(), pos.y());
}

void TMainForm::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint pos = LogicalPoint(Event->position());
    // A left release over the window that began over it is a click; the click comes first.
    if (Event->button() == Qt::LeftButton && FLeftPressed && rect().contains(Event->position().toPoint())) {
        FLeftPressed = false;
        if (!Mouse.MouseDragged) {
            Mouse.LastMouseX = pos.x();
            Mouse.LastMouseY = pos.y();
        }
        FormClick();
    }
    if (Event->button() == Qt::LeftButton)
        FLeftPressed = false;
    FormMouseUp();
}

void TMainForm::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint pos = LogicalPoint(Event->position());
    FormMouseMove(Event->modifiers(), pos.x(), pos.y());
}

void TMainForm::FormMouseDown(Qt::MouseButton Button, int X, int Y)
{
    DragMouseDown(Mouse, Screen() != GameScreen, Button == Qt::LeftButton, X, Y);
}

void TMainForm::FormMouseUp() { DragMouseUp(Mouse); }

void TMainForm::FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y)
{
    // The item under the pointer takes the hover look (and the keys go on from it).
    const int under = Menu.ItemAt(X, Y);
    const bool scoresHot = Screen() == ScoresScreen && ScreenAs<TScoresMenuScreen>(ScoresScreen).Scores().Hot(X, Y);
    if (under != NoMenuItem) {
        Menu.Highlight = under;
        Menu.HighlightByMouse = true;
    } else if (Menu.HighlightByMouse) {
        Menu.Highlight = NoMenuItem;
        Menu.HighlightByMouse = false;
    }
    SheetView.PointAtRow(SheetLayout::RowAt(X, Y, Sheet.ScoreX, Sheet.ScoreY, Theme.ScoreSheetBitmap.width(),
                                       Theme.ScoreSheetBitmap.height()));
    // A row that cannot take the dice says so under the pointer.
    setCursor(under != NoMenuItem || scoresHot ? Qt::PointingHandCursor
              : HoverOnTakenRow(Game, SheetView.HoverRow()) ? Qt::ForbiddenCursor
                                               : Qt::ArrowCursor);
    DragMouseMove(Mouse, Camera, Sheet, Shift.testFlag(Qt::ControlModifier), X, Y, Theme.ScoreSheetBitmap.width(),
                  Theme.ScoreSheetBitmap.height());
}

void TMainForm::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The second press of a double click is a press like any other; then the view may reset.
    mousePressEvent(Event);
    if (Event->button() == Qt::LeftButton) {
        const QPoint pos = LogicalPoint(Event->position());
        FormDoubleClick(pos.x(), pos.y());
    }
}

void TMainForm::wheelEvent(QWheelEvent* Event)
{
    FWheelRest += Event->angleDelta().y();
    const int steps = FWheelRest / QWheelEvent::DefaultDeltasPerStep;
    FWheelRest -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        FormWheel(steps);
    Event->accept();
}

void TMainForm::FormWheel(int Steps)
{
    // On the Scores screen the wheel scrolls the list of players, a notch a page.
    if (Screen() == ScoresScreen) {
        for (int i = 0; i < std::abs(Steps); ++i)
            Act({Steps > 0 ? TPlayerAction::ScoresScrollUp : TPlayerAction::ScoresScrollDown});
        return;
    }
    if (Screen() != GameScreen)
        return;
    for (int i = 0; i < std::abs(Steps); ++i)
        MoveView(Camera, 0, 0, Steps > 0 ? WheelZoomStep : -WheelZoomStep, false);
}

void TMainForm::FormDoubleClick(int X, int Y)
{
    if (Screen() != GameScreen || !OnBoxBorder(Camera, X, Y))
        return;
    // A held die stands on the wall: clicking it twice is holding and releasing, not the border.
    for (int i = 1; i <= 5; ++i)
        if (Game.DiceSet().Filled() && ContainsPoint(Game.DiceSet()[i], Camera, X, Y))
            return;
    ResetViewToStart();
}

void TMainForm::ResetViewToStart()
{
    ResetView(Camera, ScreenFitScale != 0 ? ScreenFitScale : TViewSettings{}.Scale);
}

bool TMainForm::DieContainsMouse(int i) const
{
    return ContainsPoint(Game.DiceSet()[i], Camera, Mouse.LastMouseX, Mouse.LastMouseY);
}

void TMainForm::FormClick()
{
    if (Mouse.MouseDragged)
        return;
    // The screen says what lies under the pointer; each of its actions goes through the table.
    for (const TActionCall& call : Top().ClickAt(Mouse.LastMouseX, Mouse.LastMouseY))
        Act(call);
}
