#pragma once

#include <httplib.h>

#include <string>

// An HTTP server whose connections cannot be held by a client that sends slowly or sends too
// much: each request must arrive whole within 3 s from its first byte, a connection that brings
// no request within 5 s is closed, and so is one whose request came with a body, after the
// answer (the body may not have been read). 64 threads serve at once, so that real requests are
// answered while slow connections wait for their limit.
class BoundedServer : public httplib::Server {
  public:
    BoundedServer();

    // Binds to `host` at `port` (0: a free port of the system's choice) with room for a burst of
    // connections; the port bound, or -1.
    int Bind(const std::string& host, int port);

  private:
    bool process_and_close_socket(socket_t sock) override;
};
