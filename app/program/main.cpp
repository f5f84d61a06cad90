#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/x11/X11Platform.h"
#include "platform/x11/X11Threads.h"
#include "settings/CConfig.h"
#include "settings/SettingsLocation.h"
#include "ui/CTavrelDlg.h"
#include "ui/SoundPlayer.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavrelix [--settings FILE]\n"
    "Shows the best move of the tile game in the browser window next to it, and plays it on\n"
    "request. Runs on an X11 display (under Wayland, through XWayland).\n"
    "\n"
    "  --settings FILE  keep the settings in FILE instead of Tavrel.ini in its usual place\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n";

void PrintUsage(std::FILE* out) {
    std::fputs(kUsage, out);
    std::fprintf(out, "\nSettings file: %s\n", ChooseSettingsPath(CurrentSettingsPlaces()).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    // The user-interface thread and the auto-play worker share the X connection.
    if (!InitX11Threads()) {
        std::fputs("tavrelix: Xlib cannot be used from several threads here.\n", stderr);
        return 1;
    }

    std::string settingsPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage(stdout);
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
        std::fprintf(stderr, "tavrelix: unknown argument \"%s\"\n", argv[i]);
        PrintUsage(stderr);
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
    // Desktops match our windows to the installed .desktop file by this name.
    QGuiApplication::setDesktopFileName("org.tavrelix.Tavrelix");
    WaveSoundPlayer sound(&app);
    CTavrelDlg dialog(x11->platform(), settingsPath.empty() ? CConfig() : CConfig(settingsPath),
                      sound);
    dialog.show();
    dialog.OnInitDialog();
    return QApplication::exec();
}
