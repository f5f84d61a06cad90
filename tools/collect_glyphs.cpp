// Collects the reader's glyph table from the practice game's score font with the reader's own
// training aid. Each of the 45 shapes is drawn alone into a snapshot and read against an empty
// table section, so that every glyph is unknown and dumped: its picture goes to the output
// folder and its signature to the log. The logged signatures are printed as the entries of
// vision/GlyphTable.cpp, with each shape's digit as the terminator.
//
// Usage: collect_glyphs [output folder]   (default: a new folder under /tmp)

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "imaging/PixelBuffer.h"
#include "practice/ScoreFont.h"
#include "settings/DebugLog.h"
#include "vision/GlyphTable.h"
#include "vision/Snapshot.h"
#include "vision/TextRecog.h"
#include "vision/TrainingAid.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// The panel's dark grey, so that isolating the white is not trivial.
constexpr std::uint32_t kBackground = 0x212121;
constexpr int kPictureWidth = 24;
constexpr int kPictureHeight = 21;
// The line length the printed table is wrapped at, indent included.
constexpr std::size_t kLineLength = 96;

// The signature text that a log line ends with: ",1,7,1,0,...,0,-1".
bool SignatureOfLine(const std::string& line, int expectedNumber, std::string& signature) {
    const std::string marker = "return 'new lett " + std::to_string(expectedNumber) + "' ; ";
    const std::size_t at = line.find(marker);
    if (line.rfind("case 0x", 0) != 0 || at == std::string::npos) {
        return false;
    }
    signature = line.substr(at + marker.size());
    return signature.starts_with(',') && signature.ends_with(",-1");
}

// Prints one glyph's entries, its rows kept whole on wrapped lines, with its digit as the
// terminator.
void PrintGlyph(int number, const practice::ScoreGlyph& glyph, const std::string& signature) {
    std::printf("    // %d: digit %c, %d x %d\n", number, glyph.digit, glyph.Height(),
                glyph.Width());
    // The signature without its leading comma and its final -1, split into rows at the 0s.
    std::istringstream entries(signature.substr(1, signature.size() - 4));
    std::string line = "   ";
    std::string row;
    for (std::string entry; std::getline(entries, entry, ',');) {
        row += " " + entry + ",";
        if (entry == "0") {
            if (line.size() + row.size() > kLineLength) {
                std::printf("%s\n", line.c_str());
                line = "   ";
            }
            line += row;
            row.clear();
        }
    }
    const int terminator = glyph.digit == '0' ? kZeroTerminator : -(glyph.digit - '0');
    std::printf("%s\n    %d,\n", line.c_str(), terminator);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char scratch[] = "/tmp/collect_glyphs.XXXXXX";
        if (mkdtemp(scratch) == nullptr) {
            std::fprintf(stderr, "collect_glyphs: cannot make a folder under /tmp\n");
            return 1;
        }
        folder = scratch;
    }
    const std::string logPath = folder + "/glyphs.log";
    SetUnknownGlyphFolder(folder + "/");
    SetDebugLogPath(logPath);

    // With no glyph in the section, every glyph read is unknown and goes to the training aid.
    const std::int32_t emptySection[] = {kScoreFontId, 2, 0, kGlyphSectionEnd};
    TextRecog reader(emptySection);
    reader.SetSource(kNoWindow, kScoreFontId);
    const auto glyphs = practice::ScoreGlyphs();
    for (const practice::ScoreGlyph& glyph : glyphs) {
        PixelBuffer picture(kPictureWidth, kPictureHeight);
        picture.pixels.assign(picture.pixels.size(), kBackground);
        practice::DrawGlyph(picture, 3, 4, glyph, kWhite);
        SetSnapshot(std::move(picture));
        const std::string text =
            reader.ReadText({0, 0, kPictureWidth - 1, kPictureHeight - 1}, kWhite, kBlack,
                            GlyphDumping::kOn, 25, 1, VerticalTrim::kOn);
        if (text != ".") {
            std::fprintf(stderr, "collect_glyphs: a shape of digit %c read as \"%s\"\n",
                         glyph.digit, text.c_str());
            return 1;
        }
    }

    std::ifstream log(logPath);
    std::vector<std::string> signatures;
    for (std::string line; std::getline(log, line);) {
        std::string signature;
        if (!SignatureOfLine(line, static_cast<int>(signatures.size()) + 1, signature)) {
            std::fprintf(stderr, "collect_glyphs: unexpected log line: %s\n", line.c_str());
            return 1;
        }
        signatures.push_back(signature);
    }
    // Two identical shapes would be dumped once, and the numbering would no longer say which
    // shape a line belongs to.
    if (signatures.size() != glyphs.size()) {
        std::fprintf(stderr, "collect_glyphs: %zu glyphs logged for %zu shapes\n",
                     signatures.size(), glyphs.size());
        return 1;
    }
    std::printf("    kScoreFontId, 2, 0,\n");
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        PrintGlyph(static_cast<int>(i) + 1, glyphs[i], signatures[i]);
    }
    std::printf("    kGlyphSectionEnd,\n");
    std::fprintf(stderr, "collect_glyphs: the glyph pictures are in %s\n", folder.c_str());
    return 0;
}
