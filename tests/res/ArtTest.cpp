#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "imaging/BmpReader.h"
#include "res/BitmapTable.h"
#include "res/IconTable.h"
#include "res/SkinLayout.h"

namespace {

PixelBuffer LoadBitmap(int id) {
    const std::optional<PixelBuffer> picture = ReadBmp(FindBitmapResource(id));
    return picture ? *picture : PixelBuffer{};
}

int Red(std::uint32_t p) {
    return p >> 16 & 0xFF;
}
int Green(std::uint32_t p) {
    return p >> 8 & 0xFF;
}
int Blue(std::uint32_t p) {
    return p & 0xFF;
}
double Luminance(std::uint32_t p) {
    return 0.30 * Red(p) + 0.59 * Green(p) + 0.11 * Blue(p);
}
int Spread(std::uint32_t p) {
    return std::max({Red(p), Green(p), Blue(p)}) - std::min({Red(p), Green(p), Blue(p)});
}

// The mean luminance and the largest channel spread over the middle of a button, the body
// the label sits on.
struct BodyLook {
    double luminance = 0;
    int spread = 0;
};

BodyLook Body(const PixelBuffer& button) {
    BodyLook look;
    int count = 0;
    for (int y = 4; y < button.height - 5; ++y) {
        for (int x = 6; x < button.width - 6; ++x) {
            look.luminance += Luminance(button.at(x, y));
            look.spread = std::max(look.spread, Spread(button.at(x, y)));
            ++count;
        }
    }
    look.luminance /= count;
    return look;
}

struct ButtonFace {
    const char* name;
    int normal, hover, pressed, disabled;
};

const ButtonFace kFaces[] = {
    {"Show Hint", 52, 50, 51, 53}, {"Autoplay", 56, 54, 55, 57}, {"Stop", 70, 71, 72, 73},
    {"Play Hint", 66, 67, 68, 69}, {"Collapse", 60, 58, 59, 61}, {"Expand", 64, 62, 63, 65},
};

TEST(ButtonPictures, EveryFaceIsLighterOnHoverDarkerWhenPressedAndGreyWhenDisabled) {
    for (const ButtonFace& face : kFaces) {
        SCOPED_TRACE(face.name);
        const PixelBuffer normal = LoadBitmap(face.normal);
        const PixelBuffer hover = LoadBitmap(face.hover);
        const PixelBuffer pressed = LoadBitmap(face.pressed);
        const PixelBuffer disabled = LoadBitmap(face.disabled);
        for (const PixelBuffer* picture : {&normal, &hover, &pressed, &disabled}) {
            ASSERT_EQ(picture->width, skin::kButtonWidth);
            ASSERT_EQ(picture->height, skin::kButtonHeight);
        }
        EXPECT_GT(Body(hover).luminance, Body(normal).luminance + 8);
        EXPECT_LT(Body(pressed).luminance, Body(normal).luminance - 8);
        EXPECT_LE(Body(disabled).spread, 12) << "a disabled button shows no colour";
        EXPECT_GT(Body(normal).spread, 25) << "an enabled button has its colour";
    }
}

TEST(ButtonPictures, CarryTheirLabels) {
    // Faces of the same colour differ only by their label; the label must stand out from the
    // body in every state, most of all when enabled.
    const PixelBuffer collapse = LoadBitmap(60);
    const PixelBuffer expand = LoadBitmap(64);
    EXPECT_NE(collapse.pixels, expand.pixels);
    for (const ButtonFace& face : kFaces) {
        SCOPED_TRACE(face.name);
        for (const auto& [id, contrast] : {std::pair{face.normal, 90.0},
                                           {face.hover, 70.0},
                                           {face.pressed, 90.0},
                                           {face.disabled, 30.0}}) {
            const PixelBuffer button = LoadBitmap(id);
            double lightest = 0;
            for (int y = 8; y < 26; ++y) {
                for (int x = 10; x < button.width - 10; ++x) {
                    lightest = std::max(lightest, Luminance(button.at(x, y)));
                }
            }
            EXPECT_GT(lightest - Body(button).luminance, contrast) << "picture " << id;
        }
    }
}

TEST(Skin, HasTheWindowsSizeAndAFlatGroundWhereTheButtonsLie) {
    const PixelBuffer skinPicture = LoadBitmap(577);
    ASSERT_EQ(skinPicture.width, skin::kWidth);
    ASSERT_EQ(skinPicture.height, skin::kHeight);
    // A button picture's corner pixel shows the ground it was drawn on; the skin must have the
    // same colour all around each button so that its rounded corners blend in.
    const std::uint32_t ground = LoadBitmap(52).at(0, 0);
    for (const skin::ButtonPlace place :
         {skin::kShowHint, skin::kStartStop, skin::kPlayHint, skin::kCollapse}) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        EXPECT_GE(place.y, skin::kButtonStripTop);
        EXPECT_LE(place.y + skin::kButtonHeight, skin::kStatusStripTop);
        for (int y = place.y; y < place.y + skin::kButtonHeight; ++y) {
            for (int x = place.x; x < place.x + skin::kButtonWidth; ++x) {
                ASSERT_EQ(skinPicture.at(x, y), ground) << x << ", " << y;
            }
        }
    }
}

