// Reads a capture of any size and content the way the board reads the game: which screen it
// shows, the playing board, the result's digits, and the template searches over the snapshot.
#include <cstddef>
#include <cstdint>

#include "engine/BoardReader.h"
#include "engine/BoardState.h"
#include "engine/DigitReader.h"
#include "engine/ReadingTemplates.h"
#include "engine/ScreenRecognizer.h"
#include "fuzz/FuzzPicture.h"
#include "vision/ImageAnalysis.h"
#include "vision/Snapshot.h"
#include "vision/TemplateSearch.h"

namespace {

constexpr WindowHandle kGameWindow = 1;
constexpr int kMaxSide = 700;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScreenRecognizer recognizer;
    static const ReadingTemplates templates;
    static const BoardReader boardReader(templates);
    static const DigitReader digitReader;

    FuzzedDataProvider input(data, size);
    const InclusiveRect area{
        input.ConsumeIntegralInRange(-50, kMaxSide), input.ConsumeIntegralInRange(-50, kMaxSide),
        input.ConsumeIntegralInRange(-50, kMaxSide), input.ConsumeIntegralInRange(-50, kMaxSide)};
    const int digitsX = input.ConsumeIntegralInRange(-50, kMaxSide);
    const int digitsY = input.ConsumeIntegralInRange(-50, kMaxSide);
    PixelBuffer picture = FuzzPicture(input, kMaxSide);

    SetSnapshot(picture);
    Point found{};
    FindTemplate(kGameWindow, 130, found, area);
    FindTemplateLoose(kGameWindow, 5026, found, area, 15.0f);
    CountColour(kGameWindow, 0xFFFFFF, area, 10);
    CropRegion(kGameWindow, area);

    CExtBitmap capture;
    if (capture.LoadPixels(std::move(picture))) {
        recognizer.Recognize(capture, [] { return false; });
        BoardState board;
        boardReader.ReadPlayingBoard(capture, &board);
        digitReader.ReadDigits(capture, digitsX, digitsY);
    }
    return 0;
}
