#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "imaging/PixelBuffer.h"
#include "platform/WindowHandle.h"
#include "vision/GlyphLookup.h"
#include "vision/GlyphTable.h"
#include "vision/InclusiveRect.h"

class CxImage;

// Whether ReadText hands the glyphs that the table does not know to the training aid.
enum class GlyphDumping { kOff, kOn };
// Whether ReadText cuts each glyph to its topmost and bottommost text pixel.
enum class VerticalTrim { kOff, kOn };

// Reads a line of text, such as the score, from the snapshot of the game window: it keeps the
// pixels close to the text colour, cuts the line into glyphs at blank columns and looks each
// glyph's run-length signature up in a glyph table. Colours are 0x00BBGGRR.
class TextRecog {
  public:
    // Reads with `table`, by default the program's own glyph table.
    explicit TextRecog(std::span<const std::int32_t> table = GlyphTable());
    virtual ~TextRecog() = default;

    // The window whose pixels are read and the table section to read with. Choosing another
    // font indexes its section.
    void SetSource(WindowHandle window, std::int32_t fontId);

    // The glyphs of `area` from left to right, '.' for each one the table does not know; empty
    // when there is none. Glyphs are separated by blank columns; a glyph touching the left edge
    // without a blank column before it is skipped, and text touching the right edge ends the
    // read. After a glyph the read goes on `gap` - 1 columns right of its closing blank column.
    std::string ReadText(const InclusiveRect& area, std::uint32_t textColour,
                         std::uint32_t keyColour, GlyphDumping dumping, int tolerance, int gap,
                         VerticalTrim trim) const;

    // The table's character for a glyph picture, or '.' when the table does not know it or it
    // has no pixel within `tolerance` of the text colour.
    char RecogniseGlyph(const PixelBuffer& glyph, std::uint32_t textColour, std::uint32_t keyColour,
                        int tolerance) const;

    // The training aid: writes a glyph the table does not know, with its text colour isolated,
    // to `filePrefix` followed by its number and ".bmp", and logs its signature as a table entry
    // (settings/DebugLog.h). Each distinct glyph is written once per run, numbered from 1 without
    // gaps. A file that cannot be written is skipped; the log line is still written.
    static void DumpUnknownGlyph(const PixelBuffer& glyph, std::uint32_t textColour,
                                 std::uint32_t keyColour, int tolerance,
                                 const std::string& filePrefix);

    // The blank column just before the first text column found after a blank column, scanning
    // an isolated image from `startColumn`; -1 when there is none. Only the first `width`
    // columns and `height` rows are read.
    static int FindGlyphStart(const CxImage& isolated, int width, int height, int startColumn,
                              std::uint32_t textColour);
    // The first column from `startColumn` without a text pixel; -1 when there is none.
    static int FindGlyphEnd(const CxImage& isolated, int width, int height, int startColumn,
                            std::uint32_t textColour);

    // The digits of `text` read as a decimal number, every other character skipped, negated
    // when the text starts with '-'. The arithmetic wraps at 32 bits; empty text gives 0.
    static std::int32_t ToNumber(std::string_view text);

  private:
    std::span<const std::int32_t> table_;
    WindowHandle window_ = kNoWindow;
    std::int32_t fontId_ = 0;
    GlyphSection section_;
};
