#include "platform/x11/SharedImage.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cassert>

#include "platform/x11/ReplyRequests.h"
#include "platform/x11/XErrorTrap.h"

struct SharedImage::Segment {
    explicit Segment(Display* owner) : display(owner) {}
    ~Segment() {
        if (attached) {
            XErrorTrap trap(display);
            XShmDetach(display, &info);
            // The server must let go before the memory goes.
            xreply::Sync(display);
        }
        if (info.shmaddr != nullptr) {
            shmdt(info.shmaddr);
        }
        if (info.shmid >= 0 && !removed) {
            shmctl(info.shmid, IPC_RMID, nullptr);
        }
    }
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    Display* display;
    XShmSegmentInfo info{0, -1, nullptr, False};
    bool attached = false;
    bool removed = false;
};

void SharedImage::HeaderDeleter::operator()(_XImage* image) const {
    // The pixels belong to the segment, not to the header.
    image->data = nullptr;
    XDestroyImage(image);
}

std::unique_ptr<SharedImage> SharedImage::Create(X11Connection& connection, std::size_t bytes) {
    Display* display = connection.display();
    auto segment = std::make_unique<Segment>(display);
    segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        return nullptr;
    }
    void* address = shmat(segment->info.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        return nullptr;
    }
    segment->info.shmaddr = static_cast<char*>(address);
    segment->info.readOnly = False;
    {
        XErrorTrap trap(display);
        segment->attached = XShmAttach(display, &segment->info) != 0;
        // Succeeded() waits for the server, so the segment is attached before it is removed.
        segment->attached = trap.Succeeded() && segment->attached;
    }
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    segment->removed = true;
    if (!segment->attached) {
        return nullptr;
    }
    return std::unique_ptr<SharedImage>(new SharedImage(connection, std::move(segment), bytes));
}

SharedImage::SharedImage(X11Connection& connection, std::unique_ptr<Segment> segment,
                         std::size_t bytes)
    : connection_(connection), segment_(std::move(segment)), capacity_(bytes) {}

SharedImage::~SharedImage() = default;

const _XImage* SharedImage::Grab(int x, int y, int width, int height) {
    assert(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 <= capacity_);
    Display* display = connection_.display();
    if (!header_ || header_->width != width || header_->height != height) {
        header_.reset();
        const int screen = connection_.screen();
        header_.reset(XShmCreateImage(display, DefaultVisual(display, screen),
                                      static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                      segment_->info.shmaddr, &segment_->info,
                                      static_cast<unsigned>(width), static_cast<unsigned>(height)));
        if (!header_) {
            return nullptr;
        }
    }
    XErrorTrap trap(display);
    if (!xreply::ShmGetImage(display, connection_.root(), header_.get(), x, y) ||
        !trap.Succeeded()) {
        return nullptr;
    }
    return header_.get();
}
