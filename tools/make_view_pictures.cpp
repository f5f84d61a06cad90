// Draws the pictures of the miniature board view and writes them as <id>.bmp files into the
// folder given on the command line: 5107 (the empty board), 5121 (the last-pick marker) and
// 574 (the hint pointer). The build embeds res/bitmaps; run this into that folder to renew
// them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imaging/CxImage.h"

namespace {

struct Colour {
    int red, green, blue;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBoardGrey{64, 64, 64};
constexpr Colour kGridGrey{96, 96, 96};
constexpr Colour kPointerGrey{192, 192, 192};
constexpr Colour kPointerBlue{24, 64, 232};
constexpr Colour kPointerEdge{8, 24, 120};
constexpr Colour kMarkerCyan{27, 184, 217};

// A picture drawn top-down into a 24-bit image.
class Picture {
  public:
    Picture(int width, int height, Colour background) : width_(width), height_(height) {
        image_.Create(width, height, 24, CxImage::kFormatNone);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Set(x, y, background);
            }
        }
    }

    void Set(int x, int y, Colour c) {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) {
            image_.SetColorAt(x, height_ - 1 - y,
                              static_cast<std::uint32_t>(c.red | c.green << 8 | c.blue << 16));
        }
    }

    // Every pixel whose centre lies inside the diamond of the given half sizes.
    void Diamond(int cx, int cy, int halfWidth, int halfHeight, Colour c) {
        for (int y = cy - halfHeight; y <= cy + halfHeight; ++y) {
            for (int x = cx - halfWidth; x <= cx + halfWidth; ++x) {
                if (std::abs(x - cx) * halfHeight + std::abs(y - cy) * halfWidth <=
                    halfWidth * halfHeight) {
                    Set(x, y, c);
                }
            }
        }
    }

    bool Save(const std::string& path) { return image_.SaveAs(path, CxImage::kFormatBmp); }

  private:
    int width_;
    int height_;
    CxImage image_;
};

// The empty board: one dark diamond per square, centred where the view draws the squares when
// the picture sits at (26, 12), with a lighter edge so that the squares stay apart.
bool SaveEmptyBoard(const std::string& path) {
    Picture board(170, 169, kWhite);
    board.Diamond(85, 84, 80, 80, kGridGrey);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            board.Diamond(85 + 14 * (row - col), 14 + 14 * (row + col), 12, 12, kBoardGrey);
        }
    }
    return board.Save(path);
}

// A cyan ring on white; the view leaves the top-left colour out.
bool SaveLastPickMarker(const std::string& path) {
    Picture marker(12, 13, kWhite);
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 12; ++x) {
            const int dx = 2 * x - 11;
            const int dy = 2 * y - 12;
            const int r2 = dx * dx + dy * dy;
            if (r2 >= 64 && r2 <= 130) {
                marker.Set(x, y, kMarkerCyan);
            }
        }
    }
    return marker.Save(path);
}

// A blue triangle pointing down, on grey; the view leaves the grey out.
bool SaveHintPointer(const std::string& path) {
    Picture pointer(23, 23, kPointerGrey);
    for (int y = 2; y <= 20; ++y) {
        const int half = (20 - y) / 2;
        for (int x = 11 - half; x <= 11 + half; ++x) {
            const bool edge = x == 11 - half || x == 11 + half || y == 2;
            pointer.Set(x, y, edge ? kPointerEdge : kPointerBlue);
        }
    }
    return pointer.Save(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool saved = SaveEmptyBoard(folder + "/5107.bmp");
    saved = SaveLastPickMarker(folder + "/5121.bmp") && saved;
    saved = SaveHintPointer(folder + "/574.bmp") && saved;
    if (!saved) {
        std::fprintf(stderr, "could not write the pictures into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
