#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/x11/X11DesktopTest.h"

// Tests that change the pointer's button mapping; the mapping is put back after each test, also
// when the test fails.
class PointerMappingTest : public X11DesktopTest {
  protected:
    void SetUp() override {
        X11DesktopTest::SetUp();
        if (!HasFatalFailure()) {
            original_ = desktop().PointerMapping();
        }
    }
    void TearDown() override {
        if (!original_.empty()) {
            EXPECT_TRUE(desktop().SetPointerMapping(original_));
        }
        X11DesktopTest::TearDown();
    }

    // The plain mapping, or with the left and right buttons exchanged as a left-handed user has.
    void SetSwapped(bool swapped) {
        std::vector<unsigned char> map = original_;
        for (std::size_t i = 0; i < map.size(); ++i) {
            map[i] = static_cast<unsigned char>(i + 1);
        }
        if (swapped) {
            std::swap(map[0], map[2]);
        }
        ASSERT_TRUE(desktop().SetPointerMapping(map));
    }

  private:
    std::vector<unsigned char> original_;
};
