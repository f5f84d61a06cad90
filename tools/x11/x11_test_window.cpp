// A plain Xlib window that shows a page of the practice game and reports what it receives, so
// that tests can find it, read it and click it. With --play the game in it is played: the
// primary button presses the screens' buttons, the secondary button picks, Control+0 resets the
// zoom, and the screens between games pass with real time. Output on standard output, one line
// each:
//   ready <window id>        once the page is on the screen
//   press <x> <y> <button>   a button press, in window coordinates
//   key <keysym> <state>     a key press other than a modifier; the state is "control" or
//                            "plain"
//   record <json>            with --play, when a game ends, when a screen's button is
//                            pressed and when the window closes: the game's record as the
//                            practice page's /record gives it
// Options: --title TEXT, --class NAME, --seed N, --position X Y, --type TYPE (an EWMH window
// type such as dock or utility), --undecorated, --play, --zoom PERCENT (the game's zoom until
// Control+0), --size W H (a window of that size with the page at its top-left corner on white),
// --blank (white only: a browser that shows some other page), --skin DIR (the game wears the
// skin in that folder).

// The practice headers come before Xlib's, whose macros (Below, None) would break them.
#include "tools/SkinFolder.h"
#include "tools/page/PracticeSite.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>
#include <chrono>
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
    bool play = false;
    int zoomPercent = 100;
    int width = practice::kPageWidth;
    int height = practice::kPageHeight;
    bool blank = false;
    std::string skinFolder;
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
        } else if (name == "--size" && left >= 2) {
            options->width = std::atoi(argv[++i]);
            options->height = std::atoi(argv[++i]);
            if (options->width < 1 || options->height < 1) {
                std::fprintf(stderr, "x11_test_window: the size must be positive\n");
                return false;
            }
        } else if (name == "--blank") {
            options->blank = true;
        } else if (name == "--skin" && left >= 1) {
            options->skinFolder = argv[++i];
        } else if (name == "--play") {
            options->play = true;
        } else if (name == "--zoom" && left >= 1) {
            options->zoomPercent = std::atoi(argv[++i]);
            if (options->zoomPercent < 25 || options->zoomPercent > 500) {
                std::fprintf(stderr, "x11_test_window: the zoom must be 25-500 %%\n");
                return false;
            }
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

// A client-side image of the page in the screen's format; the window needs a 24-bit visual.
XImage* PageImage(Display* display) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (depth < 24 || visual->red_mask != 0xFF0000 || visual->blue_mask != 0xFF) {
        return nullptr;
    }
    constexpr int kWidth = practice::kPageWidth;
    constexpr int kHeight = practice::kPageHeight;
    char* data = static_cast<char*>(std::malloc(static_cast<std::size_t>(kWidth) * kHeight * 4));
    XImage* image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, data,
                                 kWidth, kHeight, 32, 0);
    if (image == nullptr) {
        std::free(data);
    }
    return image;
}

// Copies a frame (rows from the top, red, green, blue, alpha) into the image.
void CopyFrame(const std::string& rgba, XImage* image) {
    const auto* in = reinterpret_cast<const unsigned char*>(rgba.data());
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x, in += 4) {
            XPutPixel(image, x, y,
                      (static_cast<unsigned long>(in[0]) << 16) |
                          (static_cast<unsigned long>(in[1]) << 8) | in[2]);
        }
    }
}

void PrintRecord(const PracticeSite& site) {
    std::printf("record %s\n", RecordJson(site.Snapshot()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        return 2;
    }
    SkinFolder skin = SkinFromOption(options.skinFolder);
    if (!skin.skin) {
        std::fprintf(stderr, "x11_test_window: %s\n", skin.error.c_str());
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_test_window: cannot open the display\n");
        return 1;
    }
    PracticeSite site(options.seed, options.zoomPercent, std::move(*skin.skin));
    XImage* image = PageImage(display);
    if (image == nullptr) {
        std::fprintf(stderr, "x11_test_window: the screen needs 24-bit true colour\n");
        XCloseDisplay(display);
        return 1;
    }
    const auto width = static_cast<unsigned>(options.width);
    const auto height = static_cast<unsigned>(options.height);
    const Window root = DefaultRootWindow(display);
    const Window window =
        XCreateSimpleWindow(display, root, options.x, options.y, width, height, 0, 0, 0);
    // The page is the window's background, so the server repaints it by itself whenever a
    // part of the window comes into view, with no drawing of ours to wait for.
    const Pixmap background =
        XCreatePixmap(display, window, width, height,
                      static_cast<unsigned>(DefaultDepth(display, DefaultScreen(display))));
    GC gc = XCreateGC(display, background, 0, nullptr);
    XSetForeground(display, gc, WhitePixel(display, DefaultScreen(display)));
    XFillRectangle(display, background, gc, 0, 0, width, height);
    std::uint64_t shown = 0;
    const auto showLatest = [&] {
        const PracticeSite::Frame frame = site.Latest();
        if (options.blank || frame.number == shown) {
            return;
        }
        CopyFrame(*frame.rgba, image);
        XPutImage(display, background, gc, image, 0, 0, 0, 0, practice::kPageWidth,
                  practice::kPageHeight);
        XClearWindow(display, window);
        XFlush(display);
        shown = frame.number;
    };
    showLatest();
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

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::size_t gamesReported = 0;
    int pressesReported = 0;
    bool running = true;
    while (running) {
        if (XPending(display) == 0) {
            // While playing, time passes in steps of about 20 ms; otherwise only events count.
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, options.play ? 20 : -1);
        }
        if (options.play) {
            const auto now = Clock::now();
            site.Advance(static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
            last = now;
        }
        while (running && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            switch (event.type) {
                case ButtonPress: {
                    const practice::Point page{event.xbutton.x, event.xbutton.y};
                    std::printf("press %d %d %u\n", page.x, page.y, event.xbutton.button);
                    if (options.play && event.xbutton.button == Button1) {
                        site.PrimaryClick(page);
                    } else if (options.play && event.xbutton.button == Button3) {
                        site.SecondaryClick(page);
                    }
                    break;
                }
                case KeyPress: {
                    const KeySym keySym = XLookupKeysym(&event.xkey, 0);
                    // Modifiers show in the state of the key they modify.
                    if (IsModifierKey(keySym)) {
                        break;
                    }
                    const char* name = XKeysymToString(keySym);
                    const bool control = (event.xkey.state & ControlMask) != 0;
                    std::printf("key %s %s\n", name != nullptr ? name : "?",
                                control ? "control" : "plain");
                    if (options.play && control && (keySym == XK_0 || keySym == XK_KP_0)) {
                        site.ResetZoom();
                    }
                    break;
                }
                case ClientMessage:
                    running = static_cast<Atom>(event.xclient.data.l[0]) != deleteWindow;
                    break;
                default:
                    break;
            }
        }
        if (options.play) {
            showLatest();
            const PracticeSite::Record record = site.Snapshot();
            if (record.results.size() != gamesReported || record.buttonPresses != pressesReported) {
                gamesReported = record.results.size();
                pressesReported = record.buttonPresses;
                PrintRecord(site);
            }
        }
        std::fflush(stdout);
    }
    if (options.play) {
        PrintRecord(site);
        std::fflush(stdout);
    }
    XFreeGC(display, gc);
    XFreePixmap(display, background);
    XDestroyImage(image);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
