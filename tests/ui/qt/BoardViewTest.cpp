#include "ui/qt/BoardView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "engine/BoardGeometry.h"
#include "engine/CTavrelBoard.h"
#include "imaging/CExtBitmap.h"
#include "platform/sim/SimSystem.h"
#include "ui/qt/BitmapImage.h"

namespace {

constexpr int kHintMarkerId = 574;
constexpr int kBoardPictureId = 5107;
constexpr int kLastPickMarkerId = 5121;
constexpr int kOkButtonId = 5056;

// Whether every pixel of `picture` that is not its top-left pixel's colour appears in `image`
// with the picture's top-left corner at (x, y); only its top `rows` lines when given.
bool PictureAt(const QImage& image, int pictureId, int x, int y, int rows = -1) {
    const QImage picture = BitmapImage(pictureId).convertToFormat(QImage::Format_RGB32);
    const QRgb key = picture.pixel(0, 0);
    const int height = rows < 0 ? picture.height() : rows;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            const QRgb pixel = picture.pixel(px, py);
            if (pixel != key && image.pixel(x + px, y + py) != pixel) {
                return false;
            }
        }
    }
    return true;
}

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

class BoardViewTest : public testing::Test {
  protected:
    QImage Render() { return view_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // A game in progress with every square empty and nothing marked.
    void EmptyGame() {
        std::lock_guard lock(board_.movesLock);
        board_.board = BoardState{};
        board_.gameActive = true;
        board_.boardCurrent = true;
    }

    // A game in progress whose squares were not recognised: the board picture shows whole.
    void UnknownGame() {
        std::lock_guard lock(board_.movesLock);
        board_.board = BoardState{};
        for (Cell& cell : board_.board.cells) {
            cell.kind = KIND_UNKNOWN;
        }
        board_.gameActive = true;
        board_.boardCurrent = true;
    }

    void SetCell(int row, int col, Cell cell) {
        std::lock_guard lock(board_.movesLock);
        board_.board.at(row, col) = cell;
    }

    SimSystem sim_;
    CTavrelBoard board_{sim_.platform};
    BoardView view_{board_};
};

struct ColourCase {
    std::string name;
    Cell cell;
    // Offsets from the square's centre and the colour expected there.
    std::vector<std::pair<QPoint, QRgb>> pixels;
};

TEST_F(BoardViewTest, SquaresShowTheirKindsLevelsAndMarks) {
    const QRgb black = Rgb(0, 0, 0);
    const QRgb yellow = Rgb(255, 255, 0);
    const std::vector<ColourCase> cases = {
        {"empty square", {0, 1, false}, {{{0, 0}, Rgb(70, 70, 70)}, {{-7, 0}, black}}},
        {"kind 1", {1, 1, false}, {{{0, 0}, Rgb(176, 176, 74)}, {{-5, 0}, Rgb(176, 176, 74)}}},
        {"kind 2", {2, 1, false}, {{{0, 0}, Rgb(176, 124, 73)}}},
        {"kind 5", {5, 1, false}, {{{0, 0}, Rgb(73, 193, 67)}}},
        {"kind 6", {6, 1, false}, {{{0, 0}, Rgb(176, 59, 59)}}},
        {"kind 8", {8, 1, false}, {{{0, 0}, Rgb(252, 90, 90)}}},
        {"kind 10", {10, 1, false}, {{{0, 0}, Rgb(141, 84, 147)}}},
        {"kind 11", {11, 1, false}, {{{0, 0}, Rgb(254, 254, 107)}}},
        {"kind 12", {12, 1, false}, {{{0, 0}, Rgb(176, 59, 59)}}},
        {"kind 13", {13, 1, false}, {{{0, 0}, Rgb(178, 125, 73)}}},
        {"kind 14", {14, 1, false}, {{{0, 0}, Rgb(178, 118, 178)}}},
        {"kind 16", {16, 1, false}, {{{0, 0}, Rgb(176, 124, 72)}}},
        {"kind 17", {17, 1, false}, {{{0, 0}, Rgb(176, 109, 176)}}},
        {"kind 19", {19, 1, false}, {{{0, 0}, Rgb(243, 231, 120)}}},
        // A ring: the inner disc's outline lies two pixels inside the outer one.
        {"marked square", {1, 1, true}, {{{0, 0}, Rgb(176, 176, 74)}, {{-5, 0}, black}}},
        {"reactor",
         {9, 1, false},
         {{{0, 0}, Rgb(0, 0, 255)}, {{-5, 0}, black}, {{-6, 0}, Rgb(0, 0, 255)}}},
        {"wild tile",
         {18, 3, false},
         {{{0, 0}, yellow}, {{-8, -3}, Rgb(73, 193, 67)}, {{7, 3}, Rgb(176, 59, 59)}}},
    };
    const Point centre = ViewSquarePoint(2, 3);
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyGame();
        SetCell(2, 3, c.cell);
        const QImage image = Render();
        for (const auto& [offset, colour] : c.pixels) {
            EXPECT_EQ(image.pixel(centre.x + offset.x(), centre.y + offset.y()), colour)
                << "at offset " << offset.x() << "," << offset.y();
        }
    }
}

