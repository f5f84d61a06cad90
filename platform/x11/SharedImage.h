#pragma once

#include <cstddef>
#include <memory>

#include "platform/x11/X11Connection.h"

// A shared memory segment that the X server writes screen pixels into, with the image header
// that describes the latest grab. The segment is marked for removal as soon as the server has
// attached it, so that it cannot outlive the program even after a crash.
class SharedImage {
  public:
    // A segment of `bytes` attached to the server; null when the system or the server refuses
    // it (a remote display, for one). [MIT-SHM: XShmAttach]
    static std::unique_ptr<SharedImage> Create(X11Connection& connection, std::size_t bytes);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    std::size_t capacity() const { return capacity_; }

    // Reads the rectangle of the root window into the segment, which must hold 4 bytes for
    // each of its pixels; null when the server refuses. The header is remade only when the
    // size changes. [MIT-SHM: XShmGetImage]
    const _XImage* Grab(int x, int y, int width, int height);

  private:
    struct Segment;
    struct HeaderDeleter {
        void operator()(_XImage* image) const;
    };

    SharedImage(X11Connection& connection, std::unique_ptr<Segment> segment, std::size_t bytes);

    X11Connection& connection_;
    std::unique_ptr<Segment> segment_;
    std::size_t capacity_;
    // Declared after the segment so that it goes first: it points into the segment.
    std::unique_ptr<_XImage, HeaderDeleter> header_;
};
