#include "engine/AutoResetEvent.h"

void AutoResetEvent::Set() {
    std::lock_guard lock(mutex_);
    set_ = true;
}

void AutoResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool AutoResetEvent::TryWait() {
    std::lock_guard lock(mutex_);
    const bool wasSet = set_;
    set_ = false;
    return wasSet;
}
