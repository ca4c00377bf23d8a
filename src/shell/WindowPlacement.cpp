#include "shell/WindowPlacement.h"

#include "shell/LogicalScreen.h"

#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

void TWindowPlacement::Place(QRect Area, const TSettings& Stored)
{
    FStored = Stored;
    // The window opens at the size it was left at (800 x 600 the first time), within the desktop.
    const TWindowSize size = ChooseWindowSize(Area.width(), Area.height(), Stored.WindowWidth, Stored.WindowHeight);
    W.resize(size.Width, size.Height);
    FNormalSize = QSize(size.Width, size.Height);
    W.move(Area.x() + (Area.width() - size.Width) / 2, Area.y() + (Area.height() - size.Height) / 2);
}

void TWindowPlacement::ShowAsStored()
{
    FWasMaximized = FStored.Maximized;
    if (FStored.FullScreen)
        W.showFullScreen();
    else if (FStored.Maximized)
        W.showMaximized();
    else
        W.show();
}

void TWindowPlacement::ToggleFullScreen()
{
    if (W.isFullScreen()) {
        if (FWasMaximized)
            W.showMaximized();
        else
            W.showNormal();
        return;
    }
    FWasMaximized = W.isMaximized();
    W.showFullScreen();
}

void TWindowPlacement::Resized(const QResizeEvent& Event)
{
    // The normal size is kept here rather than taken from Qt at close: a maximise by the window
    // manager (its button, a double click on the title) gives Qt no normal geometry, and its
    // new size may arrive before the news that the window is maximised. A window as wide as the
    // work area is such a maximise under way: a normal window's frame never fits there.
    const bool aside = W.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    const QScreen* where = W.screen();
    const bool fillsWidth = where && Event.size().width() >= where->availableGeometry().width();
    if (!aside && !fillsWidth)
        FNormalSize = Event.size();
}

void TWindowPlacement::StoreInto(TSettings& Settings) const
{
    // The size to come back to: a maximised or full-screen window keeps its normal size aside.
    Settings.WindowWidth = FNormalSize.width();
    Settings.WindowHeight = FNormalSize.height();
    Settings.FullScreen = W.isFullScreen();
    Settings.Maximized = W.isFullScreen() ? FWasMaximized : W.isMaximized();
}
