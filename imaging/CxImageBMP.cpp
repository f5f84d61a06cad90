#include "imaging/CxImageBMP.h"

#include <array>

#include "imaging/CxFile.h"
#include "imaging/LittleEndian.h"

CxImageBMP::CxImageBMP() : CxImage(kFormatBmp) {}

bool CxImageBMP::Encode(CxFile* file) {
    if (file == nullptr) {
        SetLastError("null file handler");
        return false;
    }
    if (block_ == nullptr) {
        SetLastError("null image!!!");
        return false;
    }
    const std::uint32_t dibSize = DibSize();
    // Signature "BM", file size, two reserved zero fields, offset of the pixel rows.
    std::array<std::uint8_t, kBmpFileHeaderSize> fileHeader{};
    StoreLe16(&fileHeader[0], 0x4D42);
    StoreLe32(&fileHeader[2], dibSize + kBmpFileHeaderSize);
    StoreLe32(&fileHeader[10], kBmpFileHeaderSize + kHeaderSize + 4 * header_.colorsUsed);
    StoreHeader();
    // A short write leaves a cut-off file behind, which must not pass as saved.
    if (file->Write(fileHeader.data(), fileHeader.size(), 1) != 1 ||
        file->Write(block_, dibSize, 1) != 1) {
        SetLastError("Encode: write failed");
        return false;
    }
    return true;
}
