#include "res/StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, GivesTheTextsOfKnownIdsAndNothingForOthers) {
    EXPECT_EQ(LoadString(IDS_WAITING), " Waiting");
    EXPECT_EQ(LoadString(IDS_PLAY_SPEED_FORMAT), "Play Speed      %d");
    EXPECT_EQ(LoadString(IDS_MONITORING), LoadString(IDS_MONITORING_GAME));
    EXPECT_EQ(LoadString(12345), "");
}
