#include "settings/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>
#include <vector>

namespace {

// How many temporary names OpenTemp tries before it gives up; names are only taken by
// leftovers of an earlier process with the same id.
constexpr int kTempNameAttempts = 100;

// How many symbolic links a path may pass through, as the kernel's own limit for path lookup.
constexpr int kMaxLinks = 40;

constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kLockSuffix = ".lock";

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with every symbolic link at its end followed; a link may point to a file that does
// not exist yet. Nothing for a loop of links or an unreadable link.
std::optional<std::string> FollowLinks(std::string path) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            return errno == ENOENT ? std::optional<std::string>(path) : std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) {
            return path;
        }
        // Some file systems report no size for a link, so the buffer does not rely on it.
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return std::nullopt;
}

// Permission bits count even for a user whom the kernel would let through (root), since a file
// marked read-only by hand is meant to stay as it is.
bool Writable(const std::string& path, const struct stat& status) {
    return (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// True when `target` may be replaced: its folder is writable and the file, if it exists, is a
// writable regular file.
bool MayReplace(const std::string& target) {
    const std::string folder = FolderOf(target);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        !Writable(folder, status)) {
        return false;
    }
    if (::stat(target.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(status.st_mode) && Writable(target, status);
}

// Removes the temporary files of writers that died before they renamed or removed them. Only
// called under the lock, which every writer holds for as long as its temporary file exists, so
// no live writer's file is taken.
void RemoveLeftovers(const std::string& target, FileSteps& steps) {
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(target) + std::string(kTempInfix);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::string_view(entry->d_name).starts_with(prefix)) {
            leftovers.push_back(folder + "/" + entry->d_name);
        }
    }
    ::closedir(listing);
    for (const std::string& leftover : leftovers) {
        steps.Remove(leftover);
    }
}

bool WriteReplacement(const std::string& target, std::string_view text, FileSteps& steps) {
    std::string tempPath;
    const int fd = steps.OpenTemp(target, tempPath);
    if (fd < 0) {
        return false;
    }
    const bool written = steps.Write(fd, text) && steps.Sync(fd);
    const bool closed = steps.Close(fd);
    if (written && closed && steps.Rename(tempPath, target)) {
        return steps.SyncFolder(FolderOf(target));
    }
    steps.Remove(tempPath);
    return false;
}

}  // namespace

int PosixFileSteps::Lock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

int PosixFileSteps::OpenTemp(const std::string& targetPath, std::string& tempPath) {
    struct stat original {};
    const bool replacing = ::stat(targetPath.c_str(), &original) == 0;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = targetPath + std::string(kTempInfix) + std::to_string(::getpid()) + "-" +
                   std::to_string(attempt);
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

bool PosixFileSteps::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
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

bool UpdateTextFile(const std::string& path, const TextEdit& edit, FileSteps& steps) {
    const std::optional<std::string> target = FollowLinks(path);
    if (!target || !MayReplace(*target)) {
        return false;
    }
    const int lock = steps.Lock(*target + std::string(kLockSuffix));
    if (lock < 0) {
        return false;
    }
    RemoveLeftovers(*target, steps);
    // A file that exists but cannot be read must not be replaced by one made from nothing.
    const std::optional<std::string> current = ReadTextFile(*target);
    const std::optional<std::string> next = current ? edit(*current) : std::nullopt;
    const bool replaced = next && WriteReplacement(*target, *next, steps);
    steps.Close(lock);
    return replaced;
}
