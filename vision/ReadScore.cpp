#include "vision/ReadScore.h"

#include <string>

#include "vision/GlyphTable.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// Pixels within 25 of white in every channel count as text.
constexpr int kWhiteTolerance = 25;

}  // namespace

InclusiveRect ScoreArea(Point origin) {
    return {origin.x - 176, origin.y - 146, origin.x - 107, origin.y - 126};
}

std::int32_t ReadScore(TextRecog& recogniser, WindowHandle window, Point origin) {
    recogniser.SetSource(window, kScoreFontId);
    const std::string text =
        recogniser.ReadText(ScoreArea(origin), kWhite, kBlack, GlyphDumping::kOff, kWhiteTolerance,
                            1, VerticalTrim::kOn);
    return TextRecog::ToNumber(text);
}
