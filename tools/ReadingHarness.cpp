#include "tools/ReadingHarness.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "imaging/CExtBitmap.h"
#include "practice/BoardArt.h"
#include "practice/Canvas.h"
#include "practice/PracticeLayout.h"
#include "practice/Random.h"

namespace harness {

namespace {

constexpr int kPlainKinds[] = {1, 2, 5, 6, 8, 10, 11, 12, 13, 14, 16, 17, 19};

int RandomPlainKind(practice::Random& random) {
    return kPlainKinds[random.Below(static_cast<int>(std::size(kPlainKinds)))];
}

int Channel(int value, int shift) {
    return std::min(255, std::max(0, value + shift));
}

}  // namespace

practice::GameState RandomPosition(std::uint32_t seed) {
    practice::Random random(seed);
    practice::GameState state;
    for (practice::Square& square : state.squares) {
        const int roll = random.Below(20);
        square.kind = roll < 4   ? practice::kEmptyKind
                      : roll < 6 ? practice::kReactorKind
                                 : RandomPlainKind(random);
        const bool tile =
            square.kind != practice::kEmptyKind && square.kind != practice::kReactorKind;
        square.level = tile ? 1 + random.Below(3) : 1;
        square.marked = tile && random.Below(5) == 0;
        square.style = random.Below(practice::kStyleCount);
    }
    state.current = random.Below(6) == 0 ? practice::kWildKind : RandomPlainKind(random);
    state.next = random.Below(6) == 0 ? practice::kWildKind : RandomPlainKind(random);
    if (random.Below(4) != 0) {
        state.lastRow = random.Below(practice::kSide);
        state.lastCol = random.Below(practice::kSide);
        state.at(state.lastRow, state.lastCol) =
            practice::Square{practice::kEmptyKind, 1, false, random.Below(practice::kStyleCount)};
        state.freePick = random.Below(3) == 0;
    }
    state.reactorsCharged = random.Below(4) == 0;
    state.picksWithoutJump = random.Below(8);
    state.picks = random.Below(40);
    return state;
}

void DrawCapture(const practice::GameState& state, PixelBuffer& capture,
                 const practice::Skin& skin) {
    if (capture.width != practice::kGameWidth || capture.height != practice::kGameHeight) {
        capture = PixelBuffer(practice::kGameWidth, practice::kGameHeight);
    }
    practice::Canvas canvas(capture);
    practice::DrawBoardScreen(canvas, state, skin);
}

void ShiftColours(PixelBuffer& capture, int units, std::uint32_t seed) {
    // A plain linear congruential sequence: fast, and the same on every machine.
    std::uint32_t next = seed * 2654435761u + 1;
    const auto shift = [&] {
        next = next * 1664525u + 1013904223u;
        return static_cast<int>((next >> 16) % static_cast<std::uint32_t>(2 * units + 1)) - units;
    };
    for (std::uint32_t& pixel : capture.pixels) {
        const int red = Channel(static_cast<int>(pixel >> 16 & 0xFF), shift());
        const int green = Channel(static_cast<int>(pixel >> 8 & 0xFF), shift());
        const int blue = Channel(static_cast<int>(pixel & 0xFF), shift());
        pixel = static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
    }
}

BoardState ExpectedReading(const practice::GameState& state) {
    BoardState expected;
    bool reactorOnBoard = false;
    for (int i = 0; i < kSquareCount; ++i) {
        const practice::Square& square = state.squares[i];
        reactorOnBoard |= square.kind == practice::kReactorKind;
        const bool tile =
            square.kind != practice::kEmptyKind && square.kind != practice::kReactorKind;
        expected.cells[i] = Cell{square.kind, tile ? square.level : 1, tile && square.marked};
    }
    expected.current.kind = state.current;
    expected.next.kind = state.next;
    expected.lastRow = state.lastRow;
    expected.lastCol = state.lastCol;
    expected.freePick = state.freePick;
    expected.reactorActive = state.reactorsCharged && reactorOnBoard;
    return expected;
}

BoardState ReadCapture(const BoardReader& reader, PixelBuffer& capture) {
    CExtBitmap bitmap;
    bitmap.LoadPixels(std::move(capture));
    BoardState board;
    reader.ReadPlayingBoard(bitmap, &board);
    capture = bitmap.TakePixels();
    return board;
}

std::string Differences(const BoardState& expected, const BoardState& got) {
    std::ostringstream out;
    const auto cell = [](const Cell& c) {
        return "{" + std::to_string(c.kind) + "," + std::to_string(c.level) + "," +
               (c.marked ? "marked" : "plain") + "}";
    };
    for (int i = 0; i < kSquareCount; ++i) {
        if (!(expected.cells[i] == got.cells[i])) {
            out << " square (" << i / kBoardSize << "," << i % kBoardSize << ") "
                << cell(expected.cells[i]) << " read as " << cell(got.cells[i]) << ";";
        }
    }
    if (expected.current.kind != got.current.kind) {
        out << " current " << expected.current.kind << " read as " << got.current.kind << ";";
    }
    if (expected.next.kind != got.next.kind) {
        out << " next " << expected.next.kind << " read as " << got.next.kind << ";";
    }
    if (expected.lastRow != got.lastRow || expected.lastCol != got.lastCol) {
        out << " last pick (" << expected.lastRow << "," << expected.lastCol << ") read as ("
            << got.lastRow << "," << got.lastCol << ");";
    }
    if (expected.freePick != got.freePick) {
        out << " free pick " << expected.freePick << " read as " << got.freePick << ";";
    }
    if (expected.reactorActive != got.reactorActive) {
        out << " reactor active " << expected.reactorActive << " read as " << got.reactorActive
            << ";";
    }
    return out.str();
}

}  // namespace harness
