// Takes the pictures of the program's windows in docs/ from the real program: tavrelix next to
// the practice page on a private X server, expanded with the board and a hint, then collapsed,
// then its options dialog and its about box.
// Usage: take_screenshots [output folder, default docs]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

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

// Runs xdotool with `arguments` on `display` and waits for it.
void XdoTool(const std::string& display, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::string error;
    const auto tool = ChildProcess::Start(arguments, display, ChildOutput::Discard, &error);
    if (tool) {
        WaitFor([&] { return !tool->Running(); }, 5000);
    }
}

// Opens a dialog from the menu bar with the keyboard (`menuKey` opens the menu, whose first item
// is the dialog's), pictures it and closes it again.
bool SaveDialog(Platform& platform, const std::string& display, WindowHandle mainWindow,
                const std::string& menuKey, const std::string& title, const std::string& path) {
    XdoTool(display, {"windowactivate", "--sync", std::to_string(mainWindow), "key", menuKey});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XdoTool(display, {"key", "Return"});
    WindowHandle dialog = kNoWindow;
    WaitFor(
        [&] {
            for (const WindowHandle window : platform.windows.TopLevelWindows()) {
                if (platform.windows.Title(window) == title && platform.windows.IsVisible(window)) {
                    dialog = window;
                    return true;
                }
            }
            return false;
        },
        5000);
    if (dialog == kNoWindow) {
        return Fail("the \"" + title + "\" window did not open");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const bool saved = SaveWindow(platform, dialog, path);
    XdoTool(display, {"windowactivate", "--sync", std::to_string(dialog), "key", "Escape"});
    WaitFor([&] { return !platform.windows.IsVisible(dialog); }, 3000);
    return saved;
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
    saved = SaveDialog(platform, server->display(), program->window(), "alt+o", "Program Options",
                       folder + "/options.png") &&
            saved;
    saved = SaveDialog(platform, server->display(), program->window(), "alt+h", "About Tavrelix",
                       folder + "/about.png") &&
            saved;
    std::remove(settings.c_str());
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    return TakeScreenshots(argc > 1 ? argv[1] : "docs") ? 0 : 1;
}
