#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/x11/X11Platform.h"
#include "settings/CConfig.h"
#include "ui/CTavrelDlg.h"

// Xlib's macros clash with Qt's names, so it comes after them.
#include <X11/Xlib.h>

namespace {

constexpr const char* kUsage =
    "Usage: tavrelix [--settings FILE]\n"
    "Shows the best move of the tile game in the browser window next to it, and plays it on\n"
    "request. Runs on an X11 display (under Wayland, through XWayland).\n"
    "\n"
    "  --settings FILE  keep the settings in FILE instead of Tavrel.ini in its usual place\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n";

}  // namespace

int main(int argc, char* argv[]) {
    // The user-interface thread and the auto-play worker share the X connection.
    XInitThreads();

    std::string settingsPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("tavrelix %s\n", TAVRELIX_VERSION);
            return 0;
        }
        if (argument == "--settings" && i + 1 < argc) {
            settingsPath = argv[++i];
            continue;
        }
        std::fprintf(stderr, "tavrelix: unknown argument \"%s\"\n%s", argv[i], kUsage);
        return 2;
    }

    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fputs(
            "tavrelix: no X11 display: DISPLAY is not set. Tavrelix reads and clicks the "
            "game through X11; under Wayland it needs XWayland.\n",
            stderr);
        return 1;
    }
    std::string error;
    const std::unique_ptr<X11Platform> x11 = X11Platform::Open({}, &error);
    if (!x11) {
        std::fprintf(stderr, "tavrelix: %s\n", error.c_str());
        return 1;
    }
    // Our windows must be X11 windows that the game-window search can see and leave out.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    CTavrelDlg dialog(x11->platform(), settingsPath.empty() ? CConfig() : CConfig(settingsPath));
    dialog.show();
    dialog.OnInitDialog();
    return QApplication::exec();
}
