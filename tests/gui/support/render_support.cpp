#include "render_support.h"

#include "app/ThemeLoader.h"
#include "render/Sheet.h"

#include <QGuiApplication>

#include <stdexcept>

void EnsureGuiApplication()
{
    static int Argc = 1;
    static char Name[] = "zindaro-render-test";
    static char* Argv[] = {Name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(Argc, Argv);
}

TTheme LoadTestTheme(bool Classic, const QString& DataDir)
{
    EnsureGuiApplication();
    TTheme Theme;
    QString Error;
    if (!LoadTheme(Theme, Classic, DataDir, 800, 600, &Error))
        throw std::runtime_error(Error.toStdString());
    return Theme;
}

QFont LoadTestFont(const QString& DataDir)
{
    EnsureGuiApplication();
    return MakeDisplayFont(DataDir + "LobsterTwo-BoldItalic.otf");
}

TRenderRig::TRenderRig(bool Classic, const QString& DataDir)
    : Theme(LoadTestTheme(Classic, DataDir)), Font(LoadTestFont(DataDir))
{
    Camera.UpdateLightVector();
    Game.PlayerCount = 1;
    Game.PlayerName[1] = "Ann";
}

void TRenderRig::PlaceDice(const std::array<std::pair<double, double>, 5>& Places)
{
    for (int i = 1; i <= 5; ++i)
        PlaceDie(i, {Places[i - 1].first, FloorY + DieHalfSize, Places[i - 1].second});
}

TDice& TRenderRig::PlaceDie(int i, TVector3 P)
{
    if (!Game.DiceSet.Filled())
        for (int k = 1; k <= 5; ++k)
            Game.DiceSet.Replace(k).SetPosition({-1000.0 + 10 * k, FloorY + DieHalfSize, -1000});
    TDice& Die = Game.DiceSet.Replace(i);
    Die.SetPosition(P);
    Die.Moving = false;
    return Die;
}

const QImage& TRenderRig::Draw()
{
    TScene S = Scene();
    DrawGameScene(S);
    return BackBuffer;
}
