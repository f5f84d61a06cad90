#pragma once

#include <QImage>
#include <QWidget>

#include "engine/BoardState.h"

class CTavrelBoard;
class QPainter;

// The miniature of the game at the top of the main window: the display panel of the skin with
// the board as last read (or the game's overlay picture), the hint pointers and the three
// statistics lines. What it shows is decided at every paint from the board's flags and its
// last reading, which it reads under the board's moves lock.
class BoardView : public QWidget {
    Q_OBJECT

  public:
    // The view covers the skin above the buttons.
    static constexpr int kWidth = 227;
    static constexpr int kHeight = 236;

    BoardView(CTavrelBoard& board, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {kWidth, kHeight}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawBoard(QPainter& painter);
    void DrawCell(QPainter& painter, const Cell& cell, int x, int y);

    CTavrelBoard& board_;
    QImage background_;
    QImage boardPicture_;
    QImage lastPickMarker_;
    QImage hintMarker_;
};