// The number on a square in the level text colour: none for level 1, a different figure for
// 2 and 3, never one on the wild tile.
TEST_F(BoardViewTest, LevelNumbersAppearFromLevelTwo) {
    const QRgb textColour = Rgb(74, 57, 3);
    const Point centre = ViewSquarePoint(4, 1);
    auto squareArea = [&](const Cell& cell) {
        EmptyGame();
        SetCell(4, 1, cell);
        return Render().copy(centre.x - 6, centre.y - 6, 13, 13);
    };
    auto hasText = [&](const QImage& area) {
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                if (area.pixel(x, y) == textColour) {
                    return true;
                }
            }
        }
        return false;
    };
    const QImage level1 = squareArea({11, 1, false});
    const QImage level2 = squareArea({11, 2, false});
    const QImage level3 = squareArea({11, 3, false});
    const QImage wild3 = squareArea({18, 3, false});
    EXPECT_FALSE(hasText(level1));
    EXPECT_TRUE(hasText(level2));
    EXPECT_TRUE(hasText(level3));
    EXPECT_NE(level2, level3);
    EXPECT_FALSE(hasText(wild3));
}

TEST_F(BoardViewTest, UnknownSquareLeavesTheBoardPictureShowing) {
    UnknownGame();
    const QImage image = Render();
    EXPECT_TRUE(PictureAt(image, kBoardPictureId, 26, 12));
    SetCell(0, 0, {1, 1, false});
    EXPECT_FALSE(PictureAt(Render(), kBoardPictureId, 26, 12));
}

TEST_F(BoardViewTest, CurrentAndNextTilesBesideTheBoard) {
    EmptyGame();
    {
        std::lock_guard lock(board_.movesLock);
        board_.board.current = {8, 1, false};
        board_.board.next = {14, 1, false};
    }
    const QImage image = Render();
    EXPECT_EQ(image.pixel(150, 34), Rgb(252, 90, 90));
    EXPECT_EQ(image.pixel(164, 48), Rgb(178, 118, 178));
}

struct MarkerCase {
    std::string name;
    int lastRow;
    int lastCol;
    // Squares where the last-pick marker must show, and must not.
    std::vector<std::pair<int, int>> shown;
    std::vector<std::pair<int, int>> absent;
};

TEST_F(BoardViewTest, LastPickMarkerOnlyOnTheLastPickedSquare) {
    const std::vector<MarkerCase> cases = {
        {"top corner", 0, 0, {{0, 0}}, {{5, 5}, {2, 3}}},
        {"inner square", 2, 3, {{2, 3}}, {{0, 0}, {3, 2}}},
        {"bottom corner", 5, 5, {{5, 5}}, {{0, 0}}},
        {"no pick", -1, -1, {}, {{0, 0}, {2, 3}, {5, 5}}},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyGame();
        {
            std::lock_guard lock(board_.movesLock);
            board_.board.lastRow = c.lastRow;
            board_.board.lastCol = c.lastCol;
        }
        const QImage image = Render();
        for (const auto& [row, col] : c.shown) {
            const Point p = ViewSquarePoint(row, col);
            EXPECT_TRUE(PictureAt(image, kLastPickMarkerId, p.x - 9, p.y - 9)) << row << "," << col;
        }
        for (const auto& [row, col] : c.absent) {
            const Point p = ViewSquarePoint(row, col);
            EXPECT_FALSE(PictureAt(image, kLastPickMarkerId, p.x - 9, p.y - 9))
                << row << "," << col;
        }
    }
}

