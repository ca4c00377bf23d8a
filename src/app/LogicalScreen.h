// The logical screen: the fixed pixel size every frame is drawn at, chosen once from the
// desktop size when the window is created.
#pragma once

struct TLogicalScreen {
    int ScreenWidth = 800;
    int ScreenHeight = 600;
    // Camera scale forced by a small desktop (desktop width / 800); 0 when none.
    double ScreenFitScale = 0;
    // The window covers the desktop: no border.
    bool Borderless = false;
};

// 800 x 600 with a border on any larger desktop; exactly 800 x 600 fills the desktop
// without a border; a desktop narrower or lower than that is used whole, without a
// border, and the camera is scaled by the width ratio.
TLogicalScreen ChooseLogicalScreen(int DesktopWidth, int DesktopHeight);
