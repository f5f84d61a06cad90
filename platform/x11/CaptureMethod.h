#pragma once

// How the screen's pixels are fetched from the X server.
enum class CaptureMethod {
    SharedMemory,   // XShmGetImage into a shared segment: no copy through the socket
    PlainRequests,  // XGetImage: works on every server, remote ones included
};
