#include "res/BitmapPictures.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "imaging/BmpReader.h"
#include "res/BitmapTable.h"
#include "settings/BesideSettings.h"
#include "settings/DebugLog.h"

namespace {

// Room for the headers, colour masks and an embedded colour profile a painting program may
// write before the pixels.
constexpr std::uintmax_t kHeaderRoom = 64 * 1024;

// The worker and the user-interface thread both load pictures.
std::mutex pictureMutex;
std::optional<std::string> userFolder;
std::map<std::uint16_t, std::optional<PixelBuffer>> pictures;

// The user's picture at `path` when it may stand in for `builtIn`.
std::optional<PixelBuffer> ReadReplacement(const std::string& path, const PixelBuffer& builtIn) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        DebugLog("Bitmap %s refused: it is not a file. The built-in picture is used.",
                 path.c_str());
        return std::nullopt;
    }
    // No BMP file of the built-in picture's size is longer than 32 bits a pixel, padded rows
    // and the headers.
    const std::uintmax_t longest =
        (4 * static_cast<std::uintmax_t>(builtIn.width) + 4) * builtIn.height + kHeaderRoom;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(longest + 1);
    if (in.is_open()) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    if (!in.is_open() || in.bad()) {
        DebugLog("Bitmap %s refused: it cannot be read. The built-in picture is used.",
                 path.c_str());
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > longest) {
        DebugLog(
            "Bitmap %s refused: it is longer than any BMP file of %d x %d pixels. The "
            "built-in picture is used.",
            path.c_str(), builtIn.width, builtIn.height);
        return std::nullopt;
    }
    std::optional<PixelBuffer> picture = ReadBmp(bytes);
    if (!picture) {
        DebugLog(
            "Bitmap %s refused: it is not an uncompressed 24- or 32-bit BMP file. The "
            "built-in picture is used.",
            path.c_str());
        return std::nullopt;
    }
    if (picture->width != builtIn.width || picture->height != builtIn.height) {
        DebugLog(
            "Bitmap %s refused: it is %d x %d pixels where the built-in picture is %d x %d. "
            "The built-in picture is used.",
            path.c_str(), picture->width, picture->height, builtIn.width, builtIn.height);
        return std::nullopt;
    }
    DebugLog("Bitmap %s replaces the built-in picture.", path.c_str());
    return picture;
}

std::optional<PixelBuffer> ReadPicture(std::uint16_t id) {
    std::optional<PixelBuffer> builtIn = ReadBmp(FindBitmapResource(id));
    if (!builtIn) {
        return std::nullopt;
    }
    if (!userFolder) {
        userFolder = BesideSettingsFile("bitmaps");
    }
    std::optional<PixelBuffer> replacement =
        ReadReplacement(*userFolder + "/" + std::to_string(id) + ".bmp", *builtIn);
    return replacement ? std::move(replacement) : std::move(builtIn);
}

}  // namespace

std::optional<PixelBuffer> LoadBitmapPicture(std::uint16_t id) {
    const std::lock_guard lock(pictureMutex);
    auto found = pictures.find(id);
    if (found == pictures.end()) {
        found = pictures.emplace(id, ReadPicture(id)).first;
    }
    return found->second;
}

void SetUserBitmapFolder(std::string folder) {
    const std::lock_guard lock(pictureMutex);
    userFolder = std::move(folder);
    pictures.clear();
}
