#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/BoardReader.h"
#include "engine/ReadingTemplates.h"
#include "engine/ScreenRecognizer.h"
#include "imaging/CExtBitmap.h"
#include "tests/CaseStride.h"
#include "tools/ReadingHarness.h"

namespace {

constexpr std::uint32_t kPositions = 10000;

class BoardReadingTest : public testing::Test {
  protected:
    ReadingTemplates templates_;
    BoardReader reader_{templates_};
    ScreenRecognizer screens_;
};

// Every field of the reading equals the true position, and the capture is known as the
// playing board, on random positions that together show every kind, look, level and marker.
TEST_F(BoardReadingTest, ReadsEveryRandomPositionExactly) {
    PixelBuffer capture;
    for (std::uint32_t seed = 1; seed <= kPositions; seed += CaseStride()) {
        const practice::GameState position = harness::RandomPosition(seed);
        harness::DrawCapture(position, capture);
        const std::string differences = harness::Differences(
            harness::ExpectedReading(position), harness::ReadCapture(reader_, capture));
        ASSERT_EQ(differences, "") << "seed " << seed;
        CExtBitmap bitmap;
        bitmap.LoadPixels(std::move(capture));
        ASSERT_EQ(screens_.Recognize(bitmap, [] { return false; }), ScreenKind::PlayingBoard)
            << "seed " << seed;
        capture = bitmap.TakePixels();
    }
}

// A browser may move colours by a few units; the reading must not change.
TEST_F(BoardReadingTest, ReadsExactlyWithColoursShifted) {
    constexpr int kUnits = 8;
    PixelBuffer capture;
    for (std::uint32_t seed = 1; seed <= kPositions / 5; seed += CaseStride()) {
        const practice::GameState position = harness::RandomPosition(seed);
        harness::DrawCapture(position, capture);
        harness::ShiftColours(capture, kUnits, seed);
        ASSERT_EQ(harness::Differences(harness::ExpectedReading(position),
                                       harness::ReadCapture(reader_, capture)),
                  "")
            << "seed " << seed;
    }
}

}  // namespace
