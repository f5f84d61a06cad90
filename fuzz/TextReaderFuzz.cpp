// Reads text of any colours, area and spacing from a snapshot of any size and content.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzPicture.h"
#include "vision/Snapshot.h"
#include "vision/TextRecog.h"

namespace {

constexpr WindowHandle kGameWindow = 1;
constexpr int kMaxSide = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const InclusiveRect area{
        input.ConsumeIntegralInRange(-20, kMaxSide), input.ConsumeIntegralInRange(-20, kMaxSide),
        input.ConsumeIntegralInRange(-20, kMaxSide), input.ConsumeIntegralInRange(-20, kMaxSide)};
    const std::uint32_t textColour = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    const std::uint32_t keyColour = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    const int tolerance = input.ConsumeIntegralInRange(-5, 300);
    const int gap = input.ConsumeIntegralInRange(-3, 20);
    const int fontId = input.ConsumeIntegralInRange(-2, 8);
    const VerticalTrim trim = input.ConsumeBool() ? VerticalTrim::kOn : VerticalTrim::kOff;
    SetSnapshot(FuzzPicture(input, kMaxSide));

    TextRecog reader;
    reader.SetSource(kGameWindow, fontId);
    reader.ReadText(area, textColour, keyColour, GlyphDumping::kOff, tolerance, gap, trim);
    return 0;
}
