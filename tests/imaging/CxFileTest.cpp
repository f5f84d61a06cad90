#include "imaging/CxFile.h"

#include <gtest/gtest.h>

#include "tests/imaging/FailingFile.h"

TEST(CxFile, PutByteWritesOneByteAndReportsWhetherItFitted) {
    FailingFile file(1);
    EXPECT_TRUE(file.PutByte(0xAB));
    EXPECT_FALSE(file.PutByte(0xCD));
    EXPECT_EQ(file.bytes(), std::vector<std::uint8_t>{0xAB});
}
