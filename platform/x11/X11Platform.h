#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/Platform.h"
#include "platform/x11/CaptureMethod.h"

class X11Connection;
class X11WindowSystem;
class X11ScreenCapture;
class X11InputDevice;
class SteadyClock;
class SerialWindowSystem;
class SerialScreenCapture;
class SerialInputDevice;

struct X11PlatformOptions {
    std::string displayName;  // empty: $DISPLAY
    CaptureMethod capture = CaptureMethod::SharedMemory;
};

// The desktop of an X11 display: windows, screen, input and clock over one connection. The
// user-interface thread and the auto-play worker share it: every call through `platform()`
// holds one lock, so the connection and the platform's own state (the shared capture segment,
// the error trap around a request and its reply) serve one call at a time.
class X11Platform {
  public:
    // Opens the display; null with a plain reason in `error` when the display cannot be opened
    // or lacks XTest, which input needs. Without MIT-SHM, capture uses plain requests.
    static std::unique_ptr<X11Platform> Open(const X11PlatformOptions& options, std::string* error);
    ~X11Platform();
    X11Platform(const X11Platform&) = delete;
    X11Platform& operator=(const X11Platform&) = delete;

    Platform& platform() { return *platform_; }
    // The capture method in use (shared memory falls back to plain requests).
    CaptureMethod captureMethod() const;

  private:
    X11Platform() = default;

    // Declared first so that it closes last, after everything that talks to the server.
    std::unique_ptr<X11Connection> connection_;
    std::unique_ptr<X11WindowSystem> windows_;
    std::unique_ptr<X11ScreenCapture> screen_;
    std::unique_ptr<X11InputDevice> input_;
    std::unique_ptr<SteadyClock> clock_;
    mutable std::recursive_mutex mutex_;
    std::unique_ptr<SerialWindowSystem> serialWindows_;
    std::unique_ptr<SerialScreenCapture> serialScreen_;
    std::unique_ptr<SerialInputDevice> serialInput_;
    std::unique_ptr<Platform> platform_;
};
