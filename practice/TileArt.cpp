#include "practice/TileArt.h"

#include <array>
#include <string_view>

#include "practice/TileLooks.h"

namespace practice {

namespace {

// The two colours of the code studs. Any two looks differ in at least one stud, and a dark stud
// is far from a light one, so no look can pass for another.
constexpr Rgb kStudDark{16, 16, 16};
constexpr Rgb kStudLight{240, 240, 236};
constexpr Rgb kStudDim{112, 118, 128};

constexpr Rgb kEmptyFloor{44, 52, 64};
constexpr Rgb kEmptyEdge{30, 36, 46};
constexpr Rgb kGlare{236, 232, 218};
constexpr Rgb kGlareEdge{250, 248, 236};

using Icon = std::array<std::string_view, 9>;

struct KindArt {
    int drawnKind;
    Rgb base;
    Rgb ink;
    Icon icon;
};

// clang-format off
constexpr Icon kCircle{"...###...", ".#######.", ".#######.", "#########", "#########",
                       "#########", ".#######.", ".#######.", "...###..."};
constexpr Icon kSquare{".........", ".#######.", ".#######.", ".##...##.", ".##...##.",
                       ".##...##.", ".#######.", ".#######.", "........."};
constexpr Icon kTriangle{"....#....", "....#....", "...###...", "...###...", "..#####..",
                         "..#####..", ".#######.", ".#######.", "#########"};
constexpr Icon kLeaf{"....#....", "...###...", "..#####..", ".#######.", "#########",
                     ".#######.", "..#####..", "...###...", "....#...."};
constexpr Icon kHeart{".##...##.", "####.####", "#########", "#########", ".#######.",
                      "..#####..", "...###...", "....#....", "........."};
constexpr Icon kPlus{"...###...", "...###...", "...###...", "#########", "#########",
                     "#########", "...###...", "...###...", "...###..."};
constexpr Icon kAtom{"...###...", "..#...#..", ".#.....#.", "#...#...#", "#..###..#",
                     "#...#...#", ".#.....#.", "..#...#..", "...###..."};
constexpr Icon kMoon{"...####..", "..###....", ".###.....", ".###.....", ".###.....",
                     ".###.....", ".###.....", "..###....", "...####.."};
constexpr Icon kCross{"##.....##", "###...###", ".###.###.", "..#####..", "...###...",
                      "..#####..", ".###.###.", "###...###", "##.....##"};
constexpr Icon kDrop{"#########", ".#######.", ".#######.", "..#####..", "..#####..",
                     "...###...", "...###...", "....#....", "....#...."};
constexpr Icon kBars{"#########", "#########", ".........", "#########", "#########",
                     ".........", "#########", "#########", "........."};
constexpr Icon kFlower{"...###...", "..#####..", "##.###.##", "####.####", "###...###",
                       "####.####", "##.###.##", "..#####..", "...###..."};
constexpr Icon kClover{".###.###.", "#########", "#########", ".#######.", "...###...",
                       ".#######.", "#########", "#########", ".###.###."};
constexpr Icon kHourglass{"#########", ".#######.", "..#####..", "...###...", "....#....",
                          "...###...", "..#####..", ".#######.", "#########"};
constexpr Icon kRing{"..#####..", ".##...##.", "##.....##", "#.......#", "#.......#",
                     "#.......#", "##.....##", ".##...##.", "..#####.."};
constexpr Icon kWild{"#.#.#.#.#", ".#.#.#.#.", "#.......#", ".#.###.#.", "#.##.##.#",
                     ".#.###.#.", "#.......#", ".#.#.#.#.", "#.#.#.#.#"};
constexpr Icon kSun{"....#....", ".#..#..#.", "..#####..", ".#######.", "#########",
                    ".#######.", "..#####..", ".#..#..#.", "....#...."};
// clang-format on

constexpr std::array<KindArt, 17> kKinds{{
    {1, {160, 160, 48}, {40, 40, 8}, kCircle},
    {2, {170, 110, 60}, {60, 28, 8}, kSquare},
    {4, {44, 118, 56}, {196, 244, 196}, kTriangle},
    {5, {84, 196, 76}, {16, 64, 16}, kLeaf},
    {6, {156, 44, 50}, {252, 204, 204}, kHeart},
    {8, {238, 80, 80}, {92, 8, 8}, kPlus},
    {9, {126, 152, 122}, {28, 48, 28}, kAtom},
    {10, {138, 78, 156}, {244, 214, 252}, kMoon},
    {11, {204, 196, 72}, {84, 72, 0}, kCross},
    {12, {212, 44, 44}, {255, 230, 120}, kDrop},
    {13, {188, 128, 72}, {252, 228, 184}, kBars},
    {14, {232, 132, 204}, {92, 20, 72}, kFlower},
    {15, {62, 164, 64}, {232, 255, 204}, kClover},
    {16, {128, 84, 48}, {236, 204, 156}, kHourglass},
    {17, {178, 108, 188}, {60, 8, 72}, kRing},
    {18, {250, 152, 132}, {40, 16, 16}, kWild},
    {19, {246, 226, 92}, {120, 88, 0}, kSun},
}};

const KindArt& ArtOf(int drawnKind) {
    for (const KindArt& art : kKinds) {
        if (art.drawnKind == drawnKind) {
            return art;
        }
    }
    return kKinds[0];
}

// Two rows of studs from (left, top), `width` wide: the six bits of `code` fill the first three
// columns of both rows and repeat every three columns, so any piece three wide and two high
// shows the whole code.
void DrawCode(Canvas& canvas, int left, int top, int width, int code, Rgb light) {
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < 2; ++row) {
            const int bit = row * 3 + column % 3;
            canvas.Set(left + column, top + row, (code >> bit & 1) != 0 ? kStudDark : light);
        }
    }
}

