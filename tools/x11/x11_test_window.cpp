// A plain Xlib window that shows a page of the practice game and reports what it receives, so
// that tests can find it, read it and click it. Output on standard output, one line each:
//   ready <window id>        once the page is on the screen
//   press <x> <y> <button>   a button press, in window coordinates
//   key <keysym> <state>     a key press other than a modifier; the state is "control" or
//                            "plain"
// Options: --title TEXT, --class NAME, --seed N, --position X Y, --type TYPE (an EWMH window
// type such as dock or utility), --undecorated.

// The practice headers come before Xlib's, whose macros (Below, None) would break them.
#include "practice/PracticeRenderer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Options {
    std::string title = "Practice";
    std::string className = "TavrelixTestWindow";
    std::uint32_t seed = 1;
    bool positioned = false;
    int x = 0;
    int y = 0;
    std::string type;
    bool undecorated = false;
};

bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const int left = argc - i - 1;
        if (name == "--title" && left >= 1) {
            options->title = argv[++i];
        } else if (name == "--class" && left >= 1) {
            options->className = argv[++i];
        } else if (name == "--seed" && left >= 1) {
            options->seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (name == "--position" && left >= 2) {
            options->positioned = true;
            options->x = std::atoi(argv[++i]);
            options->y = std::atoi(argv[++i]);
        } else if (name == "--type" && left >= 1) {
            options->type = argv[++i];
        } else if (name == "--undecorated") {
            options->undecorated = true;
        } else {
            std::fprintf(stderr, "x11_test_window: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

void SetAtomProperty(Display* display, Window window, const char* property,
                     const std::string& value) {
    const Atom atom = XInternAtom(display, value.c_str(), False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&atom), 1);
}

void SetNames(Display* display, Window window, const Options& options) {
    const auto* title = reinterpret_cast<const unsigned char*>(options.title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, title,
                    static_cast<int>(options.title.size()));
    XStoreName(display, window, options.title.c_str());
    std::string instance = options.className;
    XClassHint classHint{instance.data(), const_cast<char*>(options.className.c_str())};
    XSetClassHint(display, window, &classHint);
}

void SetPlacement(Display* display, Window window, const Options& options) {
    XSizeHints hints{};
    if (options.positioned) {
        // The user asked for this place, so the window manager keeps it.
        hints.flags |= USPosition;
        hints.x = options.x;
        hints.y = options.y;
    }
    XSetWMNormalHints(display, window, &hints);
    if (options.undecorated) {
        // The Motif hints: flags (decorations given) and no decorations.
        const long motif[5] = {2, 0, 0, 0, 0};
        const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        XChangeProperty(display, window, atom, atom, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(motif), 5);
    }
    if (!options.type.empty()) {
        SetAtomProperty(display, window, "_NET_WM_WINDOW_TYPE",
                        "_NET_WM_WINDOW_TYPE_" + options.type);
    }
}

// The page as a client-side image in the screen's format; the window needs a 24-bit visual.
XImage* PageImage(Display* display, const PixelBuffer& page) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (depth < 24 || visual->red_mask != 0xFF0000 || visual->blue_mask != 0xFF) {
        return nullptr;
    }
    char* data =
        static_cast<char*>(std::malloc(static_cast<std::size_t>(page.width) * page.height * 4));
    XImage* image =
        XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, data,
                     static_cast<unsigned>(page.width), static_cast<unsigned>(page.height), 32, 0);
    if (image == nullptr) {
        std::free(data);
        return nullptr;
    }
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            XPutPixel(image, x, y, page.at(x, y));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_test_window: cannot open the display\n");
        return 1;
    }
    const PixelBuffer page = practice::RenderPage(practice::PracticeGame(options.seed));
    XImage* image = PageImage(display, page);
    if (image == nullptr) {
        std::fprintf(stderr, "x11_test_window: the screen needs 24-bit true colour\n");
        XCloseDisplay(display);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window window =
        XCreateSimpleWindow(display, root, options.x, options.y, static_cast<unsigned>(page.width),
                            static_cast<unsigned>(page.height), 0, 0, 0);
    // The page is the window's background, so the server repaints it by itself whenever a
    // part of the window comes into view, with no drawing of ours to wait for.
    const Pixmap background = XCreatePixmap(
        display, window, static_cast<unsigned>(page.width), static_cast<unsigned>(page.height),
        static_cast<unsigned>(DefaultDepth(display, DefaultScreen(display))));
    GC gc = XCreateGC(display, background, 0, nullptr);
    XPutImage(display, background, gc, image, 0, 0, 0, 0, static_cast<unsigned>(page.width),
              static_cast<unsigned>(page.height));
    XSetWindowBackgroundPixmap(display, window, background);
    SetNames(display, window, options);
    SetPlacement(display, window, options);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, ButtonPressMask | KeyPressMask);
    XMapWindow(display, window);

    // Ready once the window manager has put the window on the screen.
    XWindowAttributes attributes;
    do {
        usleep(5000);
        XGetWindowAttributes(display, window, &attributes);
    } while (attributes.map_state != IsViewable);
    XSync(display, False);
    std::printf("ready %lu\n", window);
    std::fflush(stdout);

    bool running = true;
    while (running) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
            case ButtonPress:
                std::printf("press %d %d %u\n", event.xbutton.x, event.xbutton.y,
                            event.xbutton.button);
                break;
            case KeyPress: {
                const KeySym keySym = XLookupKeysym(&event.xkey, 0);
                // Modifiers show in the state of the key they modify.
                if (IsModifierKey(keySym)) {
                    break;
                }
                const char* name = XKeysymToString(keySym);
                std::printf("key %s %s\n", name != nullptr ? name : "?",
                            (event.xkey.state & ControlMask) != 0 ? "control" : "plain");
                break;
            }
            case ClientMessage:
                running = static_cast<Atom>(event.xclient.data.l[0]) != deleteWindow;
                break;
            default:
                break;
        }
        std::fflush(stdout);
    }
    XFreeGC(display, gc);
    XFreePixmap(display, background);
    XDestroyImage(image);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
