#pragma once

#include <cstdint>
#include <vector>

namespace art {

// The start-up sound: a short two-note chime, as the bytes of a WAV file (mono, 16-bit PCM,
// 44,100 samples a second).
std::vector<std::uint8_t> ChimeWav();

}  // namespace art
