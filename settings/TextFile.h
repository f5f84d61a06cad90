#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file-system calls that replace a file atomically, one per step, so that a test can make
// any single step fail and check what is left behind.
class FileSteps {
  public:
    virtual ~FileSteps() = default;

    // Opens `lockPath`, creating it when missing, and waits for its exclusive advisory lock
    // (flock) for a few seconds at most; the lock lasts until the descriptor is closed. -1 when
    // it cannot be had in that time.
    virtual int Lock(const std::string& lockPath) = 0;
    // Creates a new, empty file next to `targetPath`, names it in `tempPath` and returns a
    // descriptor open for writing; -1 when nothing was created.
    virtual int OpenTemp(const std::string& targetPath, std::string& tempPath) = 0;
    // Writes all of `bytes`.
    virtual bool Write(int fd, std::string_view bytes) = 0;
    // Pushes what was written to the disk.
    virtual bool Sync(int fd) = 0;
    // Closes `fd`; it is closed afterwards even when this reports a failure.
    virtual bool Close(int fd) = 0;
    // Renames `from` over `to` in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Pushes the folder's list of names to the disk, so that a rename in it lasts.
    virtual bool SyncFolder(const std::string& folder) = 0;
    // Deletes `path`, ignoring any failure.
    virtual void Remove(const std::string& path) = 0;
};

// The steps done with POSIX calls (open, flock, write, fsync, close, rename, unlink).
class PosixFileSteps : public FileSteps {
  public:
    int Lock(const std::string& lockPath) override;
    int OpenTemp(const std::string& targetPath, std::string& tempPath) override;
    bool Write(int fd, std::string_view bytes) override;
    bool Sync(int fd) override;
    bool Close(int fd) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool SyncFolder(const std::string& folder) override;
    void Remove(const std::string& path) override;
};

// The steps that every store uses unless a test supplies its own.
FileSteps& SystemFileSteps();

// The most a text file read here may hold: far beyond any settings file written by hand, and
// small enough that a wrong path (an endless device, a huge file) costs no time or memory.
constexpr std::size_t kMaxTextFileBytes = std::size_t{1} << 20;

// What reading a text file gave.
struct TextFileRead {
    // The whole contents, empty for a file that does not exist; nothing when the file exists
    // but is refused: it cannot be read, is not a regular file (a FIFO, a device, a folder),
    // holds more than kMaxTextFileBytes or is binary data rather than text (more than one byte
    // in twenty is a control character).
    std::optional<std::string> text;
    // What is worth telling about the file, as the end of a sentence that starts with its path
    // ("is a FIFO, not a regular file"): why it was refused, or that it is a link to a file that
    // does not exist yet. Empty otherwise.
    std::string problem;
};

// Reads `path` without ever waiting: the file is opened without blocking (a FIFO with no writer
// does not hold the reader up) and refused unless it is a regular file, or a link to one.
TextFileRead ReadTextFile(const std::string& path);

// The new contents of a file made from its current contents; nothing to leave it alone.
using TextEdit = std::function<std::optional<std::string>(const std::string& current)>;

// Reads, edits and replaces `path` as one step that other writers of the same file wait for.
// A symbolic link is followed, so the file it points to is the one replaced. The new text goes
// into a temporary file in that file's folder and is renamed over it, so the file is either the
// old one or the new one, never a mixture. A file or folder that is read-only (or that the user
// may not write) is refused, and so is a file that ReadTextFile refuses. Temporary files that an
// earlier writer left behind are removed: only names of the form this store makes them in
// ("<name>.tmp-<process id>-<attempt>"). False when anything fails, the lock is not had in time
// or `edit` declines; the file is then as it was.
bool UpdateTextFile(const std::string& path, const TextEdit& edit, FileSteps& steps);
