#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/StatisticsReport.h"
#include "app/SupportLinks.h"
#include "platform/x11/X11Platform.h"
#include "platform/x11/X11Threads.h"
#include "res/BitmapPictures.h"
#include "settings/CConfig.h"
#include "settings/DebugLog.h"
#include "settings/SettingsLocation.h"
#include "ui/qt/CTavrelDlg.h"
#include "ui/qt/SoundPlayer.h"
#include "vision/TrainingAid.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavrelix [--settings FILE] [--report]\n"
    "Shows the best move of the tile game in the browser window next to it, and plays it on\n"
    "request. Runs on an X11 display (under Wayland, through XWayland).\n"
    "\n"
    "  --settings FILE  keep the settings in FILE instead of Tavrel.ini in its usual place,\n"
    "                   and keep the debug log and the bitmaps/ folder beside it\n"
    "  --report         write on standard output, one line each: \"result N\" for every\n"
    "                   result counted, \"statistics Games: G  Tokens: T  Best: B\" when the\n"
    "                   figures change, \"status TEXT\" when the status line changes,\n"
    "                   \"autoplay on\" and \"autoplay off\" as auto-play starts and ends, and\n"
    "                   \"final Games: G  Tokens: T  Best: B\" as the program ends\n"
    "  --help           show this text and exit\n"
    "  --version        show the version and exit\n";

// The debug log, the user's own bitmaps and the unknown-glyph folder go with a settings file
// given on the command line.
void KeepFilesBeside(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : settingsPath.substr(0, slash);
    SetDebugLogPath(folder + "/Tavrel-debug.log");
    SetUserBitmapFolder(folder + "/bitmaps");
    SetUnknownGlyphFolder(folder + "/unknown/");
}

void PrintUsage(std::FILE* out, const std::string& settingsPath) {
    std::fputs(kUsage, out);
    const std::string path =
        settingsPath.empty() ? ChooseSettingsPath(CurrentSettingsPlaces()) : settingsPath;
    std::fprintf(out, "\nSettings file: %s\n", path.c_str());
    // What Help > Instructions opens.
    const SupportAddresses support =
        SupportAddresses::Read(CConfig(path), SupportAddresses::InstalledManualDir());
    std::fprintf(out, "Manual: %s\n", support::InstructionsAddress(support).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    // The user-interface thread and the auto-play worker share the X connection.
    if (!InitX11Threads()) {
        std::fputs("tavrelix: Xlib cannot be used from several threads here.\n", stderr);
        return 1;
    }

    std::string settingsPath;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage(stdout, settingsPath);
            return 0;
        }
        if (argument == "--version") {
            std::printf("tavrelix %s\n", TAVRELIX_VERSION);
            return 0;
        }
        if (argument == "--settings" && i + 1 < argc) {
            settingsPath = argv[++i];
            KeepFilesBeside(settingsPath);
            continue;
        }
        if (argument == "--report") {
            report = true;
            continue;
        }
        std::fprintf(stderr, "tavrelix: unknown argument \"%s\"\n", argv[i]);
        PrintUsage(stderr, settingsPath);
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
    if (!dialog.SettingsProblem().empty()) {
        std::fprintf(stderr, "tavrelix: %s\n", dialog.SettingsProblem().c_str());
    }
    StatisticsReport statistics(stdout);
    dialog.show();
    dialog.OnInitDialog();
    if (report) {
        dialog.SetReport(&statistics);
    }
    const int exitCode = QApplication::exec();
    dialog.FinishReport();
    return exitCode;
}
