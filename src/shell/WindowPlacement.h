// Where and how the window stands on the desktop: the size it opens at (as it was left, within
// the work area), maximised or full screen as it was, F11 in and out of full screen, and the
// normal size kept aside while it is maximised or full screen, for the settings.
#pragma once

#include "settings/Settings.h"

#include <QRect>
#include <QSize>

class QResizeEvent;
class QWidget;

class TWindowPlacement {
public:
    explicit TWindowPlacement(QWidget& Window) : W(Window) {}
    // Sizes the window for the work area Area from the stored settings and centres it there.
    void Place(QRect Area, const TSettings& Stored);
    // Shows the window as it was left: maximised, full screen or at its stored size.
    void ShowAsStored();
    // Full screen on, or back to the window it was.
    void ToggleFullScreen();
    // The window's size changed: a normal size is kept.
    void Resized(const QResizeEvent& Event);
    // The window's part of the settings as it stands now.
    void StoreInto(TSettings& Settings) const;

private:
    QWidget& W;
    TSettings FStored;        // the window part of the settings read at creation
    QSize FNormalSize;        // the window's size when neither maximised nor full screen
    bool FWasMaximized = false; // the window full screen was entered from
};
