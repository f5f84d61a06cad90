#include "tools/page/PageServer.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "tools/page/BoundedServer.h"

namespace {

constexpr int kLongPollMs = 1000;
// No request of the page has a body; this much is allowed and read, more is refused unread.
constexpr std::size_t kMaxBody = 4096;

struct Route {
    std::string_view path;
    std::string_view method;
};
constexpr std::array<Route, 5> kRoutes = {
    {{"/", "GET"}, {"/frame", "GET"}, {"/click", "POST"}, {"/key", "POST"}, {"/record", "GET"}}};

void Fail(httplib::Response& res, int status, const std::string& reason) {
    res.status = status;
    res.set_content(reason + "\n", "text/plain");
}

// Why a request may not reach the game at all (its status and reason), nothing when it may:
// another site's page (a foreign Origin, or in Host a name of another site that resolves to
// 127.0.0.1) must not drive the game through the user's browser, and a body is never read
// beyond the limit.
std::optional<std::pair<int, std::string>> Refusal(const httplib::Request& req, int port) {
    const std::string ownPort = ":" + std::to_string(port);
    const std::string host = req.get_header_value("Host");
    if (host != "127.0.0.1" + ownPort && host != "localhost" + ownPort) {
        return std::pair{403, "this page is served only as http://127.0.0.1" + ownPort +
                                  "/ (Host was \"" + host + "\")"};
    }
    if (req.has_header("Origin") && req.get_header_value("Origin") != "http://" + host) {
        return std::pair{403, "requests from another site's page are refused (Origin was \"" +
                                  req.get_header_value("Origin") + "\")"};
    }
    if (req.has_header("Transfer-Encoding")) {
        return std::pair{411, "a body must come with its length (Content-Length)"};
    }
    if (req.has_header("Content-Length")) {
        std::size_t length = 0;
        const std::string text = req.get_header_value("Content-Length");
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), length);
        if (error != std::errc() || stop != text.data() + text.size() || length > kMaxBody) {
            return std::pair{
                413, "a body may have at most " + std::to_string(kMaxBody) + " bytes (HTTP 413)"};
        }
    }
    return std::nullopt;
}

// A whole decimal number in [0, limit); nothing for anything else.
std::optional<int> ParseCoordinate(const std::string& text, int limit) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0 || value >= limit) {
        return std::nullopt;
    }
    return value;
}

void Click(PracticeSite& site, const httplib::Request& req, httplib::Response& res) {
    const std::optional<int> x = ParseCoordinate(req.get_param_value("x"), practice::kPageWidth);
    const std::optional<int> y = ParseCoordinate(req.get_param_value("y"), practice::kPageHeight);
    if (!x || !y) {
        Fail(res, 400,
             "x and y must be whole numbers inside the page (0-" +
                 std::to_string(practice::kPageWidth - 1) + ", 0-" +
                 std::to_string(practice::kPageHeight - 1) + ")");
        return;
    }
    const std::string button = req.get_param_value("button");
    if (button == "primary") {
        site.PrimaryClick({*x, *y});
    } else if (button == "secondary") {
        site.SecondaryClick({*x, *y});
    } else {
        Fail(res, 400, "button must be primary or secondary");
        return;
    }
    res.status = 204;
}

void Key(PracticeSite& site, const httplib::Request& req, httplib::Response& res) {
    if (req.get_param_value("name") != "control+0") {
        Fail(res, 400, "the only key the game reads is control+0");
        return;
    }
    site.ResetZoom();
    res.status = 204;
}

void SendFrame(PracticeSite& site, const httplib::Request& req, httplib::Response& res) {
    std::uint64_t after = 0;
    if (req.has_param("after")) {
        const std::string text = req.get_param_value("after");
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, after);
        if (text.empty() || error != std::errc() || stop != end) {
            Fail(res, 400, "after must be a frame number");
            return;
        }
    }
    const PracticeSite::Frame frame = site.WaitAfter(after, kLongPollMs);
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Frame", std::to_string(frame.number));
    if (frame.number <= after) {
        res.status = 204;
        return;
    }
    res.set_content(*frame.rgba, "application/octet-stream");
}

}  // namespace

PageServer::PageServer(PracticeSite& site)
    : site_(site), server_(std::make_unique<BoundedServer>()) {
    httplib::Server& server = *server_;
    server.set_payload_max_length(kMaxBody);
    // Without SO_REUSEPORT, which httplib sets by default: a second server must not share the
    // port and take half of the page's requests.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_pre_routing_handler(
        [this](const httplib::Request& req,
               httplib::Response& res) -> httplib::Server::HandlerResponse {
            if (const auto refusal = Refusal(req, port_)) {
                Fail(res, refusal->first, refusal->second);
                return httplib::Server::HandlerResponse::Handled;
            }
            bool known = false;
            for (const Route& route : kRoutes) {
                if (req.path == route.path) {
                    known = true;
                    if (req.method == route.method) {
                        return httplib::Server::HandlerResponse::Unhandled;
                    }
                }
            }
            if (!known) {
                Fail(res, 404, "no such page: " + req.path);
            } else {
                Fail(res, 405, req.method + " is not allowed on " + req.path);
            }
            return httplib::Server::HandlerResponse::Handled;
        });
    // Refusals of httplib's own (a request too long or malformed) get a reason too.
    server.set_error_handler(
        httplib::Server::Handler([](const httplib::Request&, httplib::Response& res) {
            if (res.body.empty()) {
                res.set_content("request refused (HTTP " + std::to_string(res.status) + ")\n",
                                "text/plain");
            }
        }));
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(PageHtml(), "text/html; charset=utf-8");
    });
    server.Get("/frame", [this](const httplib::Request& req, httplib::Response& res) {
        SendFrame(site_, req, res);
    });
    server.Post("/click", [this](const httplib::Request& req, httplib::Response& res) {
        Click(site_, req, res);
    });
    server.Post("/key", [this](const httplib::Request& req, httplib::Response& res) {
        Key(site_, req, res);
    });
    server.Get("/record", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content(RecordJson(site_.Snapshot()) + "\n", "application/json");
    });
}

PageServer::~PageServer() {
    Stop();
}

int PageServer::Start(int port, std::string* error) {
    const int bound = server_->Bind("127.0.0.1", port);
    if (bound < 0) {
        *error = "cannot listen on 127.0.0.1 port " + std::to_string(port) + " (is it in use?)";
        return -1;
    }
    port_ = bound;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return bound;
}

void PageServer::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    site_.Close();
    server_->stop();
    thread_.join();
}
