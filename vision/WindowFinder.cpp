#include "vision/WindowFinder.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

// Class-name fragments of windows that never show the game: the shell's own windows, common
// tool and dock windows, and windows of other programs' frameworks.
const char* const kSkippedClasses[] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooBuddyMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};
const char* const kSkippedTitle = "Microsoft Store";

// Texts are read into buffers of these sizes, the terminating zero included, so longer texts
// are cut short before they are compared.
constexpr std::size_t kClassBufferBytes = 100;
constexpr std::size_t kTitleBufferBytes = 250;
constexpr std::size_t kChildTextBufferBytes = 16768;

constexpr int kMinWidthExcluded = 450;
constexpr int kMinHeightExcluded = 400;

std::string CutTo(std::string text, std::size_t bufferBytes) {
    if (text.size() >= bufferBytes) {
        text.resize(bufferBytes - 1);
    }
    return text;
}

bool Skipped(const WindowSystem& windows, WindowHandle window) {
    if (!windows.IsVisible(window) || windows.IsMinimised(window) ||
        windows.IsShellWindow(window)) {
        return true;
    }
    const std::string title = CutTo(windows.Title(window), kTitleBufferBytes);
    if (title.empty()) {
        return true;
    }
    return ContainsAny(ClassNameOf(windows, window), kSkippedClasses) ||
           title.find(kSkippedTitle) != std::string::npos;
}

WindowHandle FindChild(const WindowSystem& windows, WindowHandle parent,
                       const std::function<std::string(WindowHandle)>& text,
                       const std::vector<std::string>& include,
                       const std::vector<std::string>& exclude, CaseMatch match) {
    for (WindowHandle child : windows.Descendants(parent)) {
        const std::string value = CutTo(text(child), kChildTextBufferBytes);
        if (value.empty()) {
            continue;
        }
        const auto contained = [&](const std::string& fragment) {
            return ContainsText(value, fragment, match);
        };
        if (std::all_of(include.begin(), include.end(), contained) &&
            std::none_of(exclude.begin(), exclude.end(), contained)) {
            return child;
        }
    }
    return kNoWindow;
}

}  // namespace

std::string ClassNameOf(const WindowSystem& windows, WindowHandle window) {
    return CutTo(windows.ClassName(window), kClassBufferBytes);
}

bool ContainsAny(const std::string& text, std::span<const char* const> fragments) {
    return std::ranges::any_of(
        fragments, [&](const char* fragment) { return text.find(fragment) != std::string::npos; });
}

bool ContainsText(const std::string& text, const std::string& fragment, CaseMatch match) {
    if (match == CaseMatch::kSensitive) {
        return text.find(fragment) != std::string::npos;
    }
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), fragment.begin(), fragment.end(), sameLetter) !=
           text.end();
}

std::vector<WindowHandle> ListCandidateWindows(const WindowSystem& windows) {
    std::vector<WindowHandle> candidates;
    for (WindowHandle window : windows.TopLevelWindows()) {
        if (Skipped(windows, window)) {
            continue;
        }
        ScreenRect outer;
        if (windows.OuterRect(window, &outer) && outer.width() > kMinWidthExcluded &&
            outer.height() > kMinHeightExcluded) {
            candidates.push_back(window);
        }
    }
    return candidates;
}

WindowHandle FindChildByTitle(const WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& include,
                              const std::vector<std::string>& exclude, CaseMatch match) {
    return FindChild(
        windows, parent, [&](WindowHandle child) { return windows.Title(child); }, include, exclude,
        match);
}

WindowHandle FindChildByClass(const WindowSystem& windows, WindowHandle parent,
                              const std::vector<std::string>& include,
                              const std::vector<std::string>& exclude, CaseMatch match) {
    return FindChild(
        windows, parent, [&](WindowHandle child) { return windows.ClassName(child); }, include,
        exclude, match);
}

WindowHandle TopLevelAncestor(const WindowSystem& windows, WindowHandle window) {
    const WindowHandle desktop = windows.DesktopWindow();
    for (;;) {
        const WindowHandle parent = windows.Parent(window);
        if (parent == kNoWindow || parent == desktop) {
            return window;
        }
        window = parent;
    }
}

Point WindowToScreen(const WindowSystem& windows, WindowHandle window, int x, int y) {
    ScreenRect outer;
    if (!windows.OuterRect(window, &outer)) {
        return {x, y};
    }
    return {outer.left + x, outer.top + y};
}
