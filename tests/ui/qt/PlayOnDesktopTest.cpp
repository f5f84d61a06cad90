// The real tavrelix process playing whole games of the practice game on a private X server with
// openbox: in Chromium on the practice page (opened at 125 % zoom), and in the game's own window.
// Each run has tavrelix play with "Always play again", moves and resizes the game's
// window during play, holds the primary button still, and closes the game; every pointer event
// of the display is recorded and checked afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/X11Platform.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeRenderer.h"
#include "tests/settings/TempDir.h"
#include "tools/page/PageServer.h"
#include "tools/ui/TavrelixProcess.h"
#include "tools/x11/ChromiumProcess.h"
#include "tools/x11/PageOnScreen.h"
#include "tools/x11/PointerRecorder.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"

namespace {

constexpr int kGames = 5;
constexpr int kFirstGamesMs = 120000;
constexpr int kSkinHeight = 328;
constexpr std::uint32_t kSeed = 9;
// Tavrelix's Start/Stop button, in the skin.
constexpr int kStartX = 120 + 45;
constexpr int kStartY = 237 + 16;

// What tavrelix --report has written so far.
struct Report {
    std::vector<int> results;  // -1 for each game of a "results" line
    std::string figures;       // of the last "statistics" line
    int games = 0;
    std::vector<std::string> statuses;
    bool autoPlay = false;

    void Take(const std::string& line) {
        int value = 0;
        int sum = 0;
        if (std::sscanf(line.c_str(), "result %d", &value) == 1) {
            results.push_back(value);
        } else if (std::sscanf(line.c_str(), "results %d %d", &value, &sum) == 2) {
            results.insert(results.end(), static_cast<std::size_t>(value), -1);
        } else if (line.rfind("statistics ", 0) == 0) {
            figures = line.substr(11);
            std::sscanf(figures.c_str(), "Games: %d", &games);
        } else if (line.rfind("status ", 0) == 0) {
            statuses.push_back(line.substr(7));
        } else if (line == "autoplay on" || line == "autoplay off") {
            autoPlay = line == "autoplay on";
        }
    }
};

// A number or a list of numbers of the game's record in JSON.
std::vector<int> JsonNumbers(const std::string& json, const std::string& name) {
    const std::size_t at = json.find("\"" + name + "\":");
    std::vector<int> numbers;
    if (at == std::string::npos) {
        return numbers;
    }
    const char* p = json.c_str() + at + name.size() + 3;
    const bool list = *p == '[';
    p += list ? 1 : 0;
    char* end = nullptr;
    for (long value = std::strtol(p, &end, 10); end != p; value = std::strtol(p, &end, 10)) {
        numbers.push_back(static_cast<int>(value));
        p = end + (list && *end == ',' ? 1 : 0);
        if (!list) {
            break;
        }
    }
    return numbers;
}

PracticeSite::Record ParseRecord(const std::string& json) {
    PracticeSite::Record record;
    const auto one = [&](const char* name) {
        const std::vector<int> numbers = JsonNumbers(json, name);
        return numbers.empty() ? -1 : numbers.front();
    };
    record.results = JsonNumbers(json, "results");
    record.zoomPercent = one("zoom");
    record.picks = one("picks");
    record.refusedPicks = one("refusedPicks");
    record.buttonPresses = one("buttonPresses");
    record.missedPresses = one("missedPresses");
    record.outsideGame = one("outsideGame");
    return record;
}

// Where the game is played, as the test sees it.
class GameHost {
  public:
    virtual ~GameHost() = default;
    // The game's record; the window's as it last reported it.
    virtual PracticeSite::Record Record() = 0;
    // The clicks of either button that reached the game so far.
    virtual int ClicksReceived() = 0;
    // The top-level window the user moves, resizes and closes.
    virtual unsigned long Window() = 0;
};

// The page served from this process, in Chromium with a private profile.
class BrowserHost : public GameHost {
  public:
    BrowserHost(const std::string& display, std::string* error) : site_(kSeed, 100), page_(site_) {
        const int port = page_.Start(0, error);
        if (port < 0) {
            return;
        }
        advancing_ = std::thread([this] {
            auto last = std::chrono::steady_clock::now();
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                const auto now = std::chrono::steady_clock::now();
                site_.Advance(static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
                last = now;
            }
        });
        browser_ = ChromiumProcess::Start(display, "http://127.0.0.1:" + std::to_string(port) + "/",
                                          error);
    }
    ~BrowserHost() override {
        if (browser_) {
            browser_->Stop();
        }
        stop_ = true;
        if (advancing_.joinable()) {
            advancing_.join();
        }
        page_.Stop();
    }

