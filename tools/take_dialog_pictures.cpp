// Takes the pictures of the options dialog, the about box and the tray icon's menu in docs/ on
// a private X server with openbox and the trayer notification area, as a user sees them: the
// dialogs with their window frames, the menu as a right click on the tray icon opens it.
//
// Usage: take_dialog_pictures <folder>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/MenuLayout.h"
#include "settings/CConfig.h"
#include "settings/ProgramOptions.h"
#include "tools/ui/QtWait.h"
#include "tools/x11/ChildProcess.h"
#include "tools/x11/XvfbServer.h"
#include "ui/qt/CAboutDlg.h"
#include "ui/qt/COptionsDlg.h"
#include "ui/qt/CSystemTray.h"
#include "ui/qt/DesktopAddressOpener.h"
#include "ui/qt/ProgramIcons.h"
#include "ui/qt/SoundPlayer.h"

namespace {

// The screen's pixels in `rect` (global coordinates), frames of other windows included.
bool SaveScreenArea(const QRect& rect, const QString& path) {
    const QPixmap picture = QApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(),
                                                                      rect.width(), rect.height());
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Shows `dialog`, waits until the window manager has framed it and saves it with its frame.
bool SaveDialog(QWidget& dialog, const QString& path) {
    dialog.move(60, 60);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    ProcessEventsUntil([&] { return dialog.frameGeometry() != dialog.geometry(); }, 1500);
    ProcessEventsFor(500);
    const bool saved = SaveScreenArea(dialog.frameGeometry(), path);
    dialog.hide();
    return saved;
}

// Runs xdotool with `arguments` and waits for it to end.
bool XdoTool(const std::string& display, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string error;
    const std::unique_ptr<ChildProcess> tool =
        ChildProcess::Start(command, display, ChildOutput::Discard, &error);
    if (!tool) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return ProcessEventsUntil([&] { return !tool->Running(); }, 5000);
}

// Right-clicks the tray icon, as a user does, and saves the notification area with the menu.
bool SaveTrayMenu(const std::string& display, const QString& path) {
    QWidget mainWindow;
    CSystemTray tray(&mainWindow, [](int) {});
    if (!tray.CreateTrayIcon(ProgramIcon(kProgramIcon), "Tavrelix")) {
        std::fprintf(stderr, "no notification area\n");
        return false;
    }
    tray.SetDefaultMenuItem(kTrayDefaultCommand, false);
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    if (icon == nullptr || !ProcessEventsUntil([&] { return !icon->geometry().isEmpty(); }, 5000)) {
        std::fprintf(stderr, "the tray icon did not appear\n");
        return false;
    }
    ProcessEventsFor(500);
    // Near the icon's lower left corner, so that the menu leaves most of the icon in view.
    // xdotool counts device pixels, Qt device-independent ones.
    const QPoint click = (icon->geometry().bottomLeft() + QPoint(2, -2)) *
                         QApplication::primaryScreen()->devicePixelRatio();
    if (!XdoTool(display, {"mousemove", std::to_string(click.x()), std::to_string(click.y()),
                           "click", "3"}) ||
        !ProcessEventsUntil([&] { return tray.Menu()->isVisible(); }, 3000)) {
        std::fprintf(stderr, "the tray menu did not open\n");
        return false;
    }
    // The pointer leaves the menu, so that no item shows as hovered.
    XdoTool(display, {"mousemove", "10", "300"});
    ProcessEventsFor(500);
    // From the notification area at the top of the screen down past the menu.
    const QRect screen = QApplication::primaryScreen()->geometry();
    const QRect menu = tray.Menu()->geometry().united(icon->geometry());
    const QRect area(QPoint(menu.left() - 60, screen.top()),
                     QPoint(screen.right(), menu.bottom() + 30));
    const bool saved = SaveScreenArea(area, path);
    tray.Menu()->hide();
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    std::string error;
    XvfbOptions screen;
    screen.width = 640;
    screen.height = 480;
    const std::unique_ptr<XvfbServer> server = XvfbServer::Start(screen, &error);
    if (!server) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::unique_ptr<ChildProcess> trayer =
        ChildProcess::Start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                             "--width", "80", "--height", "28", "--tint", "0xd8d8d8",
                             "--transparent", "true", "--alpha", "0", "--SetDockType", "true"},
                            server->display(), ChildOutput::Discard, &error);
    if (!trayer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server->display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QDir().mkpath(folder);

    // A plain desktop behind the windows, so that the pictures show no bare black screen.
    QWidget desktop;
    desktop.setAttribute(Qt::WA_X11NetWmWindowTypeDesktop);
    desktop.setGeometry(QApplication::primaryScreen()->geometry());
    QPalette background = desktop.palette();
    background.setColor(QPalette::Window, QColor(0x3B, 0x6E, 0x8F));
    desktop.setPalette(background);
    desktop.setAutoFillBackground(true);
    desktop.show();

    // A settings file that does not exist: the dialog shows the defaults.
    const CConfig config((QDir::tempPath() + "/tavrelix-pictures-none/Tavrel.ini").toStdString());
    ProgramOptions options = ProgramOptions::Defaults();
    options.PlaySoundStartup2 = 1;
    WaveSoundPlayer sound(&app);
    COptionsDlg optionsDialog(options, config, sound, nullptr);
    DesktopAddressOpener opener;
    // As a build without support addresses shows it.
    CAboutDlg about(opener, SupportAddresses::Read(config, SupportAddresses::InstalledManualDir()),
                    nullptr);

    const bool ok = SaveDialog(optionsDialog, folder + "/options.png") &&
                    SaveDialog(about, folder + "/about.png") &&
                    SaveTrayMenu(server->display(), folder + "/tray-menu.png");
    return ok ? 0 : 1;
}
