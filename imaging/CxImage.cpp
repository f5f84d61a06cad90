#include "imaging/CxImage.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "imaging/CxIOFile.h"
#include "imaging/CxImageBMP.h"
#include "imaging/LittleEndian.h"

namespace {

// Create refuses images whose width x height x bits, shifted right by 8, exceeds 256,000,000;
// this is the largest bit count that passes.
constexpr std::uint64_t kMaxImageBits = 256'000'000ULL * 256 + 255;

std::uint32_t SupportedDepth(std::uint32_t bitsPerPixel) {
    if (bitsPerPixel <= 1) {
        return 1;
    }
    if (bitsPerPixel <= 4) {
        return 4;
    }
    return bitsPerPixel <= 8 ? 8 : 24;
}

std::uint32_t ColoursUsed(std::uint32_t bitsPerPixel) {
    return bitsPerPixel == 24 ? 0 : 1U << bitsPerPixel;
}

// A resolution that is not positive is taken as the usual screen's 96 dpi.
std::int32_t PelsPerMeter(std::int32_t dpi) {
    const double dotsPerInch = dpi > 0 ? dpi : 96;
    return static_cast<std::int32_t>(std::floor(dotsPerInch * 10000 / 254 + 0.5));
}

}  // namespace

CxImage::CxImage(std::uint32_t formatCode) : formatCode_(formatCode) {
    header_.xPelsPerMeter = PelsPerMeter(xDpi_);
    header_.yPelsPerMeter = PelsPerMeter(yDpi_);
}

CxImage::~CxImage() {
    Free();
}

