// What the program costs while it only watches the game: tavrelix on a private X server beside
// the practice game in a window of its own (played, so its screens pass with time), left in its
// hint mode, whose timers run at their usual periods, for a while (60 s unless told otherwise).
// Prints the share of one core the program used over that time (user and system time over wall
// time), its resident memory now and at most (VmRSS, VmHWM), how often its threads woke up, and
// the X server's share.
// Usage: monitor_cpu [--seconds N]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/x11/X11Platform.h"
#include "tools/ui/TavrelixProcess.h"
#include "tools/x11/ProcessUsage.h"
#include "tools/x11/TestWindow.h"
#include "tools/x11/XvfbServer.h"

namespace {

// Monitoring finds the game and reads it within a few of its periods; the measuring starts after.
constexpr int kSettleSeconds = 8;

int Fail(const std::string& message) {
    std::fprintf(stderr, "monitor_cpu: %s\n", message.c_str());
    return 1;
}

double Share(double cpuSeconds, double wallSeconds) {
    return wallSeconds > 0 ? 100.0 * cpuSeconds / wallSeconds : 0;
}

int Measure(int seconds) {
    std::string error;
    const auto server = XvfbServer::Start(XvfbOptions{}, &error);
    if (!server) {
        return Fail(error);
    }
    const auto game = TestWindow::Start(server->display(),
                                        TestWindowOptions().Seed(5).At(300, 0).Playing(), &error);
    if (!game) {
        return Fail(error);
    }
    const auto x11 = X11Platform::Open({server->display()}, &error);
    if (!x11) {
        return Fail(error);
    }
    const std::string settings = "/tmp/tavrelix-monitor-cpu-" + std::to_string(::getpid()) + ".ini";
    {
        std::ofstream file(settings);
        file << "[OPTIONS]\nAlwaysHint=1\n";
    }
    const auto program =
        TavrelixProcess::Start(x11->platform(), server->display(), settings, &error);
    if (!program) {
        std::remove(settings.c_str());
        return Fail(error);
    }
    std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));

    const auto startedAt = std::chrono::steady_clock::now();
    const auto programBefore = ReadProcessUsage(program->pid());
    const auto serverBefore = ReadProcessUsage(server->serverPid());
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const auto programAfter = ReadProcessUsage(program->pid());
    const auto serverAfter = ReadProcessUsage(server->serverPid());
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    program->Stop();
    std::remove(settings.c_str());
    if (!programBefore || !programAfter || !serverBefore || !serverAfter) {
        return Fail("the program or the X server ended while it was measured");
    }
    std::printf(
        "monitoring for %.1f s beside the practice game (hint mode, timers at 1500 and "
        "5000 ms)\n",
        wall);
    std::printf(
        "tavrelix:   %.3f %% of one core (%.3f s of CPU), VmRSS %ld kB, VmHWM %ld kB, "
        "%.1f wake-ups a second\n",
        Share(programAfter->cpuSeconds - programBefore->cpuSeconds, wall),
        programAfter->cpuSeconds - programBefore->cpuSeconds, programAfter->residentKb,
        programAfter->peakResidentKb,
        static_cast<double>(programAfter->wakeups - programBefore->wakeups) / wall);
    std::printf("X server:   %.3f %% of one core\n",
                Share(serverAfter->cpuSeconds - serverBefore->cpuSeconds, wall));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    int seconds = 60;
    if (argc == 3 && std::string(argv[1]) == "--seconds") {
        seconds = std::atoi(argv[2]);
    }
    if (argc != 1 && (argc != 3 || seconds <= 0)) {
        std::fputs("Usage: monitor_cpu [--seconds N]\n", stderr);
        return 2;
    }
    return Measure(seconds);
}
