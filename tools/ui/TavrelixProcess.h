#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/ScreenRect.h"
#include "tools/WaitUntil.h"
#include "tools/x11/ChildProcess.h"

// The tavrelix program started on an X display, with its settings in a file of the caller's,
// for the process tests and the screenshot tool. It ends with the object.
class TavrelixProcess {
  public:
    // Starts the program and waits until its main window is up; `platform` is opened on the
    // same display and finds the window. Null with the reason in `error` otherwise. With
    // ChildOutput::Capture the program's output is read through ReadLine, and must be.
    static std::unique_ptr<TavrelixProcess> Start(
        Platform& platform, const std::string& display, const std::string& settingsPath,
        std::string* error, const std::vector<std::string>& extraArguments = {},
        ChildOutput output = ChildOutput::Discard);

    WindowHandle window() const { return window_; }
    // The main window's client area on the screen (below the frame, menu bar included).
    ScreenRect ClientRect() const;
    // Whether the main window is mapped (not hidden or withdrawn).
    bool Mapped() const;
    // Whether the program has withdrawn its main window (hidden it), as opposed to a window that
    // the window manager keeps minimised.
    bool Withdrawn() const;
    // Asks the window manager to close the main window, as its close button does.
    void Close() const;
    // Asks the window manager to minimise the main window, as its minimise button does.
    void Minimise() const;
    // Where the program's icon shows in the notification area; an empty rectangle when it
    // shows nowhere.
    ScreenRect TrayIconRect() const;
    // Where a popup menu of the program shows; an empty rectangle when none is open.
    ScreenRect PopupRect() const;

    // The next line of the program's captured output (see ChildProcess::ReadLine).
    std::optional<std::string> ReadLine(int timeoutMs) { return process_->ReadLine(timeoutMs); }
    bool Running() { return process_->Running(); }
    pid_t pid() const { return process_->pid(); }
    void Stop() { process_->Stop(); }
    // How the program ended (see ChildProcess::Ending).
    const std::string& Ending() const { return process_->Ending(); }

  private:
    TavrelixProcess(std::unique_ptr<ChildProcess> process, std::string display, WindowHandle window)
        : process_(std::move(process)), display_(std::move(display)), window_(window) {}

    std::unique_ptr<ChildProcess> process_;
    std::string display_;
    WindowHandle window_;
};

// Asks the window manager of `display` to close `window`, as the window's close button does.
void CloseWindow(const std::string& display, unsigned long window);

// Whether any of the pointer's three buttons is held on `display`.
bool AnyPointerButtonHeld(const std::string& display);
