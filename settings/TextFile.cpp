#include "settings/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// How many temporary names OpenTemp tries before it gives up; names are only taken by
// leftovers of an earlier process with the same id.
constexpr int kTempNameAttempts = 100;

// How many symbolic links a path may pass through, as the kernel's own limit for path lookup.
constexpr int kMaxLinks = 40;

constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kLockSuffix = ".lock";

// How long a writer waits for another one to let go of the lock before it gives up. A write
// holds the lock for milliseconds; a holder that keeps it longer is stuck, and the window's
// thread must not wait on it.
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLockPollPeriod = std::chrono::milliseconds(20);

// The name of a temporary file that this store makes beside `target`.
std::string TempName(const std::string& target, long processId, int attempt) {
    return target + std::string(kTempInfix) + std::to_string(processId) + "-" +
           std::to_string(attempt);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` is one that TempName gives for a file named `targetName`: nothing else in the
// folder is ours to remove.
bool IsTempName(std::string_view name, std::string_view targetName) {
    if (!name.starts_with(targetName) || !name.substr(targetName.size()).starts_with(kTempInfix)) {
        return false;
    }
    const std::string_view numbers = name.substr(targetName.size() + kTempInfix.size());
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) &&
           AllDigits(numbers.substr(dash + 1));
}

// What kind of file a refused path is, for the one sentence that names it.
std::string NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a folder, not a regular file";
    }
    if (S_ISFIFO(mode)) {
        return "is a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a regular file";
    }
    return "is not a regular file";
}

// Takes the exclusive lock of `fd`, an open descriptor of `lockPath`, waiting kLockWait at most.
// A holder lets go by closing the file, which wakes this wait at once (inotify); the polling
// period only covers a holder whose close cannot be seen, on a file system without inotify.
bool TakeLockInTime(int fd, const std::string& lockPath) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    const int closes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (closes >= 0) {
        ::inotify_add_watch(closes, lockPath.c_str(), IN_CLOSE);
    }
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    bool locked = false;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if ((errno != EWOULDBLOCK && errno != EINTR) || left.count() <= 0) {
            break;
        }
        pollfd wake{closes, POLLIN, 0};
        ::poll(&wake, closes >= 0 ? 1 : 0,
               static_cast<int>(std::min(left, kLockPollPeriod).count()));
        char events[4096];
        while (closes >= 0 && ::read(closes, events, sizeof events) > 0) {
        }
    }
    if (closes >= 0) {
        ::close(closes);
    }
    return locked;
}

TextFileRead Refused(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

std::string CannotRead(int error) {
    return "cannot be read (" + std::string(std::strerror(error)) + ")";
}

bool IsDanglingLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Text written by hand holds next to no control characters; a picture, a program or a UTF-16
// file holds many. One byte in twenty is far from either.
bool LooksBinary(std::string_view text) {
    const auto controls = std::ranges::count_if(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        const bool blank =
            byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
        return (byte < 0x20 && !blank) || byte == 0x7F;
    });
    return static_cast<std::size_t>(controls) * 20 > text.size();
}

// Reads what is left of `fd`, up to one byte more than the cap so that a longer file shows.
TextFileRead ReadAtMostCap(int fd) {
    std::string text;
    char chunk[8192];
    while (text.size() <= kMaxTextFileBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Refused(CannotRead(errno));
        }
        if (got == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    if (text.size() > kMaxTextFileBytes) {
        return Refused("holds more than 1 MiB, far more than any settings file");
    }
    if (LooksBinary(text)) {
        return Refused("holds binary data, not text");
    }
    return {std::move(text), {}};
}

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
// no live writer's file is taken; names this store does not make are left alone.
void RemoveLeftovers(const std::string& target, FileSteps& steps) {
    const std::string folder = FolderOf(target);
    const std::string targetName = NameOf(target);
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTempName(entry->d_name, targetName)) {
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
    // Without blocking, as a FIFO put in the lock file's place would hold up a plain open.
    const int fd =
        ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return -1;
    }
    if (!TakeLockInTime(fd, lockPath)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int PosixFileSteps::OpenTemp(const std::string& targetPath, std::string& tempPath) {
    struct stat original {};
    const bool replacing = ::stat(targetPath.c_str(), &original) == 0;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = TempName(targetPath, ::getpid(), attempt);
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

TextFileRead ReadTextFile(const std::string& path) {
    // Opening a device can do things of its own, so anything that is not a regular file is
    // refused before it is opened; the check after opening covers a file swapped in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return Refused(NotRegularReason(status.st_mode));
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            return Refused(CannotRead(errno));
        }
        return {std::string(),
                IsDanglingLink(path) ? "is a link to a file that does not exist yet" : ""};
    }
    TextFileRead read;
    if (::fstat(fd, &status) != 0) {
        read = Refused(CannotRead(errno));
    } else if (!S_ISREG(status.st_mode)) {
        read = Refused(NotRegularReason(status.st_mode));
    } else {
        read = ReadAtMostCap(fd);
    }
    ::close(fd);
    return read;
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
    const std::optional<std::string> current = ReadTextFile(*target).text;
    const std::optional<std::string> next = current ? edit(*current) : std::nullopt;
    const bool replaced = next && WriteReplacement(*target, *next, steps);
    steps.Close(lock);
    return replaced;
}