void DrawIcon(Canvas& canvas, int left, int top, const Icon& icon, Rgb ink, Rgb paper) {
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            canvas.Set(left + column, top + row, icon[row][column] == '#' ? ink : paper);
        }
    }
}

void DrawEmpty(Canvas& canvas, int x, int y, int look) {
    canvas.Diamond(x, y + 35, 40, 33, kEmptyEdge);
    canvas.Diamond(x, y + 35, 37, 30, kEmptyFloor);
    DrawCode(canvas, x - 16, y + 20, 24, LookCode(0, look), kStudDim);
    const Rgb scratch{150, 146, 136};
    const Rgb soot{22, 22, 24};
    switch (look) {
        case 1:  // a scratch down the left of the patch
            for (int row = 22; row < 32; ++row) {
                canvas.Set(x - 16 + row % 2, y + row, scratch);
                canvas.Set(x - 14, y + row, soot);
            }
            break;
        case 2:  // a scorch mark
            for (int row = 22; row < 31; ++row) {
                for (int column = -16; column < 8; ++column) {
                    const bool ember = (column + row) % 5 == 0;
                    canvas.Set(x + column, y + row, ember ? Rgb{120, 52, 20} : soot);
                }
            }
            break;
        case 3:  // cracks
            canvas.Line(x - 16, y + 22, x - 4, y + 32, scratch);
            canvas.Line(x - 10, y + 27, x, y + 24, scratch);
            canvas.Line(x - 14, y + 30, x - 8, y + 32, soot);
            break;
        case 4:  // a hole
            canvas.Disc(x - 11, y + 27, 4, soot);
            canvas.Ring(x - 11, y + 27, 4, 5, scratch);
            break;
        default:
            break;
    }
}

void DrawTileBody(Canvas& canvas, int x, int y, const KindArt& art) {
    const Rgb light = Mix(art.base, Rgb{255, 255, 240}, 45);
    const Rgb shade = Mix(art.base, Rgb{0, 0, 0}, 45);
    canvas.Diamond(x, y + 35, 40, 33, Mix(art.base, Rgb{0, 0, 0}, 70));
    canvas.Diamond(x, y + 34, 38, 31, light);
    canvas.Diamond(x, y + 36, 38, 31, shade);
    canvas.Diamond(x, y + 35, 36, 29, art.base);
}

// A gem at Q that lights up while the tile shines: its own code studs above a faceted body.
void DrawGem(Canvas& canvas, int x, int y, const KindArt& art, int code) {
    const int left = x + 10;
    const int top = y + 26;
    DrawCode(canvas, left, top, 8, code, kStudLight);
    canvas.Fill(left, top + 2, 8, 5, Mix(art.base, Rgb{0, 0, 0}, 55));
    canvas.Fill(left + 1, top + 3, 6, 3, Mix(art.base, Rgb{255, 255, 255}, 35));
    canvas.Fill(left + 2, top + 3, 2, 1, kStudLight);
}

void DrawReactorGauge(Canvas& canvas, int x, int y, int look) {
    const Rgb panel{24, 30, 26};
    const Rgb off{52, 64, 56};
    const int left = x - 16;
    const int top = y + 22;
    if (look == 6) {  // cooling down: a blue coil
        canvas.Fill(left, top, 21, 11, panel);
        for (int i = 0; i < 5; ++i) {
            canvas.Fill(left + 2 + 4 * i, top + 2, 2, 7, Rgb{90, 100, 240});
        }
        return;
    }
    const int height = look == 2 ? 17 : look == 5 ? 15 : 16;
    canvas.Fill(left, top, 24, height, panel);
    const int lit = look == 5 ? 5 : look;  // gauge segments lit
    for (int segment = 0; segment < 5; ++segment) {
        const Rgb on = look == 5 ? Rgb{255, 150, 30} : Rgb{80, 230, 80};
        canvas.Fill(left + 2 + 4 * segment, top + 2, 3, height - 4, segment < lit ? on : off);
    }
}

}  // namespace

