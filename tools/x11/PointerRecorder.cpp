#include "tools/x11/PointerRecorder.h"

#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// The parts of a core input event on the wire that are read here.
constexpr int kTypeOffset = 0;
constexpr int kDetailOffset = 1;
constexpr int kRootXOffset = 20;
constexpr int kRootYOffset = 22;
constexpr int kEventSize = 32;

std::int16_t Int16At(const unsigned char* data, int offset) {
    std::int16_t value = 0;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

}  // namespace

std::unique_ptr<PointerRecorder> PointerRecorder::Start(const std::string& display,
                                                        std::string* error) {
    std::unique_ptr<PointerRecorder> recorder(new PointerRecorder());
    // Recording blocks one connection; the other one ends it.
    recorder->control_ = XOpenDisplay(display.c_str());
    recorder->data_ = XOpenDisplay(display.c_str());
    int major = 0;
    int minor = 0;
    if (recorder->control_ == nullptr || recorder->data_ == nullptr ||
        XRecordQueryVersion(recorder->control_, &major, &minor) == 0) {
        *error = "the X server " + display + " cannot be opened or does not record input";
        return nullptr;
    }
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = ButtonPress;
    range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    recorder->context_ = XRecordCreateContext(recorder->control_, 0, &clients, 1, &range, 1);
    XFree(range);
    if (recorder->context_ == 0) {
        *error = "the X server refused a recording context";
        return nullptr;
    }
    XSync(recorder->control_, False);
    PointerRecorder* self = recorder.get();
    recorder->thread_ = std::thread([self] {
        XRecordEnableContext(
            self->data_, self->context_,
            [](XPointer closure, XRecordInterceptData* data) {
                if (data->category == XRecordFromServer && data->data_len * 4 >= kEventSize) {
                    const unsigned char* event = data->data;
                    PointerEvent recorded;
                    const int type = event[kTypeOffset] & 0x7F;
                    recorded.kind = type == ButtonPress     ? PointerEvent::Kind::Press
                                    : type == ButtonRelease ? PointerEvent::Kind::Release
                                                            : PointerEvent::Kind::Motion;
                    recorded.button = type == MotionNotify ? 0 : event[kDetailOffset];
                    recorded.x = Int16At(event, kRootXOffset);
                    recorded.y = Int16At(event, kRootYOffset);
                    reinterpret_cast<PointerRecorder*>(closure)->Add(recorded);
                }
                XRecordFreeData(data);
            },
            reinterpret_cast<XPointer>(self));
    });
    // Events are recorded from the moment the context is enabled: wait for that.
    XRecordState* state = nullptr;
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (XRecordGetContext(recorder->control_, recorder->context_, &state) != 0) {
            const bool enabled = state->enabled != 0;
            XRecordFreeState(state);
            if (enabled) {
                return recorder;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    *error = "recording did not begin";
    return nullptr;
}

PointerRecorder::~PointerRecorder() {
    if (thread_.joinable()) {
        XRecordDisableContext(control_, context_);
        XSync(control_, False);
        thread_.join();
    }
    if (context_ != 0) {
        XRecordFreeContext(control_, context_);
    }
    if (data_ != nullptr) {
        XCloseDisplay(data_);
    }
    if (control_ != nullptr) {
        XCloseDisplay(control_);
    }
}

std::vector<PointerEvent> PointerRecorder::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void PointerRecorder::Add(const PointerEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}
