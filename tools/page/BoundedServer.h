#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

// An HTTP server whose connections cannot be held by a client that sends slowly or sends too
// much: each request must arrive whole within a time limit from its first byte, a connection
// that brings no request within the idle limit is closed, and a connection whose request came
// with a body is closed after the answer (the body may not have been read). Many threads serve
// at once, so that real requests are answered while slow connections wait for their limit.
class BoundedServer : public httplib::Server {
  public:
    struct Limits {
        std::chrono::milliseconds request{3000};
        std::chrono::milliseconds idle{5000};
        // The longest wait for the client to take more of an answer.
        std::chrono::milliseconds write{5000};
        int requestsPerConnection = 100;
        int threads = 64;
        // Connections waiting to be accepted.
        int backlog = 256;
    };

    BoundedServer();
    explicit BoundedServer(const Limits& limits);

    // Binds to `host` at `port` (0: a free port of the system's choice) with room for a burst of
    // connections; the port bound, or -1.
    int Bind(const std::string& host, int port);

  private:
    bool process_and_close_socket(socket_t sock) override;

    Limits limits_;
};