    bool Started() const { return browser_ != nullptr; }
    void SetWindow(unsigned long window) { window_ = window; }

    PracticeSite::Record Record() override { return site_.Snapshot(); }
    int ClicksReceived() override {
        const PracticeSite::Record r = site_.Snapshot();
        return r.picks + r.refusedPicks + r.buttonPresses + r.missedPresses;
    }
    unsigned long Window() override { return window_; }

  private:
    PracticeSite site_;
    PageServer page_;
    std::atomic<bool> stop_{false};
    std::thread advancing_;
    std::unique_ptr<ChromiumProcess> browser_;
    unsigned long window_ = 0;
};

// The game's own window (x11_test_window --play).
class WindowHost : public GameHost {
  public:
    explicit WindowHost(std::unique_ptr<TestWindow> window) : window_(std::move(window)) {}

    PracticeSite::Record Record() override {
        Drain();
        return record_;
    }
    int ClicksReceived() override {
        Drain();
        return clicks_;
    }
    unsigned long Window() override { return window_->window(); }

  private:
    void Drain() {
        while (const std::optional<std::string> line = window_->NextEvent(20)) {
            int x = 0;
            int y = 0;
            int button = 0;
            if (std::sscanf(line->c_str(), "press %d %d %d", &x, &y, &button) == 3 &&
                (button == 1 || button == 3)) {
                ++clicks_;
            } else if (line->rfind("record ", 0) == 0) {
                record_ = ParseRecord(line->substr(7));
            }
        }
    }

