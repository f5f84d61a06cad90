// The tray icon on a real X server (Xvfb with openbox), first without a notification area and
// then with trayer as its host, driven with xdotool as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/MenuLayout.h"
#include "tools/ui/QtWait.h"
#include "tools/x11/ChildProcess.h"
#include "tools/x11/XvfbServer.h"
#include "ui/qt/CSystemTray.h"
#include "ui/qt/ProgramIcons.h"

namespace {

std::unique_ptr<XvfbServer> server;

void XdoTool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string error;
    const std::unique_ptr<ChildProcess> tool =
        ChildProcess::Start(command, server->display(), ChildOutput::Discard, &error);
    ASSERT_NE(tool, nullptr) << error;
    ASSERT_TRUE(ProcessEventsUntil([&] { return !tool->Running(); }, 5000));
}

class TrayIconX11Test : public ::testing::Test {
  protected:
    QWidget window_;
    std::vector<int> commands_;
};

// Runs first, before any tray host is started.
TEST_F(TrayIconX11Test, WithoutATrayHostThereIsNoIconAndEveryCallIsHarmless) {
    CSystemTray tray(&window_, [&](int command) { commands_.push_back(command); });
    EXPECT_FALSE(tray.CreateTrayIcon(ProgramIcon(kProgramIcon), "Tavrelix"));
    tray.ShowIcon();
    tray.HideIcon();
    tray.RemoveIcon();
    EXPECT_FALSE(tray.IsEnabled());
    EXPECT_TRUE(commands_.empty());
}

TEST_F(TrayIconX11Test, DoubleClickRestoresRightClickOpensTheMenuAndAHiddenIconIsGone) {
    std::string error;
    const std::unique_ptr<ChildProcess> trayer =
        ChildProcess::Start({"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                             "--width", "80", "--height", "28", "--SetDockType", "true"},
                            server->display(), ChildOutput::Discard, &error);
    ASSERT_NE(trayer, nullptr) << error;
    ASSERT_TRUE(ProcessEventsUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));

    CSystemTray tray(&window_, [&](int command) { commands_.push_back(command); });
    ASSERT_TRUE(tray.CreateTrayIcon(ProgramIcon(kProgramIcon), "Tavrelix"));
    ASSERT_TRUE(tray.SetDefaultMenuItem(kTrayDefaultCommand, false));
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return !icon->geometry().isEmpty(); }, 5000))
        << "not embedded";
    ProcessEventsFor(300);
    const double scale = QApplication::primaryScreen()->devicePixelRatio();
    const QPoint at = icon->geometry().center() * scale;
    const std::string x = std::to_string(at.x());
    const std::string y = std::to_string(at.y());

    XdoTool({"mousemove", x, y, "click", "--repeat", "2", "--delay", "80", "1"});
    EXPECT_TRUE(ProcessEventsUntil([&] { return !commands_.empty(); }, 3000));
    EXPECT_EQ(commands_, std::vector<int>{kRestoreCommand});

    XdoTool({"mousemove", x, y, "click", "3"});
    ASSERT_TRUE(ProcessEventsUntil([&] { return tray.Menu()->isVisible(); }, 3000));
    ASSERT_NE(tray.Menu()->defaultAction(), nullptr);
    EXPECT_EQ(tray.Menu()->defaultAction()->text(), "&Restore");
    tray.Menu()->hide();
    ProcessEventsFor(300);

    commands_.clear();
    tray.HideIcon();
    ProcessEventsFor(500);
    XdoTool({"mousemove", x, y, "click", "--repeat", "2", "--delay", "80", "1"});
    ProcessEventsFor(800);
    EXPECT_TRUE(commands_.empty()) << "a hidden icon took a double click";

    tray.ShowIcon();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !icon->geometry().isEmpty(); }, 5000));
    ProcessEventsFor(300);
    const QPoint again = icon->geometry().center() * scale;
    XdoTool({"mousemove", std::to_string(again.x()), std::to_string(again.y()), "click", "--repeat",
             "2", "--delay", "80", "1"});
    EXPECT_TRUE(ProcessEventsUntil([&] { return !commands_.empty(); }, 3000));
    EXPECT_EQ(commands_, std::vector<int>{kRestoreCommand});
}

}  // namespace

// The X server has to run before the application object connects to it.
int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    std::string error;
    server = XvfbServer::Start(XvfbOptions{}, &error);
    if (!server) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server->display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    server.reset();
    return result;
}
