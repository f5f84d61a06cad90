#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One picture of an icon of res/icons as the bytes of its PNG file; an icon comes in several
// square sizes.
struct IconResource {
    std::uint16_t id;
    std::uint16_t pixels;
    const unsigned char* data;
    std::size_t size;
};

// Every embedded icon picture, sorted by id, then by size. The build generates the definition
// from res/icons.
std::span<const IconResource> IconResources();
