#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/x11/WindowProperty.h"
#include "platform/x11/X11Connection.h"

// What the window system has read of the windows it was asked about, kept until the server
// says it changed: their properties (until a PropertyNotify of that property), their size,
// border and whether they are viewable (until a ConfigureNotify of the window, or a map,
// unmap, reparenting or destruction of any window watched, ancestors included), their place
// on the screen (until any window watched, ancestors included, is configured, moved by its
// parent's gravity, mapped, unmapped, reparented or destroyed), and the window itself until its
// DestroyNotify. Each window is selected for these notifications the first time it is read. A
// refresh that tracks a window which stays where it is thus asks the server nothing about it.
class WindowFacts {
  public:
    struct Attributes {
        int width = 0;
        int height = 0;
        int border = 0;
        bool viewable = false;
    };

    explicit WindowFacts(X11Connection& connection);
    ~WindowFacts();
    WindowFacts(const WindowFacts&) = delete;
    WindowFacts& operator=(const WindowFacts&) = delete;

    // As ReadWindowProperty. [XGetWindowProperty, once per change]
    bool Property(unsigned long window, unsigned long atom, WindowProperty* result);
    // False when the window has gone. [XGetWindowAttributes and, for the ancestors that decide
    // whether it is viewable, XQueryTree, once per change]
    bool GetAttributes(unsigned long window, Attributes* result);
    // The top-left corner of the window's inside, in root coordinates; false when the window
    // has gone. [XQueryTree up to the root and XTranslateCoordinates, once per change]
    bool Position(unsigned long window, int* x, int* y);
    // Drops what is kept of a window that turned out to have gone.
    void Forget(unsigned long window);

  private:
    struct Kept {
        bool attributesKnown = false;
        Attributes attributes;
        bool positionKnown = false;
        int x = 0;
        int y = 0;
        std::map<unsigned long, WindowProperty> properties;
    };

    // What `take` finds kept of the window, else what `read` reads, which `keep` keeps unless a
    // notification came in meanwhile; false when the read fails.
    template <typename Take, typename Read, typename Keep>
    bool KeptOrRead(unsigned long window, Take take, Read read, Keep keep);
    void Watch(unsigned long window);
    void WatchAncestors(unsigned long window);
    void OnEvent(const union _XEvent& event);
    // Called with the mutex held.
    void ForgetPositions();

    X11Connection& connection_;
    std::mutex mutex_;
    std::unordered_map<unsigned long, Kept> kept_;
    std::unordered_set<unsigned long> watched_;
    // Grows with every notification taken, so that a reply read while one came in is not kept.
    std::uint64_t generation_ = 0;
};
