#include "tools/page/PageServer.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr int kLongPollMs = 1000;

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
    : site_(site), server_(std::make_unique<httplib::Server>()) {
    httplib::Server& server = *server_;
    server.set_payload_max_length(4096);
    // Without SO_REUSEPORT, which httplib sets by default: a second server must not share the
    // port and take half of the page's requests.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_pre_routing_handler([](const httplib::Request& req,
                                      httplib::Response& res) -> httplib::Server::HandlerResponse {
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
    const int bound = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                                : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) {
        *error = "cannot listen on 127.0.0.1 port " + std::to_string(port) + " (is it in use?)";
        return -1;
    }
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
