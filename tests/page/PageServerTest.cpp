#include <httplib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "practice/PracticeRenderer.h"
#include "tools/page/PageServer.h"

namespace {

using practice::Point;

constexpr std::uint32_t kSeed = 20;

// The middle of a square of the board, in page coordinates.
Point SquareMiddle(practice::RowCol square) {
    const Point top = practice::SquareTop(square.row, square.col);
    return {practice::kGameInPage.x + top.x,
            practice::kGameInPage.y + top.y + practice::kSquareHalfHeight};
}

Point Middle(const practice::Rect& inGame) {
    return {practice::kGameInPage.x + (inGame.left + inGame.right) / 2,
            practice::kGameInPage.y + (inGame.top + inGame.bottom) / 2};
}

// One field of a flat JSON object, as written: a number, a quoted string or an array.
std::string JsonField(const std::string& json, const std::string& name) {
    std::smatch match;
    const std::regex field("\"" + name + "\":(\\[[^\\]]*\\]|\"[^\"]*\"|[^,}]*)");
    return std::regex_search(json, match, field) ? match[1].str() : "(missing)";
}

std::string JsonArray(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) {
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return "[" + text + "]";
}

// The first pixel where `rgba` differs from what the game shows, or "" when none does.
std::string FirstDifference(const std::string& rgba, const practice::PracticeGame& game) {
    const PixelBuffer page = practice::RenderPage(game);
    if (rgba.size() != static_cast<std::size_t>(page.width) * page.height * 4) {
        return "a frame of " + std::to_string(rgba.size()) + " bytes";
    }
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const std::uint32_t pixel = page.at(x, y);
            const auto* got =
                reinterpret_cast<const unsigned char*>(rgba.data()) + (y * page.width + x) * 4;
            if (got[0] != ((pixel >> 16) & 0xFF) || got[1] != ((pixel >> 8) & 0xFF) ||
                got[2] != (pixel & 0xFF) || got[3] != 0xFF) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

class PageServerTest : public ::testing::Test {
  protected:
    explicit PageServerTest(int zoomPercent = 100) : site_(kSeed, zoomPercent), server_(site_) {}

    void SetUp() override {
        std::string error;
        port_ = server_.Start(0, &error);
        ASSERT_GT(port_, 0) << error;
    }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", port_); }

    int Send(const std::string& method, const std::string& path, const std::string& body = "") {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        const httplib::Result result = Client().send(request);
        return result ? result->status : -1;
    }

    int Click(Point page, const std::string& button) {
        return Send("POST", "/click?x=" + std::to_string(page.x) + "&y=" + std::to_string(page.y) +
                                "&button=" + button);
    }

    std::string Record() {
        const httplib::Result result = Client().Get("/record");
        return result && result->status == 200 ? result->body : "(no record)";
    }

    // The frame after `after`, fetched as the page does.
    httplib::Result Frame(std::uint64_t after) {
        return Client().Get("/frame?after=" + std::to_string(after));
    }

    PracticeSite site_;
    PageServer server_;
    int port_ = 0;
};

struct BadRequest {
    std::string method;
    std::string path;
    std::string body;
    int status;
    std::string reason;  // a part of the reply's text
};

TEST_F(PageServerTest, BadRequestsAreRefusedWithAReasonAndTheGameGoesOn) {
    const std::string before = Record();
    const std::vector<BadRequest> cases = {
        {"GET", "/favicon.ico", "", 404, "no such page"},
        {"GET", "/frame/1", "", 404, "no such page"},
        {"GET", "/click?x=300&y=300&button=secondary", "", 405, "GET is not allowed"},
        {"PUT", "/record", "", 405, "not allowed"},
        {"DELETE", "/", "", 405, "not allowed"},
        {"POST", "/frame", "", 405, "not allowed"},
        {"POST", "/click?x=300&y=300", "", 400, "button must be"},
        {"POST", "/click?x=300&y=300&button=middle", "", 400, "button must be"},
        {"POST", "/click?y=300&button=secondary", "", 400, "whole numbers"},
        {"POST", "/click?x=-1&y=300&button=secondary", "", 400, "whole numbers"},
        {"POST", "/click?x=848&y=300&button=primary", "", 400, "whole numbers"},
        {"POST", "/click?x=300&y=600&button=primary", "", 400, "whole numbers"},
        {"POST", "/click?x=99999999999999999999999&y=3&button=primary", "", 400, "whole numbers"},
        {"POST", "/click?x=3e2&y=300&button=secondary", "", 400, "whole numbers"},
        {"POST", "/click?x=300.5&y=300&button=secondary", "", 400, "whole numbers"},
        {"POST", "/click?x=%20300&y=300&button=secondary", "", 400, "whole numbers"},
        {"POST", "/key?name=control%2B1", "", 400, "control+0"},
        {"POST", "/key", "", 400, "control+0"},
        {"GET", "/frame?after=-1", "", 400, "frame number"},
        {"GET", "/frame?after=99999999999999999999999", "", 400, "frame number"},
        {"POST", "/click?x=300&y=300&button=secondary", std::string(100000, 'x'), 413, "413"},
    };
    for (const BadRequest& bad : cases) {
        SCOPED_TRACE(bad.method + " " + bad.path);
        httplib::Request request;
        request.method = bad.method;
        request.path = bad.path;
        request.body = bad.body;
        const httplib::Result result = Client().send(request);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, bad.status);
        EXPECT_NE(result->body.find(bad.reason), std::string::npos) << result->body;
    }
    EXPECT_EQ(Record(), before);
}

TEST_F(PageServerTest, ThePageDrawsTheFrameAtItsExactSizeAndPassesInputOn) {
    const httplib::Result page = Client().Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    for (const std::string part :
         {"width=\"848\" height=\"600\"", "width: 848px; height: 600px", "margin: 0",
          "/frame?after=", "/click?x=", "control%2B0", "contextmenu"}) {
        EXPECT_NE(page->body.find(part), std::string::npos) << part;
    }
}

TEST_F(PageServerTest, TheFirstFrameIsThePagePixelForPixel) {
    const httplib::Result frame = Frame(0);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->status, 200);
    EXPECT_EQ(frame->get_header_value("X-Frame"), "1");
    EXPECT_EQ(FirstDifference(frame->body, practice::PracticeGame(kSeed)), "");
}

