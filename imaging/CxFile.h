#pragma once

#include <cstddef>
#include <cstdint>

// A byte stream that images are written to. Implementations decide where the bytes go (a C
// stream, memory, a test double); results follow the C stream functions they are named after.
class CxFile {
  public:
    virtual ~CxFile() = default;

    // Ends the stream; true when nothing went wrong.
    virtual bool Close() = 0;
    // Reads up to `count` items of `size` bytes; returns the number of whole items read.
    virtual std::size_t Read(void* buffer, std::size_t size, std::size_t count) = 0;
    // Writes up to `count` items of `size` bytes; returns the number of whole items written.
    virtual std::size_t Write(const void* buffer, std::size_t size, std::size_t count) = 0;
    // Moves the position; `origin` is SEEK_SET, SEEK_CUR or SEEK_END. True on success.
    virtual bool Seek(long offset, int origin) = 0;
    virtual long Tell() = 0;
    // The length in bytes, or -1 when it cannot be known.
    virtual long Size() = 0;
    virtual bool Flush() = 0;
    virtual bool AtEnd() = 0;
    // Non-zero once an error happened on the stream.
    virtual int ErrorState() = 0;
    // Writes one byte; true when it was written.
    virtual bool PutByte(std::uint8_t byte) { return Write(&byte, 1, 1) == 1; }
    // The next byte, or -1 at the end.
    virtual int GetByte() = 0;
};
