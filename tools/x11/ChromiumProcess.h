#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tools/x11/ChildProcess.h"

// Chromium on `display` with a private profile of its own, showing `url` in a 1000 x 780 window
// at the screen's top-left corner, as the browser tests meet it. The profile goes with it.
class ChromiumProcess {
  public:
    // Nothing, with `error` set, when Chromium cannot be started.
    static std::unique_ptr<ChromiumProcess> Start(const std::string& display,
                                                  const std::string& url, std::string* error);
    ChromiumProcess(const ChromiumProcess&) = delete;
    ChromiumProcess& operator=(const ChromiumProcess&) = delete;
    // Stops the browser and removes its profile.
    ~ChromiumProcess();

    // Ends the browser; safe to call twice.
    void Stop() { process_->Stop(); }

  private:
    ChromiumProcess(std::unique_ptr<ChildProcess> process, std::filesystem::path profile)
        : process_(std::move(process)), profile_(std::move(profile)) {}

    std::unique_ptr<ChildProcess> process_;
    std::filesystem::path profile_;
};
