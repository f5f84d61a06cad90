#pragma once

#include <cstdint>

// Synthetic mouse and keyboard input, in the form of the input records the program builds:
// a mouse record with its flags and, for moves, coordinates normalised to 0-65535 over the
// screen; a key record with a virtual key and its flags.

inline constexpr std::uint32_t kMouseMove = 0x0001;
inline constexpr std::uint32_t kMouseLeftDown = 0x0002;
inline constexpr std::uint32_t kMouseLeftUp = 0x0004;
inline constexpr std::uint32_t kMouseRightDown = 0x0008;
inline constexpr std::uint32_t kMouseRightUp = 0x0010;
inline constexpr std::uint32_t kMouseMiddleDown = 0x0020;
inline constexpr std::uint32_t kMouseMiddleUp = 0x0040;
inline constexpr std::uint32_t kMouseAbsolute = 0x8000;

inline constexpr std::uint32_t kKeyUp = 0x0002;

inline constexpr int kVirtualLeftButton = 0x01;
inline constexpr int kVirtualRightButton = 0x02;
inline constexpr int kVirtualControl = 0x11;
inline constexpr int kVirtualKey0 = 0x30;

struct MouseRecord {
    std::uint32_t flags = 0;
    int dx = 0;  // 0-65535 across the screen for absolute moves; 0 for button events
    int dy = 0;
    friend bool operator==(const MouseRecord&, const MouseRecord&) = default;
};

struct KeyRecord {
    int virtualKey = 0;
    std::uint32_t flags = 0;  // 0 for down, kKeyUp for up
    friend bool operator==(const KeyRecord&, const KeyRecord&) = default;
};

struct CursorPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CursorPoint&, const CursorPoint&) = default;
};

class InputDevice {
  public:
    virtual ~InputDevice() = default;

    // Sends one record; a record the system refuses is lost.
    virtual void SendMouse(const MouseRecord& record) = 0;
    virtual void SendKey(const KeyRecord& record) = 0;

    // Whether the physical button with this virtual key (kVirtualLeftButton or
    // kVirtualRightButton) is held down right now.
    virtual bool IsButtonDown(int virtualKey) const = 0;
    // Whether the system has swapped the left and right mouse buttons.
    virtual bool ButtonsSwapped() const = 0;
    virtual CursorPoint CursorPosition() const = 0;
};
