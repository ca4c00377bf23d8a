#include "app/LogicalScreen.h"

TLogicalScreen ChooseLogicalScreen(int DesktopWidth, int DesktopHeight)
{
    TLogicalScreen s;
    if (DesktopWidth == s.ScreenWidth && DesktopHeight == s.ScreenHeight)
        s.Borderless = true;
    if (DesktopWidth < s.ScreenWidth || DesktopHeight < s.ScreenHeight) {
        s.ScreenFitScale = static_cast<double>(DesktopWidth) / 800.0;
        s.ScreenWidth = DesktopWidth;
        s.ScreenHeight = DesktopHeight;
        s.Borderless = true;
    }
    return s;
}
