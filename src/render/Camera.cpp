#include "render/Camera.h"

#include <algorithm>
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

// A step within [Min, Max] is taken; one beyond is clamped or refused.
double StepWithin(double Value, double Step, double Min, double Max, bool Clamp)
{
    const double v = Value + Step;
    if (v >= Min && v <= Max)
        return v;
    return Clamp ? std::clamp(v, Min, Max) : Value;
}

} // namespace

void MoveView(TCamera& Camera, double DAzimuth, double DElevation, double DScale, bool Clamp)
{
    Camera.Azimuth += DAzimuth;
    while (Camera.Azimuth >= 2 * Pi)
        Camera.Azimuth -= 2 * Pi;
    while (Camera.Azimuth < 0)
        Camera.Azimuth += 2 * Pi;
    Camera.Elevation = StepWithin(Camera.Elevation, DElevation, MinElevation, MaxElevation, Clamp);
    Camera.Scale = StepWithin(Camera.Scale, DScale, MinScale, MaxScale, Clamp);
    Camera.UpdateLightVector();
}

void DragMouseMove(TMouseState& Mouse, TCamera& Camera, bool Ctrl, int X, int Y, int SheetWidth,
                   int SheetHeight)
{
    if (Mouse.LeftButtonHeld) {
        Mouse.MouseDragged = true;
        const int Dx = X - Mouse.LastMouseX, Dy = Y - Mouse.LastMouseY;
        // 100 pixels to the right zoom by 1.0; half a degree per pixel turns and tilts.
        if (Ctrl)
            MoveView(Camera, 0, 0, Dx / 100.0, false);
        else if (InsideSheet(Camera, X, Y, SheetWidth, SheetHeight))
            MoveSheet(Camera, Dx, Dy);
        else
            MoveView(Camera, -Dx * Pi / 360, Dy * Pi / 360, 0, false);
    }
    Mouse.LastMouseX = X;
    Mouse.LastMouseY = Y;
}
