#pragma once

#include <array>
#include <cstdint>

// Every request of the X11 platform that waits for the server's reply goes through the
// wrappers of platform/x11/ReplyRequests.h, which count the replies per kind for the whole process.
// A refresh that needs no more than a few replies stays fast however far away the server is; the
// counts let tests and benchmarks hold it to that. (The requests made once when the display opens
// are not counted.)
enum class ReplyKind : int {
    kGetWindowAttributes,
    kGetGeometry,
    kTranslateCoordinates,
    kGetProperty,
    kQueryTree,
    kGetInputFocus,
    kQueryPointer,
    kGetPointerMapping,
    kShmGetImage,
    kGetImage,
    kSync,
    kCount
};

struct ReplyCounts {
    std::array<std::uint64_t, static_cast<int>(ReplyKind::kCount)> byKind{};

    std::uint64_t Total() const;
    std::uint64_t operator[](ReplyKind kind) const { return byKind[static_cast<int>(kind)]; }
    // The replies counted since `earlier`.
    ReplyCounts Since(const ReplyCounts& earlier) const;
};

// The replies waited for so far by this process.
ReplyCounts CountedReplies();

// The name of a kind, for messages.
const char* ReplyKindName(ReplyKind kind);
