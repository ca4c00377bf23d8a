// One screen of the window. The window shows one at a time (a panel may stand over the game);
// a screen draws itself into the window's frame, says what a click on it means, and shows its
// own controls while it is up. Drawing is in two steps: each frame the window asks what
// changed (Due), marks that part of the window, and the screen draws it when the window paints
// (Draw), into whatever pixels the window paints: Qt's own window buffer, or a frame of the
// window's where that cannot be drawn into. It holds no rules of the game: those are the game's verbs and
// the action table's.
#pragma once

#include "screens/Actions.h"
#include "screens/ScreenId.h"

#include <QImage>
#include <QRegion>

#include <optional>

#include <vector>

class TMainForm;

class TScreen {
public:
    explicit TScreen(TMainForm& Window) : W(Window) {}
    virtual ~TScreen() = default;
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    virtual TScreenId Id() const = 0;
    // It comes up (its controls show) or goes (they hide).
    virtual void Enter() {}
    virtual void Leave() {}
    // Every frame while it shows (the game steps its world here).
    virtual void Tick() {}
    // Whether its picture changed since the last call (or Force: take it whole anyway): the
    // part of the frame to draw again, in frame pixels, an empty region for all of it; nothing
    // when the picture is the one the frame holds. The picture is taken as it stands now.
    virtual std::optional<QRegion> Due(bool Force) = 0;
    // Draws its picture as it stands into Frame (an RGB32 image of the frame's size): the whole
    // of it, or only inside the TFrameClip standing. Nothing is read back from Frame: what lies
    // under the window's controls there is theirs.
    virtual void Draw(QImage& Frame) = 0;
    // What a click at the logical point means; nothing for a click on nothing.
    virtual std::vector<TActionCall> ClickAt(int X, int Y) = 0;
    // Its picture is out of date: the next frame, which this asks for, draws it.
    void Invalidate();

protected:
    TMainForm& W;
    bool FDirty = true;
};
