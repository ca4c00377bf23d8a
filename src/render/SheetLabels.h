// The names printed down the score sheet, row 1 to the total: the sheet pictures carry them,
// the table of every player's column and the sheet in another language write them, and the
// status lines name a row by them. Translated in the context "Rows".
#pragma once

#include <QtGlobal>

#include <array>

inline constexpr std::array<const char*, 13> SheetRowLabels = {
    QT_TRANSLATE_NOOP("Rows", "Ones"),        QT_TRANSLATE_NOOP("Rows", "Twos"),
    QT_TRANSLATE_NOOP("Rows", "Threes"),      QT_TRANSLATE_NOOP("Rows", "Fours"),
    QT_TRANSLATE_NOOP("Rows", "Fives"),       QT_TRANSLATE_NOOP("Rows", "Sixes"),
    QT_TRANSLATE_NOOP("Rows", "Straight"),    QT_TRANSLATE_NOOP("Rows", "3 of a Kind"),
    QT_TRANSLATE_NOOP("Rows", "4 of a Kind"), QT_TRANSLATE_NOOP("Rows", "Full House"),
    QT_TRANSLATE_NOOP("Rows", "Bonus"),       QT_TRANSLATE_NOOP("Rows", "Zindaro"),
    //: The last row of the score sheet: a player's sum
    QT_TRANSLATE_NOOP("Rows", "Total")};
