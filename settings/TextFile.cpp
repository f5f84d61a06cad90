#include "settings/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

// How many temporary names OpenTemp tries before it gives up; names are only taken by
// leftovers of an earlier process with the same id.
constexpr int kTempNameAttempts = 100;

}  // namespace

int PosixFileSteps::OpenTemp(const std::string& targetPath, std::string& tempPath) {
    struct stat original {};
    const bool replacing = ::stat(targetPath.c_str(), &original) == 0;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath =
            targetPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // O_EXCL refuses an existing name, symbolic links included. A new file gets the usual
        // 0666 less the umask; a replacement keeps the permission bits of the file it replaces.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return -1;
        }
        if (replacing && ::fchmod(fd, original.st_mode & 07777) != 0) {
            ::close(fd);
            ::unlink(tempPath.c_str());
            return -1;
        }
        return fd;
    }
    return -1;
}

bool PosixFileSteps::Write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool PosixFileSteps::Sync(int fd) {
    return ::fsync(fd) == 0;
}

bool PosixFileSteps::Close(int fd) {
    // Linux frees the descriptor even when close reports an error, so it is never retried.
    return ::close(fd) == 0;
}

bool PosixFileSteps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void PosixFileSteps::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

FileSteps& SystemFileSteps() {
    static PosixFileSteps steps;
    return steps;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    }
    std::string text;
    char chunk[8192];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

bool ReplaceTextFile(const std::string& path, std::string_view text, FileSteps& steps) {
    std::string tempPath;
    const int fd = steps.OpenTemp(path, tempPath);
    if (fd < 0) {
        return false;
    }
    const bool written = steps.Write(fd, text) && steps.Sync(fd);
    const bool closed = steps.Close(fd);
    if (written && closed && steps.Rename(tempPath, path)) {
        return true;
    }
    steps.Remove(tempPath);
    return false;
}
