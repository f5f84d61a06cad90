#include "vision/TextRecog.h"

#include <algorithm>
#include <cstddef>

#include "imaging/CxImage.h"
#include "vision/ColourTolerance.h"
#include "vision/FindColourPixel.h"
#include "vision/GlyphLookup.h"
#include "vision/GlyphSignature.h"
#include "vision/ImageAnalysis.h"
#include "vision/IsolateColour.h"
#include "vision/TrainingAid.h"

namespace {

// Whether a column of an isolated image holds a pixel of exactly the text colour.
bool ColumnHasText(const CxImage& isolated, int column, int height, BgrBytes text) {
    const std::size_t stride = isolated.GetStride();
    const std::uint8_t* pixel = isolated.GetRow(0) + 3 * static_cast<std::size_t>(column);
    for (int y = 0; y < height; ++y, pixel += stride) {
        if (text.Matches(pixel)) {
            return true;
        }
    }
    return false;
}

// The scans read no further than the image itself, whatever sizes they are given.
int ClippedWidth(const CxImage& isolated, int width) {
    return isolated.GetRow(0) == nullptr ? 0
                                         : std::min(width, static_cast<int>(isolated.GetWidth()));
}

int ClippedHeight(const CxImage& isolated, int height) {
    return std::min(height, static_cast<int>(isolated.GetHeight()));
}

}  // namespace

TextRecog::TextRecog(std::span<const std::int32_t> table)
    : table_(table), section_(table, fontId_) {}

void TextRecog::SetSource(WindowHandle window, std::int32_t fontId) {
    window_ = window;
    if (fontId != fontId_) {
        fontId_ = fontId;
        section_ = GlyphSection(table_, fontId);
    }
}

std::string TextRecog::ReadText(const InclusiveRect& area, std::uint32_t textColour,
                                std::uint32_t keyColour, GlyphDumping dumping, int tolerance,
                                int gap, VerticalTrim trim) const {
    const std::string filePrefix =
        dumping == GlyphDumping::kOn ? UnknownGlyphFolder() + "new_lett_" : std::string();
    CxImage isolated;
    if (!isolated.CreateFromBitmap(CropRegion(window_, area))) {
        return {};
    }
    IsolateColour(isolated, textColour, keyColour, tolerance);
    const int width = isolated.GetWidth();
    const int height = isolated.GetHeight();

    std::string text;
    int start = 0;
    for (;;) {
        const int before = FindGlyphStart(isolated, width, height, start, textColour);
        const int after =
            before == -1 ? -1 : FindGlyphEnd(isolated, width, height, before + 1, textColour);
        if (after == -1) {
            return text;
        }
        // The glyph runs from the blank column before it to the blank column after it.
        InclusiveRect glyphArea{area.left + before, area.top, area.left + after, area.bottom};
        if (trim == VerticalTrim::kOn) {
            // The region's last row is not searched.
            const Point top = FindColourPixel(isolated, textColour, before, 0, after, height - 1,
                                              RowScan::kFromTop);
            const Point bottom = FindColourPixel(isolated, textColour, before, 0, after, height - 1,
                                                 RowScan::kFromBottom);
            glyphArea.top = area.top + top.y;
            glyphArea.bottom = area.top + bottom.y;
        }
        // The glyph is recognised from the snapshot's own pixels, not the isolated ones.
        const PixelBuffer glyph = CropRegion(window_, glyphArea);
        const char character = RecogniseGlyph(glyph, textColour, keyColour, tolerance);
        if (character == '.' && dumping == GlyphDumping::kOn) {
            DumpUnknownGlyph(glyph, textColour, keyColour, tolerance, filePrefix);
        }
        text += character;
        // A gap below 1 would step back onto this glyph and read it for ever, so the next
        // search always starts past the blank column before it.
        start = std::max(after + gap - 1, before + 1);
    }
}

char TextRecog::RecogniseGlyph(const PixelBuffer& glyph, std::uint32_t textColour,
                               std::uint32_t keyColour, int tolerance) const {
    CxImage isolated;
    if (!isolated.CreateFromBitmap(glyph) ||
        !IsolateColour(isolated, textColour, keyColour, tolerance)) {
        return '.';
    }
    return section_.LookUp(GlyphSignature(isolated, keyColour));
}

int TextRecog::FindGlyphStart(const CxImage& isolated, int width, int height, int startColumn,
                              std::uint32_t textColour) {
    const BgrBytes text = BgrBytes::Of(ColourChannels(textColour));
    const int columns = ClippedWidth(isolated, width);
    const int rows = ClippedHeight(isolated, height);
    bool blankSeen = false;
    for (int column = std::max(startColumn, 0); column < columns; ++column) {
        const bool hasText = ColumnHasText(isolated, column, rows, text);
        if (blankSeen && hasText) {
            return column - 1;
        }
        blankSeen = blankSeen || !hasText;
    }
    return -1;
}

int TextRecog::FindGlyphEnd(const CxImage& isolated, int width, int height, int startColumn,
                            std::uint32_t textColour) {
    const BgrBytes text = BgrBytes::Of(ColourChannels(textColour));
    const int columns = ClippedWidth(isolated, width);
    const int rows = ClippedHeight(isolated, height);
    for (int column = std::max(startColumn, 0); column < columns; ++column) {
        if (!ColumnHasText(isolated, column, rows, text)) {
            return column;
        }
    }
    return -1;
}

std::int32_t TextRecog::ToNumber(std::string_view text) {
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        }
    }
    if (text.starts_with('-')) {
        value = 0U - value;
    }
    return static_cast<std::int32_t>(value);
}
