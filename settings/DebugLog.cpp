#include "settings/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "settings/BesideSettings.h"

namespace {

constexpr std::size_t kMaxTextBytes = 65536;

// Any thread may log, so the log's place and its first-write flag are locked.
std::mutex logMutex;
std::string logPath;
bool logCleared = false;

}  // namespace

void DebugLog(const char* format, ...) {
    std::vector<char> text(kMaxTextBytes);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    const std::lock_guard lock(logMutex);
    if (logPath.empty()) {
        logPath = BesideSettingsFile("Tavrel-debug.log");
    }
    if (!logCleared) {
        std::remove(logPath.c_str());
        logCleared = true;
    }
    std::FILE* file = std::fopen(logPath.c_str(), "a");
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "%s\n", text.data());
    std::fclose(file);
}

void SetDebugLogPath(std::string path) {
    const std::lock_guard lock(logMutex);
    logPath = std::move(path);
    logCleared = false;
}
