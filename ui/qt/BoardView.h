#pragma once

#include <QImage>
#include <QWidget>
#include <utility>
#include <vector>

#include "engine/BoardState.h"
#include "res/SkinLayout.h"

class CTavrelBoard;
class QPainter;

// The miniature of the game at the top of the main window: the display panel of the skin with
// the board as last read (or the game's overlay picture), the hint pointers and the three
// statistics lines; while the game is not in view (its window lost or minimised) the panel shows
// no board and no hint, only the statistics. What it shows is decided at every paint from the
// board's flags and its last reading, which it reads under the board's moves lock; a look that
// changed none of it paints nothing.
class BoardView : public QWidget {
    Q_OBJECT

  public:
    // The view covers the skin above the buttons' strip.
    static constexpr int kWidth = skin::kWidth;
    static constexpr int kHeight = skin::kButtonStripTop;

    BoardView(CTavrelBoard& board, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {kWidth, kHeight}; }

    // Paints the view again if what it shows has changed since its last paint.
    void Refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Everything a paint depends on.
    struct Shown {
        bool current = false;
        bool overlay = false;
        bool active = false;
        bool hints = false;
        bool autoPlay = false;
        BoardState board;
        std::vector<std::pair<int, int>> hintPoints;
        int games = 0;
        int tokens = 0;
        int best = 0;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    // With the board's moves lock held.
    Shown NowShown() const;

    void DrawBoard(QPainter& painter);
    void DrawCell(QPainter& painter, const Cell& cell, int x, int y);

    CTavrelBoard& board_;
    QImage background_;
    QImage boardPicture_;
    QImage lastPickMarker_;
    QImage hintMarker_;
    Shown painted_;
};
