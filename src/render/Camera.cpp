#include "render/Camera.h"

#include <algorithm>
#include <array>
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

bool InsideSheet(const TSheetPlacement& Sheet, int X, int Y, int SheetWidth, int SheetHeight)
{
    return Sheet.ScoreX < X && X < Sheet.ScoreX + SheetWidth && Sheet.ScoreY < Y && Y < Sheet.ScoreY + SheetHeight;
}

// Each axis moves on its own and only while the corner stays within its bounds on the
// camera's screen.
void MoveSheet(TSheetPlacement& Sheet, const TCamera& Camera, int Dx, int Dy)
{
    const int nx = Sheet.ScoreX + Dx;
    if (SheetXAllowed(nx, Camera.ScreenWidth))
        Sheet.ScoreX = nx;
    const int ny = Sheet.ScoreY + Dy;
    if (SheetYAllowed(ny, Camera.ScreenHeight))
        Sheet.ScoreY = ny;
}

// Whether P lies inside the convex quadrilateral Q (either winding).
bool InsideQuad(const std::array<TScreenPoint, 4>& Q, double X, double Y)
{
    int Sign = 0;
    for (int i = 0; i < 4; ++i) {
        const TScreenPoint A = Q[i], B = Q[(i + 1) % 4];
        const double Cross = double(B.X - A.X) * (Y - A.Y) - double(B.Y - A.Y) * (X - A.X);
        const int s = Cross > 0 ? 1 : Cross < 0 ? -1 : 0;
        if (s != 0 && Sign != 0 && s != Sign)
            return false;
        if (s != 0)
            Sign = s;
    }
    return true;
}

std::array<TScreenPoint, 4> Rectangle(const TCamera& Camera, double X0, double X1, double Y, double Z0, double Z1)
{
    return {Camera.WorldToScreen(X0, Y, Z0), Camera.WorldToScreen(X1, Y, Z0), Camera.WorldToScreen(X1, Y, Z1),
            Camera.WorldToScreen(X0, Y, Z1)};
}

} // namespace

void DragMouseMove(TMouseState& Mouse, TCamera& Camera, TSheetPlacement& Sheet, bool Ctrl, int X, int Y,
                   int SheetWidth, int SheetHeight)
{
    if (Mouse.LeftButtonHeld) {
        Mouse.MouseDragged = true;
        const int Dx = X - Mouse.LastMouseX, Dy = Y - Mouse.LastMouseY;
        // 100 pixels to the right zoom by 1.0; half a degree per pixel turns and tilts.
        if (Ctrl)
            MoveView(Camera, 0, 0, Dx / 100.0, false);
        else if (InsideSheet(Sheet, X, Y, SheetWidth, SheetHeight))
            MoveSheet(Sheet, Camera, Dx, Dy);
        else
            MoveView(Camera, -Dx * Pi / 360, Dy * Pi / 360, 0, false); // half a degree per pixel
    }
    Mouse.LastMouseX = X;
    Mouse.LastMouseY = Y;
}

bool ViewWithinLimits(const TCamera& Camera)
{
    return Camera.Scale >= MinScale && Camera.Scale <= MaxScale && Camera.Elevation >= MinElevation &&
           Camera.Elevation <= MaxElevation &&
           Camera.WorldToScreen(0, FloorY, 0).Y <= Camera.ScreenHeight - FloorMargin;
}

void MoveView(TCamera& Camera, double DAzimuth, double DElevation, double DScale, bool Clamp)
{
    Camera.Azimuth += DAzimuth;
    while (Camera.Azimuth >= 2 * Pi)
        Camera.Azimuth -= 2 * Pi;
    while (Camera.Azimuth < 0)
        Camera.Azimuth += 2 * Pi;
    // Tilt and zoom move one after the other, each only to a view within the limits.
    const auto Step = [&](double TCamera::*Field, double By) {
        if (By == 0)
            return;
        TCamera Next = Camera;
        Next.*Field = Camera.*Field + By;
        if (ViewWithinLimits(Next)) {
            Camera.*Field = Next.*Field;
            return;
        }
        if (!Clamp)
            return;
        // As far towards the step as the limits allow: the allowed values run from the
        // current one up to the limit without a gap, so halving finds its edge.
        double Lo = 0, Hi = 1;
        for (int i = 0; i < 40; ++i) {
            const double Mid = (Lo + Hi) / 2;
            Next.*Field = Camera.*Field + By * Mid;
            (ViewWithinLimits(Next) ? Lo : Hi) = Mid;
        }
        Camera.*Field += By * Lo;
    };
    Step(&TCamera::Elevation, DElevation);
    Step(&TCamera::Scale, DScale);
    Camera.UpdateLightVector();
}

void LimitView(TCamera& Camera)
{
    Camera.Scale = std::clamp(Camera.Scale, MinScale, MaxScale);
    Camera.Elevation = LimitElevation(Camera.Elevation);
    while (!ViewWithinLimits(Camera) && Camera.Elevation > MinElevation)
        Camera.Elevation = std::max(MinElevation, Camera.Elevation - Pi / 360);
    Camera.UpdateLightVector();
}

void ResetView(TCamera& Camera, double StartScale)
{
    const TViewSettings Start;
    Camera.Azimuth = Start.Azimuth;
    Camera.Elevation = Start.Elevation;
    Camera.Scale = StartScale;
    Camera.UpdateLightVector();
}

double LimitElevation(double Elevation) { return std::clamp(Elevation, MinElevation, MaxElevation); }

bool OnBoxBorder(const TCamera& Camera, int X, int Y)
{
    constexpr double T = WallThickness, Top = FloorY + WallHeight;
    const double x = X, y = Y;
    // The box's outline is the union of its outer faces: the rim at the top, the bottom and
    // the four outer sides.
    const auto Outer = [&](double Y0) {
        return Rectangle(Camera, BoxMinX - T, BoxMaxX + T, Y0, BoxMinZ - T, BoxMaxZ + T);
    };
    const auto Side = [&](TVector3 A, TVector3 B) {
        return std::array<TScreenPoint, 4>{Camera.WorldToScreen(A.X, FloorY, A.Z), Camera.WorldToScreen(B.X, FloorY, B.Z),
                                           Camera.WorldToScreen(B.X, Top, B.Z), Camera.WorldToScreen(A.X, Top, A.Z)};
    };
    const TVector3 C00{BoxMinX - T, 0, BoxMinZ - T}, C10{BoxMaxX + T, 0, BoxMinZ - T}, C11{BoxMaxX + T, 0, BoxMaxZ + T},
        C01{BoxMinX - T, 0, BoxMaxZ + T};
    const bool InBox = InsideQuad(Outer(Top), x, y) || InsideQuad(Outer(FloorY), x, y) ||
                       InsideQuad(Side(C00, C10), x, y) || InsideQuad(Side(C10, C11), x, y) ||
                       InsideQuad(Side(C11, C01), x, y) || InsideQuad(Side(C01, C00), x, y);
    return InBox && !InsideQuad(Rectangle(Camera, BoxMinX, BoxMaxX, FloorY, BoxMinZ, BoxMaxZ), x, y);
}

double LimitedElevation(double Elevation, double Scale, int ScreenWidth, int ScreenHeight)
{
    TCamera View;
    View.ScreenWidth = ScreenWidth;
    View.ScreenHeight = ScreenHeight;
    View.Elevation = Elevation;
    View.Scale = Scale;
    LimitView(View);
    return View.Elevation;
}