    std::unique_ptr<TestWindow> window_;
    PracticeSite::Record record_;
    int clicks_ = 0;
};

// What the recorded pointer events say about the presses that were not the test's own.
struct ClickCheck {
    int presses = 0;
    std::vector<std::string> faults;
};

using Spot = std::pair<int, int>;

bool AtAny(const PointerEvent& event, const std::vector<Spot>& spots) {
    for (const auto& [x, y] : spots) {
        if (event.x == x && event.y == y) {
            return true;
        }
    }
    return false;
}

std::string Text(Spot spot) {
    return std::to_string(spot.first) + "," + std::to_string(spot.second);
}

// The few events before `last`, for a fault's message.
std::string History(const std::vector<PointerEvent>& events, const PointerEvent* last) {
    const std::size_t end = static_cast<std::size_t>(last - events.data()) + 1;
    std::string text;
    for (std::size_t i = end > 10 ? end - 10 : 0; i < end; ++i) {
        const char* kinds[] = {"move", "press", "release"};
        text += std::string(" ") + kinds[static_cast<int>(events[i].kind)] + " " +
                Text({events[i].x, events[i].y});
    }
    return text;
}

// Tavrelix's presses among `events`, leaving out those of the test's own at the `own` spots.
// Each click of tavrelix (one press, or several at one spot) must put the cursor back where it
// was before the click with the first move after it, unless that move is the test's own to one
// of its spots.
ClickCheck CheckClicks(const std::vector<PointerEvent>& events, const std::vector<Spot>& own) {
    ClickCheck check;
    std::optional<Spot> current;
    std::optional<Spot> previous;
    bool lastWasMove = false;
    bool ownButton = false;
    std::optional<Spot> putBack;  // where tavrelix's last click must return
    bool awaitingReturn = false;
    for (const PointerEvent& event : events) {
        const Spot spot{event.x, event.y};
        switch (event.kind) {
            case PointerEvent::Kind::Motion:
                if (current == spot && awaitingReturn) {
                    break;
                }
                if (awaitingReturn && spot != *putBack && !AtAny(event, own)) {
                    check.faults.push_back("the cursor went to " + Text(spot) +
                                           " after a click, not back to " + Text(*putBack) +
                                           "; the events before: " + History(events, &event));
                }
                awaitingReturn = false;
                // A move to where the cursor stands starts a click from there.
                previous = current;
                current = spot;
                lastWasMove = true;
                break;
            case PointerEvent::Kind::Press:
                ownButton = AtAny(event, own);
                if (ownButton) {
                    awaitingReturn = false;
                } else {
                    ++check.presses;
                    // A press again at the same spot belongs to the same click.
                    if (!awaitingReturn) {
                        putBack = lastWasMove && previous ? previous : current;
                    }
                }
                lastWasMove = false;
                break;
            case PointerEvent::Kind::Release:
                awaitingReturn = !ownButton && putBack.has_value() && current != putBack;
                lastWasMove = false;
                break;
        }
    }
    if (awaitingReturn) {
        check.faults.push_back("the cursor was not put back after the last click");
    }
    return check;
}

// The presses not at the `own` spots from index `from` on.
int PressesNotAt(const std::vector<PointerEvent>& events, std::size_t from,
                 const std::vector<Spot>& own) {
    int presses = 0;
    for (std::size_t i = from; i < events.size(); ++i) {
        presses += events[i].kind == PointerEvent::Kind::Press && !AtAny(events[i], own) ? 1 : 0;
    }
    return presses;
}

// Where the first press at `spot` and the release after it lie in `events`.
std::pair<std::size_t, std::size_t> HoldAt(const std::vector<PointerEvent>& events, Spot spot) {
    std::size_t press = 0;
    while (press < events.size() &&
           !(events[press].kind == PointerEvent::Kind::Press && AtAny(events[press], {spot}))) {
        ++press;
    }
    std::size_t release = press;
    while (release < events.size() && events[release].kind != PointerEvent::Kind::Release) {
        ++release;
    }
    return {press, release};
}

class PlayOnDesktop : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        XvfbOptions options;
        options.width = 1600;
        options.height = 1000;
        server_ = XvfbServer::Start(options, &error);
        ASSERT_TRUE(server_) << error;
        x11_ = X11Platform::Open({server_->display()}, &error);
        ASSERT_TRUE(x11_) << error;
        settings_ = folder_.File("Tavrel.ini");
        std::ofstream(settings_) << "[OPTIONS]\nAlwaysHint=0\nAlwaysPlayAgain=1\nPlaySpeed=200\n";
    }

    void TearDown() override {
        if (program_) {
            program_->Stop();
        }
    }

    Platform& platform() { return x11_->platform(); }

    // Runs xdotool with `arguments` on the test's display and waits for it.
    void Xdotool(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::string error;
        const auto tool =
            ChildProcess::Start(command, server_->display(), ChildOutput::Discard, &error);
        ASSERT_TRUE(tool) << error;
        ASSERT_TRUE(WaitUntil([&] { return !tool->Running(); }, 10000));
    }

    // Reads tavrelix's report until `condition` holds; false after `timeoutMs`.
    bool ReportUntil(const std::function<bool(const Report&)>& condition, int timeoutMs) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition(report_)) {
            if (std::chrono::steady_clock::now() >= deadline || !program_->Running()) {
                return false;
            }
            if (const std::optional<std::string> line = program_->ReadLine(200)) {
                report_.Take(*line);
            }
        }
        return true;
    }

    // What tavrelix and the game said last, for a failure's message.
    std::string Diagnosis(GameHost& host) {
        std::string text =
            "tavrelix counted " + std::to_string(report_.games) + " games; its last statuses:";
        const std::size_t from = report_.statuses.size() > 6 ? report_.statuses.size() - 6 : 0;
        for (std::size_t i = from; i < report_.statuses.size(); ++i) {
            text += " \"" + report_.statuses[i] + "\"";
        }
        const PracticeSite::Record record = host.Record();
        return text + "; the game: " + std::to_string(record.results.size()) + " games, " +
               std::to_string(record.picks) + " picks, zoom " + std::to_string(record.zoomPercent) +
               " %";
    }

    // Tavrelix plays the game in `host`, and everything the user does to it is checked.
    void PlayAndCheck(GameHost& host) {
        std::string error;
        const auto recorder = PointerRecorder::Start(server_->display(), &error);
        ASSERT_TRUE(recorder) << error;
        program_ = TavrelixProcess::Start(platform(), server_->display(), settings_, &error,
                                          {"--report"}, ChildOutput::Capture);
        ASSERT_TRUE(program_) << error;
        // Beside the game, clear of the game's window wherever the user puts it.
        Xdotool({"windowmove", std::to_string(program_->window()), "1360", "0"});
        ASSERT_TRUE(WaitUntil([&] { return program_->ClientRect().left >= 1360; }, 5000));
        const ScreenRect client = program_->ClientRect();
        const int startX = client.left + kStartX;
        const int startY = client.bottom - kSkinHeight + kStartY;
        const int holdX = platform().screen.ScreenWidth() - 10;
        const int holdY = platform().screen.ScreenHeight() - 10;
        const std::vector<Spot> own{{startX, startY}, {holdX, holdY}};
        const auto pressStart = [&] {
            Xdotool({"mousemove", std::to_string(startX), std::to_string(startY), "sleep", "0.2",
                     "click", "1"});
        };

        // The user turns to the game, and presses Autoplay once the status says it is found.
        Xdotool({"windowactivate", std::to_string(host.Window())});
        ASSERT_TRUE(ReportUntil(
            [](const Report& r) {
                return !r.statuses.empty() && r.statuses.back() == "Monitoring game";
            },
            20000))
            << Diagnosis(host);
        pressStart();
        ASSERT_TRUE(ReportUntil([](const Report& r) { return r.autoPlay; }, 5000));
        ASSERT_TRUE(ReportUntil([](const Report& r) { return r.games >= 2; }, kFirstGamesMs))
            << Diagnosis(host);

        // The user moves and resizes the game's window; tavrelix follows it.
        ScreenRect before;
        ASSERT_TRUE(platform().windows.OuterRect(host.Window(), &before));
        Xdotool({"windowmove", std::to_string(host.Window()), "140", "90", "windowsize",
                 std::to_string(host.Window()), "1080", "840"});
        ASSERT_TRUE(WaitUntil(
            [&] {
                ScreenRect now;
                return platform().windows.OuterRect(host.Window(), &now) &&
                       now.left >= before.left + 140 && now.top >= before.top + 60 &&
                       now.width() > before.width();
            },
            5000));
        ASSERT_TRUE(ReportUntil([](const Report& r) { return r.games >= kGames; }, 150000))
            << Diagnosis(host);

        // Tavrelix's statistics are the game's record over the games it has counted.
        const PracticeSite::Record counted = host.Record();
        ASSERT_GE(counted.results.size(), report_.results.size());
        const std::vector<int> theirs(counted.results.begin(),
                                      counted.results.begin() + report_.results.size());
        EXPECT_EQ(report_.results, theirs);
        const int best = *std::max_element(theirs.begin(), theirs.end());
        EXPECT_EQ(report_.figures,
                  "Games: " + std::to_string(theirs.size()) + "  Tokens: " +
                      std::to_string(std::accumulate(theirs.begin(), theirs.end(), 0)) +
                      "  Best: " + std::to_string(best));

        // The user holds the primary button still for 3 s: auto-play ends, and nothing is
        // clicked meanwhile or after.
        // The user's hand comes to rest first: a click of tavrelix under way may put the
        // cursor back where it was.
        ASSERT_TRUE(WaitUntil(
            [&] {
                Xdotool({"mousemove", std::to_string(holdX), std::to_string(holdY)});
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                const CursorPoint at = platform().input.CursorPosition();
                return at.x == holdX && at.y == holdY;
            },
            5000));
        Xdotool({"mousedown", "1"});
        const auto holding = std::chrono::steady_clock::now();
        ASSERT_TRUE(ReportUntil([](const Report& r) { return !r.autoPlay; }, 10000))
            << "auto-play went on while the button was held still";
        EXPECT_GE(std::chrono::steady_clock::now() - holding, std::chrono::milliseconds(2900));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Xdotool({"mouseup", "1"});
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_FALSE(report_.autoPlay);
        const std::vector<PointerEvent> events = recorder->Events();
        const auto [pressed, released] = HoldAt(events, {holdX, holdY});
        const std::vector<PointerEvent> held(events.begin() + pressed, events.begin() + released);
        EXPECT_EQ(PressesNotAt(held, 0, own), 0) << "clicks while the button was held";
        EXPECT_EQ(PressesNotAt(events, released, own), 0) << "clicks after auto-play ended";
        // All is still: every click of tavrelix so far reached the game.
        const int clicksBefore = CheckClicks(recorder->Events(), own).presses;
        EXPECT_EQ(host.ClicksReceived(), clicksBefore);

        // Started again, it plays on until the game's window is closed.
        pressStart();
        ASSERT_TRUE(ReportUntil([](const Report& r) { return r.autoPlay; }, 5000));
        ASSERT_TRUE(WaitUntil(
            [&] { return CheckClicks(recorder->Events(), own).presses > clicksBefore; }, 15000));
        CloseWindow(server_->display(), host.Window());
        EXPECT_TRUE(ReportUntil(
            [](const Report& r) {
                return !r.autoPlay && !r.statuses.empty() && r.statuses.back() == "Game Not Found";
            },
            10000))
            << "last status: " << (report_.statuses.empty() ? "" : report_.statuses.back());
        const std::size_t afterClose = recorder->Events().size();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_EQ(PressesNotAt(recorder->Events(), afterClose, own), 0);

        const ClickCheck clicks = CheckClicks(recorder->Events(), own);
        for (const std::string& fault : clicks.faults) {
            ADD_FAILURE() << fault;
        }
        const PracticeSite::Record record = host.Record();
        EXPECT_EQ(record.refusedPicks, 0);
        EXPECT_EQ(record.missedPresses, 0);
        EXPECT_EQ(record.outsideGame, 0);
        EXPECT_GE(record.buttonPresses, kGames);
    }

    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<X11Platform> x11_;
    TempDir folder_;
    std::string settings_;
    std::unique_ptr<TavrelixProcess> program_;
    Report report_;
};

