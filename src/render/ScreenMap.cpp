#include "render/ScreenMap.h"

#include <algorithm>

TScreenMap TScreenMap::Fit(int DeviceWidth, int DeviceHeight)
{
    TScreenMap Map;
    Map.DeviceWidth = std::max(DeviceWidth, 1);
    Map.DeviceHeight = std::max(DeviceHeight, 1);
    Map.Scale = std::min(double(Map.DeviceWidth) / LogicalWidth, double(Map.DeviceHeight) / LogicalHeight);
    // The margins split evenly, the odd pixel to the right or bottom; the 4:3 area keeps the
    // whole of the tighter side.
    const TDeviceRect Area{0, 0, int(std::lround(LogicalWidth * Map.Scale)), int(std::lround(LogicalHeight * Map.Scale))};
    Map.OriginX = std::max(0, (Map.DeviceWidth - Area.Width) / 2);
    Map.OriginY = std::max(0, (Map.DeviceHeight - Area.Height) / 2);
    return Map;
}

TDeviceRect TScreenMap::ToDevice(int Left, int Top, int Width, int Height) const
{
    const int X0 = int(std::lround(ToDeviceX(Left))), Y0 = int(std::lround(ToDeviceY(Top)));
    const int X1 = int(std::lround(ToDeviceX(Left + Width))), Y1 = int(std::lround(ToDeviceY(Top + Height)));
    return {X0, Y0, X1 - X0, Y1 - Y0};
}
