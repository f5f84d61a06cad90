#pragma once

#include <cstdint>

class CxImage;

// The training aid's key for an image: over the blue, green and red bytes of every row from the
// top down (row padding left out), starting at 0xFFFFFFFF, each byte b sets
// key = ~(crcTable[(key ^ b) & 0xFF] ^ (key >> 8)) with the CRC-32 table of the reflected
// polynomial 0xEDB88320. It is not CRC-32: the complement is taken after every byte and not
// at the end. An image with a palette gives 0xFFFFFFFF without its pixels being read.
std::uint32_t BitmapChecksum(const CxImage& image);
