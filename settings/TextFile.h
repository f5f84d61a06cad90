#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file-system calls that replace a file atomically, one per step, so that a test can make
// any single step fail and check what is left behind.
class FileSteps {
  public:
    virtual ~FileSteps() = default;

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
    // Deletes `path`, ignoring any failure.
    virtual void Remove(const std::string& path) = 0;
};

// The steps done with POSIX calls (open, write, fsync, close, rename, unlink).
class PosixFileSteps : public FileSteps {
  public:
    int OpenTemp(const std::string& targetPath, std::string& tempPath) override;
    bool Write(int fd, std::string_view bytes) override;
    bool Sync(int fd) override;
    bool Close(int fd) override;
    bool Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
};

// The steps that every store uses unless a test supplies its own.
FileSteps& SystemFileSteps();

// The whole contents of `path`; empty when the file does not exist, nothing when it exists but
// cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// Replaces `path` with `text` through a temporary file in the same folder, so that the file is
// either the old one or the new one, never a mixture. On failure the temporary file is removed,
// `path` is left as it was and the result is false.
bool ReplaceTextFile(const std::string& path, std::string_view text, FileSteps& steps);
