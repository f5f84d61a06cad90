#include "tools/x11/XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

// Whether a window manager has announced itself on the display's root window.
bool WindowManagerReady(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                       &format, &count, &after, &data);
    const bool ready = data != nullptr && count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return ready;
}

bool ShowsOnScreen(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// Waits until a window manager runs and maps new windows. openbox announces itself before it
// handles map requests, and a request made in between is lost, so a probe window is mapped
// again until it shows.
bool WaitForWindowManager(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!WindowManagerReady(display) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    bool mapped = false;
    while (!mapped && std::chrono::steady_clock::now() < deadline) {
        XMapWindow(display, probe);
        for (int tries = 0; tries < 20 && !mapped; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            mapped = ShowsOnScreen(display, probe);
        }
        if (!mapped) {
            XUnmapWindow(display, probe);
            XSync(display, False);
        }
    }
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    return mapped;
}

}  // namespace

std::unique_ptr<XvfbServer> XvfbServer::Start(const XvfbOptions& options, std::string* error) {
    // With -displayfd the server picks a free display number and writes it once it listens.
    std::vector<std::string> arguments{
        "Xvfb",
        "-displayfd",
        "1",
        "-screen",
        "0",
        std::to_string(options.width) + "x" + std::to_string(options.height) + "x" +
            std::to_string(options.depth),
        "-nolisten",
        "tcp",
    };
    for (const std::string& extension : options.disabledExtensions) {
        arguments.push_back("-extension");
        arguments.push_back(extension);
    }
    std::unique_ptr<XvfbServer> result(new XvfbServer());
    result->server_ = ChildProcess::Start(arguments, "", ChildOutput::Capture, error);
    if (!result->server_) {
        return nullptr;
    }
    const std::optional<std::string> number = result->server_->ReadLine(10000);
    if (!number || number->empty()) {
        *error = "Xvfb did not report its display number.";
        return nullptr;
    }
    result->display_ = ":" + *number;
    if (options.windowManager) {
        result->windowManager_ = ChildProcess::Start({"openbox", "--sm-disable"}, result->display_,
                                                     ChildOutput::Discard, error);
        if (!result->windowManager_) {
            return nullptr;
        }
        if (!WaitForWindowManager(result->display_)) {
            *error = "openbox did not start on " + result->display_ + ".";
            return nullptr;
        }
    }
    return result;
}

XvfbServer::~XvfbServer() {
    Stop();
}

void XvfbServer::Stop() {
    if (windowManager_) {
        windowManager_->Stop();
    }
    if (server_) {
        server_->Stop();
    }
}
