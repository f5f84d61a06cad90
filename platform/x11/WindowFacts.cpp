#include "platform/x11/WindowFacts.h"

#include <X11/Xlib.h>

#include "platform/x11/ReplyRequests.h"
#include "platform/x11/X11Resources.h"
#include "platform/x11/XErrorTrap.h"

namespace {

constexpr long kWatchMask = StructureNotifyMask | PropertyChangeMask;
// Beyond this many windows kept, everything is read afresh.
constexpr std::size_t kMostKept = 512;

}  // namespace

WindowFacts::WindowFacts(X11Connection& connection) : connection_(connection) {
    connection_.SetWindowEventHandler([this](const XEvent& event) { OnEvent(event); });
}

WindowFacts::~WindowFacts() {
    connection_.SetWindowEventHandler({});
}

template <typename Take, typename Read, typename Keep>
bool WindowFacts::KeptOrRead(unsigned long window, Take take, Read read, Keep keep) {
    connection_.ProcessEvents();
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = kept_.find(window); found != kept_.end() && take(found->second)) {
            return true;
        }
        generation = generation_;
    }
    if (!read()) {
        return false;
    }
    connection_.ProcessEvents();
    std::lock_guard lock(mutex_);
    if (generation == generation_ && kept_.size() < kMostKept) {
        keep(kept_[window]);
    }
    return true;
}

bool WindowFacts::Property(unsigned long window, unsigned long atom, WindowProperty* result) {
    return KeptOrRead(
        window,
        [&](const Kept& kept) {
            const auto property = kept.properties.find(atom);
            if (property == kept.properties.end()) {
                return false;
            }
            *result = property->second;
            return true;
        },
        [&] {
            XErrorTrap trap(connection_.display());
            Watch(window);
            return ReadWindowProperty(connection_.display(), window, atom, result) &&
                   trap.Succeeded();
        },
        [&](Kept& kept) { kept.properties[atom] = *result; });
}

bool WindowFacts::GetAttributes(unsigned long window, Attributes* result) {
    return KeptOrRead(
        window,
        [&](const Kept& kept) {
            if (kept.attributesKnown) {
                *result = kept.attributes;
            }
            return kept.attributesKnown;
        },
        [&] {
            Display* display = connection_.display();
            XErrorTrap trap(display);
            Watch(window);
            XWindowAttributes attributes;
            if (xreply::GetWindowAttributes(display, window, &attributes) == 0 ||
                !trap.Succeeded()) {
                return false;
            }
            *result = {attributes.width, attributes.height, attributes.border_width,
                       attributes.map_state == IsViewable};
            WatchAncestors(window);
            return true;
        },
        [&](Kept& kept) {
            kept.attributes = *result;
            kept.attributesKnown = true;
        });
}

bool WindowFacts::Position(unsigned long window, int* x, int* y) {
    return KeptOrRead(
        window,
        [&](const Kept& kept) {
            if (kept.positionKnown) {
                *x = kept.x;
                *y = kept.y;
            }
            return kept.positionKnown;
        },
        [&] {
            Display* display = connection_.display();
            XErrorTrap trap(display);
            // The window and its ancestors are watched before the position is asked, so that a
            // move of any of them after the reply is told.
            Watch(window);
            WatchAncestors(window);
            Window child = 0;
            if (!xreply::TranslateCoordinates(display, window, connection_.root(), 0, 0, x, y,
                                              &child) ||
                !trap.Succeeded()) {
                Forget(window);
                return false;
            }
            return true;
        },
        [&](Kept& kept) {
            kept.x = *x;
            kept.y = *y;
            kept.positionKnown = true;
        });
}

void WindowFacts::Forget(unsigned long window) {
    std::lock_guard lock(mutex_);
    kept_.erase(window);
    ++generation_;
}

void WindowFacts::Watch(unsigned long window) {
    {
        std::lock_guard lock(mutex_);
        if (!watched_.insert(window).second) {
            return;
        }
    }
    XSelectInput(connection_.display(), window, kWatchMask);
}

void WindowFacts::WatchAncestors(unsigned long window) {
    // Whether a window is viewable depends on every ancestor being mapped.
    Display* display = connection_.display();
    unsigned long current = window;
    while (current != connection_.root()) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        const Status status =
            xreply::QueryTree(display, current, &root, &parent, &children, &count);
        XMemory<Window> list(children);
        if (status == 0 || parent == 0 || parent == connection_.root()) {
            return;
        }
        Watch(parent);
        current = parent;
    }
}

void WindowFacts::OnEvent(const XEvent& event) {
    std::lock_guard lock(mutex_);
    ++generation_;
    switch (event.type) {
        case PropertyNotify:
            if (const auto found = kept_.find(event.xproperty.window); found != kept_.end()) {
                found->second.properties.erase(event.xproperty.atom);
            }
            return;
        case ConfigureNotify:
            if (const auto found = kept_.find(event.xconfigure.window); found != kept_.end()) {
                found->second.attributesKnown = false;
            }
            // A move of a window moves its descendants on the screen.
            ForgetPositions();
            return;
        case GravityNotify:
            ForgetPositions();
            return;
        case DestroyNotify:
            kept_.erase(event.xdestroywindow.window);
            watched_.erase(event.xdestroywindow.window);
            [[fallthrough]];
        case MapNotify:
        case UnmapNotify:
        case ReparentNotify:
            // A window's being viewable hangs on its ancestors, and a reparented one has new
            // ancestors to watch: every window's attributes and place are read afresh.
            for (auto& [window, kept] : kept_) {
                kept.attributesKnown = false;
            }
            ForgetPositions();
            return;
        default:
            return;
    }
}

void WindowFacts::ForgetPositions() {
    for (auto& [window, kept] : kept_) {
        kept.positionKnown = false;
    }
}
