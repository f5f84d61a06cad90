#include "tools/ui/TavrelixProcess.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

#include "platform/x11/ReplyRequests.h"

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

std::unique_ptr<TavrelixProcess> TavrelixProcess::Start(
    Platform& platform, const std::string& display, const std::string& settingsPath,
    std::string* error, const std::vector<std::string>& extraArguments, ChildOutput output) {
    std::vector<std::string> arguments{TAVRELIX_PROGRAM, "--settings", settingsPath};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    auto process = ChildProcess::Start(arguments, display, output, error);
    if (!process) {
        return nullptr;
    }
    WindowHandle window = kNoWindow;
    const bool up = WaitUntil(
        [&] {
            for (const WindowHandle candidate : platform.windows.TopLevelWindows()) {
                ScreenRect outer;
                if (platform.windows.Title(candidate) == kMainWindowTitle &&
                    platform.windows.IsVisible(candidate) &&
                    platform.windows.OuterRect(candidate, &outer) &&
                    outer.right - outer.left > 100) {
                    // A window of the toolkit's start-up may pass briefly; the main window stays.
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    if (platform.windows.IsValid(candidate) &&
                        platform.windows.IsVisible(candidate)) {
                        window = candidate;
                        return true;
                    }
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

bool TavrelixProcess::Withdrawn() const {
    Connection connection(display_);
    if (connection.display == nullptr) {
        return false;
    }
    const Atom wmState = XInternAtom(connection.display, "WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(connection.display, window_, wmState, 0, 2, False, wmState, &type,
                           &format, &count, &after, &data) != Success) {
        return false;
    }
    // The window manager takes the property away, or sets the withdrawn state, once the client
    // withdraws the window.
    const bool withdrawn =
        data == nullptr || count == 0 || reinterpret_cast<long*>(data)[0] == WithdrawnState;
    if (data != nullptr) {
        XFree(data);
    }
    return withdrawn;
}

void TavrelixProcess::Close() const {
    CloseWindow(display_, window_);
}

void CloseWindow(const std::string& display, unsigned long window) {
    Connection connection(display);
    if (connection.display == nullptr) {
        return;
    }
    Display* d = connection.display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // from a pager or taskbar, as a user's request
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(d, False);
}

void TavrelixProcess::Minimise() const {
    Connection connection(display_);
    if (connection.display != nullptr) {
        XIconifyWindow(connection.display, window_, DefaultScreen(connection.display));
        XSync(connection.display, False);
    }
}

namespace {

// A small mapped window of the program below `window`: the icon a tray host has embedded.
ScreenRect FindIconBelow(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return {};
    }
    ScreenRect found{};
    for (unsigned int i = 0; i < count && found.right <= found.left; ++i) {
        XWindowAttributes attributes;
        XClassHint hint{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.width > 1 && attributes.width <= 64 &&
            attributes.height <= 64 && XGetClassHint(display, children[i], &hint) != 0) {
            const bool ours =
                hint.res_class != nullptr && std::string(hint.res_class) == "tavrelix";
            XFree(hint.res_name);
            XFree(hint.res_class);
            int x = 0;
            int y = 0;
            Window child = 0;
            if (ours && XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child)) {
                found = {x, y, x + attributes.width, y + attributes.height};
                break;
            }
        }
        found = FindIconBelow(display, children[i]);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace

ScreenRect TavrelixProcess::PopupRect() const {
    Connection connection(display_);
    if (connection.display == nullptr) {
        return {};
    }
    Display* display = connection.display;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return {};
    }
    ScreenRect found{};
    // Popups are override-redirect windows straight below the root, front-most last.
    for (unsigned int i = count; i-- > 0 && found.right <= found.left;) {
        XWindowAttributes attributes;
        XClassHint hint{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable || !attributes.override_redirect ||
            XGetClassHint(display, children[i], &hint) == 0) {
            continue;
        }
        const bool ours = hint.res_class != nullptr && std::string(hint.res_class) == "tavrelix";
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (ours && attributes.width > 8) {
            found = {attributes.x, attributes.y, attributes.x + attributes.width,
                     attributes.y + attributes.height};
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

ScreenRect TavrelixProcess::TrayIconRect() const {
    Connection connection(display_);
    if (connection.display == nullptr) {
        return {};
    }
    return FindIconBelow(connection.display, DefaultRootWindow(connection.display));
}

bool AnyPointerButtonHeld(const std::string& display) {
    Connection connection(display);
    if (connection.display == nullptr) {
        return false;
    }
    const unsigned mask =
        xreply::QueryPointer(connection.display, DefaultRootWindow(connection.display)).mask;
    return (mask & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}