struct HintCase {
    std::string name;
    bool overlay;
    bool showHints;
    int autoPlay;
    bool pointerOnSquare;
    bool pointerOnOverlay;
};

TEST_F(BoardViewTest, HintPointersFollowTheFlags) {
    const std::vector<HintCase> cases = {
        {"board, hints shown", false, true, 0, true, false},
        {"board, hints off", false, false, 0, false, false},
        {"board during auto-play", false, true, 1, false, false},
        {"overlay, hints shown", true, true, 0, false, true},
        {"overlay during auto-play", true, true, 1, false, true},
        {"overlay, hints off", true, false, 0, false, false},
    };
    const Move move = MakeHintMove(3, 1);
    CExtBitmap okButton;
    ASSERT_TRUE(okButton.LoadFromResource(kOkButtonId));
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        UnknownGame();
        {
            std::lock_guard lock(board_.movesLock);
            board_.moves = {move};
            board_.overlayPicture = okButton;
        }
        board_.overlayShown = c.overlay;
        board_.showHints = c.showHints;
        board_.autoPlay = c.autoPlay;
        const QImage image = Render();
        EXPECT_EQ(PictureAt(image, kHintMarkerId, move.viewX, move.viewY), c.pointerOnSquare);
        EXPECT_EQ(PictureAt(image, kHintMarkerId, 97, 130), c.pointerOnOverlay);
        // The pointer covers the picture's lower part.
        EXPECT_EQ(PictureAt(image, kOkButtonId, 84, 110, 20), c.overlay);
        // The overlay takes the board's place, even while a game is active.
        EXPECT_EQ(PictureAt(image, kBoardPictureId, 26, 12, 40), !c.overlay);
    }
}

TEST_F(BoardViewTest, NoGameShowsOnlyThePanelAndStatistics) {
    const QImage idle = Render();
    UnknownGame();
    const QImage playing = Render();
    EXPECT_FALSE(PictureAt(idle, kBoardPictureId, 26, 12));
    EXPECT_TRUE(PictureAt(playing, kBoardPictureId, 26, 12));
    // Below the panel, the statistics strip is the same whatever the panel shows.
    EXPECT_EQ(idle.copy(0, 185, BoardView::kWidth, 40),
              playing.copy(0, 185, BoardView::kWidth, 40));
}

// Once the game is out of view the last board, its hint and an overlay go, the statistics stay.
TEST_F(BoardViewTest, BoardNoLongerInViewShowsNeitherBoardNorHint) {
    const Move move = MakeHintMove(3, 1);
    CExtBitmap okButton;
    ASSERT_TRUE(okButton.LoadFromResource(kOkButtonId));
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay);
        UnknownGame();
        {
            std::lock_guard lock(board_.movesLock);
            board_.moves = {move};
            board_.overlayPicture = okButton;
            board_.gamesPlayed = 4;
        }
        board_.overlayShown = overlay;
        board_.showHints = true;
        const QImage inView = Render();
        ASSERT_TRUE(PictureAt(inView, kOkButtonId, 84, 110, 20) ||
                    PictureAt(inView, kHintMarkerId, move.viewX, move.viewY));
        board_.boardCurrent = false;
        const QImage stale = Render();
        EXPECT_FALSE(PictureAt(stale, kBoardPictureId, 26, 12, 40));
        EXPECT_FALSE(PictureAt(stale, kHintMarkerId, move.viewX, move.viewY));
        EXPECT_FALSE(PictureAt(stale, kHintMarkerId, 97, 130));
        EXPECT_FALSE(PictureAt(stale, kOkButtonId, 84, 110, 20));
        EXPECT_EQ(stale.copy(0, 185, BoardView::kWidth, 40),
                  inView.copy(0, 185, BoardView::kWidth, 40));
    }
}

