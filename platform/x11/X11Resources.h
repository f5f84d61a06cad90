#pragma once

#include <memory>

// Owners for the memory and handles that Xlib hands out, so that no path can leak one. The
// Xlib types are only declared here; the deleters live in the .cpp file with the X headers.

struct _XDisplay;
struct _XImage;

struct XFreeDeleter {
    void operator()(void* memory) const;
};
// Memory that Xlib allocated for a reply (property data, child lists, class hints).
template <typename T>
using XMemory = std::unique_ptr<T, XFreeDeleter>;

struct XImageDeleter {
    void operator()(_XImage* image) const;
};
// An image made by XGetImage or XCreateImage together with its pixel memory.
using XImagePtr = std::unique_ptr<_XImage, XImageDeleter>;

struct XDisplayCloser {
    void operator()(_XDisplay* display) const;
};
using XDisplayPtr = std::unique_ptr<_XDisplay, XDisplayCloser>;
