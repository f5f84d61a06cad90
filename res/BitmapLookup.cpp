#include "res/BitmapTable.h"

#include <algorithm>

std::span<const unsigned char> FindBitmapResource(std::uint16_t id) {
    const auto table = BitmapResources();
    const auto found = std::lower_bound(
        table.begin(), table.end(), id,
        [](const BitmapResource& entry, std::uint16_t wanted) { return entry.id < wanted; });
    if (found == table.end() || found->id != id) {
        return {};
    }
    return {found->data, found->size};
}
