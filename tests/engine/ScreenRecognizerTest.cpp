#include "engine/ScreenRecognizer.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/TestPictures.h"

namespace {

// Not a template: the caller's score panel check, in its place in the order.
constexpr std::uint16_t kScorePanel = 0;

struct Screen {
    std::uint16_t id;
    int width;
    int height;
    Point at;
    int tolerance;
    ScreenKind kind;
};

// The screens in the order they must be tested, each template with its size and place.
const Screen kOrder[] = {
    {5026, 11, 2, {285, 407}, 28, ScreenKind::PlayAgain},
    {5052, 5, 4, {48, 114}, 28, ScreenKind::Lobby},
    {5143, 16, 3, {184, 226}, 28, ScreenKind::Lobby},
    {5145, 27, 2, {240, 107}, 28, ScreenKind::Lobby},
    {5060, 4, 3, {16, 12}, 28, ScreenKind::Screen5060},
    {5053, 14, 2, {187, 270}, 28, ScreenKind::Screen5053},
    {5062, 5, 3, {53, 132}, 28, ScreenKind::Screen5062},
    {617, 3, 5, {34, 192}, 28, ScreenKind::Screen617},
    {587, 5, 6, {60, 118}, 28, ScreenKind::Screen587},
    {5030, 5, 7, {55, 128}, 28, ScreenKind::PassThrough},
    {5031, 3, 5, {60, 98}, 28, ScreenKind::PassThrough},
    {5050, 2, 6, {61, 5}, 28, ScreenKind::PassThrough},
    {5100, 9, 3, {168, 138}, 28, ScreenKind::PassThrough},
    {5102, 5, 3, {65, 180}, 28, ScreenKind::PassThrough},
    {138, 17, 1, {184, 111}, 75, ScreenKind::GameOver},
    {5146, 24, 2, {156, 244}, 75, ScreenKind::GameOver},
    {kScorePanel, 0, 0, {}, 0, ScreenKind::ScorePanel},
    {130, 5, 3, {463, 10}, 28, ScreenKind::PlayingBoard},
};

// Each template compares only its bottom-right pixel, black, so that templates whose areas
// overlap can still be shown together.
Point Dot(const Screen& s) {
    return {s.at.x + s.width - 1, s.at.y + s.height - 1};
}

TemplateLoader ScreenDots() {
    PictureBook book;
    for (const Screen& s : kOrder) {
        if (s.id != kScorePanel) {
            PixelBuffer picture = FilledPicture(s.width, s.height, kWhite);
            SetPixel(picture, s.width - 1, s.height - 1, kBlack);
            book.Add(s.id, std::move(picture));
        }
    }
    return book.Loader();
}

class ScreenRecognizerTest : public testing::Test {
  protected:
    ScreenKind Recognize(const TestCapture& capture, bool scorePanelShown) {
        panelChecks_ = 0;
        return recognizer_.Recognize(capture.Bitmap(), [this, scorePanelShown] {
            ++panelChecks_;
            return scorePanelShown;
        });
    }

    ScreenRecognizer recognizer_{ScreenDots()};
    int panelChecks_ = 0;
};

TEST_F(ScreenRecognizerTest, EachTemplateShowsItsScreenWithinItsTolerance) {
    for (const Screen& s : kOrder) {
        if (s.id == kScorePanel) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "template " << s.id);
        TestCapture within(510, 440);
        within.Paint(Dot(s), Shade(s.tolerance));
        EXPECT_EQ(Recognize(within, false), s.kind);

        TestCapture beyond(510, 440);
        beyond.Paint(Dot(s), Shade(s.tolerance + 1));
        EXPECT_EQ(Recognize(beyond, false), ScreenKind::None);
    }
}

TEST_F(ScreenRecognizerTest, EachScreenWinsOverEveryLaterOne) {
    // Every screen shows at first; taking away the one that decided each time must hand the
    // decision to the next in order. The score panel check costs a look at the whole window,
    // so it is made only when no earlier screen showed.
    TestCapture capture(510, 440);
    for (const Screen& s : kOrder) {
        if (s.id != kScorePanel) {
            capture.Paint(Dot(s), kBlack);
        }
    }
    bool panelShown = true;
    bool panelReached = false;
    for (const Screen& s : kOrder) {
        SCOPED_TRACE(testing::Message() << "template " << s.id);
        panelReached = panelReached || s.id == kScorePanel;
        EXPECT_EQ(Recognize(capture, panelShown), s.kind);
        EXPECT_EQ(panelChecks_, panelReached ? 1 : 0);
        if (s.id == kScorePanel) {
            panelShown = false;
        } else {
            capture.Erase(Dot(s));
        }
    }
    EXPECT_EQ(Recognize(capture, panelShown), ScreenKind::None);
}

}  // namespace
