#pragma once

#include <cstdint>

// The blue, green and red bytes of a colour, whichever way it was written down.
struct Channels {
    int blue = 0;
    int green = 0;
    int red = 0;
};

// A PixelBuffer pixel, 0x00RRGGBB.
constexpr Channels PixelChannels(std::uint32_t pixel) {
    return {static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>((pixel >> 16) & 0xFF)};
}

// A colour as the readers name colours: 0x00BBGGRR, red in the low byte.
constexpr Channels ColourChannels(std::uint32_t colour) {
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>(colour & 0xFF)};
}

// Whether every channel of `a` lies within `tolerance` of the same channel of `b`.
constexpr bool WithinTolerance(Channels a, Channels b, int tolerance) {
    return a.blue - b.blue <= tolerance && b.blue - a.blue <= tolerance &&
           a.green - b.green <= tolerance && b.green - a.green <= tolerance &&
           a.red - b.red <= tolerance && b.red - a.red <= tolerance;
}

// The pixels of 24-bit image rows (blue, green, red bytes) that lie within a tolerance of a
// colour. The readers test every pixel of a region this way, so the test is kept to plain
// comparisons of bytes and is inlined even in debug builds, where the tests read many numbers.
class ChannelRange {
  public:
    constexpr ChannelRange(Channels colour, int tolerance)
        : low_{colour.blue - tolerance, colour.green - tolerance, colour.red - tolerance},
          high_{colour.blue + tolerance, colour.green + tolerance, colour.red + tolerance} {}

    [[gnu::always_inline]] constexpr bool Contains(const std::uint8_t* bgr) const {
        return bgr[0] >= low_.blue && bgr[0] <= high_.blue && bgr[1] >= low_.green &&
               bgr[1] <= high_.green && bgr[2] >= low_.red && bgr[2] <= high_.red;
    }

  private:
    Channels low_;
    Channels high_;
};

// The three bytes of a 24-bit image pixel of one colour, for exact comparisons and stores; both
// are inlined even in debug builds, like ChannelRange::Contains.
struct BgrBytes {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;

    static constexpr BgrBytes Of(Channels colour) {
        return {static_cast<std::uint8_t>(colour.blue), static_cast<std::uint8_t>(colour.green),
                static_cast<std::uint8_t>(colour.red)};
    }
    [[gnu::always_inline]] constexpr bool Matches(const std::uint8_t* bgr) const {
        return bgr[0] == blue && bgr[1] == green && bgr[2] == red;
    }
    [[gnu::always_inline]] constexpr void StoreAt(std::uint8_t* bgr) const {
        bgr[0] = blue;
        bgr[1] = green;
        bgr[2] = red;
    }
};
