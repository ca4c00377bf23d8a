// One screen of the window. The window shows one at a time (a panel may stand over the game);
// a screen draws itself into the window's frame, says what a click on it means, and shows its
// own controls while it is up. It holds no rules of the game: those are the game's verbs and
// the action table's.
#pragma once

#include "app/Actions.h"
#include "app/ScreenId.h"

#include <QRegion>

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
    // Draws it into the window's frame when its picture would change, or when Force; whether
    // it drew.
    virtual bool Paint(bool Force) = 0;
    // The part of the frame (in frame pixels) that the last Paint which drew changed; empty:
    // all of it.
    virtual QRegion Changed() const { return {}; }
    // What a click at the logical point means; nothing for a click on nothing.
    virtual std::vector<TActionCall> ClickAt(int X, int Y) = 0;
    // Its picture is out of date: the next frame, which this asks for, draws it.
    void Invalidate();

protected:
    TMainForm& W;
    bool FDirty = true;
};
