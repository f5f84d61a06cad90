#include "settings/ProgramPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string GetProgramDir() {
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

std::string InstalledDataDir(std::string_view programDir) {
    const std::filesystem::path bin(programDir);
    if (bin.filename() != "bin") {
        return {};
    }
    const std::filesystem::path data = bin.parent_path() / "share" / "tavrelix";
    std::error_code error;
    return std::filesystem::is_directory(data, error) ? data.string() : std::string();
}

std::string GetDataDir() {
    const std::string programDir = GetProgramDir();
    const std::string installed = InstalledDataDir(programDir);
    return installed.empty() ? programDir : installed;
}

std::string ResolvePath(std::string_view dir, std::string_view name) {
    if (name.starts_with('/')) {
        return std::string(name);
    }
    std::string path(dir);
    path += '/';
    for (const char c : name) {
        path += c == '\\' ? '/' : c;
    }
    const auto doubled = [](char a, char b) { return a == '/' && b == '/'; };
    path.erase(std::unique(path.begin(), path.end(), doubled), path.end());
    return path;
}
