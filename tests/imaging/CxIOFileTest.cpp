#include "imaging/CxIOFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// A scratch stream that the test owns and closes itself.
struct TempStream {
    std::FILE* stream = std::tmpfile();
    ~TempStream() {
        if (stream != nullptr) {
            std::fclose(stream);
        }
    }
};

}  // namespace

TEST(CxIOFile, WithoutAStreamEveryOperationFailsQuietly) {
    CxIOFile file;
    std::array<std::uint8_t, 4> buffer{1, 2, 3, 4};
    EXPECT_EQ(file.Write(buffer.data(), 1, buffer.size()), 0U);
    EXPECT_EQ(file.Read(buffer.data(), 1, buffer.size()), 0U);
    EXPECT_FALSE(file.Seek(0, SEEK_SET));
    EXPECT_EQ(file.Tell(), 0);
    EXPECT_EQ(file.Size(), -1);
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.ErrorState(), -1);
    EXPECT_FALSE(file.PutByte(7));
    EXPECT_EQ(file.GetByte(), -1);
    EXPECT_TRUE(file.Close());
}

TEST(CxIOFile, ReadsWritesAndSeeksTheStream) {
    TempStream temp;
    ASSERT_NE(temp.stream, nullptr);
    CxIOFile file(temp.stream);
    const std::array<std::uint8_t, 6> data{10, 11, 12, 13, 14, 15};
    EXPECT_EQ(file.Write(data.data(), 2, 3), 3U);
    EXPECT_TRUE(file.PutByte(0xFE));
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(file.Tell(), 7);

    ASSERT_TRUE(file.Seek(2, SEEK_SET));
    EXPECT_EQ(file.Size(), 7);
    EXPECT_EQ(file.Tell(), 2) << "Size must put the position back";
    std::array<std::uint8_t, 3> read{};
    EXPECT_EQ(file.Read(read.data(), 1, read.size()), 3U);
    EXPECT_EQ(read, (std::array<std::uint8_t, 3>{12, 13, 14}));
    EXPECT_EQ(file.GetByte(), 15);
    EXPECT_EQ(file.GetByte(), 0xFE);
    EXPECT_FALSE(file.AtEnd());
    EXPECT_EQ(file.GetByte(), -1);
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(file.ErrorState(), 0);
    EXPECT_FALSE(file.Seek(-1, SEEK_SET));
}

TEST(CxIOFile, NeverClosesAStreamItWasGiven) {
    TempStream temp;
    ASSERT_NE(temp.stream, nullptr);
    {
        CxIOFile file(temp.stream);
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(std::fputc('x', temp.stream), 'x');
    EXPECT_EQ(std::fclose(temp.stream), 0);
    temp.stream = nullptr;
}
