#include "tools/SkinFolder.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "practice/SkinCatalogue.h"
#include "tools/PngFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kListFile = "skin.txt";

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

const practice::SkinEntry* EntryNamed(const std::string& name) {
    for (const practice::SkinEntry& entry : practice::SkinCatalogue()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

SkinFolder Refused(std::string error) {
    SkinFolder refused;
    refused.error = std::move(error);
    return refused;
}

// A path that stays inside the folder: relative, without "..".
bool StaysInside(const fs::path& file) {
    if (file.empty() || file.is_absolute() || file.has_root_name()) {
        return false;
    }
    for (const fs::path& part : file) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

practice::SkinPicture PictureOf(const RgbaPicture& read) {
    practice::SkinPicture picture(read.width, read.height);
    for (int y = 0; y < read.height; ++y) {
        for (int x = 0; x < read.width; ++x) {
            const std::uint8_t* p = &read.rgba[(static_cast<std::size_t>(y) * read.width + x) * 4];
            picture.colour.at(x, y) = static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
            picture.AlphaAt(x, y) = p[3];
        }
    }
    return picture;
}

}  // namespace

SkinFolder LoadSkinFolder(const std::string& folder) {
    const fs::path root(folder);
    std::ifstream list(root / kListFile);
    if (!list) {
        return Refused("The skin folder " + folder + " has no readable " + kListFile + ".");
    }
    SkinFolder loaded;
    std::map<std::string, std::string> files;
    std::string line;
    for (int number = 1; std::getline(list, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto equals = line.find('=');
        const std::string where = (root / kListFile).string() + " line " + std::to_string(number);
        if (equals == std::string::npos) {
            return Refused(where + " is not of the form name = file.");
        }
        const std::string key = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        if (key == "name") {
            loaded.name = value;
        } else if (EntryNamed(key) == nullptr) {
            return Refused(where + " names " + key + ", which is no picture of the game.");
        } else if (!StaysInside(fs::path(value))) {
            return Refused(where + " gives the file " + value + ", which lies outside the folder.");
        } else if (!files.emplace(key, value).second) {
            return Refused(where + " names the picture " + key + " a second time.");
        }
    }
    practice::Skin skin;
    for (const practice::SkinEntry& entry : practice::SkinCatalogue()) {
        const auto file = files.find(entry.name);
        if (file == files.end()) {
            return Refused((root / kListFile).string() + " names no file for the picture " +
                           entry.name + ".");
        }
        const std::string path = (root / file->second).string();
        if (!fs::is_regular_file(path)) {
            return Refused("The picture file " + path + " is missing.");
        }
        const std::optional<RgbaPicture> read = ReadPngRgba(path);
        if (!read) {
            return Refused("The picture file " + path + " is not a readable PNG file.");
        }
        if (read->width != entry.width || read->height != entry.height) {
            return Refused("The picture file " + path + " is " + Size(read->width, read->height) +
                           " pixels, but " + entry.name + " must be " +
                           Size(entry.width, entry.height) + ".");
        }
        skin.Set(entry.name, PictureOf(*read));
    }
    loaded.skin = std::move(skin);
    return loaded;
}

bool WriteSkinFolder(const std::string& folder, const std::string& name,
                     const practice::Skin& skin) {
    const fs::path root(folder);
    std::ofstream list(root / kListFile);
    list << "# A skin of the Tavrelix practice game (docs/skins.md): picture = file.\n"
         << "name = " << name << "\n";
    bool written = true;
    for (const practice::SkinEntry& entry : practice::SkinCatalogue()) {
        const practice::SkinPicture& picture = skin.Picture(entry.name);
        std::vector<std::uint8_t> rgba;
        rgba.reserve(static_cast<std::size_t>(picture.width()) * picture.height() * 4);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const std::uint32_t p = picture.colour.at(x, y);
                rgba.insert(rgba.end(),
                            {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                             static_cast<std::uint8_t>(p), picture.AlphaAt(x, y)});
            }
        }
        const std::string file = entry.name + ".png";
        written = WritePngRgba((root / file).string(), picture.width(), picture.height(), rgba) &&
                  written;
        list << entry.name << " = " << file << "\n";
    }
    list.close();
    return written && !list.fail();
}

SkinFolder SkinFromOption(const std::string& folder) {
    if (folder.empty()) {
        SkinFolder classic;
        classic.skin = practice::ClassicSkin();
        classic.name = "Classic";
        return classic;
    }
    return LoadSkinFolder(folder);
}
