// A lost display is a close. When the connection to the X server breaks (a crashed or
// closed desktop), Qt's xcb platform says so in a warning and ends the program with status 1
// at once. The warning is heard here first: the close runs then, in order, as on SIGTERM
// (the running game kept for Continue Game, the settings written), and the program ends
// with status 0. Nothing is drawn any more: there is nowhere to draw.
#pragma once

#include <functional>

// Close runs once, on the thread that found the connection broken (the main thread).
void CloseOnDisplayLoss(std::function<void()> Close);

// Whether the message is the xcb platform's word that the display is gone.
bool IsDisplayLossMessage(const char* Message);