struct ClickCase {
    std::string name;
    std::string button;
    // Where to click, given the game as it stands.
    Point (*where)(const practice::PracticeGame&);
    std::string counter;  // the record's counter that goes up
    bool changesFrame;
    // Clicks timed from a change of the picture: only the first click after each change.
    std::string reactionsAfter;
    bool outside;  // outside the game's rectangle
};

TEST_F(PageServerTest, EachClickCountsAsWhatItDidAndOnlyAChangeMakesANewFrame) {
    practice::PracticeGame mirror(kSeed);
    const std::vector<ClickCase> cases = {
        {"a legal pick", "secondary",
         [](const practice::PracticeGame& game) {
             return SquareMiddle(game.Rules().LegalPicks().front());
         },
         "picks", true, "0", false},
        {"an illegal pick", "secondary",
         [](const practice::PracticeGame& game) {
             for (int row = 0; row < practice::kSide; ++row) {
                 for (int col = 0; col < practice::kSide; ++col) {
                     if (game.Rules().State().at(row, col).kind != practice::kEmptyKind &&
                         !game.Rules().IsLegal(row, col)) {
                         return SquareMiddle({row, col});
                     }
                 }
             }
             return Point{0, 0};
         },
         "refusedPicks", false, "1", false},
        {"a pick off the board", "secondary",
         [](const practice::PracticeGame&) {
             return Point{20, 300};
         },
         "refusedPicks", false, "1", true},
        {"a primary click on the board", "primary",
         [](const practice::PracticeGame& game) {
             return SquareMiddle(game.Rules().LegalPicks().front());
         },
         "missedPresses", false, "1", false},
        {"a primary click beside the game's lower right corner", "primary",
         [](const practice::PracticeGame&) {
             return Point{practice::kGameInPage.x + practice::kGameWidth,
                          practice::kGameInPage.y + practice::kGameHeight - 1};
         },
         "missedPresses", false, "1", true},
    };
    for (const ClickCase& click : cases) {
        SCOPED_TRACE(click.name);
        const std::string before = Record();
        const Point page = click.where(mirror);
        ASSERT_EQ(Click(page, click.button), 204);
        click.button == "primary" ? mirror.PrimaryClick(page) : mirror.SecondaryClick(page);
        const std::string after = Record();
        EXPECT_EQ(std::stoi(JsonField(after, click.counter)),
                  std::stoi(JsonField(before, click.counter)) + 1);
        EXPECT_EQ(std::stoi(JsonField(after, "outsideGame")),
                  std::stoi(JsonField(before, "outsideGame")) + (click.outside ? 1 : 0));
        const std::uint64_t frameBefore = std::stoull(JsonField(before, "frame"));
        EXPECT_EQ(std::stoull(JsonField(after, "frame")),
                  frameBefore + (click.changesFrame ? 1 : 0));
        const httplib::Result frame = Frame(frameBefore - 1);
        ASSERT_TRUE(frame);
        EXPECT_EQ(FirstDifference(frame->body, mirror), "");
    }
}

