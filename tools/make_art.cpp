// Draws the program's own art and writes it under the folder given on the command line (res/
// to renew it): the main window's skin and button pictures as bitmaps/<id>.bmp, the icons as
// icons/<id>-<size>.png and the start-up sound as sounds/Kestrum.wav.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/CxImage.h"
#include "tools/PngFile.h"
#include "tools/art/ChimeSound.h"
#include "tools/art/IconArt.h"
#include "tools/art/SkinArt.h"

namespace {

constexpr int kSkinId = 577;
constexpr int kProgramIconId = 128;
constexpr int kFolderIconId = 137;
constexpr int kPlayIconId = 138;
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

class Writer {
  public:
    explicit Writer(const std::string& folder) : folder_(folder) {
        for (const char* sub : {"bitmaps", "icons", "sounds"}) {
            std::error_code ignored;
            std::filesystem::create_directories(folder_ / sub, ignored);
        }
    }

    void Bitmap(int id, const PixelBuffer& picture) {
        const std::string path = (folder_ / "bitmaps" / (std::to_string(id) + ".bmp")).string();
        CxImage image;
        Check(image.CreateFromBitmap(picture) && image.SaveAs(path, CxImage::kFormatBmp), path);
    }

    void Icon(int id, const art::Raster& icon) {
        const std::string name = std::to_string(id) + "-" + std::to_string(icon.width()) + ".png";
        const std::string path = (folder_ / "icons" / name).string();
        Check(WritePngRgba(path, icon.width(), icon.height(), icon.ToRgbaBytes()), path);
    }

    void Sound(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (folder_ / "sounds" / name).string();
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        Check(file.good(), path);
    }

    bool failed() const { return failed_; }

  private:
    void Check(bool written, const std::string& path) {
        if (!written) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            failed_ = true;
        }
    }

    std::filesystem::path folder_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
        return 2;
    }
    Writer out(argv[1]);
    out.Bitmap(kSkinId, art::DrawSkin());
    for (const art::ButtonPicture& button : art::DrawButtons()) {
        out.Bitmap(button.id, button.picture);
    }
    for (const int size : kIconSizes) {
        out.Icon(kProgramIconId, art::DrawProgramIcon(size));
    }
    out.Icon(kFolderIconId, art::DrawFolderIcon());
    out.Icon(kPlayIconId, art::DrawPlayIcon());
    out.Sound("Kestrum.wav", art::ChimeWav());
    return out.failed() ? 1 : 0;
}
