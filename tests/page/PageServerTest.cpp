#include <httplib.h>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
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
        {"a primary click on the score panel's button beside the game, while it is hidden",
         "primary",
         [](const practice::PracticeGame&) {
             const practice::Rect button = practice::ScorePanelButton();
             return Point{practice::kGameInPage.x + button.right - 1,
                          practice::kGameInPage.y + button.top};
         },
         "missedPresses", false, "1", false},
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

struct ForeignRequest {
    std::string name;
    httplib::Headers headers;  // {PORT} stands for the server's port
    int status;
    std::string reason;  // a part of the reply's text
};

// Only the page itself may drive the game: a request whose Host is not the server's own address
// (another site's name that resolves to 127.0.0.1 would pass the browser's same-origin checks)
// or that another site's page sends is refused, and the game does not see it. A legal pick is
// sent, so that any request let through changes the record.
TEST_F(PageServerTest, RequestsNotFromThePageItselfAreRefused) {
    const std::string before = Record();
    const Point pick = SquareMiddle(practice::PracticeGame(kSeed).Rules().LegalPicks().front());
    const std::vector<ForeignRequest> cases = {
        {"another site's name", {{"Host", "game.example:{PORT}"}}, 403, "Host"},
        {"another port", {{"Host", "127.0.0.1:{OTHER}"}}, 403, "Host"},
        {"no port", {{"Host", "127.0.0.1"}}, 403, "Host"},
        {"an empty Host", {{"Host", ""}}, 403, "Host"},
        {"another site's page", {{"Origin", "https://game.example"}}, 403, "Origin"},
        {"a page of no origin", {{"Origin", "null"}}, 403, "Origin"},
        {"the same address over https", {{"Origin", "https://127.0.0.1:{PORT}"}}, 403, "Origin"},
        {"the same address on another port",
         {{"Origin", "http://127.0.0.1:{OTHER}"}},
         403,
         "Origin"},
        {"localhost's page sent to 127.0.0.1",
         {{"Origin", "http://localhost:{PORT}"}},
         403,
         "Origin"},
    };
    const auto filled = [&](std::string value) {
        for (const auto& [name, number] : {std::pair{"{PORT}", port_}, {"{OTHER}", port_ + 1}}) {
            const std::size_t at = value.find(name);
            if (at != std::string::npos) {
                value.replace(at, std::string(name).size(), std::to_string(number));
            }
        }
        return value;
    };
    for (const ForeignRequest& foreign : cases) {
        SCOPED_TRACE(foreign.name);
        httplib::Headers headers;
        for (const auto& [name, value] : foreign.headers) {
            headers.emplace(name, filled(value));
        }
        const httplib::Result result =
            Client().Post("/click?x=" + std::to_string(pick.x) + "&y=" + std::to_string(pick.y) +
                              "&button=secondary",
                          headers, "", "text/plain");
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, foreign.status);
        EXPECT_NE(result->body.find(foreign.reason), std::string::npos) << result->body;
    }
    EXPECT_EQ(Record(), before);

    // What the browser sends for the page's own requests, under either name of the address.
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const std::string address = host + ":" + std::to_string(port_);
        const httplib::Headers own = {{"Host", address}, {"Origin", "http://" + address}};
        const httplib::Result result =
            Client().Post("/key?name=control%2B0", own, "", "text/plain");
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, 204);
        const httplib::Result page = Client().Get("/", {{"Host", address}});
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
    }
}

// A connection to the server made by hand, for clients that misbehave.
class RawConnection {
  public:
    explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 &&
                     connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // A send that the server does not take within a second fails instead of waiting on.
        const timeval second{1, 0};
        setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
    }
    ~RawConnection() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return connected_; }

    // Whether all of `data` was taken.
    bool Send(const std::string& data) {
        std::size_t done = 0;
        while (done < data.size()) {
            const ssize_t sent = send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }

    // What the server sends until it closes the connection, waiting at most `limit`; nothing
    // when it is still open then.
    std::optional<std::string> ReplyUntilClosed(std::chrono::milliseconds limit) {
        std::string reply;
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd entry{fd_, POLLIN, 0};
            if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[4096];
            const ssize_t received = recv(fd_, buffer, sizeof buffer, 0);
            if (received <= 0) {
                return reply;  // closed, or reset
            }
            reply.append(buffer, static_cast<std::size_t>(received));
        }
    }

  private:
    int fd_;
    bool connected_ = false;
};

std::string RequestHead(const std::string& line, int port, const std::string& more = "") {
    return line + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + more;
}