TEST(Skin, IsDarkUnderEveryWhiteTextLine) {
    const PixelBuffer skinPicture = LoadBitmap(577);
    ASSERT_FALSE(skinPicture.empty());
    struct Rect {
        const char* what;
        int left, top, right, bottom;
    };
    const Rect lines[] = {
        {"status", 9, 311, 167, 326}, {"elapsed time", 158, 311, 227, 326},
        {"games", 9, 190, 99, 208},   {"tokens", 9, 207, 99, 225},
        {"best", 135, 195, 225, 213},
    };
    for (const Rect& r : lines) {
        double lightest = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                lightest = std::max(lightest, Luminance(skinPicture.at(x, y)));
            }
        }
        EXPECT_LT(lightest, 60) << r.what;
    }
}

// Width and height from a PNG file's header chunk, and its colour type.
struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int colourType = -1;
};

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::optional<PngHeader> ReadPngHeader(const IconResource& icon) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (icon.size < 26 || !std::equal(std::begin(kSignature), std::end(kSignature), icon.data) ||
        !std::equal(icon.data + 12, icon.data + 16, "IHDR")) {
        return std::nullopt;
    }
    return PngHeader{BigEndian(icon.data + 16), BigEndian(icon.data + 20), icon.data[25]};
}

TEST(Icons, ComeInTheSizesADesktopAsksForWithTransparency) {
    const std::set<std::pair<int, int>> wanted = {{128, 16},  {128, 24}, {128, 32},
                                                  {128, 48},  {128, 64}, {128, 128},
                                                  {128, 256}, {137, 16}, {138, 16}};
    std::set<std::pair<int, int>> found;
    for (const IconResource& icon : IconResources()) {
        SCOPED_TRACE(testing::Message() << icon.id << " at " << icon.pixels);
        const std::optional<PngHeader> header = ReadPngHeader(icon);
        ASSERT_TRUE(header) << "not a PNG file";
        EXPECT_EQ(header->width, icon.pixels);
        EXPECT_EQ(header->height, icon.pixels);
        EXPECT_EQ(header->colourType, 6) << "red, green, blue and alpha";
        found.insert({icon.id, icon.pixels});
    }
    EXPECT_EQ(found, wanted);
}

// The start-up sound as the program finds it beside the executable.
TEST(StartupSound, IsAShortCleanChimeInPlainPcm) {
    std::ifstream file(TAVRELIX_RES_DIR "/sounds/Kestrum.wav", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GE(bytes.size(), 44u);
    const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16);
    };
    ASSERT_TRUE(std::equal(bytes.begin(), bytes.begin() + 4, "RIFF"));
    ASSERT_TRUE(std::equal(bytes.begin() + 8, bytes.begin() + 16, "WAVEfmt "));
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(u16(20), 1) << "PCM";
    const int channels = u16(22);
    const std::uint32_t rate = u32(24);
    EXPECT_EQ(u16(34), 16) << "bits a sample";
    EXPECT_EQ(u32(28), rate * channels * 2);
    ASSERT_TRUE(std::equal(bytes.begin() + 36, bytes.begin() + 40, "data"));
    const std::uint32_t dataSize = u32(40);
    ASSERT_EQ(dataSize, bytes.size() - 44);

    const double seconds = static_cast<double>(dataSize) / (rate * channels * 2);
    EXPECT_GE(seconds, 0.3);
    EXPECT_LE(seconds, 0.6);
    std::vector<int> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(u16(at)));
    }
    int loudest = 0;
    for (const int s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    EXPECT_GT(loudest, 8000) << "audible";
    EXPECT_LT(loudest, 32000) << "not clipped";
    // It starts and ends in silence, without a click.
    EXPECT_LT(std::abs(samples.front()), 200);
    EXPECT_LT(std::abs(samples.back()), 200);
}

}  // namespace
