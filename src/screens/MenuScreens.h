// The menu screens: the main menu, the two set-ups, the options, About and the Scores screen.
// Each draws its words over the menu background when its picture changes (a new screen, a new
// highlight, news from the history), never on a timer, and marks which of the clickable words
// react while it shows.
#pragma once

#include "screens/Menu.h"
#include "screens/Screen.h"

#include <QFont>
#include <QPainter>
#include <QString>

class QWidget;

// The menus' way of writing: embossed words placed by the placement code, labels beside the
// controls, at a size in points.
class TMenuPainter {
public:
    TMenuPainter(QPainter& Painter, TMenuState& Menu, const QFont& Face, int ScreenWidth, int ScreenHeight);
    void Size(int Points);
    void Text(const QString& Words, int Placement, int Y, int Depth);
    // An item at X (Placement 0) or placed on the screen, set smaller to fit Width (the
    // screen less 20 pixels a side when 0).
    void Item(TMenuItem Item, const QString& Words, int Placement, int Y, int Depth, int X = 0, int Width = 0);
    // An item whose middle stands at Middle, fitted to Width.
    void ItemCentredAt(TMenuItem Item, const QString& Words, int Middle, int Y, int Depth, int Width);
    // A label 30 pixels right of a control, in maroon.
    // Words beside a control, up to the next control of the row (none: the screen's margin).
    void Label(const QWidget* Beside, const QString& Words, const QWidget* Next = nullptr);
    QPainter& Painter() { return P; }
    int ScreenWidth() const { return W; }
    int ScreenHeight() const { return H; }

private:
    QPainter& P;
    TMenuState& Menu;
    QFont Font;
    int W, H;
};

class TMenuScreen : public TScreen {
public:
    using TScreen::TScreen;
    void Enter() override;
    void Leave() override;
    std::optional<QRegion> Due(bool Force) override;
    void Draw(QImage& Frame) override;
    std::vector<TActionCall> ClickAt(int X, int Y) override;

protected:
    // The items that react on this screen (Back on all but the main menu).
    virtual void MarkHot(TMenuState& Menu);
    // The screen's own words, between the title and the status line.
    virtual void DrawContent(TMenuPainter& P) = 0;
    // The controls it shows while it is up.
    virtual std::vector<QWidget*> Controls() const { return {}; }

private:
    int FDrawnHighlight = NoMenuItem;
};

class TMainMenuScreen : public TMenuScreen {
public:
    using TMenuScreen::TMenuScreen;
    TScreenId Id() const override { return MainMenu; }

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;
};

class TSetupScreen : public TMenuScreen {
public:
    TSetupScreen(TMainForm& Window, bool Professional) : TMenuScreen(Window), FProfessional(Professional) {}
    TScreenId Id() const override { return FProfessional ? ProfessionalSetup : ClassicSetup; }
    void Enter() override;

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;
    std::vector<QWidget*> Controls() const override;

private:
    bool FProfessional;
};

class TOptionsScreen : public TMenuScreen {
public:
    using TMenuScreen::TMenuScreen;
    TScreenId Id() const override { return OptionsScreen; }

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;
    std::vector<QWidget*> Controls() const override;
};

class TAboutScreen : public TMenuScreen {
public:
    using TMenuScreen::TMenuScreen;
    TScreenId Id() const override { return AboutScreen; }

protected:
    void MarkHot(TMenuState& Menu) override;
    void DrawContent(TMenuPainter& P) override;
};

class TScoresMenuScreen : public TMenuScreen {
public:
    using TMenuScreen::TMenuScreen;
    TScreenId Id() const override { return ScoresScreen; }
    std::vector<TActionCall> ClickAt(int X, int Y) override;

protected:
    void DrawContent(TMenuPainter& P) override;

private:
    QRect FGamesLink; // the words that open the last games
};
