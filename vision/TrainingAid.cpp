#include "vision/TrainingAid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "imaging/CxImage.h"
#include "settings/BesideSettings.h"
#include "settings/DebugLog.h"
#include "vision/BitmapChecksum.h"
#include "vision/GlyphSignature.h"
#include "vision/IsolateColour.h"
#include "vision/TextRecog.h"

namespace {

// The training aid's state lives for the whole run and is never reset, so that the files it
// writes are numbered without gaps and each distinct glyph is written once. Like the snapshot,
// it is used by one thread at a time.
std::string unknownGlyphFolder;
int glyphsDumped = 0;
std::vector<std::uint32_t> dumpedChecksums;

}  // namespace

std::string UnknownGlyphFolder() {
    if (unknownGlyphFolder.empty()) {
        unknownGlyphFolder = BesideSettingsFile("unknown/");
    }
    return unknownGlyphFolder;
}

void SetUnknownGlyphFolder(std::string folder) {
    unknownGlyphFolder = std::move(folder);
}

void TextRecog::DumpUnknownGlyph(const PixelBuffer& glyph, std::uint32_t textColour,
                                 std::uint32_t keyColour, int tolerance,
                                 const std::string& filePrefix) {
    CxImage isolated;
    if (!isolated.CreateFromBitmap(glyph) ||
        !IsolateColour(isolated, textColour, keyColour, tolerance)) {
        return;
    }
    const std::uint32_t checksum = BitmapChecksum(isolated);
    if (std::find(dumpedChecksums.begin(), dumpedChecksums.end(), checksum) !=
        dumpedChecksums.end()) {
        return;
    }
    dumpedChecksums.push_back(checksum);
    ++glyphsDumped;
    // A missing folder or an unwritable file only means that no file is written.
    isolated.SaveAs(filePrefix + std::to_string(glyphsDumped) + ".bmp", CxImage::kFormatBmp);
    DebugLog("case 0x%x: return 'new lett %d' ; %s", checksum, glyphsDumped,
             SignatureText(GlyphSignature(isolated, keyColour)).c_str());
}
