// The logical screen and the window's first size.
//
// Every layout rule works on the design's 800 x 600 logical screen, whatever the desktop: the
// window shows that screen scaled to its real size (see render/ScreenMap.h), so a small
// desktop gets the whole screen smaller instead of a screen cut to the desktop's size.
#pragma once

struct TLogicalScreen {
    int ScreenWidth = 800;
    int ScreenHeight = 600;
    // Camera scale forced by the desktop; always 0 now that the window scales the whole screen.
    double ScreenFitScale = 0;
    // The window never gives up its frame for the screen's sake.
    bool Borderless = false;
};

// The logical screen for a desktop of this size: the design's 800 x 600 on every desktop.
TLogicalScreen ChooseLogicalScreen(int DesktopWidth, int DesktopHeight);

struct TWindowSize {
    int Width = 800, Height = 600;
    bool operator==(const TWindowSize&) const = default;
};

// The smallest client area the window may be made.
inline constexpr int MinWindowWidth = 160, MinWindowHeight = 120;
// What a window frame adds around the client area (title bar, borders), allowed for when the
// desktop is too small for the window: the window keeps its frame and still fits.
inline constexpr int FrameAllowanceWidth = 16, FrameAllowanceHeight = 48;

// The client size of a window opened on a desktop work area of Available pixels, so that the
// window with its frame fits the work area: the stored size (0 x 0: none) or else 800 x 600.
// A stored size larger than that room is cut to it; 800 x 600 where it does not fit becomes
// the largest 4:3 size that does.
TWindowSize ChooseWindowSize(int AvailableWidth, int AvailableHeight, int StoredWidth = 0, int StoredHeight = 0);
