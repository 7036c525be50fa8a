#pragma once

#include "Engine/IO/FileSystem.h"
#include "Engine/IO/LengthBound.h"
#include "Engine/IO/Stream.h"

#include <memory>
#include <string>

namespace Quill::Engine {

/// An open file as a stream. Small writes are gathered; what was written is durable once Close has returned.
class FileStream final : public Stream {
public:
    /// A file that is already longer than `bound` bytes as it opens is refused with `FileTooLargeError`.
    FileStream(const std::string& path, FileMode mode, std::size_t bufferSize = 4096,
               std::int64_t bound = NoLengthBound);

    bool CanRead() const override { return _file != nullptr; }
    bool CanWrite() const override { return _file != nullptr && _mode != FileMode::Read; }
    bool CanSeek() const override { return _file != nullptr; }
    std::size_t Read(ByteSpan buffer) override;
    void Write(ByteView bytes) override;
    void Flush() override;
    void Close() override;
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t value) override;

private:
    void WritePending(IFile& file);

    std::unique_ptr<IFile> _file;
    FileMode _mode;
    std::size_t _bufferSize;
    std::int64_t _position = 0;
    /// Written bytes that the file has not seen yet; they end at _position.
    Bytes _pending;
    bool _needsSync = false;
};

} // namespace Quill::Engine
