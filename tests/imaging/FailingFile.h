#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/CxFile.h"

// An in-memory CxFile that takes only `capacity` bytes, like a disk that fills up. As with
// fwrite, a write stores what fits and reports the whole items it managed.
class FailingFile : public CxFile {
  public:
    explicit FailingFile(std::size_t capacity) : capacity_(capacity) {}

    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override {
        if (size == 0) {
            return 0;
        }
        const std::size_t room = capacity_ - bytes_.size();
        const std::size_t taken = std::min(size * count, room);
        const auto* from = static_cast<const std::uint8_t*>(buffer);
        bytes_.insert(bytes_.end(), from, from + taken);
        failed_ = failed_ || taken < size * count;
        return taken / size;
    }

    bool Close() override { return true; }
    std::size_t Read(void*, std::size_t, std::size_t) override { return 0; }
    bool Seek(long, int) override { return false; }
    long Tell() override { return static_cast<long>(bytes_.size()); }
    long Size() override { return static_cast<long>(bytes_.size()); }
    bool Flush() override { return !failed_; }
    bool AtEnd() override { return true; }
    int ErrorState() override { return failed_ ? 1 : 0; }
    int GetByte() override { return -1; }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::size_t capacity_;
    std::vector<std::uint8_t> bytes_;
    bool failed_ = false;
};
