#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "imaging/BmpReader.h"
#include "imaging/CxImage.h"
#include "settings/DebugLog.h"
#include "tests/vision/GlyphPictures.h"
#include "vision/BitmapChecksum.h"
#include "vision/GlyphTable.h"
#include "vision/Snapshot.h"
#include "vision/TextRecog.h"
#include "vision/TrainingAid.h"

namespace {

namespace fs = std::filesystem;

// Each test has a scratch folder with the unknown-glyph folder and the debug log inside it.
class TrainingAidTest : public testing::Test {
  protected:
    void SetUp() override {
        char scratch[] = "/tmp/tavrelix-vision.XXXXXX";
        ASSERT_NE(mkdtemp(scratch), nullptr);
        scratch_ = scratch;
        unknown_ = scratch_ / "unknown";
        fs::create_directory(unknown_);
        logPath_ = scratch_ / "debug.log";
        SetUnknownGlyphFolder(unknown_.string() + "/");
        SetDebugLogPath(logPath_.string());
    }
    void TearDown() override {
        SetSnapshot({});
        fs::remove_all(scratch_);
    }

    std::vector<std::string> LogLines() const {
        std::ifstream log(logPath_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path scratch_;
    fs::path unknown_;
    fs::path logPath_;
};

// The dump number in a training aid log line.
int DumpNumber(const std::string& line) {
    std::smatch match;
    static const std::regex number("'new lett ([0-9]+)'");
    return std::regex_search(line, match, number) ? std::stoi(match[1]) : -1;
}

TEST_F(TrainingAidTest, WritesEachUnknownGlyphOnceAndNumbersThemWithoutGaps) {
    // Two equal glyphs of 2 rows, which the table does not know, then a different one.
    const Runs twoRows = {{1, 5, 1}, {2, 3, 2}};
    const Runs threeRows = {{1, 5, 1}, {2, 3, 2}, {3, 1, 3}};
    PixelBuffer snapshot = Filled(60, 30, kPaper);
    DrawInk(snapshot, PictureFromRuns(twoRows), 12, 8);
    DrawInk(snapshot, PictureFromRuns(twoRows), 18, 10);
    SetSnapshot(snapshot);
    TextRecog reader;
    reader.SetSource(kNoWindow, kScoreFontId);
    const InclusiveRect line{10, 5, 49, 25};
    EXPECT_EQ(reader.ReadText(line, kInk, kPaper, GlyphDumping::kOn, 25, 1, VerticalTrim::kOn),
              "..");
    ASSERT_EQ(LogLines().size(), 1u);
    const int first = DumpNumber(LogLines()[0]);
    ASSERT_GT(first, 0);
    EXPECT_EQ(FilesIn(unknown_),
              std::vector<std::string>{"new_lett_" + std::to_string(first) + ".bmp"});

    DrawInk(snapshot, PictureFromRuns(threeRows), 30, 10);
    SetSnapshot(snapshot);
    EXPECT_EQ(reader.ReadText(line, kInk, kPaper, GlyphDumping::kOn, 25, 1, VerticalTrim::kOn),
              "...");
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(DumpNumber(LogLines()[1]), first + 1);
    EXPECT_EQ(FilesIn(unknown_).size(), 2u);
    EXPECT_TRUE(fs::exists(unknown_ / ("new_lett_" + std::to_string(first + 1) + ".bmp")));

    EXPECT_EQ(reader.ReadText(line, kInk, kPaper, GlyphDumping::kOff, 25, 1, VerticalTrim::kOn),
              "...");
    EXPECT_EQ(LogLines().size(), 2u) << "nothing is dumped with dumping off";
}

TEST_F(TrainingAidTest, LogsTheGlyphAsATableEntryAndSavesItsIsolatedPicture) {
    // Grey text within the tolerance on a background that is not the key colour.
    PixelBuffer glyph = Filled(9, 2, 0x3050A0);
    for (int x = 1; x <= 7; ++x) {
        glyph.at(x, 0) = 0xF0F0F0;
        glyph.at(x, 1) = 0xF0F0F0;
    }
    const std::string prefix = unknown_.string() + "/new_lett_";
    TextRecog::DumpUnknownGlyph(glyph, kInk, kPaper, 25, prefix);

    const PixelBuffer isolated = PictureFromRuns({{1, 7, 1}, {1, 7, 1}});
    CxImage image;
    ASSERT_TRUE(image.CreateFromBitmap(isolated));
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%x", BitmapChecksum(image));
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    const int number = DumpNumber(lines[0]);
    EXPECT_EQ(lines[0], "case 0x" + std::string(checksum) + ": return 'new lett " +
                            std::to_string(number) + "' ; ,1,7,1,0,1,7,1,0,-1");

    std::ifstream file(prefix + std::to_string(number) + ".bmp", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto saved = ReadBmp(bytes);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pixels, isolated.pixels);
}

TEST_F(TrainingAidTest, StillLogsWhenTheFolderIsMissingAndSkipsGlyphsWithoutText) {
    const PixelBuffer glyph = PictureFromRuns({{1, 2, 1, 2, 1}, {1, 5, 1}});
    TextRecog::DumpUnknownGlyph(glyph, kInk, kPaper, 25, (scratch_ / "absent/new_lett_").string());
    EXPECT_EQ(LogLines().size(), 1u);
    EXPECT_FALSE(fs::exists(scratch_ / "absent"));

    TextRecog::DumpUnknownGlyph(Filled(5, 5, kPaper), kInk, kPaper, 25,
                                (scratch_ / "new_lett_").string());
    EXPECT_EQ(LogLines().size(), 1u) << "a glyph without text is not dumped";
}

TEST_F(TrainingAidTest, DebugLogClearsTheFileAtItsFirstLineAndLimitsEachLine) {
    std::ofstream(logPath_) << "left over from an earlier run\n";
    DebugLog("first %d", 1);
    DebugLog("%s", std::string(70000, 'x').c_str());
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "first 1");
    EXPECT_EQ(lines[1], std::string(65535, 'x'));

    SetDebugLogPath((scratch_ / "absent" / "debug.log").string());
    DebugLog("lost");
    EXPECT_FALSE(fs::exists(scratch_ / "absent"));
}

TEST(BitmapChecksum, ReadsTheRowsFromTheTopWithoutPadding) {
    // Two pixels a row, so each row holds two bytes of padding.
    PixelBuffer picture(2, 2);
    picture.at(0, 0) = 0x102030;
    picture.at(1, 0) = 0x405060;
    picture.at(0, 1) = 0x708090;
    picture.at(1, 1) = 0xA0B0C0;
    CxImage image;
    ASSERT_TRUE(image.CreateFromBitmap(picture));
    image.GetRow(0)[6] = 0x55;  // padding
    // Worked out with a separate implementation over the bytes 30 20 10 60 50 40 90 80 70 C0 B0
    // A0; reading the rows bottom first gives 0xfda1c539, and CRC-32 of the bytes 0xe7836412.
    EXPECT_EQ(BitmapChecksum(image), 0xB408FB0Cu);

    CxImage indexed;
    ASSERT_NE(indexed.Create(2, 2, 8, CxImage::kFormatBmp), nullptr);
    EXPECT_EQ(BitmapChecksum(indexed), 0xFFFFFFFFu);
}

}  // namespace
