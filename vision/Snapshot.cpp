#include "vision/Snapshot.h"

#include <utility>

namespace {

PixelBuffer snapshot;
int matchTolerance = 0;

}  // namespace

const PixelBuffer& Snapshot() {
    return snapshot;
}

void SetSnapshot(PixelBuffer picture) {
    snapshot = picture.consistent() ? std::move(picture) : PixelBuffer{};
}

PixelBuffer TakeSnapshot() {
    return std::exchange(snapshot, PixelBuffer{});
}

int MatchTolerance() {
    return matchTolerance;
}

void SetMatchTolerance(int tolerance) {
    matchTolerance = tolerance;
}
