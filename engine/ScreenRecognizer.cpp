#include "engine/ScreenRecognizer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct ScreenTemplate {
    std::uint16_t id;
    Point at;
    int tolerance;
    ScreenKind screen;
};

// In the order they are tested; the first match decides. The sizes are those of the bitmaps.
constexpr ScreenTemplate kScreensBeforeScorePanel[] = {
    {5026, {285, 407}, 28, ScreenKind::PlayAgain},    // 11 x 2
    {5052, {48, 114}, 28, ScreenKind::Lobby},         // 5 x 4
    {5143, {184, 226}, 28, ScreenKind::Lobby},        // 16 x 3
    {5145, {240, 107}, 28, ScreenKind::Lobby},        // 27 x 2
    {5060, {16, 12}, 28, ScreenKind::Screen5060},     // 4 x 3
    {5053, {187, 270}, 28, ScreenKind::Screen5053},   // 14 x 2
    {5062, {53, 132}, 28, ScreenKind::Screen5062},    // 5 x 3
    {617, {34, 192}, 28, ScreenKind::Screen617},      // 3 x 5
    {587, {60, 118}, 28, ScreenKind::Screen587},      // 5 x 6
    {5030, {55, 128}, 28, ScreenKind::PassThrough},   // 5 x 7
    {5031, {60, 98}, 28, ScreenKind::PassThrough},    // 3 x 5
    {5050, {61, 5}, 28, ScreenKind::PassThrough},     // 2 x 6
    {5100, {168, 138}, 28, ScreenKind::PassThrough},  // 9 x 3
    {5102, {65, 180}, 28, ScreenKind::PassThrough},   // 5 x 3
    {138, {184, 111}, 75, ScreenKind::GameOver},      // 17 x 1
    {5146, {156, 244}, 75, ScreenKind::GameOver},     // 24 x 2
};

constexpr ScreenTemplate kPlayingBoard{130, {463, 10}, 28, ScreenKind::PlayingBoard};  // 5 x 3

constexpr std::array<std::uint16_t, std::size(kScreensBeforeScorePanel) + 1> AllIds() {
    std::array<std::uint16_t, std::size(kScreensBeforeScorePanel) + 1> ids{};
    std::ranges::transform(kScreensBeforeScorePanel, ids.begin(),
                           [](const ScreenTemplate& t) { return t.id; });
    ids.back() = kPlayingBoard.id;
    return ids;
}

constexpr auto kAllIds = AllIds();

}  // namespace

ScreenRecognizer::ScreenRecognizer(const TemplateLoader& load) : templates_(kAllIds, load) {}

ScreenKind ScreenRecognizer::Recognize(const CExtBitmap& capture,
                                       const ScorePanelCheck& scorePanelShown) const {
    const auto matches = [&](const ScreenTemplate& t) {
        return templates_.Matches(t.id, capture, t.at, t.tolerance);
    };
    for (const ScreenTemplate& t : kScreensBeforeScorePanel) {
        if (matches(t)) {
            return t.screen;
        }
    }
    if (scorePanelShown()) {
        return ScreenKind::ScorePanel;
    }
    return matches(kPlayingBoard) ? ScreenKind::PlayingBoard : ScreenKind::None;
}
