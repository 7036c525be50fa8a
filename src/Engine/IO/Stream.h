#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"
#include "Engine/IO/Bytes.h"

#include <cstdint>

namespace Quill::Engine {

/// A seek before the start of a stream's bytes: of a file, one too short for what its reader takes it to hold, as one
/// cut shorter than its seal is, which is what it holds and no failure of the system.
QUILL_ERROR(BeforeStreamStartError, IOError);

enum class SeekOrigin { Begin, Current, End };

/// Bytes read or written in order. What a stream does not override throws NotSupportedError.
///
/// Close can fail, so a writer calls it; a stream that is merely dropped loses what it still held back.
class Stream : public virtual Object {
public:
    virtual bool CanRead() const { return false; }
    virtual bool CanWrite() const { return false; }
    /// Whether Length, Position and seeking work.
    virtual bool CanSeek() const { return false; }

    /// Returns the count read, which may be short, and is 0 only at the end.
    virtual std::size_t Read(ByteSpan buffer);
    virtual void Write(ByteView bytes);
    virtual void Flush() {}
    /// A second call does nothing, even when the first failed.
    virtual void Close() {}

    virtual std::int64_t Length() const;
    virtual std::int64_t Position() const;
    virtual void SetPosition(std::int64_t value);
    /// Returns the new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    /// Reads until the buffer is full or the stream ends, and returns the count.
    std::size_t Fill(ByteSpan buffer);
    /// -1 at the end.
    int ReadByte();
    void WriteByte(std::uint8_t value);
    /// Allocates once when the stream knows its length, and otherwise grows chunk by chunk.
    Bytes ReadToEnd(std::size_t chunkSize = DefaultChunkSize);
    /// Reads to the end unless the stream holds more than `limit` bytes: then false, having read no more than one byte
    /// past the limit, or nothing when the stream knows its length.
    bool TryReadToEnd(std::size_t limit, Bytes& bytes, std::size_t chunkSize = DefaultChunkSize);
    void CopyTo(Stream& destination, std::size_t chunkSize = DefaultChunkSize);

    static constexpr std::size_t DefaultChunkSize = 81920;

protected:
    static void RequireOpen(bool isOpen);
    static void RequireNotBeforeStart(std::int64_t position);
};

/// Closes a stream while another failure is being reported, which a failure of the close must not hide.
void CloseQuietly(Stream& stream) noexcept;

/// Does the work and then closes the stream, whatever happens. The first failure is the one that is thrown.
template <class Work>
void CloseAfter(Stream& stream, Work work) {
    try {
        work();
    } catch (...) {
        CloseQuietly(stream);
        throw;
    }
    stream.Close();
}

/// A stream over bytes in memory, which grow as it is written.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(Bytes bytes = {});

    /// Everything the stream holds, also once it is closed.
    const Bytes& Contents() const { return _bytes; }

    bool CanRead() const override { return _isOpen; }
    bool CanWrite() const override { return _isOpen; }
    bool CanSeek() const override { return _isOpen; }
    std::size_t Read(ByteSpan buffer) override;
    void Write(ByteView bytes) override;
    void Close() override { _isOpen = false; }
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t value) override;

private:
    Bytes _bytes;
    std::size_t _position = 0;
    bool _isOpen = true;
};

} // namespace Quill::Engine
