#pragma once

#include <cstdio>

#include "imaging/CxFile.h"

// A CxFile over a C stream. A stream handed in stays the caller's: it is never closed here.
class CxIOFile : public CxFile {
  public:
    explicit CxIOFile(std::FILE* stream = nullptr);
    ~CxIOFile() override;
    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    bool Close() override;
    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override;
    bool Seek(long offset, int origin) override;
    long Tell() override;
    long Size() override;
    bool Flush() override;
    bool AtEnd() override;
    int ErrorState() override;
    bool PutByte(std::uint8_t byte) override;
    int GetByte() override;

  private:
    std::FILE* stream_;
    // Set only when no stream was handed in, so a caller's stream is never closed.
    bool closeOnDestroy_;
};
