#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/x11/ChildProcess.h"

struct XvfbOptions {
    int width = 1280;
    int height = 1024;
    int depth = 24;
    // Extensions the server leaves out, such as "MIT-SHM" or "XTEST".
    std::vector<std::string> disabledExtensions;
    // Whether openbox manages the windows.
    bool windowManager = true;

    XvfbOptions& Without(std::string extension) {
        disabledExtensions.push_back(std::move(extension));
        return *this;
    }
    XvfbOptions& WithoutWindowManager() {
        windowManager = false;
        return *this;
    }
};

// A private X server for tests and benchmarks, on a display number it picks itself, with
// openbox when asked for. Both end with the object.
class XvfbServer {
  public:
    // Starts the server (and openbox) and waits until they are ready; null with the reason in
    // `error` when they cannot start.
    static std::unique_ptr<XvfbServer> Start(const XvfbOptions& options, std::string* error);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // The display name, such as ":97".
    const std::string& display() const { return display_; }
    // The server's process, for figures of its CPU time.
    pid_t serverPid() const { return server_->pid(); }
    // Ends openbox, then the server. Safe to call twice.
    void Stop();

  private:
    XvfbServer() = default;

    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
};
