#pragma once

#include <cstdint>
#include <vector>

#include "imaging/PixelBuffer.h"

// Which colour CreateMask and DrawTransparent leave out.
enum class KeyColour {
    Given,    // the key colour passed in
    TopLeft,  // the colour of the picture's top-left pixel
};

// A one-bit picture, top line first: true where the picture has the key colour.
struct TransparencyMask {
    int width = 0;
    int height = 0;
    std::vector<bool> keyed;

    bool at(int x, int y) const { return keyed[static_cast<std::size_t>(y) * width + x]; }
};

// A picture with its own 32-bit pixel array (bytes blue, green, red, unused; rows bottom-up),
// read without any platform drawing service. Templates, the capture they are matched against
// and the pictures of the board view are all of this class. Colours exchanged with callers are
// RGB values: 0x00BBGGRR, red in the low byte.
class CExtBitmap {
  public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    CExtBitmap() = default;
    virtual ~CExtBitmap() = default;

    // Loads the program's bitmap `id`, or the user's own picture for it
    // (res/BitmapPictures.h); false, leaving the object empty, when there is none.
    bool LoadFromResource(std::uint16_t id);

    // Takes the size and pixels of `bitmap`; true when at least one line was read. The second
    // form takes the pixels over without copying them, as a fresh capture is.
    bool LoadPixels(const PixelBuffer& bitmap);
    bool LoadPixels(PixelBuffer&& bitmap);

    // Gives the pixels back as a PixelBuffer and leaves the object empty.
    PixelBuffer TakePixels();

    Size GetSize() const { return {width_, height_}; }

    // Pixel (x, y), y counted from the top, as an RGB value. Only the position in the array is
    // checked: an x past either side reads the neighbouring line, and positions outside the
    // array give 0.
    // Inline: the readings call it for every pixel they look at.
    std::uint32_t PixelAt(int x, int y) const {
        const std::int64_t index = (static_cast<std::int64_t>(height_) - y - 1) * width_ + x;
        if (index < 0 || index >= static_cast<std::int64_t>(pixels_.size())) {
            return 0;
        }
        // The stored pixel is 0x00RRGGBB; callers get 0x00BBGGRR.
        return SwapRedAndBlue(pixels_[static_cast<std::size_t>(index)]);
    }

    // 1 when this template, with its top-left corner at (x, y) of `image`, matches: every
    // pixel that is not exactly `key` lies within `tolerance` of the image's pixel. A template
    // with no compared pixel never matches.
    int MatchAt(const CExtBitmap& image, int x, int y, std::uint32_t key, double tolerance) const;

    TransparencyMask CreateMask(std::uint32_t key, KeyColour keyColour) const;

    // Draws the picture onto `target` with its top-left corner at (x, y), leaving the target's
    // own pixels where the picture has the key colour. Parts outside the target are clipped.
    void DrawTransparent(PixelBuffer& target, int x, int y, std::uint32_t key,
                         KeyColour keyColour) const;

  private:
    // 0x00RRGGBB and 0x00BBGGRR into each other.
    static std::uint32_t SwapRedAndBlue(std::uint32_t p) {
        return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;  // width x height, bottom line first
};
