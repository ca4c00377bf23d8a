#include "shell/LogicalScreen.h"

#include <algorithm>

TLogicalScreen ChooseLogicalScreen(int, int) { return {}; }

TWindowSize ChooseWindowSize(int AvailableWidth, int AvailableHeight, int StoredWidth, int StoredHeight)
{
    // The client area the work area leaves once the frame (title bar, borders) has its room.
    const int RoomWidth = std::max(MinWindowWidth, AvailableWidth - FrameAllowanceWidth);
    const int RoomHeight = std::max(MinWindowHeight, AvailableHeight - FrameAllowanceHeight);
    if (StoredWidth >= MinWindowWidth && StoredHeight >= MinWindowHeight)
        return {std::min(StoredWidth, RoomWidth), std::min(StoredHeight, RoomHeight)};
    TWindowSize Size;
    if (Size.Width <= RoomWidth && Size.Height <= RoomHeight)
        return Size;
    // The largest 4:3 area in the room.
    if (RoomWidth * 3 <= RoomHeight * 4)
        return {RoomWidth, std::max(MinWindowHeight, RoomWidth * 3 / 4)};
    return {std::max(MinWindowWidth, RoomHeight * 4 / 3), RoomHeight};
}
