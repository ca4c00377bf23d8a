// The score sheet's row names in the language spoken. The sheet pictures carry the English
// names; in another language each row's name is papered over with the picture's own bare
// paper (or slab) and written anew, in the picture's ink and at the size that fits its column.
#include "render/Sheet.h"

#include "render/SheetLabels.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int LabelLeft = 34, LabelRight = 134; // the names' column on the sheet picture
constexpr int NumberPixels = 21;                // the numbers the names share a baseline with
const QRect BarePiece(176, 40, 14, 20);         // right of the ruling: bare paper or slab
constexpr int RuleSource = 145;                 // the ruling is whole here, under the numbers

QString Spoken(int Row) { return QCoreApplication::translate("Rows", SheetRowLabels[size_t(Row - 1)]); }

} // namespace

bool SheetNamesTranslated()
{
    for (int Row = 1; Row <= int(SheetRowLabels.size()); ++Row)
        if (Spoken(Row) != QLatin1String(SheetRowLabels[size_t(Row - 1)]))
            return true;
    return false;
}

void WriteSheetNames(QPainter& Painter, const TTheme& Theme, const QFont& Display, int X, int Y)
{
    const QImage& Sheet = Theme.ScoreSheetBitmap;
    if (!SheetNamesTranslated() || Sheet.width() < BarePiece.right() + 1 || Sheet.height() < BarePiece.bottom() + 1)
        return;
    const int Rows = int(SheetRowLabels.size());
    Painter.save();
    // The paper first, row by row, down to the ruling under each name; the ruling itself again
    // from the numbers' column, where no name has touched it.
    for (int Row = 1; Row <= Rows; ++Row) {
        const int Top = Y + RowHeight * Row + 7, Rule = SheetLayout::RuleUnder(Row);
        for (int x = X + LabelLeft - 1; x < X + LabelRight; x += BarePiece.width()) {
            const int w = std::min(BarePiece.width(), X + LabelRight - x);
            Painter.drawImage(QPoint(x, Top), Sheet, QRect(BarePiece.topLeft(), QSize(w, RowHeight - 1)));
            Painter.drawImage(QPoint(x, Y + Rule), Sheet, QRect(RuleSource, Rule, w, 1));
        }
    }
    // The largest size at which the longest name keeps inside the column, as the pictures do.
    QFont Font = Display;
    Font.setPixelSize(NumberPixels);
    const int NumberAscent = QFontMetrics(Font).ascent();
    int Pixels = 16;
    for (; Pixels > 9; --Pixels) {
        Font.setPixelSize(Pixels);
        const QFontMetrics M(Font);
        int Widest = 0;
        for (int Row = 1; Row <= Rows; ++Row)
            Widest = std::max(Widest, M.horizontalAdvance(Spoken(Row)));
        if (LabelLeft + Widest <= LabelRight - 2)
            break;
    }
    Font.setPixelSize(Pixels);
    Painter.setFont(Font);
    const int Ascent = QFontMetrics(Font).ascent();
    const QColor Ink = Theme.Theme1 ? QColor(72, 38, 8) : QColor(22, 22, 26);
    for (int Row = 1; Row <= Rows; ++Row) {
        const int Top = Y + RowHeight * Row + 6 + NumberAscent - Ascent;
        if (!Theme.Theme1) { // the slab's names are engraved: a light edge under the dark
            Painter.setPen(QColor(186, 186, 184));
            DrawTextAt(Painter, X + LabelLeft + 1, Top + 1, Spoken(Row));
        }
        Painter.setPen(Ink);
        DrawTextAt(Painter, X + LabelLeft, Top, Spoken(Row));
    }
    Painter.restore();
}
