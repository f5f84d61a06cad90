#include "engine/ReadingTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/TemplateSet.h"
#include "tests/engine/TestPictures.h"

namespace {

TEST(ReadingTemplates, AsksForEveryReadingBitmapOnce) {
    std::vector<std::uint16_t> asked;
    const ReadingTemplates templates([&](std::uint16_t id, CExtBitmap&) { asked.push_back(id); });

    std::vector<std::uint16_t> expected;
    for (std::uint16_t id = 3000; id <= 3036; ++id) {
        expected.push_back(id);
    }
    const std::uint16_t others[] = {5108, 5109, 5111, 5112, 5113, 5114, 5115, 5120, 5141,
                                    5116, 5117, 5118, 5119, 5142, 5144, 5122, 5123, 5124,
                                    153,  5126, 5127, 5128, 5129, 5130, 5131, 5132, 5133,
                                    5134, 5135, 5136, 5137, 5138, 5139, 5140};
    expected.insert(expected.end(), std::begin(others), std::end(others));
    std::ranges::sort(asked);
    std::ranges::sort(expected);
    EXPECT_EQ(asked, expected);
}

TEST(ReadingTemplates, TileSlotsPast36StayEmpty) {
    // Every id has a picture, yet only slots 0-36 are filled.
    const ReadingTemplates templates(
        PictureLoader([](std::uint16_t) { return FilledPicture(2, 2, kBlack); }));
    EXPECT_EQ(templates.Tile(0).GetSize().width, 2);
    EXPECT_EQ(templates.Tile(36).GetSize().width, 2);
    EXPECT_EQ(&templates[3036], &templates.Tile(36));
    for (const int slot : {37, 50, 75}) {
        EXPECT_EQ(templates.Tile(slot).GetSize().width, 0) << "slot " << slot;
        EXPECT_EQ(&templates[static_cast<std::uint16_t>(3000 + slot)], &templates.Tile(slot));
    }
}

TEST(TemplateSet, LoadsTheProgramsBitmapsAndLeavesMissingOnesEmpty) {
    // 5107 is the board view's background; there never is a bitmap 3003.
    const std::array<std::uint16_t, 2> ids{5107, 3003};
    const TemplateSet set(ids, ResourceLoader());
    EXPECT_EQ(set[5107].GetSize().width, 170);
    EXPECT_EQ(set[5107].GetSize().height, 169);
    EXPECT_EQ(set[3003].GetSize().width, 0);
    const CExtBitmap capture;
    EXPECT_FALSE(set.Matches(3003, capture, {0, 0}, 1000)) << "an empty template never matches";
}

}  // namespace
