#include "tests/x11/X11Desktop.h"

// Xlib's macros (None, Bool) clash with GoogleTest's names, so Xlib comes last.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

std::unique_ptr<X11Desktop> X11Desktop::Start(const XvfbOptions& options, std::string* error) {
    std::unique_ptr<X11Desktop> desktop(new X11Desktop());
    desktop->server_ = XvfbServer::Start(options, error);
    if (!desktop->server_) {
        return nullptr;
    }
    desktop->platform_ = desktop->OpenPlatform(CaptureMethod::SharedMemory, error);
    if (!desktop->platform_) {
        return nullptr;
    }
    desktop->display_.reset(XOpenDisplay(desktop->name().c_str()));
    if (!desktop->display_) {
        *error = "The test cannot open " + desktop->name() + ".";
        return nullptr;
    }
    return desktop;
}

std::unique_ptr<X11Platform> X11Desktop::OpenPlatform(CaptureMethod method,
                                                      std::string* error) const {
    return X11Platform::Open({server_->display(), method}, error);
}

TestWindow* X11Desktop::StartWindow(const TestWindowOptions& options) {
    std::string error;
    auto window = TestWindow::Start(name(), options, &error);
    if (!window) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    windows_.push_back(std::move(window));
    return windows_.back().get();
}

ScreenRect X11Desktop::ClientRect(unsigned long window) const {
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XGetWindowAttributes(display_.get(), window, &attributes) == 0 ||
        !XTranslateCoordinates(display_.get(), window, DefaultRootWindow(display_.get()), 0, 0, &x,
                               &y, &child)) {
        return {};
    }
    return {x, y, x + attributes.width, y + attributes.height};
}

unsigned long X11Desktop::StartChild(unsigned long parent, const ScreenRect& place) const {
    Display* display = display_.get();
    const Window child = XCreateSimpleWindow(
        display, parent, place.left, place.top, static_cast<unsigned>(place.width()),
        static_cast<unsigned>(place.height()), 0, 0, WhitePixel(display, DefaultScreen(display)));
    XMapWindow(display, child);
    XSync(display, False);
    return child;
}

void X11Desktop::Iconify(unsigned long window) const {
    XIconifyWindow(display_.get(), window, DefaultScreen(display_.get()));
    XSync(display_.get(), False);
}

void X11Desktop::Move(unsigned long window, int x, int y) const {
    XMoveWindow(display_.get(), window, x, y);
    XSync(display_.get(), False);
}

void X11Desktop::SetOnlyLatin1Name(unsigned long window, const std::string& latin1) const {
    Display* display = display_.get();
    XDeleteProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False));
    XStoreName(display, window, latin1.c_str());
    XSync(display, False);
}

std::vector<unsigned char> X11Desktop::PointerMapping() const {
    std::vector<unsigned char> map(256);
    map.resize(static_cast<std::size_t>(XGetPointerMapping(display_.get(), map.data(), 256)));
    return map;
}

bool X11Desktop::SetPointerMapping(const std::vector<unsigned char>& map) const {
    std::vector<unsigned char> copy = map;
    const bool set = WaitUntil([&] {
        return XSetPointerMapping(display_.get(), copy.data(), static_cast<int>(copy.size())) ==
               MappingSuccess;
    });
    XSync(display_.get(), False);
    return set;
}

bool X11Desktop::SetScreenSize(int width, int height) const {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    XRRScreenResources* resources = XRRGetScreenResources(display, root);
    if (resources == nullptr) {
        return false;
    }
    // The screen cannot become smaller than what a lit output shows, and Xvfb offers no mode
    // but its first size, so the outputs go dark first.
    XGrabServer(display);
    bool set = true;
    for (int i = 0; i < resources->ncrtc; ++i) {
        set = set && XRRSetCrtcConfig(display, resources, resources->crtcs[i], CurrentTime, 0, 0,
                                      None, RR_Rotate_0, nullptr, 0) == Success;
    }
    // About 96 dots per inch.
    XRRSetScreenSize(display, root, width, height, width * 254 / 960, height * 254 / 960);
    XUngrabServer(display);
    XRRFreeScreenResources(resources);
    XSync(display, False);
    XWindowAttributes attributes;
    return set && XGetWindowAttributes(display, root, &attributes) != 0 &&
           attributes.width == width && attributes.height == height;
}
