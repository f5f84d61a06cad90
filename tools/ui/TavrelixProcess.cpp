#include "tools/ui/TavrelixProcess.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

constexpr const char* kMainWindowTitle = "Tavrelix";

// A connection of its own for the few requests the platform does not make.
struct Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {}
    ~Connection() {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
    Display* display;
};

}  // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::unique_ptr<TavrelixProcess> TavrelixProcess::Start(
    Platform& platform, const std::string& display, const std::string& settingsPath,
    std::string* error, const std::vector<std::string>& extraArguments) {
    std::vector<std::string> arguments{TAVRELIX_PROGRAM, "--settings", settingsPath};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    auto process = ChildProcess::Start(arguments, display, ChildOutput::Discard, error);
    if (!process) {
        return nullptr;
    }
    WindowHandle window = kNoWindow;
    const bool up = WaitFor(
        [&] {
            for (const WindowHandle candidate : platform.windows.TopLevelWindows()) {
                if (platform.windows.Title(candidate) == kMainWindowTitle &&
                    platform.windows.IsVisible(candidate)) {
                    window = candidate;
                    return true;
                }
            }
            return !process->Running();
        },
        15000);
    if (!up || window == kNoWindow) {
        *error = "tavrelix did not show its window.";
        return nullptr;
    }
    return std::unique_ptr<TavrelixProcess>(
        new TavrelixProcess(std::move(process), display, window));
}

ScreenRect TavrelixProcess::ClientRect() const {
    Connection connection(display_);
    if (connection.display == nullptr) {
        return {};
    }
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XGetWindowAttributes(connection.display, window_, &attributes) == 0 ||
        !XTranslateCoordinates(connection.display, window_, DefaultRootWindow(connection.display),
                               0, 0, &x, &y, &child)) {
        return {};
    }
    return {x, y, x + attributes.width, y + attributes.height};
}

bool TavrelixProcess::Mapped() const {
    Connection connection(display_);
    XWindowAttributes attributes;
    return connection.display != nullptr &&
           XGetWindowAttributes(connection.display, window_, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

void TavrelixProcess::Close() const {
    Connection connection(display_);
    if (connection.display == nullptr) {
        return;
    }
    Display* d = connection.display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // from a pager or taskbar, as a user's request
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(d, False);
}

bool AnyPointerButtonHeld(const std::string& display) {
    Connection connection(display);
    if (connection.display == nullptr) {
        return false;
    }
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
    XQueryPointer(connection.display, DefaultRootWindow(connection.display), &root, &child, &rootX,
                  &rootY, &x, &y, &mask);
    return (mask & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}
