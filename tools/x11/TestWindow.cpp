#include "tools/x11/TestWindow.h"

#include <vector>

std::unique_ptr<TestWindow> TestWindow::Start(const std::string& display,
                                              const TestWindowOptions& options,
                                              std::string* error) {
    std::vector<std::string> arguments{TAVRELIX_X11_TEST_WINDOW,
                                       "--title",
                                       options.title,
                                       "--class",
                                       options.className,
                                       "--seed",
                                       std::to_string(options.seed)};
    if (options.position) {
        arguments.insert(arguments.end(), {"--position", std::to_string(options.position->first),
                                           std::to_string(options.position->second)});
    }
    if (!options.type.empty()) {
        arguments.insert(arguments.end(), {"--type", options.type});
    }
    if (options.undecorated) {
        arguments.push_back("--undecorated");
    }
    if (options.playing) {
        arguments.push_back("--play");
    }
    if (options.zoomPercent != 100) {
        arguments.insert(arguments.end(), {"--zoom", std::to_string(options.zoomPercent)});
    }
    if (options.size) {
        arguments.insert(arguments.end(), {"--size", std::to_string(options.size->first),
                                           std::to_string(options.size->second)});
    }
    if (options.blank) {
        arguments.push_back("--blank");
    }
    auto process = ChildProcess::Start(arguments, display, ChildOutput::Capture, error);
    if (!process) {
        return nullptr;
    }
    const std::optional<std::string> ready = process->ReadLine(10000);
    if (!ready || ready->rfind("ready ", 0) != 0) {
        *error = "x11_test_window did not come up (it said \"" + ready.value_or("") + "\").";
        return nullptr;
    }
    const unsigned long window = std::stoul(ready->substr(6));
    return std::unique_ptr<TestWindow>(new TestWindow(std::move(process), window));
}
