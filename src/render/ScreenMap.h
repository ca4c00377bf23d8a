// Where the logical 800 x 600 screen lies in the window's real (device) pixels.
//
// Every layout rule of the game speaks in logical pixels of an 800 x 600 screen. The window
// may be any size: the logical screen is scaled uniformly to the largest 4:3 area that fits
// (scaled down as well as up), centred, and what is left over at the sides or at the top and
// bottom is margin. Drawing maps logical points to device pixels with ToDevice; the pointer
// goes the other way with ToLogical. Plain math, no Qt.
#pragma once

#include <cmath>

inline constexpr int LogicalWidth = 800;
inline constexpr int LogicalHeight = 600;

struct TDeviceRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TDeviceRect&) const = default;
};

struct TLogicalPoint {
    double X = 0, Y = 0;
};

struct TScreenMap {
    int DeviceWidth = LogicalWidth, DeviceHeight = LogicalHeight; // the whole frame
    double Scale = 1;                  // device pixels per logical pixel
    int OriginX = 0, OriginY = 0;      // device pixel of the logical point (0, 0)

    // The largest 4:3 area of a frame of this many device pixels, centred on whole pixels.
    static TScreenMap Fit(int DeviceWidth, int DeviceHeight);

    double ToDeviceX(double X) const { return X * Scale + OriginX; }
    double ToDeviceY(double Y) const { return Y * Scale + OriginY; }
    // A logical length in device pixels.
    double ToDeviceLength(double Length) const { return Length * Scale; }
    // The logical point under a device point (fractions kept).
    TLogicalPoint ToLogical(double DeviceX, double DeviceY) const
    {
        return {(DeviceX - OriginX) / Scale, (DeviceY - OriginY) / Scale};
    }
    // The logical pixel (whole numbers) a device point falls in.
    int LogicalPixelX(double DeviceX) const { return int(std::floor((DeviceX - OriginX) / Scale)); }
    int LogicalPixelY(double DeviceY) const { return int(std::floor((DeviceY - OriginY) / Scale)); }
    // The device pixels of a logical rectangle: its edges rounded to the nearest pixel edge, so
    // neighbouring rectangles neither overlap nor leave a gap.
    TDeviceRect ToDevice(int Left, int Top, int Width, int Height) const;
    // The device pixels the logical screen covers; the rest of the frame is margin.
    TDeviceRect Screen() const { return ToDevice(0, 0, LogicalWidth, LogicalHeight); }
    bool Identity() const
    {
        return Scale == 1 && OriginX == 0 && OriginY == 0 && DeviceWidth == LogicalWidth &&
               DeviceHeight == LogicalHeight;
    }
    bool operator==(const TScreenMap&) const = default;
};
