#pragma once

#include "imaging/CxImage.h"

// The BMP writer: an image whose Encode writes a file header followed by the image's block.
class CxImageBMP : public CxImage {
  public:
    CxImageBMP();

    // Writes the image as an uncompressed BMP file. False, with the last error set, when there
    // is no target, no image, or the target takes fewer bytes than offered.
    bool Encode(CxFile* file);
};
