#include "tools/x11/ChromiumProcess.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// Chromium's helper processes may still write into the profile for a moment after the browser
// has ended, so a file can vanish while the folder is being removed: the removal is tried again.
void RemoveProfile(const std::filesystem::path& profile) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        std::error_code error;
        std::filesystem::remove_all(profile, error);
        if (!std::filesystem::exists(profile, error) ||
            std::chrono::steady_clock::now() > deadline) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

std::unique_ptr<ChromiumProcess> ChromiumProcess::Start(const std::string& display,
                                                        const std::string& url,
                                                        std::string* error) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tavrelix-chromium-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        *error = "Cannot make a profile folder: " + std::string(std::strerror(errno));
        return nullptr;
    }
    auto process = ChildProcess::Start(
        {"chromium", "--no-sandbox", "--test-type", "--no-first-run", "--no-default-browser-check",
         "--disable-gpu", "--user-data-dir=" + folder, "--window-position=0,0",
         "--window-size=1000,780", url},
        display, ChildOutput::Discard, error);
    if (!process) {
        RemoveProfile(folder);
        return nullptr;
    }
    return std::unique_ptr<ChromiumProcess>(new ChromiumProcess(std::move(process), folder));
}

ChromiumProcess::~ChromiumProcess() {
    process_->Stop();
    RemoveProfile(profile_);
}