TEST_F(PageServerTest, PlayingWholeGamesOverHttpKeepsTheGamesRecord) {
    practice::PracticeGame mirror(kSeed);
    int picks = 0;
    int presses = 0;
    std::uint64_t shown = 1;
    while (mirror.Results().size() < 2) {
        const practice::Screen screen = mirror.CurrentScreen();
        if (screen == practice::Screen::Board) {
            const Point page = SquareMiddle(mirror.Rules().LegalPicks().front());
            ASSERT_EQ(Click(page, "secondary"), 204);
            mirror.SecondaryClick(page);
            ++picks;
        } else if (screen == practice::Screen::ScorePanel ||
                   screen == practice::Screen::PlayAgain) {
            const Point page =
                Middle(screen == practice::Screen::ScorePanel ? practice::ScorePanelButton()
                                                              : practice::OkButton());
            ASSERT_EQ(Click(page, "primary"), 204);
            mirror.PrimaryClick(page);
            ++presses;
        } else {
            site_.Advance(250);
            mirror.Advance(250);
        }
        // Every change of the picture is a new frame showing the game as it is.
        const std::uint64_t latest = site_.Latest().number;
        if (latest > shown) {
            const httplib::Result frame = Frame(shown);
            ASSERT_TRUE(frame);
            ASSERT_EQ(frame->get_header_value("X-Frame"), std::to_string(latest));
            ASSERT_EQ(FirstDifference(frame->body, mirror), "")
                << "after " << picks << " picks and " << presses << " presses";
            shown = latest;
        }
    }
    const std::string record = Record();
    EXPECT_EQ(JsonField(record, "games"), "2");
    EXPECT_EQ(JsonField(record, "results"), JsonArray(mirror.Results()));
    EXPECT_EQ(JsonField(record, "best"),
              std::to_string(*std::max_element(mirror.Results().begin(), mirror.Results().end())));
    EXPECT_EQ(JsonField(record, "picks"), std::to_string(picks));
    EXPECT_EQ(JsonField(record, "buttonPresses"), std::to_string(presses));
    EXPECT_EQ(JsonField(record, "refusedPicks"), "0");
    EXPECT_EQ(JsonField(record, "missedPresses"), "0");
    EXPECT_EQ(JsonField(record, "screen"), "\"end-of-game\"");
}

