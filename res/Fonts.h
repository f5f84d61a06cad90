#pragma once

// The type faces of the text the program draws itself, free faces from Debian's font packages
// (fonts-liberation, fonts-dejavu-core). Each entry lists the face to ask for first and a
// fallback; the sizes are the ones the texts are drawn at, in points at 96 dots per inch.
namespace fonts {

struct Face {
    const char* family;
    const char* fallback;
    int points;
    bool bold;
};

// The two status lines on the skin (metric-compatible with Arial).
inline constexpr Face kStatusLines{"Liberation Sans", "DejaVu Sans", 10, false};
// The statistics lines under the board.
inline constexpr Face kStatistics{"Liberation Sans", "DejaVu Sans", 10, true};
// The level numbers on the board's squares, and the dialogs' text (a small sans serif).
inline constexpr Face kCellNumbers{"Liberation Sans", "DejaVu Sans", 8, false};
inline constexpr Face kDialogs{"Liberation Sans", "DejaVu Sans", 8, false};

}  // namespace fonts
