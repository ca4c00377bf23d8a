#include "render/Camera.h"

#include <cmath>

TVector3 TCamera::RotateToView(TVector3 V) const
{
    RotateAboutY(V, Azimuth);
    RotateAboutX(V, Elevation);
    return V;
}

TScreenPoint TCamera::WorldToScreen(double X, double Y, double Z) const
{
    const double x1 = X * std::cos(Azimuth) - Z * std::sin(Azimuth);
    const double z1 = X * std::sin(Azimuth) + Z * std::cos(Azimuth);
    const double yv = z1 * std::sin(Elevation) + Y * std::cos(Elevation);
    // The +100 / +120 offsets put the world origin right of and below the frame centre.
    const double sx = (x1 * Scale + ScreenWidth / 2.0 + 100) * PixelScale + OriginX;
    const double sy = ((ScreenHeight + FloorY) / 2.0 - yv * Scale + 120) * PixelScale + OriginY;
    // nearbyint rounds half to even under the default rounding mode.
    return {static_cast<int>(std::nearbyint(sx)), static_cast<int>(std::nearbyint(sy))};
}

TCamera TCamera::OnDevice(const TScreenMap& Map) const
{
    TCamera Device = *this;
    Device.PixelScale = Map.Scale;
    Device.OriginX = Map.OriginX;
    Device.OriginY = Map.OriginY;
    return Device;
}

void TCamera::UpdateLightVector()
{
    // The exact inverse of RotateToView: undo the tilt, then the turn.
    TVector3 L = ViewLightVector;
    RotateAboutX(L, -Elevation);
    RotateAboutY(L, -Azimuth);
    LightVector = L;
}

void DragMouseDown(TMouseState& Mouse, bool MenuShowing, bool LeftButton, int X, int Y)
{
    if (MenuShowing)
        return;
    Mouse.LeftButtonHeld = LeftButton;
    Mouse.LastMouseX = X;
    Mouse.LastMouseY = Y;
}

void DragMouseUp(TMouseState& Mouse)
{
    Mouse.LeftButtonHeld = false;
    Mouse.MouseDragged = false;
}

namespace {

// 100 pixels to the right add 1.0; a step leaving [0.5, 2.0] is dropped whole.
void ZoomBy(TCamera& Camera, int Dx)
{
    const double s = Dx / 100.0 + Camera.Scale;
    if (s >= 0.5 && s <= 2.0)
        Camera.Scale = s;
}

bool InsideSheet(const TCamera& Camera, int X, int Y, int SheetWidth, int SheetHeight)
{
    return Camera.ScoreX < X && X < Camera.ScoreX + SheetWidth && Camera.ScoreY < Y &&
           Y < Camera.ScoreY + SheetHeight;
}

// Each axis moves on its own and only while the corner stays within its bounds.
void MoveSheet(TCamera& Camera, int Dx, int Dy)
{
    const int nx = Camera.ScoreX + Dx;
    if (nx < Camera.ScreenWidth - 50 && nx > -150)
        Camera.ScoreX = nx;
    const int ny = Camera.ScoreY + Dy;
    if (ny < Camera.ScreenHeight - 50 && ny > -300)
        Camera.ScoreY = ny;
}

// Half a degree per pixel on both axes; the turn wraps, the tilt is refused past its range.
void TurnView(TCamera& Camera, int Dx, int Dy)
{
    Camera.Azimuth += -Dx * Pi / 360;
    while (Camera.Azimuth >= 2 * Pi)
        Camera.Azimuth -= 2 * Pi;
    while (Camera.Azimuth < 0)
        Camera.Azimuth += 2 * Pi;
    const double e = Camera.Elevation + Dy * Pi / 360;
    if (e >= -Pi / 2 && e <= 0)
        Camera.Elevation = e;
    Camera.UpdateLightVector();
}

} // namespace

void DragMouseMove(TMouseState& Mouse, TCamera& Camera, bool Ctrl, int X, int Y, int SheetWidth,
                   int SheetHeight)
{
    if (Mouse.LeftButtonHeld) {
        Mouse.MouseDragged = true;
        const int Dx = X - Mouse.LastMouseX, Dy = Y - Mouse.LastMouseY;
        if (Ctrl)
            ZoomBy(Camera, Dx);
        else if (InsideSheet(Camera, X, Y, SheetWidth, SheetHeight))
            MoveSheet(Camera, Dx, Dy);
        else
            TurnView(Camera, Dx, Dy);
    }
    Mouse.LastMouseX = X;
    Mouse.LastMouseY = Y;
}
