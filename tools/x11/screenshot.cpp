// Saves the whole screen of $DISPLAY as a PNG file: screenshot <file.png>.

#include <cstdio>
#include <string>

#include "platform/x11/X11Platform.h"
#include "tools/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot <file.png>\n");
        return 2;
    }
    std::string error;
    auto x11 = X11Platform::Open({}, &error);
    if (!x11) {
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
        return 1;
    }
    ScreenCapture& screen = x11->platform().screen;
    PixelBuffer picture;
    if (!screen.Capture({0, 0, screen.ScreenWidth(), screen.ScreenHeight()}, picture) ||
        !WritePng(argv[1], picture)) {
        std::fprintf(stderr, "screenshot: cannot capture the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
