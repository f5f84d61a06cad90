#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <string>

// What the file system shows of a path, to see that nothing touched it.
struct PathState {
    bool exists = false;
    struct stat link {};
    bool targetExists = false;
    struct stat target {};

    static PathState Of(const std::string& path) {
        PathState state;
        state.exists = ::lstat(path.c_str(), &state.link) == 0;
        state.targetExists = ::stat(path.c_str(), &state.target) == 0;
        return state;
    }

    static bool Same(const struct stat& a, const struct stat& b) {
        return a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    }

    bool operator==(const PathState& other) const {
        return exists == other.exists && targetExists == other.targetExists &&
               (!exists || Same(link, other.link)) && (!targetExists || Same(target, other.target));
    }
};

// A settings file of about `bytes` bytes: an OPTIONS section, then many lines of another one.
inline void WriteLargeSettingsFile(const std::string& path, std::size_t bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("[OPTIONS]\nPlaySpeed=700\n[Filler]\n", file);
    std::size_t written = 0;
    for (int i = 0; written < bytes; ++i) {
        written += static_cast<std::size_t>(std::fprintf(file, "key%d=some value\n", i));
    }
    std::fclose(file);
}
