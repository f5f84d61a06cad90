// Writes the practice game's two skins as folders of PNG pictures into the folder given on the
// command line (practice/skins to renew them): classic, drawn by the game's own art, and
// daylight.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/SkinFolder.h"
#include "tools/skins/DaylightSkin.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    bool written = true;
    const auto write = [&](const std::string& folder, const std::string& name,
                           const practice::Skin& skin) {
        const std::string path = std::string(argv[1]) + "/" + folder;
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error || !WriteSkinFolder(path, name, skin)) {
            std::fprintf(stderr, "could not write the skin into %s\n", path.c_str());
            written = false;
        }
    };
    write("classic", "Classic", practice::ClassicSkin());
    write("daylight", "Daylight", DaylightSkin());
    return written ? 0 : 1;
}
