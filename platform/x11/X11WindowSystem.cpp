#include "platform/x11/X11WindowSystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <deque>

#include "platform/x11/ReplyRequests.h"
#include "platform/x11/WindowProperty.h"
#include "platform/x11/X11Resources.h"
#include "platform/x11/XErrorTrap.h"

namespace {

// Source indication for EWMH requests: a pager, which window managers always obey.
constexpr long kSourcePager = 2;

// The children of `window`, front to back; false when the window has gone.
bool ChildrenFrontToBack(Display* display, Window window, std::vector<Window>* children,
                         Window* parent = nullptr) {
    Window rootReturn = 0;
    Window parentReturn = 0;
    Window* raw = nullptr;
    unsigned int count = 0;
    const Status status =
        xreply::QueryTree(display, window, &rootReturn, &parentReturn, &raw, &count);
    XMemory<Window> list(raw);
    if (status == 0) {
        return false;
    }
    // XQueryTree lists children bottom to top.
    children->assign(std::make_reverse_iterator(raw + (raw != nullptr ? count : 0)),
                     std::make_reverse_iterator(raw));
    if (parent != nullptr) {
        *parent = parentReturn;
    }
    return true;
}

void AddDescendants(Display* display, Window window, std::vector<WindowHandle>* result) {
    std::vector<Window> children;
    // A child that went away during the walk simply has no descendants.
    if (!ChildrenFrontToBack(display, window, &children)) {
        return;
    }
    for (Window child : children) {
        result->push_back(child);
        AddDescendants(display, child, result);
    }
}

std::string Latin1ToUtf8(const std::vector<unsigned char>& bytes) {
    std::string text;
    for (unsigned char byte : bytes) {
        if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

}  // namespace

std::vector<WindowHandle> X11WindowSystem::TopLevelWindows() const {
    Display* display = connection_.display();
    std::vector<WindowHandle> windows;
    WindowProperty stacking;
    if (WindowManagerRunning() &&
        facts_.Property(connection_.root(), connection_.atoms().netClientListStacking, &stacking) &&
        stacking.type == XA_WINDOW) {
        // The list runs bottom to top.
        windows.assign(stacking.items.rbegin(), stacking.items.rend());
        return windows;
    }
    std::vector<Window> children;
    ChildrenFrontToBack(display, connection_.root(), &children);
    windows.assign(children.begin(), children.end());
    return windows;
}

std::vector<WindowHandle> X11WindowSystem::Descendants(WindowHandle window) const {
    std::vector<WindowHandle> result;
    XErrorTrap trap(connection_.display());
    AddDescendants(connection_.display(), window, &result);
    return result;
}

std::string X11WindowSystem::ClassName(WindowHandle window) const {
    XErrorTrap trap(connection_.display());
    WindowProperty wmClass;
    if (!facts_.Property(window, XA_WM_CLASS, &wmClass) || wmClass.format != 8) {
        return {};
    }
    // WM_CLASS holds the instance name and the class name, each ending in a zero byte.
    const auto instanceEnd = std::find(wmClass.bytes.begin(), wmClass.bytes.end(), 0);
    if (instanceEnd == wmClass.bytes.end()) {
        return {};
    }
    const auto classEnd = std::find(instanceEnd + 1, wmClass.bytes.end(), 0);
    return std::string(instanceEnd + 1, classEnd);
}

std::string X11WindowSystem::Title(WindowHandle window) const {
    Display* display = connection_.display();
    XErrorTrap trap(display);
    WindowProperty name;
    if (facts_.Property(window, connection_.atoms().netWmName, &name) &&
        name.type == connection_.atoms().utf8String && name.format == 8) {
        return std::string(name.bytes.begin(), name.bytes.end());
    }
    if (!facts_.Property(window, XA_WM_NAME, &name) || name.format != 8) {
        return {};
    }
    if (name.type == XA_STRING) {
        return Latin1ToUtf8(name.bytes);
    }
    return std::string(name.bytes.begin(), name.bytes.end());
}

bool X11WindowSystem::OuterRect(WindowHandle window, ScreenRect* rect) const {
    XErrorTrap trap(connection_.display());
    int rootX = 0;
    int rootY = 0;
    if (!facts_.Position(window, &rootX, &rootY)) {
        return false;
    }
    WindowFacts::Attributes attributes;
    if (!facts_.GetAttributes(window, &attributes)) {
        return false;
    }
    const int border = attributes.border;
    ScreenRect outer{rootX - border, rootY - border, rootX + attributes.width + border,
                     rootY + attributes.height + border};
    WindowProperty extents;
    if (facts_.Property(window, connection_.atoms().netFrameExtents, &extents) &&
        extents.items.size() == 4) {
        // Left, right, top, bottom.
        outer.left -= static_cast<int>(extents.items[0]);
        outer.right += static_cast<int>(extents.items[1]);
        outer.top -= static_cast<int>(extents.items[2]);
        outer.bottom += static_cast<int>(extents.items[3]);
    }
    if (!trap.Succeeded()) {
        return false;
    }
    *rect = outer;
    return true;
}

bool X11WindowSystem::IsValid(WindowHandle window) const {
    if (window == kNoWindow) {
        return false;
    }
    WindowFacts::Attributes attributes;
    return facts_.GetAttributes(window, &attributes);
}

bool X11WindowSystem::IsVisible(WindowHandle window) const {
    WindowFacts::Attributes attributes;
    return facts_.GetAttributes(window, &attributes) && attributes.viewable;
}

bool X11WindowSystem::IsMinimised(WindowHandle window) const {
    Display* display = connection_.display();
    XErrorTrap trap(display);
    WindowProperty state;
    if (facts_.Property(window, connection_.atoms().wmState, &state) && !state.items.empty() &&
        state.items[0] == IconicState) {
        return true;
    }
    return facts_.Property(window, connection_.atoms().netWmState, &state) &&
           state.Contains(connection_.atoms().netWmStateHidden);
}

bool X11WindowSystem::IsShellWindow(WindowHandle window) const {
    XErrorTrap trap(connection_.display());
    WindowProperty types;
    if (!facts_.Property(window, connection_.atoms().netWmWindowType, &types)) {
        return false;
    }
    const auto& shellTypes = connection_.atoms().shellTypes;
    return std::any_of(std::begin(shellTypes), std::end(shellTypes),
                       [&types](unsigned long type) { return types.Contains(type); });
}

WindowHandle X11WindowSystem::Parent(WindowHandle window) const {
    if (window == connection_.root()) {
        return kNoWindow;
    }
    XErrorTrap trap(connection_.display());
    std::vector<Window> children;
    Window parent = 0;
    if (!ChildrenFrontToBack(connection_.display(), window, &children, &parent)) {
        return kNoWindow;
    }
    if (parent == connection_.root() || IsManagedClient(window)) {
        return connection_.root();
    }
    return parent;
}

WindowHandle X11WindowSystem::DesktopWindow() const {
    return connection_.root();
}

WindowHandle X11WindowSystem::WindowAt(int x, int y) const {
    Display* display = connection_.display();
    XErrorTrap trap(display);
    const Window root = connection_.root();
    std::vector<Window> path;
    Window current = root;
    for (;;) {
        int localX = 0;
        int localY = 0;
        Window child = 0;
        if (!xreply::TranslateCoordinates(display, root, current, x, y, &localX, &localY, &child)) {
            return kNoWindow;
        }
        if (child == None) {
            break;
        }
        path.push_back(child);
        current = child;
    }
    if (!trap.Succeeded()) {
        return kNoWindow;
    }
    if (path.empty()) {
        return root;
    }
    // Inside a client, the deepest window is the answer. On a frame's decorations it is the
    // client the frame holds, as the title bar belongs to the window it frames.
    if (std::any_of(path.begin(), path.end(),
                    [this](Window window) { return IsManagedClient(window); })) {
        return path.back();
    }
    const Window client = ClientInFrame(path.front());
    return client != None ? client : path.back();
}

WindowHandle X11WindowSystem::ForegroundWindow() const {
    Display* display = connection_.display();
    if (WindowManagerRunning()) {
        WindowProperty active;
        if (facts_.Property(connection_.root(), connection_.atoms().netActiveWindow, &active) &&
            !active.items.empty()) {
            return active.items[0];
        }
        return kNoWindow;
    }
    Window focus = 0;
    int revertTo = 0;
    xreply::GetInputFocus(display, &focus, &revertTo);
    // Without a window manager the focus may sit on a child; the answer is its top level.
    XErrorTrap trap(display);
    while (focus != None && focus != PointerRoot && focus != connection_.root()) {
        std::vector<Window> children;
        Window parent = 0;
        if (!ChildrenFrontToBack(display, focus, &children, &parent)) {
            return kNoWindow;
        }
        if (parent == connection_.root()) {
            return focus;
        }
        focus = parent;
    }
    return kNoWindow;
}

void X11WindowSystem::BringToTop(WindowHandle window) {
    if (WindowManagerSupports(connection_.atoms().netRestackWindow)) {
        SendToRoot(window, connection_.atoms().netRestackWindow, kSourcePager, None, Above);
        return;
    }
    XErrorTrap trap(connection_.display());
    XRaiseWindow(connection_.display(), window);
}

void X11WindowSystem::SetForeground(WindowHandle window) {
    if (WindowManagerSupports(connection_.atoms().netActiveWindow)) {
        SendToRoot(window, connection_.atoms().netActiveWindow, kSourcePager, CurrentTime, None);
        return;
    }
    Display* display = connection_.display();
    XErrorTrap trap(display);
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
}

void X11WindowSystem::ResizeKeepingPosition(WindowHandle window, int width, int height) {
    Display* display = connection_.display();
    XErrorTrap trap(display);
    WindowFacts::Attributes attributes;
    if (!facts_.GetAttributes(window, &attributes)) {
        return;
    }
    int frameWidth = 2 * attributes.border;
    int frameHeight = 2 * attributes.border;
    WindowProperty extents;
    if (facts_.Property(window, connection_.atoms().netFrameExtents, &extents) &&
        extents.items.size() == 4) {
        frameWidth += static_cast<int>(extents.items[0] + extents.items[1]);
        frameHeight += static_cast<int>(extents.items[2] + extents.items[3]);
    }
    XResizeWindow(display, window, static_cast<unsigned>(std::max(1, width - frameWidth)),
                  static_cast<unsigned>(std::max(1, height - frameHeight)));
}

bool X11WindowSystem::WindowManagerRunning() const {
    // The check window names itself in the same property while its window manager lives.
    Display* display = connection_.display();
    WindowProperty check;
    if (!facts_.Property(connection_.root(), connection_.atoms().netSupportingWmCheck, &check) ||
        check.items.empty()) {
        return false;
    }
    XErrorTrap trap(display);
    WindowProperty self;
    return facts_.Property(check.items[0], connection_.atoms().netSupportingWmCheck, &self) &&
           !self.items.empty() && self.items[0] == check.items[0];
}

bool X11WindowSystem::WindowManagerSupports(unsigned long atom) const {
    WindowProperty supported;
    return WindowManagerRunning() &&
           facts_.Property(connection_.root(), connection_.atoms().netSupported, &supported) &&
           supported.Contains(atom);
}

bool X11WindowSystem::IsManagedClient(unsigned long window) const {
    XErrorTrap trap(connection_.display());
    WindowProperty state;
    return facts_.Property(window, connection_.atoms().wmState, &state) && state.type != None;
}

unsigned long X11WindowSystem::ClientInFrame(unsigned long frame) const {
    // The client nearest to the top of the frame's tree, found breadth first.
    XErrorTrap trap(connection_.display());
    std::deque<Window> pending{frame};
    while (!pending.empty()) {
        const Window window = pending.front();
        pending.pop_front();
        if (IsManagedClient(window)) {
            return window;
        }
        std::vector<Window> children;
        if (ChildrenFrontToBack(connection_.display(), window, &children)) {
            pending.insert(pending.end(), children.begin(), children.end());
        }
    }
    return None;
}

void X11WindowSystem::SendToRoot(unsigned long window, unsigned long messageType, long data0,
                                 long data1, long data2) const {
    Display* display = connection_.display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = messageType;
    event.xclient.format = 32;
    event.xclient.data.l[0] = data0;
    event.xclient.data.l[1] = data1;
    event.xclient.data.l[2] = data2;
    XSendEvent(display, connection_.root(), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}