void DrawSquare(Canvas& canvas, int x, int y, int drawnKind, int look) {
    if (drawnKind == 0) {
        DrawEmpty(canvas, x, y, look);
        return;
    }
    const KindArt& art = ArtOf(drawnKind);
    DrawTileBody(canvas, x, y, art);
    const int code = LookCode(drawnKind, look);
    const int gemLook = [&] {
        for (const TileLook& l : TileLooks()) {
            if (l.drawnKind == drawnKind && l.look == look && l.anchor == LookAnchor::Q) {
                return l.look;
            }
        }
        return -1;
    }();
    if (gemLook >= 0) {
        // Shining: a glare hides the patch, and the gem at Q lights up.
        for (int row = 18; row <= 34; ++row) {
            const int slant = (34 - row) / 3;
            canvas.Fill(x - 20 + slant, y + row, 19, 1, row % 4 == 0 ? kGlareEdge : kGlare);
        }
        DrawGem(canvas, x, y, art, code);
        return;
    }
    DrawCode(canvas, x - 16, y + 20, 24, code, kStudLight);
    if (drawnKind == 9 && look > 0) {
        DrawReactorGauge(canvas, x, y, look);
        return;
    }
    const bool otherArtwork = look > 0 && !(drawnKind == 15 && look == 1);
    if (drawnKind == 15 && look == 1) {  // a ribbon across the patch
        canvas.Fill(x - 16, y + 22, 19, 2, Rgb{250, 200, 40});
    }
    // The other artwork shows the icon in negative.
    DrawIcon(canvas, x - 15, y + 23, art.icon, otherArtwork ? art.base : art.ink,
             otherArtwork ? art.ink : art.base);
}

void DrawLevel(Canvas& canvas, int x, int y, int level) {
    // clang-format off
    static constexpr std::array<std::string_view, 9> kTwo{
        "######", "######", "....##", "######", "######", "##....", "##....", "######", "######"};
    static constexpr std::array<std::string_view, 9> kThree{
        "######", "######", "....##", ".#####", ".#####", "....##", "....##", "######", "######"};
    // clang-format on
    if (level < 2 || level > 3) {
        return;
    }
    const auto& digit = level == 2 ? kTwo : kThree;
    const Rgb plate{8, 12, 8};
    const Rgb green{130, 255, 120};
    canvas.Fill(x, y + 7, 10, 11, plate);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (digit[row][column] == '#') {
                canvas.Set(x + 2 + column, y + 8 + row, green);
            }
        }
    }
}

void DrawMark(Canvas& canvas, int x, int y, int markLook) {
    const Rgb light{214, 214, 214};
    const Rgb dark{52, 52, 52};
    // Each look is a piece of a ring: seven pieces of different length and pattern, all in the
    // box from the top corner to 24 right and 6 down.
    static constexpr std::array<int, kMarkLooks> kLength{19, 24, 24, 24, 15, 24, 15};
    const int length = kLength[markLook % kMarkLooks];
    for (int column = 0; column < length; ++column) {
        const int drop = column * column / 200;  // the ring bends down to the right
        const bool stripe = (column / (2 + markLook % 3) + markLook) % 2 == 0;
        canvas.Set(x + column, y + drop, dark);
        canvas.Set(x + column, y + drop + 1, stripe ? light : dark);
        canvas.Set(x + column, y + drop + 2, light);
        if (markLook >= 3) {
            canvas.Set(x + column, y + drop + 3, markLook % 2 == 0 ? dark : light);
        }
    }
}

void DrawLastPick(Canvas& canvas, int x, int y, int markerLook) {
    const Rgb edge{8, 60, 80};
    canvas.Line(x - 1, y + 1, x - 22, y + 19, kLastPickCyan);
    canvas.Line(x - 1, y + 2, x - 21, y + 19, kLastPickCyan);
    switch (markerLook % kLastPickLooks) {
        case 0:
            canvas.Fill(x, y, 3, 14, kLastPickCyan);
            canvas.Fill(x + 1, y + 1, 1, 12, edge);
            break;
        case 1:
            canvas.Fill(x, y, 2, 21, kLastPickCyan);
            canvas.Fill(x + 1, y + 3, 1, 15, edge);
            break;
        case 2:
            canvas.Fill(x, y, 2, 3, edge);
            canvas.Set(x, y + 1, kLastPickCyan);
            break;
        default:
            break;
    }
}

}  // namespace practice
