#pragma once

// Where things lie on the main window's skin (bitmap 577), in its pixels. The skin is drawn
// for these places, and the window puts its picture buttons on them.
namespace skin {

inline constexpr int kWidth = 227;
inline constexpr int kHeight = 328;

// The display panel with the miniature board, then the statistics strip, the strip of the four
// buttons and the status strip; each band ends where the next begins.
inline constexpr int kStatisticsTop = 184;
inline constexpr int kButtonStripTop = 225;
inline constexpr int kStatusStripTop = 306;

inline constexpr int kButtonWidth = 91;
inline constexpr int kButtonHeight = 33;

// Top-left corners of the buttons (the whole skin shown): Show Hint and Start/Stop in the
// upper row, Play Hint and Collapse/Expand in the lower one.
struct ButtonPlace {
    int x;
    int y;
};
inline constexpr ButtonPlace kShowHint{13, 230};
inline constexpr ButtonPlace kStartStop{123, 230};
inline constexpr ButtonPlace kPlayHint{13, 268};
inline constexpr ButtonPlace kCollapse{123, 268};

}  // namespace skin
