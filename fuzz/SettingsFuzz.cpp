// Reads any text as a settings file, edits it, and checks that what is written reads back:
// the edited values as set, every other entry as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "settings/IniDocument.h"
#include "settings/IniFile.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A settings file of this process's own, in memory-backed storage when there is some, removed
// with its lock file when the process ends.
struct ScratchFile {
    ScratchFile() {
        const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path = folder + "/tavrelix-fuzz-" + std::to_string(::getpid()) + ".ini";
    }
    ~ScratchFile() {
        ::unlink(path.c_str());
        ::unlink((path + ".lock").c_str());
    }
    std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    FuzzedDataProvider input(data, size);
    // The tail picks the key and value to set; the rest is the file.
    const std::string key = "k" + std::to_string(input.ConsumeIntegralInRange(0, 3));
    const std::string value = std::to_string(input.ConsumeIntegral<std::int32_t>());
    const std::string text = input.ConsumeRemainingBytesAsString();

    // The text the editor writes reads as the text it read.
    const IniDocument original(text);
    const IniDocument reread(original.Text());
    // Every line keeps its own ending, so a whole file comes back byte for byte.
    if (text.empty() || text.back() == '\n') {
        Check(original.Text() == text);
    }
    Check(reread.Entries("OPTIONS") == original.Entries("OPTIONS"));
    Check(reread.Entries("Other") == original.Entries("Other"));
    Check(reread.Value("OPTIONS", key) == original.Value("OPTIONS", key));

    // A value set reads back as set; the other sections do not change.
    IniDocument edited(text);
    edited.Set("OPTIONS", key, value);
    const IniDocument editedReread(edited.Text());
    Check(editedReread.Value("OPTIONS", key) == value);
    Check(editedReread.Entries("Other") == original.Entries("Other"));

    // A value read from the file stops at a NUL byte, as the reads it models do, so a file that
    // holds one does not read back whole.
    if (text.find('\0') != std::string::npos) {
        return 0;
    }
    // The same through the file: written, replaced with a batch, read back.
    {
        std::ofstream file(scratch.path, std::ios::binary | std::ios::trunc);
        file << text;
    }
    const IniFile ini(scratch.path);
    // A file the store refuses (binary data) is never written over.
    if (!ReadTextFile(scratch.path).text) {
        Check(!ini.WriteStrings("OPTIONS", {{key, value}}));
        Check(ReadTextFile(scratch.path).problem == "holds binary data, not text");
        return 0;
    }
    Check(ini.WriteStrings("OPTIONS", {{key, value}, {"SoundFile", "a b.wav"}}));
    const IniContents written = ini.Read();
    Check(written.GetString("OPTIONS", key, "") == value);
    Check(written.GetInt("OPTIONS", key, 0) == std::stoi(value));
    Check(written.GetString("OPTIONS", "SoundFile", "") == "a b.wav");
    Check(IniDocument(ReadTextFile(scratch.path).text.value_or("")).Entries("Other") ==
          original.Entries("Other"));
    return 0;
}