// Sends `head` a byte at a time, one every `pause`, until the server closes the connection;
// how long it stayed open, or nothing when it was still open after `limit`.
std::optional<std::chrono::milliseconds> OpenWhileSendingSlowly(RawConnection& connection,
                                                                const std::string& head,
                                                                std::chrono::milliseconds pause,
                                                                std::chrono::milliseconds limit) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t sent = 0; std::chrono::steady_clock::now() - start < limit; ++sent) {
        if (sent < head.size() && !connection.Send(head.substr(sent, 1))) {
            break;
        }
        if (connection.ReplyUntilClosed(pause)) {
            break;
        }
    }
    const auto open = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    return open < limit ? std::optional(open) : std::nullopt;
}

struct Abuse {
    std::string name;
    // What went wrong, or "" when the server coped.
    std::function<std::string(int port)> act;
    std::chrono::milliseconds bound;  // the longest the row may take
};

// Clients that send too much, too slowly or nothing at all cannot hold the server: each is cut
// off within a few seconds without the game seeing anything, and real requests are served
// while fifty of them hang on.
TEST_F(PageServerTest, AbusiveClientsAreCutOffAndRealRequestsGoOn) {
    using std::chrono::milliseconds;
    const std::string before = Record();
    const Point pick = SquareMiddle(practice::PracticeGame(kSeed).Rules().LegalPicks().front());
    const std::string pickLine = "POST /click?x=" + std::to_string(pick.x) +
                                 "&y=" + std::to_string(pick.y) + "&button=secondary";
    const std::vector<Abuse> cases = {
        {"a chunked body of 256 MB",
         [&](int port) -> std::string {
             RawConnection connection(port);
             if (!connection.Send(
                     RequestHead(pickLine, port, "Transfer-Encoding: chunked\r\n\r\n"))) {
                 return "the request's head was not taken";
             }
             const std::string chunk = "100000\r\n" + std::string(1 << 20, 'x') + "\r\n";
             int taken = 0;
             while (taken < 256 && connection.Send(chunk)) {
                 ++taken;
             }
             const std::optional<std::string> reply =
                 connection.ReplyUntilClosed(milliseconds(3000));
             if (taken >= 64) {
                 return std::to_string(taken) + " MB of the body were taken";
             }
             if (!reply) {
                 return "the connection stayed open";
             }
             // The answer may be lost to a reset when the client goes on sending.
             return reply->empty() || reply->rfind("HTTP/1.1 411", 0) == 0
                        ? ""
                        : "the reply was " + reply->substr(0, 40);
         },
         milliseconds(8000)},
        {"a request's head sent a byte every 500 ms",
         [&](int port) -> std::string {
             RawConnection connection(port);
             const std::string head = RequestHead("GET /record", port) +
                                      "X-Padding: " + std::string(200, 'p') + "\r\n\r\n";
             const auto open =
                 OpenWhileSendingSlowly(connection, head, milliseconds(500), milliseconds(12000));
             return open ? "" : "the connection was still open after 12 s";
         },
         milliseconds(6000)},
        {"a connection that sends nothing",
         [&](int port) -> std::string {
             RawConnection connection(port);
             return connection.ReplyUntilClosed(milliseconds(12000))
                        ? ""
                        : "the connection was still open after 12 s";
         },
         milliseconds(8000)},
        {"fifty connections sending their heads a byte every 500 ms while the page plays",
         [&](int port) -> std::string {
             std::vector<std::unique_ptr<RawConnection>> slow;
             for (int i = 0; i < 50; ++i) {
                 slow.push_back(std::make_unique<RawConnection>(port));
                 slow.back()->Send("G");
             }
             std::atomic<bool> done{false};
             std::thread dribble([&] {
                 const std::string rest = RequestHead("ET /record", port) +
                                          "X-Padding: " + std::string(200, 'p') + "\r\n\r\n";
                 for (std::size_t sent = 0; !done && sent < rest.size(); ++sent) {
                     for (const auto& connection : slow) {
                         connection->Send(rest.substr(sent, 1));
                     }
                     std::this_thread::sleep_for(milliseconds(500));
                 }
             });
             std::string failures;
             for (int i = 0; i < 10; ++i) {
                 httplib::Client client("127.0.0.1", port);
                 client.set_connection_timeout(2);
                 client.set_read_timeout(2);
                 const httplib::Result result = client.Get("/record");
                 if (!result || result->status != 200) {
                     failures += " request " + std::to_string(i) + " failed;";
                 }
                 std::this_thread::sleep_for(milliseconds(200));
             }
             done = true;
             dribble.join();
             return failures;
         },
         milliseconds(8000)},
    };
    for (const Abuse& abuse : cases) {
        SCOPED_TRACE(abuse.name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(abuse.act(port_), "");
        EXPECT_LE(std::chrono::steady_clock::now() - start, abuse.bound);
        // The server is still there for the page.
        EXPECT_EQ(Send("GET", "/record"), 200);
    }
    EXPECT_EQ(Record(), before);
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
