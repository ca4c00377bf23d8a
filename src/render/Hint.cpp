#include "render/Hint.h"

#include "game/Game.h"
#include "render/DieDraw.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

const QColor HintColor(255, 215, 0);
const QColor HintEdge(40, 30, 10); // under the gold: dark on every sheet and floor
constexpr int HintPen = 3;
constexpr int RingMargin = 5;

// In the language's own decimal mark.
QString Points(double Value) { return QLocale().toString(Value, 'f', 1); }

} // namespace

THint MakeHint(const TGame& Game, const TAdvice& Advice)
{
    THint H;
    H.Advice = Advice;
    const int Me = Game.CurrentPlayer();
    H.ExpectedTotal = Game.ScoreCard().Cell[Total][Me] + Advice.OwnPoints;
    if (Game.ProfessionalGame())
        H.ExpectedLead = Game.ScoreCard().Cell[Total][Me] - Game.ScoreCard().Cell[Total][3 - Me] + Advice.Value;
    return H;
}

QString HintLine(const TGame& Game, const THint& Hint)
{
    const QString Action = Hint.Advice.Record ? QCoreApplication::translate("Hint", "Hint: record framed row")
                                              : QCoreApplication::translate("Hint", "Hint: hold ringed dice");
    if (Game.ProfessionalGame())
        //: %1 the advice, %2 the expected final total, %3 a plus sign or nothing, %4 the expected lead
        return QCoreApplication::translate("Hint", "%1, expected %2, lead %3%4")
            .arg(Action, Points(Hint.ExpectedTotal), Hint.ExpectedLead >= 0 ? "+" : "", Points(Hint.ExpectedLead));
    //: %1 the advice, %2 the expected final total under best play
    return QCoreApplication::translate("Hint", "%1, expected total %2").arg(Action, Points(Hint.ExpectedTotal));
}

void DrawHint(QPainter& Painter, const TGame& Game, const TCamera& Camera, const TTheme& Theme, const TScreenMap& Map,
              const THint& Hint)
{
    const TAdvice& A = Hint.Advice;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(Qt::NoBrush);
    // The dice as the box is drawn: projected straight to device pixels.
    const TCamera Device = Camera.OnDevice(Map);
    const int Margin = int(Map.ToDeviceLength(RingMargin));
    // Each ring twice: a dark edge, then the gold, so it reads on a light floor and a dark one.
    const QPen Edge(HintEdge, Map.ToDeviceLength(HintPen + 3)), Gold(HintColor, Map.ToDeviceLength(HintPen - 1));
    for (int i = 1; i <= DiceCount && !A.Record; ++i) {
        if (!A.Hold[i - 1])
            continue;
        const TDice& Die = Game.DiceSet()[i];
        int Left = 1 << 30, Top = 1 << 30, Right = -(1 << 30), Bottom = -(1 << 30);
        for (int k = 1; k <= 8; ++k) {
            const TScreenPoint P = CornerToScreen(Die, Device, Die.Corners[k]);
            Left = std::min(Left, P.X);
            Right = std::max(Right, P.X);
            Top = std::min(Top, P.Y);
            Bottom = std::max(Bottom, P.Y);
        }
        const QRect Ring = QRect(QPoint(Left, Top), QPoint(Right, Bottom)).adjusted(-Margin, -Margin, Margin, Margin);
        for (const QPen& Pen : {Edge, Gold}) {
            Painter.setPen(Pen);
            Painter.drawEllipse(Ring);
        }
    }
    // The sheet and the texts in logical pixels.
    BeginLogical(Painter, Map);
    if (A.Record) {
        DrawCandidate(Painter, Game, Camera, Theme, A.Row);
        const int Width = Theme.ScoreSheetBitmap.deviceIndependentSize().toSize().width();
        // The frame round the row as every row frame stands, a dark edge under the gold so it
        // reads on the gold sheet too.
        const QRect Frame = SheetTableShown(Game, Camera)
                                ? SheetTableCell(Game, Camera, Theme, Painter.font(), Game.CurrentPlayer(), A.Row)
                                : QRect(Camera.ScoreX + SheetLayout::SideMargin - 4,
                                        Camera.ScoreY + SheetLayout::FrameTop(A.Row),
                                        Width - 2 * SheetLayout::SideMargin + 8, RowHeight - 1);
        Painter.setPen(QPen(HintEdge, HintPen + 3));
        Painter.drawRoundedRect(Frame, 4, 4);
        Painter.setPen(QPen(HintColor, HintPen - 1));
        Painter.drawRoundedRect(Frame, 4, 4);
    }
    Painter.restore();
}
