#pragma once

#include <cstdint>

// Stores values byte by byte, so file layouts come out little-endian on any host.
inline void StoreLe16(std::uint8_t* to, std::uint16_t value) {
    to[0] = static_cast<std::uint8_t>(value);
    to[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void StoreLe32(std::uint8_t* to, std::uint32_t value) {
    StoreLe16(to, static_cast<std::uint16_t>(value));
    StoreLe16(to + 2, static_cast<std::uint16_t>(value >> 16));
}