std::uint8_t* CxImage::Create(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel,
                              std::uint32_t formatCode) {
    if (!Free()) {
        return nullptr;
    }
    if (width == 0 || height == 0) {
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    const std::uint32_t bits = SupportedDepth(bitsPerPixel);
    // Both factors are below 2^32, so the pixel count cannot overflow.
    const std::uint64_t pixelCount = std::uint64_t{width} * height;
    if (pixelCount > kMaxImageBits / bits) {
        SetLastError("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }
    // Within that budget none of the sizes below can overflow 64 bits.
    const std::uint32_t colours = ColoursUsed(bits);
    const std::uint64_t stride = (std::uint64_t{width} * bits + 31) / 32 * 4;
    const std::uint64_t imageSize = stride * height;
    const std::uint64_t dibSize = kHeaderSize + std::uint64_t{4} * colours + imageSize;
    // Every size must fit its header field, including the file size that the BMP writer adds,
    // so that any image that can be created can also be saved.
    constexpr auto kMaxSigned =
        static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    if (width > kMaxSigned || height > kMaxSigned ||
        dibSize + kBmpFileHeaderSize > std::numeric_limits<std::uint32_t>::max()) {
        SetLastError("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }

    header_.size = kHeaderSize;
    header_.width = static_cast<std::int32_t>(width);
    header_.height = static_cast<std::int32_t>(height);
    header_.planes = 1;
    header_.bitsPerPixel = static_cast<std::uint16_t>(bits);
    header_.compression = 0;
    header_.imageSize = static_cast<std::uint32_t>(imageSize);
    header_.colorsUsed = colours;
    header_.colorsImportant = 0;
    stride_ = static_cast<std::uint32_t>(stride);
    formatCode_ = formatCode;

    // Value-initialised, so no stray heap bytes ever reach a saved file.
    block_ = new (std::nothrow) std::uint8_t[static_cast<std::size_t>(dibSize)]();
    if (block_ == nullptr) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }
    // A colour cached for the previous palette means nothing for the new one.
    cacheValid_ = false;
    std::uint8_t* palette = block_ + kHeaderSize;
    StoreHeader();
    firstRow_ = palette + std::size_t{4} * colours;
    return block_;
}

bool CxImage::CreateFromBitmap(const PixelBuffer& bitmap) {
    if (!Free() || bitmap.empty()) {
        return false;
    }
    // Checked before anything is allocated: a bitmap may claim a size its pixels do not have.
    if (!bitmap.consistent()) {
        SetLastError("GetDIBits failed");
        return false;
    }
    const auto width = static_cast<std::uint32_t>(bitmap.width);
    const auto height = static_cast<std::uint32_t>(bitmap.height);
    if (Create(width, height, 32, kFormatNone) == nullptr) {
        return false;
    }
    // Both layouts store the bottom line first; each pixel loses its unused fourth byte.
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t* source = &bitmap.pixels[std::size_t{y} * width];
        std::uint8_t* row = GetRow(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(source[x]);
            row[3 * x + 1] = static_cast<std::uint8_t>(source[x] >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(source[x] >> 16);
        }
    }
    return true;
}

bool CxImage::Free() {
    if (borrowedFrom_ != nullptr) {
        return false;
    }
    delete[] block_;
    block_ = nullptr;
    firstRow_ = nullptr;
    return true;
}

std::int32_t CxImage::GetWidth() const {
    return header_.width;
}

std::int32_t CxImage::GetHeight() const {
    return header_.height;
}

std::uint32_t CxImage::GetStride() const {
    return stride_;
}

std::uint8_t* CxImage::GetRow(std::uint32_t n) {
    return const_cast<std::uint8_t*>(std::as_const(*this).GetRow(n));
}

const std::uint8_t* CxImage::GetRow(std::uint32_t n) const {
    if (block_ == nullptr || n >= static_cast<std::uint32_t>(header_.height)) {
        return nullptr;
    }
    return firstRow_ + std::size_t{n} * stride_;
}

bool CxImage::HasPalette() const {
    return header_.colorsUsed != 0;
}

CxImage::RgbQuad CxImage::ColorAt(std::int32_t x, std::int32_t y, bool /*withAlpha*/) const {
    if (block_ != nullptr && Inside(x, y)) {
        if (HasPalette()) {
            return PaletteEntry(IndexAt(x, y));
        }
        const std::uint8_t* pixel = GetRow(static_cast<std::uint32_t>(y)) + std::size_t{3} * x;
        return {pixel[0], pixel[1], pixel[2], backgroundColour_.reserved};
    }
    if (backgroundIndex_ != -1) {
        return HasPalette() ? PaletteEntry(static_cast<std::uint8_t>(backgroundIndex_))
                            : backgroundColour_;
    }
    return block_ != nullptr ? ColorAt(0, 0, true) : backgroundColour_;
}

void CxImage::SetColorAt(std::int32_t x, std::int32_t y, std::uint32_t rgb) {
    // The value is 0x00BBGGRR, so red sits in the low byte.
    const RgbQuad colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb), 0};
    SetColorAt(x, y, colour, false);
}

void CxImage::SetColorAt(std::int32_t x, std::int32_t y, RgbQuad colour, bool /*setAlpha*/) {
    if (block_ == nullptr || !Inside(x, y)) {
        return;
    }
    if (HasPalette()) {
        SetIndexAt(x, y, NearestPaletteIndex(colour));
        return;
    }
    std::uint8_t* pixel = GetRow(static_cast<std::uint32_t>(y)) + std::size_t{3} * x;
    pixel[0] = colour.blue;
    pixel[1] = colour.green;
    pixel[2] = colour.red;
}

std::uint8_t CxImage::IndexAt(std::int32_t x, std::int32_t y) const {
    if (block_ == nullptr || !HasPalette()) {
        return 0;
    }
    if (!Inside(x, y)) {
        return backgroundIndex_ != -1 ? static_cast<std::uint8_t>(backgroundIndex_) : firstRow_[0];
    }
    const std::uint8_t* row = GetRow(static_cast<std::uint32_t>(y));
    const auto column = static_cast<std::uint32_t>(x);
    switch (header_.bitsPerPixel) {
        case 8:
            return row[column];
        case 4:
            return static_cast<std::uint8_t>(column % 2 == 0 ? row[column / 2] >> 4
                                                             : row[column / 2] & 0x0F);
        default:
            return static_cast<std::uint8_t>((row[column / 8] >> (7 - column % 8)) & 1);
    }
}

void CxImage::SetIndexAt(std::int32_t x, std::int32_t y, std::uint8_t index) {
    if (block_ == nullptr || !HasPalette() || !Inside(x, y)) {
        return;
    }
    std::uint8_t* row = GetRow(static_cast<std::uint32_t>(y));
    const auto column = static_cast<std::uint32_t>(x);
    switch (header_.bitsPerPixel) {
        case 8:
            row[column] = index;
            break;
        case 4: {
            const int shift = column % 2 == 0 ? 4 : 0;
            std::uint8_t& byte = row[column / 2];
            byte = static_cast<std::uint8_t>((byte & ~(0x0F << shift)) | (index & 0x0F) << shift);
            break;
        }
        default: {
            const int shift = 7 - static_cast<int>(column % 8);
            std::uint8_t& byte = row[column / 8];
            byte = static_cast<std::uint8_t>((byte & ~(1 << shift)) | (index & 1) << shift);
            break;
        }
    }
}

CxImage::RgbQuad CxImage::PaletteEntry(std::uint8_t index) const {
    if (block_ == nullptr || index >= header_.colorsUsed) {
        return {};
    }
    const std::uint8_t* entry = block_ + kHeaderSize + std::size_t{4} * index;
    return {entry[0], entry[1], entry[2], entry[3]};
}

std::uint8_t CxImage::NearestPaletteIndex(RgbQuad colour) {
    if (block_ == nullptr || !HasPalette()) {
        return 0;
    }
    if (cacheValid_ && cachedColour_ == colour) {
        return cachedIndex_;
    }
    cachedColour_ = colour;
    cacheValid_ = true;
    const std::uint32_t count =
        header_.colorsImportant != 0 ? header_.colorsImportant : header_.colorsUsed;
    // Larger than any real distance (3 x 255^2), so the first entry is always taken.
    int best = 200000;
    std::uint8_t nearest = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const RgbQuad entry = PaletteEntry(static_cast<std::uint8_t>(i));
        const int blue = entry.blue - colour.blue;
        const int green = entry.green - colour.green;
        const int red = entry.red - colour.red;
        const int distance = blue * blue + green * green + red * red;
        if (distance < best) {
            best = distance;
            nearest = static_cast<std::uint8_t>(i);
        }
        if (distance == 0) {
            break;
        }
    }
    cachedIndex_ = nearest;
    return nearest;
}

PixelBuffer CxImage::ToBitmap() const {
    if (block_ == nullptr) {
        return {};
    }
    PixelBuffer bitmap(header_.width, header_.height);
    const auto width = static_cast<std::uint32_t>(header_.width);
    for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(header_.height); ++y) {
        const std::uint8_t* row = GetRow(y);
        std::uint32_t* target = &bitmap.pixels[std::size_t{y} * width];
        for (std::uint32_t x = 0; x < width; ++x) {
            const RgbQuad colour = HasPalette()
                                       ? PaletteEntry(IndexAt(static_cast<std::int32_t>(x),
                                                              static_cast<std::int32_t>(y)))
                                       : RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0};
            target[x] =
                colour.blue | std::uint32_t{colour.green} << 8 | std::uint32_t{colour.red} << 16;
        }
    }
    return bitmap;
}

