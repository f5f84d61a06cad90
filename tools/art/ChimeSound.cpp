#include "tools/art/ChimeSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace art {

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.5;
constexpr double kPeak = 0.6;

struct Note {
    double start;      // seconds
    double frequency;  // Hz
    double level;
};

// A rising fifth, like a small bell: E6, then B6.
constexpr Note kNotes[] = {{0.0, 1318.5, 1.0}, {0.085, 1975.5, 0.8}};

// A bell-like note: a few partials, each dying away faster the higher it is.
double NoteAt(const Note& note, double t) {
    if (t < note.start) {
        return 0;
    }
    const double u = t - note.start;
    const double attack = std::min(1.0, u / 0.004);
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial partials[] = {
        {1.0, 1.0, 7.0}, {2.0, 0.32, 12.0}, {3.01, 0.12, 18.0}, {4.2, 0.05, 26.0}};
    double sum = 0;
    for (const Partial& p : partials) {
        sum += p.level * std::exp(-p.decay * u) *
               std::sin(2 * std::numbers::pi * note.frequency * p.ratio * u);
    }
    return note.level * attack * sum;
}

void Append(std::vector<std::uint8_t>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Append(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> ChimeWav() {
    const int count = static_cast<int>(kRate * kSeconds);
    std::vector<double> wave(count);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        for (const Note& note : kNotes) {
            wave[i] += NoteAt(note, t);
        }
        // The last 40 ms fade to silence, so the sound ends without a click.
        wave[i] *= std::clamp((kSeconds - t) / 0.04, 0.0, 1.0);
    }
    double loudest = 0;
    for (const double v : wave) {
        loudest = std::max(loudest, std::abs(v));
    }

    std::vector<std::uint8_t> bytes;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(count) * 2;
    Append(bytes, "RIFF");
    Append(bytes, 36 + dataSize, 4);
    Append(bytes, "WAVEfmt ");
    Append(bytes, 16, 4);  // format chunk size
    Append(bytes, 1, 2);   // PCM
    Append(bytes, 1, 2);   // mono
    Append(bytes, kRate, 4);
    Append(bytes, kRate * 2, 4);  // bytes a second
    Append(bytes, 2, 2);          // bytes a sample
    Append(bytes, 16, 2);         // bits a sample
    Append(bytes, "data");
    Append(bytes, dataSize, 4);
    for (const double v : wave) {
        const long sample = std::lround(v / loudest * kPeak * 32767);
        Append(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(sample)), 2);
    }
    return bytes;
}

}  // namespace art