TEST_F(PageServerTest, AWaitingFrameRequestWakesAtTheNextChange) {
    std::optional<httplib::Result> waited;
    std::thread reader([&] { waited.emplace(Frame(1)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(Click(SquareMiddle(practice::PracticeGame(kSeed).Rules().LegalPicks().front()),
                    "secondary"),
              204);
    reader.join();
    ASSERT_TRUE(waited && *waited);
    EXPECT_EQ((*waited)->status, 200);
    EXPECT_EQ((*waited)->get_header_value("X-Frame"), "2");

    // Nothing changes: the request ends empty-handed, naming the frame still shown.
    const httplib::Result unchanged = Frame(2);
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 204);
    EXPECT_EQ(unchanged->get_header_value("X-Frame"), "2");
}

TEST_F(PageServerTest, ASecondServerOnTheSamePortIsRefused) {
    PracticeSite other(kSeed, 100);
    PageServer second(other);
    std::string error;
    EXPECT_EQ(second.Start(port_, &error), -1);
    EXPECT_NE(error.find(std::to_string(port_)), std::string::npos) << error;
    EXPECT_EQ(Send("GET", "/record"), 200);
}

TEST_F(PageServerTest, AFloodOfClicksFromManyClientsIsCountedWholeAndTheServerGoesOn) {
    constexpr int kClients = 4;
    constexpr int kClicksEach = 100;
    std::atomic<int> primary{0};
    std::atomic<int> secondary{0};
    std::atomic<int> refusedOutside{0};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            std::mt19937 random(static_cast<unsigned>(c));
            httplib::Client client("127.0.0.1", port_);
            for (int i = 0; i < kClicksEach; ++i) {
                const int x = static_cast<int>(random() % 900);
                const int y = static_cast<int>(random() % 650);
                const bool isPrimary = random() % 4 == 0;
                const httplib::Result result =
                    client.Post("/click?x=" + std::to_string(x) + "&y=" + std::to_string(y) +
                                "&button=" + (isPrimary ? "primary" : "secondary"));
                const bool inside = x < practice::kPageWidth && y < practice::kPageHeight;
                const int status = result ? result->status : -1;
                if (status != (inside ? 204 : 400)) {
                    ++unexpected;
                } else if (!inside) {
                    ++refusedOutside;
                } else {
                    ++(isPrimary ? primary : secondary);
                }
            }
        });
    }
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(unexpected, 0);
    EXPECT_GT(refusedOutside, 0);
    const std::string record = Record();
    EXPECT_EQ(std::stoi(JsonField(record, "picks")) + std::stoi(JsonField(record, "refusedPicks")),
              secondary.load());
    EXPECT_EQ(std::stoi(JsonField(record, "buttonPresses")) +
                  std::stoi(JsonField(record, "missedPresses")),
              primary.load());
    // The frame shown is the game after all those picks.
    const httplib::Result frame = Frame(0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->body.size(), std::size_t{practice::kPageWidth * practice::kPageHeight * 4});
}

class ZoomedPageServerTest : public PageServerTest {
  protected:
    ZoomedPageServerTest() : PageServerTest(125) {}
};

TEST_F(ZoomedPageServerTest, ControlZeroBringsTheGameBackTo100PercentOnce) {
    practice::PracticeGame mirror(kSeed);
    mirror.SetZoomPercent(125);
    const httplib::Result zoomed = Frame(0);
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(FirstDifference(zoomed->body, mirror), "");
    EXPECT_EQ(JsonField(Record(), "zoom"), "125");

    // The second Control+0 changes nothing, so it makes no new frame.
    for (int press = 0; press < 2; ++press) {
        ASSERT_EQ(Send("POST", "/key?name=control%2B0"), 204);
        EXPECT_EQ(JsonField(Record(), "zoom"), "100");
        EXPECT_EQ(JsonField(Record(), "frame"), "2");
    }
    mirror.ResetZoom();
    const httplib::Result reset = Frame(1);
    ASSERT_TRUE(reset);
    EXPECT_EQ(FirstDifference(reset->body, mirror), "");
}

}  // namespace
