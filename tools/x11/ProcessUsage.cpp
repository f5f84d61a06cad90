#include "tools/x11/ProcessUsage.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// utime and stime, fields 14 and 15 of /proc/PID/stat, in clock ticks. The command name
// (field 2) may hold spaces, so the fields are counted after its closing parenthesis.
std::optional<double> CpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) {
        return std::nullopt;
    }
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    // Fields 3 to 13 come before utime.
    for (int skipped = 3; skipped <= 13; ++skipped) {
        fields >> field;
    }
    unsigned long long userTicks = 0;
    unsigned long long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) {
        return std::nullopt;
    }
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The number on a "Name:   1234 kB" line of /proc/PID/status; 0 when it is missing.
long StatusKb(const std::string& status, const std::string& name) {
    const std::size_t at = status.find("\n" + name + ":");
    if (at == std::string::npos) {
        return 0;
    }
    std::istringstream value(status.substr(at + name.size() + 2));
    long kb = 0;
    value >> kb;
    return kb;
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << "\n" << file.rdbuf();
    return text.str();
}

// The voluntary context switches of every thread of the process.
long Wakeups(pid_t pid) {
    long wakeups = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        wakeups += StatusKb(ReadAll(task.path().string() + "/status"), "voluntary_ctxt_switches");
    }
    return wakeups;
}

}  // namespace

std::optional<ProcessUsage> ReadProcessUsage(pid_t pid) {
    const std::optional<double> cpu = CpuSeconds(pid);
    const std::string status = ReadAll("/proc/" + std::to_string(pid) + "/status");
    if (!cpu || status.size() <= 1) {
        return std::nullopt;
    }
    return ProcessUsage{*cpu, StatusKb(status, "VmRSS"), StatusKb(status, "VmHWM"), Wakeups(pid)};
}
