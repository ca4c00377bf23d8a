// The status lines under the game screen: what the player may do now, said in words. The
// game has no words of its own; these are read off its state.
#pragma once

#include <string>

class TGame;

// What the player whose turn it is may do; each follows "Name's turn: ".
inline constexpr const char* TextClickToThrow = "click on the screen or press Space to throw.";
inline constexpr const char* TextDragToRotate = "Drag mouse to rotate screen, hold down Ctrl button to scale.";
inline constexpr const char* TextPromptFirst = "click the dice to hold and \"Roll Again\", or record your score.";
inline constexpr const char* TextPromptSecond = "record your score, or click the dice to hold and \"Roll Again\".";
inline constexpr const char* TextPromptLast = "record your score.";
inline constexpr const char* TextComputerPlays = "the computer plays.";
inline constexpr const char* TextBonusRefused = "You can not record Bonus less than 20 in professional game.";

struct TStatusLines {
    std::string Message; // the lower line
    std::string Prompt;  // the line above it; empty: none
    bool operator==(const TStatusLines&) const = default;
};

// "Name's turn: " with the name shortened to StatusNameLength characters and kept whole
// inside the sentence (a right-to-left name stays where it stands).
inline constexpr int StatusNameLength = 16;
std::string TurnOf(const std::string& Name);

// The lines for the game as it stands: whose turn it is and what they may do, with the
// record another player has just made above it while that record is marked. BonusRefused: the dice shown were just refused for the
// Bonus row (the game said so in an event); the refusal stands in place of the prompt.
TStatusLines StatusLines(const TGame& Game, bool BonusRefused);

// Whether the message is the view tip, which a hint's words may stand in for.
bool IsViewTip(const TStatusLines& Lines);
