#pragma once

#include <cstdint>
#include <string>

#include "engine/BoardReader.h"
#include "engine/BoardState.h"
#include "imaging/PixelBuffer.h"
#include "practice/GameState.h"
#include "practice/Skin.h"

// Checks the board reading against the practice game's true state: random positions are drawn
// as the game draws them, read back, and compared with what a perfect reading must give.
namespace harness {

// A random position that may hold anything the board shows: every kind and look, levels,
// marks, a last pick or none, a free pick, charged or charging reactors, a wild tile in hand.
practice::GameState RandomPosition(std::uint32_t seed);

// The game rectangle (510 x 440) showing the position's playing board in `skin`, drawn into
// `capture`, whose memory is reused when it has the size already.
void DrawCapture(const practice::GameState& state, PixelBuffer& capture,
                 const practice::Skin& skin = practice::ClassicSkin());

// Moves every colour channel of every pixel by a random amount of at most `units`, the way a
// browser's colour handling may.
void ShiftColours(PixelBuffer& capture, int units, std::uint32_t seed);

// What reading the position must give. Squares without a tile read as {0, 1, not marked}, kind
// 5 in any of its looks as 5, tiles in hand by kind only, and the reactors count as active when
// they are charged and one is on the board.
BoardState ExpectedReading(const practice::GameState& state);

// The reading of `capture`, starting from a state whose last pick lies nowhere. The pixels are
// lent to the reader and given back.
BoardState ReadCapture(const BoardReader& reader, PixelBuffer& capture);

// The fields in which `got` differs from `expected`, or an empty text.
std::string Differences(const BoardState& expected, const BoardState& got);

}  // namespace harness
