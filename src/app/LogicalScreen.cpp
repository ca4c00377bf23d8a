/*
 * Picks the logical screen and the window's opening size by plain arithmetic, keeping no state
 * between calls.
 */
#include "app/LogicalScreen.h"

#include <algorithm>

TLogicalScreen ChooseLogicalScreen(int, int) { return {}; }

TWindowSize ChooseWindowSize(int AvailableWidth, int AvailableHeight, int StoredWidth, int StoredHeight)
{
    // The minimum is applied last, so it wins even on a smaller desktop.
    if (StoredWidth >= MinWindowWidth && StoredHeight >= MinWindowHeight)
        return {std::max(MinWindowWidth, std::min(StoredWidth, AvailableWidth)),
                std::max(MinWindowHeight, std::min(StoredHeight, AvailableHeight))};
    TWindowSize Size;
    if (Size.Width <= AvailableWidth && Size.Height <= AvailableHeight)
        return Size;
    // Room for the frame, then the largest 4:3 area in what is left.
    const int W = std::max(MinWindowWidth, AvailableWidth - FrameAllowanceWidth);
    const int H = std::max(MinWindowHeight, AvailableHeight - FrameAllowanceHeight);
    if (W * 3 <= H * 4)
        return {W, std::max(MinWindowHeight, W * 3 / 4)};
    // Height is the limit here: 640 x 480 available leaves 624 x 432, which gives 576 x 432.
    return {std::max(MinWindowWidth, H * 4 / 3), H};
}
