#include "tools/page/BoundedServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kRequestLimit{3000};
constexpr std::chrono::milliseconds kIdleLimit{5000};
// The longest wait for the client to take more of an answer.
constexpr std::chrono::milliseconds kWriteLimit{5000};
constexpr int kRequestsPerConnection = 100;
constexpr std::size_t kThreads = 64;
// Connections waiting to be accepted.
constexpr int kBacklog = 256;

// How often a wait looks whether the server is stopping.
constexpr std::chrono::milliseconds kStopCheck{100};
// What is read and thrown away of a refused body before the connection closes, so that the
// answer reaches the client instead of a reset.
constexpr std::chrono::milliseconds kLingerTime{300};
constexpr std::size_t kLingerBytes = std::size_t{1} << 20;

void Address(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                            : getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ip.clear();
    port = 0;
    if (result != 0) {
        return;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        port = ntohs(in->sin6_port);
    }
    ip = text;
}

// A connection's socket, read through a buffer, where every wait ends at a deadline or when the
// server stops.
class DeadlineStream final : public httplib::Stream {
  public:
    DeadlineStream(socket_t sock, const std::atomic<socket_t>& listening,
                   std::chrono::milliseconds writeLimit)
        : sock_(sock), listening_(listening), writeLimit_(writeLimit) {}

    // Waits up to `limit` for the first byte of the next request.
    bool AwaitRequest(std::chrono::milliseconds limit) {
        return begin_ < end_ || Wait(POLLIN, Clock::now() + limit);
    }
    // The request that begins now is read whole by `limit` from now, or not at all.
    void LimitRequest(std::chrono::milliseconds limit) { readDeadline_ = Clock::now() + limit; }

    bool is_readable() const override { return begin_ < end_ || Wait(POLLIN, readDeadline_); }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + writeLimit_); }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (!Wait(POLLIN, readDeadline_)) {
                return -1;
            }
            ssize_t received = 0;
            do {
                received = recv(sock_, buffer_, sizeof buffer_, 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) {
                return received;
            }
            begin_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_ + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t sent = 0;
        do {
            sent = send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(sock_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(sock_, false, ip, port);
    }
    socket_t socket() const override { return sock_; }

  private:
    // Whether the socket is ready for `events` (or closed or failed, which the next call
    // reports) before `deadline`.
    bool Wait(short events, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || listening_ == INVALID_SOCKET) {
                return false;
            }
            pollfd entry{sock_, events, 0};
            const int ready = poll(&entry, 1, static_cast<int>(std::min(left, kStopCheck).count()));
            if (ready > 0) {
                return true;
            }
            if (ready < 0 && errno != EINTR) {
                return false;
            }
        }
    }

    socket_t sock_;
    const std::atomic<socket_t>& listening_;
    std::chrono::milliseconds writeLimit_;
    Clock::time_point readDeadline_ = Clock::now();
    char buffer_[4096] = {};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Ends the connection so that an answer already sent is not lost to a reset: no more writing,
// then what the client still sends is read briefly and thrown away.
void CloseGently(socket_t sock) {
    shutdown(sock, SHUT_WR);
    const Clock::time_point until = Clock::now() + kLingerTime;
    std::size_t drained = 0;
    char sink[4096];
    while (drained < kLingerBytes) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd entry{sock, POLLIN, 0};
        if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t received = recv(sock, sink, sizeof sink, 0);
        if (received <= 0) {
            break;
        }
        drained += static_cast<std::size_t>(received);
    }
    close(sock);
}

bool CarriesBody(const httplib::Request& req) {
    return req.has_header("Transfer-Encoding") ||
           (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
}

}  // namespace

BoundedServer::BoundedServer() {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
}

int BoundedServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // httplib listens with a queue of 5: the connections of a burst beyond it have their first
    // packet dropped and retried only a second or more later.
    if (bound >= 0 && ::listen(svr_sock_, kBacklog) != 0) {
        return -1;
    }
    return bound;
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    DeadlineStream stream(sock, svr_sock_, kWriteLimit);
    bool served = true;
    for (int count = 0; count < kRequestsPerConnection; ++count) {
        if (!stream.AwaitRequest(kIdleLimit)) {
            break;
        }
        stream.LimitRequest(kRequestLimit);
        bool closed = false;
        bool bodySent = false;
        served = process_request(stream, count + 1 == kRequestsPerConnection, closed,
                                 [&bodySent](httplib::Request& req) {
                                     bodySent = CarriesBody(req);
                                     if (bodySent) {
                                         // The answer tells the client that the connection ends.
                                         req.headers.erase("Connection");
                                         req.set_header("Connection", "close");
                                     }
                                 });
        if (!served || closed || bodySent) {
            break;
        }
    }
    CloseGently(sock);
    return served;
}
