#pragma once

// The main dialog's timers and buttons that the auto-play controller uses.
enum ControllerTimer : int {
    kSuperviseTimer = 1000,
    kElapsedTimer = 2000,
    kPlayHintFollowUpTimer = 3000,
    kShownHintTimer = 4001,
    kMonitorTimer = 4002,
    kKeepInFrontTimer = 5023,
};

enum ControllerButton : int {
    kStartStopButton = 1004,
    kShowHintButton = 1011,
    kPlayHintButton = 1012,
};
