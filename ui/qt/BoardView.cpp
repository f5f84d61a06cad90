#include "ui/qt/BoardView.h"

#include <QPainter>
#include <array>
#include <mutex>

#include "engine/BoardGeometry.h"
#include "engine/CTavrelBoard.h"
#include "res/StringTable.h"
#include "ui/qt/BitmapImage.h"
#include "ui/qt/Fonts.h"

namespace {

constexpr int kSkinId = 577;
constexpr int kHintMarkerId = 574;
constexpr int kBoardPictureId = 5107;
constexpr int kLastPickMarkerId = 5121;

// The disc colour of each tile kind; the wild tile (18) has discs of its own.
constexpr std::array<QRgb, 20> kKindColours = {
    qRgb(70, 70, 70),   qRgb(176, 176, 74),  qRgb(176, 124, 73),  qRgb(176, 124, 73),
    qRgb(73, 193, 67),  qRgb(73, 193, 67),   qRgb(176, 59, 59),   qRgb(255, 255, 0),
    qRgb(252, 90, 90),  qRgb(0, 0, 255),     qRgb(141, 84, 147),  qRgb(254, 254, 107),
    qRgb(176, 59, 59),  qRgb(178, 125, 73),  qRgb(178, 118, 178), qRgb(61, 160, 55),
    qRgb(176, 124, 72), qRgb(176, 109, 176), qRgb(0, 0, 0),       qRgb(243, 231, 120),
};

constexpr QRgb kLevelTextColour = qRgb(74, 57, 3);
// Painted where the skin picture is missing.
constexpr QRgb kPlainPanelColour = qRgb(34, 44, 66);

// A disc in the rectangle from (left, top) to (right, bottom), right and bottom excluded,
// outlined in black one pixel wide.
void Disc(QPainter& painter, QRgb fill, int left, int top, int right, int bottom) {
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(fill));
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

QString Formatted(int formatId, int value) {
    QString format = QString::fromStdString(LoadString(formatId));
    return format.replace("%d", QString::number(value));
}

}  // namespace

BoardView::BoardView(CTavrelBoard& board, QWidget* parent)
    : QWidget(parent),
      board_(board),
      background_(BitmapImage(kSkinId)),
      boardPicture_(KeyedByTopLeft(BitmapImage(kBoardPictureId))),
      lastPickMarker_(KeyedByTopLeft(BitmapImage(kLastPickMarkerId))),
      hintMarker_(KeyedByTopLeft(BitmapImage(kHintMarkerId))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kWidth, kHeight);
}

void BoardView::Refresh() {
    std::lock_guard lock(board_.movesLock);
    if (NowShown() != painted_) {
        update();
    }
}

BoardView::Shown BoardView::NowShown() const {
    Shown shown;
    shown.current = board_.boardCurrent;
    shown.overlay = board_.overlayShown;
    shown.active = board_.gameActive;
    shown.hints = board_.showHints;
    shown.autoPlay = board_.autoPlay != 0;
    shown.board = board_.board;
    for (const Move& move : board_.moves) {
        shown.hintPoints.emplace_back(move.viewX, move.viewY);
    }
    shown.games = board_.gamesPlayed;
    shown.tokens = board_.tokensTotal;
    shown.best = board_.bestScore;
    return shown;
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    std::lock_guard lock(board_.movesLock);
    painted_ = NowShown();

    painter.fillRect(rect(), QColor(kPlainPanelColour));
    if (!background_.isNull()) {
        painter.drawImage(QPoint(0, 0), background_, QRect(0, 0, width(), height()));
    }

    // A board that is no longer the game's is not shown at all.
    if (painted_.current && board_.overlayShown) {
        const QImage overlay = KeyedByTopLeft(ToImage(board_.overlayPicture));
        painter.drawImage(84, 110, overlay);
        if (board_.showHints && !overlay.isNull()) {
            painter.drawImage(80 + overlay.width() / 2, 115 + overlay.height() / 2, hintMarker_);
        }
    } else if (painted_.current && board_.gameActive) {
        DrawBoard(painter);
    }

    painter.setFont(FaceFont(fonts::kStatistics));
    painter.setPen(Qt::white);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(QRect(9, 190, 90, 18), flags, Formatted(IDS_GAMES_FORMAT, board_.gamesPlayed));
    painter.drawText(QRect(9, 207, 90, 18), flags,
                     Formatted(IDS_TOKENS_FORMAT, board_.tokensTotal));
    painter.drawText(QRect(135, 195, 90, 18), flags, Formatted(IDS_BEST_FORMAT, board_.bestScore));
}

void BoardView::DrawBoard(QPainter& painter) {
    painter.drawImage(26, 12, boardPicture_);
    const BoardState& reading = board_.board;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const Point centre = ViewSquarePoint(row, col);
            DrawCell(painter, reading.at(row, col), centre.x, centre.y);
            if (row == reading.lastRow && col == reading.lastCol) {
                painter.drawImage(centre.x - 9, centre.y - 9, lastPickMarker_);
            }
        }
    }
    DrawCell(painter, reading.current, 150, 34);
    DrawCell(painter, reading.next, 164, 48);
    if (board_.autoPlay == 0 && board_.showHints) {
        for (const Move& move : board_.moves) {
            painter.drawImage(move.viewX, move.viewY, hintMarker_);
        }
    }
}

void BoardView::DrawCell(QPainter& painter, const Cell& cell, int x, int y) {
    if (cell.kind == KIND_WILD) {
        Disc(painter, qRgb(73, 193, 67), x - 9, y - 9, x + 5, y + 5);
        Disc(painter, qRgb(176, 59, 59), x - 5, y - 5, x + 9, y + 9);
        Disc(painter, qRgb(255, 255, 0), x - 6, y - 6, x + 6, y + 6);
        return;
    }
    if (cell.kind < 0 || cell.kind >= static_cast<int>(kKindColours.size())) {
        return;
    }
    const QRgb colour = kKindColours[static_cast<std::size_t>(cell.kind)];
    Disc(painter, colour, x - 7, y - 7, x + 7, y + 7);
    if (cell.level > 1) {
        painter.setFont(CellFont());
        painter.setPen(QColor(kLevelTextColour));
        painter.drawText(QRect(x - 7, y - 7, 14, 14), Qt::AlignCenter | Qt::TextSingleLine,
                         QString::number(cell.level));
    }
    if (cell.marked || cell.kind == KIND_REACTOR) {
        Disc(painter, colour, x - 5, y - 5, x + 5, y + 5);
    }
}
