#pragma once

#include <string>

#include "settings/CConfig.h"

// The options dialog's play-speed slider: positions 1 (fast) to 10 (slow), each a step of
// PlaySpeedMin milliseconds.
inline constexpr int kPlaySpeedSliderFirst = 1;
inline constexpr int kPlaySpeedSliderLast = 10;

// PlaySpeedMin as the file holds it now (it is read afresh each time), held to the key's range;
// the 500 ms default when the key is missing or its value is 0 or less, which would leave the
// slider without a step.
int ReadPlaySpeedStepMs(const CConfig& config);

// The slider position for `playSpeedMs`: whole steps, rounded down. It may lie outside the
// slider's range (a speed below one step gives 0); the slider keeps itself in range.
int PlaySpeedPosition(int playSpeedMs, int stepMs);

// The play speed in milliseconds for a slider position, capped at the largest int.
int PlaySpeedForPosition(int position, int stepMs);

// The caption of the play-speed group box: "Play Speed", six spaces and the position.
std::string PlaySpeedCaption(int position);
