// The status lines under the game screen: what the player may do now, said in words. The
// game has no words of its own; these are read off its state.
#pragma once

#include <string>

class TGame;

inline constexpr const char* TextClickToThrow = "Click on the screen or press Space to throw.";
inline constexpr const char* TextDragToRotate = "Drag mouse to rotate screen, hold down Ctrl button to scale.";
inline constexpr const char* TextPromptFirst =
    "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.";
inline constexpr const char* TextPromptSecond =
    "Record your score, or click on the dice you want to hold and click \"Roll Again\" button.";
inline constexpr const char* TextPromptLast = "Record your score.";
inline constexpr const char* TextBonusRefused = "You can not record Bonus less than 20 in professional game.";

struct TStatusLines {
    std::string Message; // the lower line
    std::string Prompt;  // the line above it; empty: none
    bool operator==(const TStatusLines&) const = default;
};

// The lines for the game as it stands. BonusRefused: the dice shown were just refused for the
// Bonus row (the game said so in an event); the refusal stands in place of the prompt.
TStatusLines StatusLines(const TGame& Game, bool BonusRefused);

// Whether the message is the view tip, which a hint's words may stand in for.
bool IsViewTip(const TStatusLines& Lines);