std::uint32_t CxImage::DibSize() const {
    // Create only makes images whose size fits, so the sum cannot wrap.
    return kHeaderSize + 4 * header_.colorsUsed + header_.imageSize;
}

void CxImage::Borrow(CxImage& source) {
    // Without this an owned block would leak when the pointer is overwritten.
    Free();
    header_ = source.header_;
    stride_ = source.stride_;
    firstRow_ = source.firstRow_;
    formatCode_ = source.formatCode_;
    lastError_ = source.lastError_;
    backgroundIndex_ = source.backgroundIndex_;
    backgroundColour_ = source.backgroundColour_;
    xDpi_ = source.xDpi_;
    yDpi_ = source.yDpi_;
    cachedColour_ = source.cachedColour_;
    cachedIndex_ = source.cachedIndex_;
    cacheValid_ = source.cacheValid_;
    block_ = source.block_;
    borrowedFrom_ = &source;
}

bool CxImage::Encode(CxFile* file, std::uint32_t formatCode) {
    if (formatCode != kFormatBmp) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    // The writer works on a view of this image; dropping it leaves the block alone.
    CxImageBMP writer;
    writer.Borrow(*this);
    if (writer.Encode(file)) {
        return true;
    }
    lastError_ = writer.LastError();
    return false;
}

bool CxImage::Encode(std::FILE* stream, std::uint32_t formatCode) {
    CxIOFile file(stream);
    return Encode(&file, formatCode);
}

bool CxImage::SaveAs(const std::string& path, std::uint32_t formatCode) {
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) {
        return false;
    }
    const bool encoded = Encode(stream, formatCode);
    // Buffered bytes reach the disk at close, so a full disk may only show here.
    const bool closed = std::fclose(stream) == 0;
    if (encoded && !closed) {
        SetLastError("SaveAs: close failed");
    }
    return encoded && closed;
}

const std::string& CxImage::LastError() const {
    return lastError_;
}

void CxImage::StoreHeader() {
    StoreLe32(block_, header_.size);
    StoreLe32(block_ + 4, static_cast<std::uint32_t>(header_.width));
    StoreLe32(block_ + 8, static_cast<std::uint32_t>(header_.height));
    StoreLe16(block_ + 12, header_.planes);
    StoreLe16(block_ + 14, header_.bitsPerPixel);
    StoreLe32(block_ + 16, header_.compression);
    StoreLe32(block_ + 20, header_.imageSize);
    StoreLe32(block_ + 24, static_cast<std::uint32_t>(header_.xPelsPerMeter));
    StoreLe32(block_ + 28, static_cast<std::uint32_t>(header_.yPelsPerMeter));
    StoreLe32(block_ + 32, header_.colorsUsed);
    StoreLe32(block_ + 36, header_.colorsImportant);
}

void CxImage::SetLastError(const char* text) {
    lastError_ = text;
}

bool CxImage::Inside(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < header_.width && y < header_.height;
}
