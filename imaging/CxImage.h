#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "imaging/PixelBuffer.h"

class CxFile;

// A device-independent image held in one block laid out like a BMP file without its file
// header: the 40-byte header, the palette of an indexed image, then the pixel rows, each padded
// to a multiple of 4 bytes. Row 0 is the bottom line, so pixel (x, y) counts y from the bottom.
// Images have 1, 4 or 8 bits per pixel (indexed) or 24 (blue, green, red).
class CxImage {
  public:
    // A colour in the byte order of a palette entry.
    struct RgbQuad {
        std::uint8_t blue = 0;
        std::uint8_t green = 0;
        std::uint8_t red = 0;
        std::uint8_t reserved = 0;

        friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
    };

    static constexpr std::uint32_t kFormatNone = 0;
    static constexpr std::uint32_t kFormatBmp = 1;

    explicit CxImage(std::uint32_t formatCode = kFormatNone);
    virtual ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // Replaces the image with a new block of zeroed pixels and palette. The depth
    // is rounded up to 1, 4, 8 or 24 bits. Returns the block, or null with the last error set.
    std::uint8_t* Create(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel,
                         std::uint32_t formatCode);
    // Replaces the image with a 24-bit copy of `bitmap`; false when it is empty or malformed.
    bool CreateFromBitmap(const PixelBuffer& bitmap);
    // Releases the block; refuses (false) while the block is borrowed from another image.
    bool Free();

    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;
    std::uint32_t GetStride() const;
    // Stored row `n` (0 = bottom line), or null when there is no block or no such row.
    std::uint8_t* GetRow(std::uint32_t n);
    const std::uint8_t* GetRow(std::uint32_t n) const;
    bool HasPalette() const;

    // The colour of a pixel. Points outside the image read as pixel (0, 0). The image has no
    // alpha plane, so `withAlpha` changes nothing.
    RgbQuad ColorAt(std::int32_t x, std::int32_t y, bool withAlpha) const;
    // Sets a pixel from a 0x00BBGGRR value. Points outside the image are ignored.
    void SetColorAt(std::int32_t x, std::int32_t y, std::uint32_t rgb);
    // Sets a pixel, through the nearest palette entry when the image is indexed. The image has
    // no alpha plane, so `setAlpha` changes nothing.
    void SetColorAt(std::int32_t x, std::int32_t y, RgbQuad colour, bool setAlpha);
    std::uint8_t IndexAt(std::int32_t x, std::int32_t y) const;
    void SetIndexAt(std::int32_t x, std::int32_t y, std::uint8_t index);
    RgbQuad PaletteEntry(std::uint8_t index) const;
    // The palette index closest to `colour`; the last answer is cached.
    std::uint8_t NearestPaletteIndex(RgbQuad colour);

    // The image as 32-bit pixels; empty when there is no block.
    PixelBuffer ToBitmap() const;
    // The length of the block: header, palette and rows.
    std::uint32_t DibSize() const;
    // Shares the block of `source`, which must outlive this image. Borrowing lasts until this
    // image is destroyed.
    void Borrow(CxImage& source);

    // Writes the image in `formatCode`; only kFormatBmp is known.
    bool Encode(CxFile* file, std::uint32_t formatCode);
    // As above on a C stream, which stays open.
    bool Encode(std::FILE* stream, std::uint32_t formatCode);
    bool SaveAs(const std::string& path, std::uint32_t formatCode);
    const std::string& LastError() const;

  protected:
    // The 40-byte header at the start of the block, field by field.
    struct Header {
        std::uint32_t size = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint16_t planes = 0;
        std::uint16_t bitsPerPixel = 0;
        std::uint32_t compression = 0;
        std::uint32_t imageSize = 0;
        std::int32_t xPelsPerMeter = 0;
        std::int32_t yPelsPerMeter = 0;
        std::uint32_t colorsUsed = 0;
        std::uint32_t colorsImportant = 0;
    };
    static constexpr std::uint32_t kHeaderSize = 40;
    static constexpr std::uint32_t kBmpFileHeaderSize = 14;

    // Copies the working header into the first bytes of the block.
    void StoreHeader();
    void SetLastError(const char* text);

    std::uint8_t* block_ = nullptr;
    Header header_;
    std::uint32_t stride_ = 0;
    std::uint8_t* firstRow_ = nullptr;
    // The image whose block this one shares; null while the block is owned.
    CxImage* borrowedFrom_ = nullptr;
    std::uint32_t formatCode_;
    std::string lastError_;
    // Nothing sets a background, so reads outside the image fall back to pixel (0, 0).
    std::int32_t backgroundIndex_ = -1;
    RgbQuad backgroundColour_;
    // The header's resolution in pixels per metre is derived from these.
    std::int32_t xDpi_ = 96;
    std::int32_t yDpi_ = 96;
    // Recolouring asks for the same few colours over and over, so the last answer is kept.
    RgbQuad cachedColour_;
    std::uint8_t cachedIndex_ = 0;
    bool cacheValid_ = false;

  private:
    bool Inside(std::int32_t x, std::int32_t y) const;
};
