#pragma once

#include "tests/x11/X11DesktopTest.h"
#include "vision/LocatorState.h"
#include "vision/Snapshot.h"

// Tests of the program's reading of the game on the suite's desktop: the locator's process-wide
// state starts afresh in each test and, with the last capture, is cleared after it.
class FreshLocatorTest : public X11DesktopTest {
  protected:
    void SetUp() override {
        X11DesktopTest::SetUp();
        ResetLocator();
    }
    void TearDown() override {
        ResetLocator();
        SetSnapshot({});
        X11DesktopTest::TearDown();
    }
};
