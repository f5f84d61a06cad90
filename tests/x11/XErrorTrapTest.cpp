#include "platform/x11/XErrorTrap.h"

// Xlib's macros (None, Bool) clash with GoogleTest's names, so Xlib comes last.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "platform/x11/X11Resources.h"
#include "tools/x11/XvfbServer.h"

namespace {

// Never the id of a window on a fresh server.
constexpr Window kNoSuchWindow = 0x3FFFFFF;

int earlierErrors = 0;

int CountEarlierError(Display*, XErrorEvent*) {
    ++earlierErrors;
    return 0;
}

// A bare server and a connection of the test's own, with a handler of the test's own in place
// before any trap opens.
class XErrorTrapTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = XvfbServer::Start(XvfbOptions().WithoutWindowManager(), &startError_);
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        ASSERT_NE(server_, nullptr) << startError_;
        display_.reset(XOpenDisplay(server_->display().c_str()));
        ASSERT_NE(display_, nullptr);
        earlierErrors = 0;
        previous_ = XSetErrorHandler(CountEarlierError);
    }
    void TearDown() override {
        display_.reset();
        XSetErrorHandler(previous_);
    }

    Display* display() { return display_.get(); }
    // A request that fails, and that no reply waits for.
    void FailingRequest() { XMapWindow(display(), kNoSuchWindow); }
    // A request that succeeds and waits for its reply.
    void RoundTrip() {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display(), &focus, &revert);
    }

    static inline std::unique_ptr<XvfbServer> server_;
    static inline std::string startError_;
    XDisplayPtr display_;
    XErrorHandler previous_ = nullptr;
};

// Errors of requests made before the trap go to the handler that was in place; the trap waits
// for the server only when a request is still unanswered.
TEST_F(XErrorTrapTest, EarlierErrorsGoToTheEarlierHandler) {
    struct Case {
        const char* name;
        bool failBefore;
        bool answeredBefore;  // a round trip after the failing request
    };
    const Case cases[] = {
        {"nothing pending", false, true},
        {"failure still unanswered", true, false},
        {"failure answered by a round trip", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        earlierErrors = 0;
        if (c.failBefore) {
            FailingRequest();
        }
        if (c.answeredBefore) {
            RoundTrip();
        }
        const unsigned long next = XNextRequest(display());
        {
            XErrorTrap trap(display());
            if (c.answeredBefore) {
                EXPECT_EQ(XNextRequest(display()), next) << "no round trip of the trap's own";
            }
            EXPECT_EQ(earlierErrors, c.failBefore ? 1 : 0);
            EXPECT_TRUE(trap.Succeeded());
        }
        EXPECT_EQ(earlierErrors, c.failBefore ? 1 : 0);
    }
}

TEST_F(XErrorTrapTest, CatchesTheErrorsWhileOpenAndPutsTheHandlerBack) {
    {
        XErrorTrap trap(display());
        FailingRequest();
        EXPECT_FALSE(trap.Succeeded());
        {
            XErrorTrap inner(display());
            EXPECT_TRUE(inner.Succeeded());
            FailingRequest();
            EXPECT_FALSE(inner.Succeeded());
        }
        EXPECT_FALSE(trap.Succeeded());
    }
    EXPECT_EQ(earlierErrors, 0);

    FailingRequest();
    XSync(display(), False);
    EXPECT_EQ(earlierErrors, 1);
}

}  // namespace
