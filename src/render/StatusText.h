// The words of the game screen: the status lines under it, what pointing at a row explains,
// the winner's line and the rows' names, in the language spoken. The game has no words of its
// own; these are read off its state.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

class TGame;
class TSheetView;

// What the player whose turn it is may do; each follows "Name's turn: ". The English texts;
// StatusLines gives them in the language spoken.
inline constexpr const char* TextClickToThrow = QT_TRANSLATE_NOOP("Status", "click on the screen or press Space to throw.");
inline constexpr const char* TextDragToRotate =
    QT_TRANSLATE_NOOP("Status", "Drag mouse to rotate screen, hold down Ctrl button to scale.");
inline constexpr const char* TextPromptFirst =
    QT_TRANSLATE_NOOP("Status", "click the dice to hold and \"Roll Again\", or record your score.");
inline constexpr const char* TextPromptSecond =
    QT_TRANSLATE_NOOP("Status", "record your score, or click the dice to hold and \"Roll Again\".");
inline constexpr const char* TextPromptLast = QT_TRANSLATE_NOOP("Status", "record your score.");
inline constexpr const char* TextComputerPlays = QT_TRANSLATE_NOOP("Status", "the computer plays.");
inline constexpr const char* TextBonusRefused =
    QT_TRANSLATE_NOOP("Status", "You can not record Bonus less than 20 in professional game.");

// A text of the lines above in the language spoken.
std::string StatusWords(const char* Text);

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
// record another player has just made above it while View shows that record marked.
// BonusRefused: the dice shown were just refused for the Bonus row (the game said so in an
// event); the refusal stands in place of the prompt.
TStatusLines StatusLines(const TGame& Game, const TSheetView& View, bool BonusRefused);

// Whether the message is the view tip, which a hint's words may stand in for.
bool IsViewTip(const TStatusLines& Lines);

// How the candidate of View's hovered row is made up when the throw adjusts it: "24 + 5 for
// the first throw", "18 - 5 for the third throw"; empty otherwise.
std::string HoverBreakdown(const TGame& Game, const TSheetView& View);

// "Ann wins with 212 points", "Ann and Bob tie with 180 points", "Ann, Bob and Cy tie with
// 180 points"; a game of one player: "Ann scores 212 points". Names as they should be shown;
// each is isolated in the line (see ShownName).
std::string WinnerLine(const std::vector<std::string>& Names, int Points, int PlayerCount);

// A row of the score sheet (1..ScoringRows, or Total) by its name in the language spoken.
std::string RowName(int Row);
