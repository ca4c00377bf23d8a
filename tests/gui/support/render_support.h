// Helpers for the rendering tests: a theme from the Data folder, the display font, a
// game with dice placed by hand, and a scene that draws it into a frame image.
#pragma once

#include "dice/Random.h"
#include "game/Game.h"
#include "render/Camera.h"
#include "render/Frame.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QString>

TTheme LoadTestTheme(bool Classic, const QString& DataDir);
QFont LoadTestFont(const QString& DataDir);
// A theme of plain colours, so a probed pixel tells which surface it shows:
// face slot k is SolidFaceColor(k), the walls SolidWallColor, the floor green (0, 128, 0).
TTheme SolidTheme();
QColor SolidFaceColor(int Slot);
inline const QColor SolidWallColor(160, 80, 40);
inline const QColor SolidBackground(10, 10, 60);

// A game, a camera, the sheet's place, a theme and a frame image: everything GameFrame draws with.
struct TRenderRig {
    TRenderRig(bool Classic, const QString& DataDir);
    // A rig with the plain-colour theme.
    explicit TRenderRig(const TTheme& Theme);
    TRandom Rng = TRandom::FromSeed(1);
    TGame Game{Rng};
    TCamera Camera;
    TSheetPlacement Sheet;
    // How the sheet is looked at, hearing the game as the game screen's does.
    TSheetView View{Game};
    int ViewListener = Game.Listen([this](const TGameEvent& E) { View.Hear(E); });
    TTheme Theme;
    QImage BackBuffer;
    QFont Font;
    const QImage* Results = nullptr;
    bool DrawShadows = true;
    bool BonusRefused = false;

    TScene Scene() { return SceneOn(BackBuffer); }
    TScene SceneOn(QImage& Picture)
    {
        TScene S{Game, Camera, Sheet, View, Theme, DrawShadows, Picture, Font, Results};
        S.BonusRefused = BonusRefused;
        return S;
    }
    // Five fresh dice, all resting unturned on the floor at the given (X, Z) places.
    void PlaceDice(const std::array<std::pair<double, double>, 5>& Places);
    // Die i unturned, at rest, centred at P.
    TDice& PlaceDie(int i, TVector3 P);
    // Draws the current state without simulating.
    const QImage& Draw();
};
