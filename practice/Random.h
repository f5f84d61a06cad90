#pragma once

#include <cassert>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace practice {

// The practice game's only source of chance. std::mt19937 produces the same numbers on every
// standard library, but the std::uniform_*_distribution classes do not, so the mapping to
// ranges is done here and a seed gives the same game everywhere.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // A number in [0, count). Multiply and shift: no division, and the bias is far too small
    // to matter for a game.
    int Below(int count) {
        assert(count > 0);
        const std::uint64_t wide =
            static_cast<std::uint64_t>(engine_()) * static_cast<std::uint32_t>(count);
        return static_cast<int>(wide >> 32);
    }

    // A number in [low, high].
    int Between(int low, int high) {
        assert(low <= high);
        return low + Below(high - low + 1);
    }

    // True with the chance `percent` in 100.
    bool Percent(int percent) { return Below(100) < percent; }

    // Fisher-Yates, so the order depends on our own mapping only.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[Below(i + 1)]);
        }
    }

    friend bool operator==(const Random&, const Random&) = default;

  private:
    std::mt19937 engine_;
};

// Combines a seed with a number into a new seed (the finaliser of MurmurHash3), so that games
// and streams derived from neighbouring numbers do not start alike.
constexpr std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t number) {
    std::uint32_t h = seed ^ (number * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

}  // namespace practice
