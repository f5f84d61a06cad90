#pragma once

#include <sys/types.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What becomes of a child's standard output.
enum class ChildOutput {
    Inherit,            // shared with ours
    Capture,            // read line by line through ReadLine
    CaptureWithErrors,  // as Capture, with the standard error in the same lines
    Discard,            // sent to /dev/null with its errors
};

// A program started for a test, ended when the owner is done with it.
class ChildProcess {
  public:
    // Starts `arguments[0]` (searched in PATH) with DISPLAY set to `display` when it is not
    // empty. Null with the reason in `error` when it cannot start.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                               const std::string& display, ChildOutput output,
                                               std::string* error);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the child wrote, without its line end; nothing when no whole line came
    // within `timeoutMs` or the child closed its output.
    std::optional<std::string> ReadLine(int timeoutMs);
    pid_t pid() const { return pid_; }
    // Whether the child has not ended yet.
    bool Running();
    // Asks the child to end (SIGTERM), kills it when it has not ended within a second, and
    // waits for it. Safe to call twice.
    void Stop();
    // How the child ended, once Running or Stop has seen it end: "exit 0", "exit 23",
    // "signal 6"; empty before. A sanitizer that finds a fault in the child ends it otherwise
    // than with "exit 0".
    const std::string& Ending() const { return ending_; }

  private:
    ChildProcess(pid_t pid, int outputFd) : pid_(pid), outputFd_(outputFd) {}

    pid_t pid_;
    int outputFd_;
    std::string pending_;
    std::string ending_;
};
