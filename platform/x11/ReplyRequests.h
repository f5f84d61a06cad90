#pragma once

#include <X11/Xlib.h>

#include "platform/x11/ReplyCounts.h"

// The Xlib requests that wait for a reply, each counted under its kind (ReplyCounts.h).
namespace xreply {

// XGetWindowAttributes, which asks for the attributes and the geometry: two replies.
Status GetWindowAttributes(Display* display, Window window, XWindowAttributes* attributes);
Status GetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                   unsigned* width, unsigned* height, unsigned* border, unsigned* depth);
Bool TranslateCoordinates(Display* display, Window from, Window to, int x, int y, int* toX,
                          int* toY, Window* child);
int GetWindowProperty(Display* display, Window window, Atom property, long offset, long length,
                      Atom* type, int* format, unsigned long* count, unsigned long* bytesAfter,
                      unsigned char** data);
Status QueryTree(Display* display, Window window, Window* root, Window* parent, Window** children,
                 unsigned* count);
void GetInputFocus(Display* display, Window* focus, int* revertTo);
// Where the pointer is on its screen, and the mask of the logical buttons and modifier keys held.
struct PointerState {
    int x = 0;
    int y = 0;
    unsigned mask = 0;
};
// XQueryPointer on the root window `root`.
PointerState QueryPointer(Display* display, Window root);
int GetPointerMapping(Display* display, unsigned char* map, int size);
Bool ShmGetImage(Display* display, Drawable drawable, XImage* image, int x, int y);
XImage* GetImage(Display* display, Drawable drawable, int x, int y, unsigned width,
                 unsigned height);
void Sync(Display* display);

}  // namespace xreply
