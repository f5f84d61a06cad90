#include "engine/TileClassifier.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/engine/ReadingDots.h"
#include "tests/engine/TestPictures.h"

namespace {

// Where a test places its template: the classification point P or the secondary point Q.
enum class At { P, Q };

// In the tolerance column: the tolerance passed to ClassifyTile (125 when it is -1).
constexpr int kPassedIn = -1;

struct KindTest {
    std::uint16_t id;
    At at;
    int tolerance;
    int kind;
};

// Every test of the classifier, in the order they must be tried. Slots 3 and 7 have no
// bitmap, and slot 20 is never consulted.
const KindTest kOrder[] = {
    {5122, At::P, 40, 15},        {3026, At::P, 50, 0},         {3033, At::P, 50, 0},
    {3035, At::P, 50, 0},         {3036, At::P, 50, 0},         {3000, At::P, 50, 0},
    {3001, At::P, kPassedIn, 1},  {3002, At::P, kPassedIn, 2},  {3004, At::P, 75, 4},
    {3005, At::P, 75, 5},         {3006, At::P, kPassedIn, 6},  {3008, At::P, kPassedIn, 8},
    {3009, At::P, kPassedIn, 9},  {3010, At::P, kPassedIn, 10}, {3011, At::P, kPassedIn, 11},
    {3012, At::P, kPassedIn, 12}, {3013, At::P, kPassedIn, 13}, {3014, At::P, kPassedIn, 14},
    {3015, At::P, 75, 15},        {3016, At::P, kPassedIn, 16}, {3017, At::P, kPassedIn, 17},
    {3018, At::P, 150, 18},       {3019, At::P, kPassedIn, 19}, {3023, At::P, 50, 9},
    {3027, At::P, 50, 9},         {3024, At::P, 50, 9},         {3025, At::P, 50, 9},
    {3034, At::P, 50, 9},         {5137, At::P, 50, 9},         {5124, At::Q, 90, 13},
    {5129, At::Q, 90, 13},        {153, At::Q, 90, 12},         {5126, At::Q, 40, 4},
    {5128, At::Q, 40, 4},         {5127, At::Q, 40, 11},        {5130, At::Q, 40, 16},
    {5138, At::Q, 40, 10},        {5139, At::Q, 40, 5},         {5140, At::Q, 40, 6},
    {5131, At::Q, 40, 19},        {5135, At::Q, 40, 19},        {5132, At::Q, 40, 8},
    {5136, At::Q, 40, 8},         {5133, At::Q, 40, 15},        {5134, At::Q, 60, 17},
    {3021, At::P, 50, 14},        {5123, At::Q, 90, 14},        {3029, At::P, 30, 15},
    {3030, At::P, 50, 11},        {3022, At::P, 50, 11},        {3031, At::P, 50, 1},
    {3032, At::P, 50, 18},        {3028, At::P, 50, 18},
};

constexpr std::uint16_t kActiveReactor = 3034;
constexpr Point kP{5, 5};
constexpr Point kQ{kP.x + 26, kP.y + 6};

class TileClassifierTest : public testing::Test {
  protected:
    static Point Anchor(At at) { return at == At::P ? kP : kQ; }

    // Classifies at kP into a cell that starts out full of other values.
    Cell Classify(const TestCapture& capture, int tol, bool* reactorActive) const {
        Cell out{7, 3, true};
        classifier_.ClassifyTile(kP.x, kP.y, capture.Bitmap(), &out, tol, reactorActive);
        return out;
    }

    static TestCapture Blank() { return TestCapture(48, 24); }

