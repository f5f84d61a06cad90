#include "platform/x11/ReplyRequests.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <atomic>

namespace {

std::array<std::atomic<std::uint64_t>, static_cast<int>(ReplyKind::kCount)> counts{};

void Count(ReplyKind kind) {
    counts[static_cast<int>(kind)].fetch_add(1, std::memory_order_relaxed);
}

constexpr const char* kNames[] = {
    "GetWindowAttributes",
    "GetGeometry",
    "TranslateCoordinates",
    "GetProperty",
    "QueryTree",
    "GetInputFocus",
    "QueryPointer",
    "GetPointerMapping",
    "ShmGetImage",
    "GetImage",
    "Sync",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(ReplyKind::kCount));

}  // namespace

std::uint64_t ReplyCounts::Total() const {
    std::uint64_t total = 0;
    for (std::uint64_t count : byKind) {
        total += count;
    }
    return total;
}

ReplyCounts ReplyCounts::Since(const ReplyCounts& earlier) const {
    ReplyCounts difference;
    for (std::size_t i = 0; i < byKind.size(); ++i) {
        difference.byKind[i] = byKind[i] - earlier.byKind[i];
    }
    return difference;
}

ReplyCounts CountedReplies() {
    ReplyCounts result;
    for (std::size_t i = 0; i < result.byKind.size(); ++i) {
        result.byKind[i] = counts[i].load(std::memory_order_relaxed);
    }
    return result;
}

const char* ReplyKindName(ReplyKind kind) {
    return kNames[static_cast<int>(kind)];
}

namespace xreply {

Status GetWindowAttributes(Display* display, Window window, XWindowAttributes* attributes) {
    Count(ReplyKind::kGetWindowAttributes);
    Count(ReplyKind::kGetGeometry);
    return XGetWindowAttributes(display, window, attributes);
}

Status GetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                   unsigned* width, unsigned* height, unsigned* border, unsigned* depth) {
    Count(ReplyKind::kGetGeometry);
    return XGetGeometry(display, drawable, root, x, y, width, height, border, depth);
}

Bool TranslateCoordinates(Display* display, Window from, Window to, int x, int y, int* toX,
                          int* toY, Window* child) {
    Count(ReplyKind::kTranslateCoordinates);
    return XTranslateCoordinates(display, from, to, x, y, toX, toY, child);
}

int GetWindowProperty(Display* display, Window window, Atom property, long offset, long length,
                      Atom* type, int* format, unsigned long* count, unsigned long* bytesAfter,
                      unsigned char** data) {
    Count(ReplyKind::kGetProperty);
    return XGetWindowProperty(display, window, property, offset, length, False, AnyPropertyType,
                              type, format, count, bytesAfter, data);
}

Status QueryTree(Display* display, Window window, Window* root, Window* parent, Window** children,
                 unsigned* count) {
    Count(ReplyKind::kQueryTree);
    return XQueryTree(display, window, root, parent, children, count);
}

void GetInputFocus(Display* display, Window* focus, int* revertTo) {
    Count(ReplyKind::kGetInputFocus);
    XGetInputFocus(display, focus, revertTo);
}

PointerState QueryPointer(Display* display, Window root) {
    Count(ReplyKind::kQueryPointer);
    PointerState state;
    Window rootReturn = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    XQueryPointer(display, root, &rootReturn, &child, &state.x, &state.y, &x, &y, &state.mask);
    return state;
}

int GetPointerMapping(Display* display, unsigned char* map, int size) {
    Count(ReplyKind::kGetPointerMapping);
    return XGetPointerMapping(display, map, size);
}

Bool ShmGetImage(Display* display, Drawable drawable, XImage* image, int x, int y) {
    Count(ReplyKind::kShmGetImage);
    return XShmGetImage(display, drawable, image, x, y, AllPlanes);
}

XImage* GetImage(Display* display, Drawable drawable, int x, int y, unsigned width,
                 unsigned height) {
    Count(ReplyKind::kGetImage);
    return XGetImage(display, drawable, x, y, width, height, AllPlanes, ZPixmap);
}

void Sync(Display* display) {
    Count(ReplyKind::kSync);
    XSync(display, False);
}

}  // namespace xreply