TEST_F(PlayOnDesktop, InChromium) {
    std::string error;
    BrowserHost host(server_->display(), &error);
    ASSERT_TRUE(host.Started()) << error;
    // The browser's window, once the page shows in it.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const WindowHandle window : platform().windows.TopLevelWindows()) {
                if (platform().windows.ClassName(window).find("hromium") != std::string::npos &&
                    platform().windows.IsVisible(window) &&
                    platform().windows.Title(window).find("Tavrel") != std::string::npos) {
                    host.SetWindow(window);
                    return true;
                }
            }
            return false;
        },
        60000));
    // The page at 125 %: two steps up from 100 %, after which it no longer shows pixel for
    // pixel.
    const PixelBuffer page = practice::RenderPage(practice::PracticeGame(kSeed));
    const ScreenRect screen{0, 0, platform().screen.ScreenWidth(), 800};
    PixelBuffer picture;
    const auto shown = [&] {
        return platform().screen.Capture(screen, picture) && FindPage(picture, page).has_value();
    };
    ASSERT_TRUE(WaitUntil(shown, 60000)) << "Chromium never showed the page at 100 %";
    Xdotool({"key", "ctrl+equal", "sleep", "0.3", "key", "ctrl+equal"});
    ASSERT_TRUE(WaitUntil([&] { return !shown(); }, 10000)) << "the page was not zoomed";
    PlayAndCheck(host);
}

// No browser zooms the game's own window: it shows the game at 100 %.
TEST_F(PlayOnDesktop, InTheGamesOwnWindow) {
    std::string error;
    auto window = TestWindow::Start(
        server_->display(),
        TestWindowOptions().Title("Tavrel Tiles - Practice").Seed(kSeed).At(0, 0).Playing(),
        &error);
    ASSERT_TRUE(window) << error;
    WindowHost host(std::move(window));
    PlayAndCheck(host);
}

}  // namespace
