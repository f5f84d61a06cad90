#pragma once

#include <memory>
#include <string>
#include <thread>

#include "tools/page/PracticeSite.h"

class BoundedServer;

// The practice game's web page on 127.0.0.1:
//   GET  /                   the page: the game's frame drawn pixel for pixel into a canvas
//   GET  /frame?after=N      the first frame numbered above N as raw RGBA rows (848 x 600,
//                            header X-Frame: its number), waiting up to a second; 204 when
//                            none came
//   POST /click?x=X&y=Y&button=primary|secondary   a click at page pixel (X, Y)
//   POST /key?name=control+0                        the keys the game reads
//   GET  /record             the game's record as JSON (see RecordJson)
// Anything else gets 404 or 405, a malformed request 400, each with a one-line reason. Only the
// page itself may drive the game: a request whose Host is not the server's own address
// (127.0.0.1 or localhost with its port), or that comes from a page of another origin, gets 403;
// a body of more than 4096 bytes 413, and one of no stated length (chunked) 411, before any of
// it is read. Slow or silent connections are closed after a few seconds (tools/page/
// BoundedServer.h), so they cannot keep the page's own requests waiting.
class PageServer {
  public:
    explicit PageServer(PracticeSite& site);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Listens on 127.0.0.1 at `port` (0: a free port of the system's choice) and serves on a
    // thread of its own. The port, or -1 with the reason in `error`.
    int Start(int port, std::string* error);
    // Stops serving and waits for the server's threads. Safe to call twice.
    void Stop();

  private:
    PracticeSite& site_;
    std::unique_ptr<BoundedServer> server_;
    // The port served, set before the first request comes.
    int port_ = 0;
    std::thread thread_;
};

// The page's HTML.
const std::string& PageHtml();
