// Serves the practice game as a web page on 127.0.0.1 and prints where:
//   practice page at http://127.0.0.1:<port>/
// then one line as each game ends ("game <n> result <score>") until SIGINT or SIGTERM.
// Options: --port P (0, the default, takes a free port), --seed N, --zoom PERCENT (the game's
// own zoom until it receives Control+0), --skin DIR (the game wears the skin in that folder).

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "tools/SkinFolder.h"
#include "tools/page/PageServer.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) {
    stopRequested = true;
}

bool ParseNumber(const char* text, long long low, long long high, long long* value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), *value);
    return error == std::errc() && end == view.data() + view.size() && *value >= low &&
           *value <= high;
}

struct Options {
    long long port = 0;
    long long seed = 1;
    long long zoom = 100;
    std::string skinFolder;
};

bool ParseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const bool hasValue = i + 1 < argc;
        bool good = false;
        if (name == "--port" && hasValue) {
            good = ParseNumber(argv[++i], 0, 65535, &options->port);
        } else if (name == "--seed" && hasValue) {
            good = ParseNumber(argv[++i], 0, 0xFFFFFFFFLL, &options->seed);
        } else if (name == "--zoom" && hasValue) {
            good = ParseNumber(argv[++i], 25, 500, &options->zoom);
        } else if (name == "--skin" && hasValue) {
            options->skinFolder = argv[++i];
            good = true;
        }
        if (!good) {
            std::fprintf(stderr,
                         "practice_page: unknown option or bad value at %s (options: --port P, "
                         "--seed N, --zoom PERCENT, --skin DIR)\n",
                         argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        return 2;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGPIPE, SIG_IGN);

    SkinFolder skin = SkinFromOption(options.skinFolder);
    if (!skin.skin) {
        std::fprintf(stderr, "practice_page: %s\n", skin.error.c_str());
        return 2;
    }
    PracticeSite site(static_cast<std::uint32_t>(options.seed), static_cast<int>(options.zoom),
                      std::move(*skin.skin));
    PageServer server(site);
    std::string error;
    const int port = server.Start(static_cast<int>(options.port), &error);
    if (port < 0) {
        std::fprintf(stderr, "practice_page: %s\n", error.c_str());
        return 1;
    }
    std::printf("practice page at http://127.0.0.1:%d/\n", port);
    std::fflush(stdout);

    // The screens between games pass with real time.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::size_t reported = 0;
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto now = Clock::now();
        site.Advance(static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
        last = now;
        const PracticeSite::Record record = site.Snapshot();
        for (; reported < record.results.size(); ++reported) {
            std::printf("game %zu result %d\n", reported + 1, record.results[reported]);
            std::fflush(stdout);
        }
    }
    server.Stop();
    return 0;
}
