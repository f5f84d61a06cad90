#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "engine/BoardGeometry.h"
#include "engine/CTavrelBoard.h"
#include "imaging/CExtBitmap.h"
#include "platform/x11/X11Platform.h"
#include "practice/PracticeLayout.h"
#include "tests/settings/PathState.h"
#include "tests/settings/TempDir.h"
#include "tools/ui/TavrelixProcess.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"
#include "vision/LocatorState.h"
#include "vision/MouseInput.h"

namespace {

constexpr int kSkinHeight = 328;
constexpr int kHintMarkerId = 574;

struct Output {
    int exitCode;
    std::string text;
};

// Runs the program through the shell with `environment` before it; its exit code and what it
// wrote on both outputs.
Output RunProgram(const std::string& environment, const std::string& arguments) {
    const std::string command = environment + " " + TAVRELIX_PROGRAM + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[256];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
        text += buffer;
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

std::string FileText(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(ProgramCommandLine, AnswersWithoutADisplayAndRefusesToRunWithoutOne) {
    struct Case {
        std::string environment;
        std::string arguments;
        int exitCode;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"env -u DISPLAY", "--help", 0, "Usage: tavrelix"},
        {"env -u DISPLAY", "--version", 0, "tavrelix 0.1"},
        {"env -u DISPLAY", "", 1, "no X11 display"},
        {"env DISPLAY=", "", 1, "no X11 display"},
        {"env -u DISPLAY WAYLAND_DISPLAY=wayland-0", "", 1, "XWayland"},
        {"env DISPLAY=:187", "", 1, "Cannot open the X display \":187\""},
        {"env -u DISPLAY", "--frobnicate", 2, "unknown argument"},
        {"env -u DISPLAY", "--help", 0, "--report         write on standard output"},
        {"env -u DISPLAY", "--report", 1, "no X11 display"},
        {"env -u DISPLAY", "--report --settings", 2, "unknown argument \"--settings\""},
        {"env -u DISPLAY", "--settings /tmp/elsewhere/T.ini --help", 0,
         "Settings file: /tmp/elsewhere/T.ini\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment + " " + c.arguments);
        const Output output = RunProgram(c.environment, c.arguments);
        EXPECT_EQ(output.exitCode, c.exitCode);
        EXPECT_NE(output.text.find(c.says), std::string::npos) << output.text;
    }
}

// The real program on a private X server with openbox, next to a practice page.
class ProgramOnX11 : public testing::Test {
  protected:
    void SetUp() override {
        ResetLocator();
        std::string error;
        server_ = XvfbServer::Start(XvfbOptions{}, &error);
        ASSERT_TRUE(server_) << error;
        page_ =
            TestWindow::Start(server_->display(), TestWindowOptions().Seed(9).At(300, 0), &error);
        ASSERT_TRUE(page_) << error;
        x11_ = X11Platform::Open({server_->display()}, &error);
        ASSERT_TRUE(x11_) << error;
        // A folder of the test's own: the program keeps its debug log beside the settings.
        settings_ = folder_.File("Tavrel.ini");
        std::ofstream(settings_) << "[OPTIONS]\nAlwaysHint=0\n";
    }

    void TearDown() override {
        if (program_) {
            program_->Stop();
        }
    }

    Platform& platform() { return x11_->platform(); }

    // The square the move search picks on the page, read by a board of the test's own.
    std::pair<int, int> ChosenSquare() {
        CTavrelBoard board(platform());
        bool read = false;
        for (int pass = 0; pass < 8 && !read; ++pass) {
            read = board.EnsureGameWindow() && board.RefreshBoard();
        }
        EXPECT_TRUE(read);
        int row = -1;
        int col = -1;
        EXPECT_TRUE(board.FindBestMove(&row, &col));
        ResetLocator();
        return {row, col};
    }

    // A point of the skin in screen coordinates.
    CursorPoint SkinPoint(int x, int y) const {
        const ScreenRect client = program_->ClientRect();
        const int menuBar = client.bottom - client.top - kSkinHeight;
        return {client.left + x, client.top + menuBar + y};
    }

    // A click on one of the program's buttons, as a user makes it: the pointer arrives, rests,
    // and the primary button goes down and up.
    void ClickButton(int skinX, int skinY) {
        const CursorPoint point = SkinPoint(skinX + 45, skinY + 16);
        MoveCursor(platform(), point.x, point.y);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PrimaryClick(platform());
    }

    bool HintShownOn(int row, int col) {
        const Point view = ViewHintPoint(row, col);
        const CursorPoint corner = SkinPoint(view.x, view.y);
        CExtBitmap marker;
        marker.LoadFromResource(kHintMarkerId);
        PixelBuffer pixels;
        const auto size = marker.GetSize();
        if (!platform().screen.Capture(
                {corner.x, corner.y, corner.x + size.width, corner.y + size.height}, pixels)) {
            return false;
        }
        CExtBitmap capture;
        capture.LoadPixels(std::move(pixels));
        return marker.MatchAt(capture, 0, 0, marker.PixelAt(0, 0), 0.0) == 1;
    }

    // The next secondary-button press the page reports, in page coordinates.
    std::optional<Point> NextSecondaryPress() {
        while (const auto event = page_->NextEvent(5000)) {
            int x = 0;
            int y = 0;
            int button = 0;
            if (std::sscanf(event->c_str(), "press %d %d %d", &x, &y, &button) == 3 &&
                button == 3) {
                return Point{x, y};
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<TestWindow> page_;
    std::unique_ptr<X11Platform> x11_;
    TempDir folder_;
    std::string settings_;
    std::unique_ptr<TavrelixProcess> program_;
};

TEST_F(ProgramOnX11, ShowsTheHintAndPlaysItOnThePage) {
    const auto [row, col] = ChosenSquare();
    // The exact pixel a move clicks: the square's classification point in the game rectangle.
    const Point click = ClassifyPoint(row, col);
    const Point expected{practice::kGameInPage.x + click.x, practice::kGameInPage.y + click.y};

    std::string error;
    program_ = TavrelixProcess::Start(platform(), server_->display(), settings_, &error);
    ASSERT_TRUE(program_) << error;

    // Show Hint takes clicks once the program has read the board.
    EXPECT_TRUE(WaitUntil(
        [&] {
            ClickButton(15, 237);  // Show Hint
            return WaitUntil([&] { return HintShownOn(row, col); }, 1500);
        },
        12000));

    for (const auto& [name, x, y] : {std::tuple{"Play Hint", 15, 269}, {"Start", 120, 237}}) {
        SCOPED_TRACE(name);
        ClickButton(x, y);
        const CursorPoint button = platform().input.CursorPosition();
        const std::optional<Point> press = NextSecondaryPress();
        ASSERT_TRUE(press.has_value());
        EXPECT_EQ(press->x, expected.x);
        EXPECT_EQ(press->y, expected.y);
        EXPECT_TRUE(WaitUntil(
            [&] {
                const CursorPoint now = platform().input.CursorPosition();
                return now.x == button.x && now.y == button.y;
            },
            3000));
    }

    // Closed during auto-play, the program stops its worker and ends well within 3 s, and
    // writes nothing on its way out.
    const std::string settingsBefore = FileText(settings_);
    const auto closing = std::chrono::steady_clock::now();
    program_->Close();
    EXPECT_TRUE(WaitUntil([&] { return !program_->Running(); }, 5000));
    EXPECT_EQ(program_->Ending(), "exit 0");
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(3));
    EXPECT_FALSE(AnyPointerButtonHeld(server_->display()));
    EXPECT_EQ(FileText(settings_), settingsBefore);
}

// Given a settings path that cannot be read as a settings file, the program shows its window at
// once with the default settings, says in one line what is wrong with the path, and ends
// leaving the path as it was. The time to the window is printed; the store's own test covers
// every kind of hostile path.
TEST_F(ProgramOnX11, StartsAtOnceBesideAHostileSettingsPath) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* says;
    } cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "FIFO"},
        {"link to /dev/zero",
         [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
         "device"},
        {"50 MB file", [](const std::string& path) { WriteLargeSettingsFile(path, 50u << 20); },
         "1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("Tavrel.ini");
        c.make(path);
        const PathState before = PathState::Of(path);
        std::string error;
        const auto starting = std::chrono::steady_clock::now();
        program_ = TavrelixProcess::Start(platform(), server_->display(), path, &error, {},
                                          ChildOutput::CaptureWithErrors);
        ASSERT_TRUE(program_) << error;
        const auto startMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - starting)
                                 .count();
        std::printf("%s: window up after %lld ms\n", c.what, static_cast<long long>(startMs));
        std::optional<std::string> said;
        while (const std::optional<std::string> line = program_->ReadLine(5000)) {
            if (line->find(path) != std::string::npos) {
                said = line;
                break;
            }
        }
        ASSERT_TRUE(said.has_value()) << "no line names " << path;
        EXPECT_NE(said->find(c.says), std::string::npos) << *said;
        program_->Close();
        EXPECT_TRUE(WaitUntil([&] { return !program_->Running(); }, 5000));
        EXPECT_EQ(program_->Ending(), "exit 0");
        EXPECT_TRUE(PathState::Of(path) == before) << "the path was changed";
        program_.reset();
    }
}

// With a tray host on the desktop: minimised, the window hides behind its tray icon, and a
// double click on the icon brings it back.
TEST_F(ProgramOnX11, MinimisesToTheTrayAndComesBackOnADoubleClick) {
    std::string error;
    const auto trayHost =
        ChildProcess::Start({"trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                             "request", "--height", "32", "--SetDockType", "true"},
                            server_->display(), ChildOutput::Discard, &error);
    ASSERT_TRUE(trayHost) << error;
    // The program looks for the notification area once, as it starts.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const WindowHandle window : platform().windows.TopLevelWindows()) {
                if (platform().windows.ClassName(window).find("rayer") != std::string::npos) {
                    return true;
                }
            }
            return false;
        },
        5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::ofstream(settings_) << "[OPTIONS]\nMinimizeToTray=1\n";
    program_ = TavrelixProcess::Start(platform(), server_->display(), settings_, &error);
    ASSERT_TRUE(program_) << error;
    const auto iconShown = [&] {
        const ScreenRect icon = program_->TrayIconRect();
        return icon.right > icon.left;
    };
    // With "Minimize to tray" on, the icon is there from the start.
    ASSERT_TRUE(WaitUntil(iconShown, 5000));

    program_->Minimise();
    // Hidden by the program, not merely kept minimised by the window manager.
    EXPECT_TRUE(WaitUntil([&] { return program_->Withdrawn(); }, 3000));
    EXPECT_TRUE(iconShown());

    const ScreenRect icon = program_->TrayIconRect();
    MoveCursor(platform(), (icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    PrimaryClick(platform());
    PrimaryClick(platform());
    EXPECT_TRUE(WaitUntil([&] { return program_->Mapped(); }, 3000));
    // The setting keeps the icon while the window shows.
    EXPECT_TRUE(iconShown());

    // Hidden again, the program ends through the icon menu's last item, Exit.
    program_->Minimise();
    ASSERT_TRUE(WaitUntil([&] { return program_->Withdrawn(); }, 3000));
    SecondaryDown(platform());
    SecondaryUp(platform());
    ASSERT_TRUE(WaitUntil(
        [&] {
            const ScreenRect menu = program_->PopupRect();
            return menu.right > menu.left;
        },
        5000));
    const auto keys = ChildProcess::Start({"xdotool", "key", "Up", "Return"}, server_->display(),
                                          ChildOutput::Discard, &error);
    ASSERT_TRUE(keys) << error;
    EXPECT_TRUE(WaitUntil([&] { return !program_->Running(); }, 3000));
    EXPECT_EQ(program_->Ending(), "exit 0");
    trayHost->Stop();
}

// Qt's scaling makes the whole window larger in proportion: the skin and its buttons keep their
// places, so nothing is cut off.
TEST_F(ProgramOnX11, GrowsInProportionWithTheScaleFactor) {
    for (const char* factor : {"1", "1.25", "1.5", "2"}) {
        SCOPED_TRACE(factor);
        const double scale = std::stod(factor);
        setenv("QT_SCALE_FACTOR", factor, 1);
        std::string error;
        program_ = TavrelixProcess::Start(platform(), server_->display(), settings_, &error);
        unsetenv("QT_SCALE_FACTOR");
        ASSERT_TRUE(program_) << error;
        const ScreenRect client = program_->ClientRect();
        EXPECT_NEAR(client.right - client.left, 227 * scale, 1.0);
        // The skin, with a menu bar above it of at most 30 pixels before scaling.
        EXPECT_GE(client.bottom - client.top, static_cast<int>(328 * scale));
        EXPECT_LE(client.bottom - client.top, static_cast<int>((328 + 30) * scale));
        program_->Stop();
        program_.reset();
    }
}

}  // namespace
