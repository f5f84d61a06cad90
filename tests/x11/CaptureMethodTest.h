#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/x11/X11DesktopTest.h"

// Tests that run once with shared memory and once with plain requests, each on a platform of its
// own, opened on the suite's desktop with that capture method.
class CaptureMethodTest : public X11DesktopTest, public testing::WithParamInterface<CaptureMethod> {
  protected:
    void SetUp() override {
        X11DesktopTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        std::string error;
        opened_ = desktop().OpenPlatform(GetParam(), &error);
        ASSERT_NE(opened_, nullptr) << error;
        ASSERT_EQ(opened_->captureMethod(), GetParam());
    }

    Platform& opened() { return opened_->platform(); }

    std::unique_ptr<X11Platform> opened_;
};

// The instances' names in INSTANTIATE_TEST_SUITE_P.
inline std::string CaptureMethodName(const testing::TestParamInfo<CaptureMethod>& info) {
    return info.param == CaptureMethod::SharedMemory ? "SharedMemory" : "PlainRequests";
}
