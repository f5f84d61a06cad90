#include "vision/Snapshot.h"

#include <algorithm>
#include <utility>

namespace {

PixelBuffer snapshot;
ScreenRect part;
ScreenRect whole;
std::function<bool()> captureWhole;
int matchTolerance = 0;

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const ScreenRect& rect) {
    return rect.width() <= 0 || rect.height() <= 0;
}

}  // namespace

const PixelBuffer& Snapshot() {
    return snapshot;
}

Point SnapshotOrigin() {
    return {part.left, part.top};
}

ScreenRect SnapshotPart() {
    return part;
}

ScreenRect SnapshotWhole() {
    return whole;
}

void SetSnapshot(PixelBuffer picture) {
    snapshot = picture.consistent() ? std::move(picture) : PixelBuffer{};
    part = {0, 0, snapshot.width, snapshot.height};
    whole = part;
    captureWhole = nullptr;
}

void SetPartialSnapshot(PixelBuffer picture, const ScreenRect& pictureArea,
                        const ScreenRect& wholeArea, std::function<bool()> captureWholeWindow) {
    if (!picture.consistent() || picture.width != pictureArea.width() ||
        picture.height != pictureArea.height()) {
        SetSnapshot({});
        return;
    }
    snapshot = std::move(picture);
    part = pictureArea;
    whole = wholeArea;
    captureWhole = std::move(captureWholeWindow);
}

void EnsureSnapshotHolds(const ScreenRect& area) {
    const ScreenRect needed = Intersection(area, whole);
    if (IsEmpty(needed) || Intersection(needed, part) == needed || !captureWhole) {
        return;
    }
    // The call replaces the snapshot, and with it this function object: it runs from a copy.
    const std::function<bool()> capture = std::exchange(captureWhole, nullptr);
    if (!capture()) {
        SetSnapshot({});
    }
}

PixelBuffer TakeSnapshot() {
    PixelBuffer taken = std::exchange(snapshot, PixelBuffer{});
    SetSnapshot({});
    return taken;
}

int MatchTolerance() {
    return matchTolerance;
}

void SetMatchTolerance(int tolerance) {
    matchTolerance = tolerance;
}
