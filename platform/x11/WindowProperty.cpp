#include "platform/x11/WindowProperty.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <climits>

#include "platform/x11/ReplyRequests.h"
#include "platform/x11/X11Resources.h"

bool WindowProperty::Contains(unsigned long item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool ReadWindowProperty(_XDisplay* display, unsigned long window, unsigned long property,
                        WindowProperty* result) {
    *result = WindowProperty();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* raw = nullptr;
    const int status = xreply::GetWindowProperty(display, window, property, 0, LONG_MAX / 4, &type,
                                                 &format, &count, &bytesAfter, &raw);
    XMemory<unsigned char> data(raw);
    if (status != Success) {
        return false;
    }
    result->type = type;
    result->format = format;
    if (data == nullptr || type == None) {
        return true;
    }
    if (format == 8) {
        result->bytes.assign(data.get(), data.get() + count);
    } else if (format == 16) {
        const auto* shorts = reinterpret_cast<const short*>(data.get());
        for (unsigned long i = 0; i < count; ++i) {
            result->items.push_back(static_cast<unsigned short>(shorts[i]));
        }
    } else if (format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data.get());
        result->items.assign(longs, longs + count);
    }
    return true;
}