struct StatisticsCase {
    std::string name;
    std::function<void(CTavrelBoard&)> change;
    QRect line;
};

// Each figure changes its own line and nothing else, and every line shows white text.
TEST_F(BoardViewTest, StatisticsLinesShowTheirFigures) {
    const std::vector<StatisticsCase> cases = {
        {"games", [](CTavrelBoard& b) { b.gamesPlayed = 17; }, QRect(9, 190, 90, 18)},
        {"tokens", [](CTavrelBoard& b) { b.tokensTotal = 4321; }, QRect(9, 207, 90, 18)},
        {"best", [](CTavrelBoard& b) { b.bestScore = 905; }, QRect(135, 195, 90, 18)},
    };
    const QImage zeros = Render();
    for (const StatisticsCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool white = false;
        for (int y = c.line.top(); y <= c.line.bottom(); ++y) {
            for (int x = c.line.left(); x <= c.line.right(); ++x) {
                white = white || zeros.pixel(x, y) == Rgb(255, 255, 255);
            }
        }
        EXPECT_TRUE(white);
        {
            std::lock_guard lock(board_.movesLock);
            board_.gamesPlayed = board_.tokensTotal = board_.bestScore = 0;
            c.change(board_);
        }
        const QImage changed = Render();
        for (const StatisticsCase& other : cases) {
            EXPECT_EQ(zeros.copy(other.line) == changed.copy(other.line), &other != &c)
                << other.name;
        }
    }
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A look at the game that changed nothing the view shows paints nothing; any change to what it
// shows paints it again.
TEST_F(BoardViewTest, RefreshPaintsOnlyWhenWhatTheViewShowsChanged) {
    EmptyGame();
    view_.show();
    PaintCounter counter;
    view_.installEventFilter(&counter);
    const auto paintsOnRefresh = [&] {
        counter.paints = 0;
        view_.Refresh();
        QCoreApplication::processEvents();
        return counter.paints;
    };
    view_.update();
    QCoreApplication::processEvents();
    ASSERT_EQ(paintsOnRefresh(), 0);
    const std::vector<std::pair<std::string, std::function<void(CTavrelBoard&)>>> changes = {
        {"a square", [](CTavrelBoard& b) { b.board.at(2, 3).kind = 4; }},
        {"its level", [](CTavrelBoard& b) { b.board.at(2, 3).level = 2; }},
        {"the current tile", [](CTavrelBoard& b) { b.board.current.kind = 5; }},
        {"the next tile", [](CTavrelBoard& b) { b.board.next.kind = 6; }},
        {"the last pick", [](CTavrelBoard& b) { b.board.lastRow = 1; }},
        {"a hint", [](CTavrelBoard& b) { b.moves = {MakeHintMove(3, 1)}; }},
        {"hints shown", [](CTavrelBoard& b) { b.showHints = true; }},
        {"auto-play", [](CTavrelBoard& b) { b.autoPlay = 1; }},
        {"games", [](CTavrelBoard& b) { b.gamesPlayed = 3; }},
        {"tokens", [](CTavrelBoard& b) { b.tokensTotal = 120; }},
        {"best", [](CTavrelBoard& b) { b.bestScore = 61; }},
        {"the overlay", [](CTavrelBoard& b) { b.overlayShown = true; }},
        {"the game out of view", [](CTavrelBoard& b) { b.boardCurrent = false; }},
        {"no game", [](CTavrelBoard& b) { b.gameActive = false; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        {
            std::lock_guard lock(board_.movesLock);
            change(board_);
        }
        EXPECT_GT(paintsOnRefresh(), 0);
        EXPECT_EQ(paintsOnRefresh(), 0);
    }
}

}  // namespace