    ReadingDots dots_;
    TileClassifier classifier_{dots_.Templates()};
};

TEST_F(TileClassifierTest, EachTestFindsItsKindAtItsPointWithinItsTolerance) {
    // 70 is what the next tile is read with; it and 140 must reach only the ordinary kinds.
    for (const int tol : {kDefaultTileTolerance, 70, 140}) {
        for (const KindTest& test : kOrder) {
            SCOPED_TRACE(testing::Message() << "template " << test.id << ", tol " << tol);
            const int passedIn = tol == kDefaultTileTolerance ? 125 : tol;
            const int tolerance = test.tolerance == kPassedIn ? passedIn : test.tolerance;

            TestCapture within = Blank();
            dots_.Paint(within, test.id, Anchor(test.at), tolerance);
            bool reactorActive = false;
            EXPECT_EQ(Classify(within, tol, &reactorActive), (Cell{test.kind, 1, false}));
            EXPECT_EQ(reactorActive, test.id == kActiveReactor);

            TestCapture beyond = Blank();
            dots_.Paint(beyond, test.id, Anchor(test.at), tolerance + 1);
            reactorActive = false;
            EXPECT_EQ(Classify(beyond, tol, &reactorActive), (Cell{KIND_UNKNOWN, 1, false}));
            EXPECT_FALSE(reactorActive);
        }
    }
}

TEST_F(TileClassifierTest, EachTestWinsOverEveryLaterOne) {
    // All templates match at first; taking away the one that decided each time must hand the
    // decision to the next test in order.
    TestCapture capture = Blank();
    for (const KindTest& test : kOrder) {
        dots_.Paint(capture, test.id, Anchor(test.at));
    }
    for (const KindTest& test : kOrder) {
        SCOPED_TRACE(testing::Message() << "template " << test.id);
        bool reactorActive = false;
        EXPECT_EQ(Classify(capture, kDefaultTileTolerance, &reactorActive).kind, test.kind);
        EXPECT_EQ(reactorActive, test.id == kActiveReactor)
            << "only a charged gauge that decides reports the reactors as active";
        dots_.Erase(capture, test.id, Anchor(test.at));
    }
    bool reactorActive = false;
    EXPECT_EQ(Classify(capture, kDefaultTileTolerance, &reactorActive).kind, KIND_UNKNOWN);
}

TEST_F(TileClassifierTest, Slot20IsNeverConsulted) {
    TestCapture capture = Blank();
    dots_.Paint(capture, 3020, kP);
    bool reactorActive = false;
    EXPECT_EQ(Classify(capture, kDefaultTileTolerance, &reactorActive).kind, KIND_UNKNOWN);
}

TEST_F(TileClassifierTest, TheReactorFlagIsSetButNeverCleared) {
    TestCapture capture = Blank();
    dots_.Paint(capture, 3001, kP);
    bool reactorActive = true;
    EXPECT_EQ(Classify(capture, kDefaultTileTolerance, &reactorActive).kind, 1);
    EXPECT_TRUE(reactorActive);
}

TEST_F(TileClassifierTest, LevelAndMarkAreReadAtTheReferencePoint) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::uint16_t, int>> painted;  // template and distance
        int level;
        bool marked;
    };
    std::vector<Case> cases = {
        {"nothing shown", {}, 1, false},
        {"a 2 within 125", {{5108, 125}}, 2, false},
        {"a 2 beyond 125", {{5108, 126}}, 1, false},
        {"a 3 within 125", {{5109, 125}}, 3, false},
        {"a 3 beyond 125", {{5109, 126}}, 1, false},
        {"the 2 is tested before the 3", {{5108, 0}, {5109, 0}}, 2, false},
        {"a mark and a level together", {{5109, 0}, {5141, 0}}, 3, true},
    };
    for (const std::uint16_t mark : {5111, 5112, 5113, 5114, 5115, 5120, 5141}) {
        const std::string piece = "mark piece " + std::to_string(mark);
        cases.push_back({piece + " within 100", {{mark, 100}}, 1, true});
        cases.push_back({piece + " beyond 100", {{mark, 101}}, 1, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCapture capture = Blank();
        for (const auto& [id, distance] : c.painted) {
            dots_.Paint(capture, id, kP, distance);
        }
        Cell out{11, 3, true};
        classifier_.ReadLevelAndMark(kP.x, kP.y, capture.Bitmap(), &out);
        EXPECT_EQ(out, (Cell{11, c.level, c.marked})) << "the kind is left alone";
    }
}

}  // namespace
