#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One bitmap of res/bitmaps as the bytes of its BMP file.
struct BitmapResource {
    std::uint16_t id;
    const unsigned char* data;
    std::size_t size;
};

// Every embedded bitmap, sorted by id. The build generates the definition from res/bitmaps.
std::span<const BitmapResource> BitmapResources();

// The BMP file of bitmap `id`, or an empty span when the program has no such bitmap.
std::span<const unsigned char> FindBitmapResource(std::uint16_t id);
