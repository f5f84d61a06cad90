#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/InputDevice.h"
#include "tests/x11/X11Desktop.h"

// Tests on one private X server with openbox and MIT-SHM, shared by the tests of a suite. Each
// test's windows end with the test.
class X11DesktopTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { desktop_ = X11Desktop::Start(XvfbOptions{}, &startError_); }
    static void TearDownTestSuite() { desktop_.reset(); }

    void SetUp() override {
        if (!desktop_) {
            GTEST_FAIL() << startError_;
        }
    }
    void TearDown() override {
        if (desktop_) {
            desktop_->StopWindows();
        }
    }

    X11Desktop& desktop() { return *desktop_; }
    Platform& platform() { return desktop_->platform(); }

    // Makes `window` the foreground window through the platform; whether it became it.
    bool MakeForeground(const TestWindow& window) {
        platform().windows.SetForeground(window.window());
        return WaitUntil([&] { return platform().windows.ForegroundWindow() == window.window(); });
    }
    // Sends Control+0 through the platform as four key records: Control down, 0 down, 0 up,
    // Control up.
    void SendControlZero() {
        InputDevice& input = platform().input;
        input.SendKey({kVirtualControl, 0});
        input.SendKey({kVirtualKey0, 0});
        input.SendKey({kVirtualKey0, kKeyUp});
        input.SendKey({kVirtualControl, kKeyUp});
    }

    static inline std::unique_ptr<X11Desktop> desktop_;
    static inline std::string startError_;
};
