// Takes the pictures of the main window in docs/ from the real program: tavrelix next to the
// practice page on a private X server, expanded with the board and a hint, then collapsed.
// (take_dialog_pictures takes the dialogs and the tray menu.)
// Usage: take_screenshots [output folder, default docs]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "imaging/PixelBuffer.h"
#include "platform/x11/X11Platform.h"
#include "tools/PngFile.h"
#include "tools/ui/TavrelixProcess.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"
#include "vision/MouseInput.h"

namespace {

// The collapse button's centre in the skin's coordinates.
constexpr int kCollapseButtonX = 120 + 45;
constexpr int kCollapseButtonY = 269 + 16;
constexpr int kSkinHeight = 328;

bool Fail(const std::string& message) {
    std::fprintf(stderr, "take_screenshots: %s\n", message.c_str());
    return false;
}

// The main window with its frame, as the screen shows it.
bool SaveWindow(Platform& platform, WindowHandle window, const std::string& path) {
    ScreenRect outer;
    if (!platform.windows.OuterRect(window, &outer)) {
        return Fail("cannot read the window's rectangle");
    }
    PixelBuffer picture;
    if (!platform.screen.Capture(outer, picture) || !WritePng(path, picture)) {
        return Fail("cannot capture or write " + path);
    }
    std::printf("%s\n", path.c_str());
    return true;
}

bool TakeScreenshots(const std::string& folder) {
    std::string error;
    XvfbOptions screen;
    screen.width = 1200;
    screen.height = 760;
    const auto server = XvfbServer::Start(screen, &error);
    if (!server) {
        return Fail(error);
    }
    const auto page =
        TestWindow::Start(server->display(), TestWindowOptions().Seed(5).At(300, 0), &error);
    if (!page) {
        return Fail(error);
    }
    const auto x11 = X11Platform::Open({server->display()}, &error);
    if (!x11) {
        return Fail(error);
    }
    const std::string settings = "/tmp/tavrelix-screenshots-" + std::to_string(::getpid()) + ".ini";
    {
        std::ofstream file(settings);
        file << "[OPTIONS]\nAlwaysHint=1\n";
    }
    Platform& platform = x11->platform();
    const auto program = TavrelixProcess::Start(platform, server->display(), settings, &error);
    if (!program) {
        std::remove(settings.c_str());
        return Fail(error);
    }
    // Monitoring finds the game, reads it and shows the hint within a few of its periods.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    bool saved = SaveWindow(platform, program->window(), folder + "/main-window.png");

    const ScreenRect client = program->ClientRect();
    const int menuBarHeight = (client.bottom - client.top) - kSkinHeight;
    MoveCursor(platform, client.left + kCollapseButtonX,
               client.top + menuBarHeight + kCollapseButtonY);
    // Qt takes a click for its button only once it has seen the pointer arrive and stay.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    PrimaryClick(platform);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    MoveCursor(platform, 0, 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    saved = SaveWindow(platform, program->window(), folder + "/main-window-collapsed.png") && saved;
    std::remove(settings.c_str());
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    return TakeScreenshots(argc > 1 ? argv[1] : "docs") ? 0 : 1;
}
