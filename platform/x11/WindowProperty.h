#pragma once

#include <string>
#include <vector>

struct _XDisplay;

// A window property read whole. Items of 32-bit properties come as unsigned long, as Xlib
// delivers them; 8-bit properties come as bytes.
struct WindowProperty {
    unsigned long type = 0;  // the property's type atom; 0 when the window has no such property
    int format = 0;          // 8, 16 or 32
    std::vector<unsigned char> bytes;
    std::vector<unsigned long> items;

    bool Contains(unsigned long item) const;
};

// Reads `property` of `window`; false when the window has gone or the read failed, true with
// an empty result when the property is missing. Call it inside an XErrorTrap when the window
// may have gone. [XGetWindowProperty]
bool ReadWindowProperty(_XDisplay* display, unsigned long window, unsigned long property,
                        WindowProperty* result);
