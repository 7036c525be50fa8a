/*
 * Gives streams their shared behaviour and implements one kept in memory. The basic operations
 * throw by default, so a stream overrides just those it supports, and the helpers for filling,
 * copying and reading to the end are built on them. A `Read` that returns 0 means the end to every
 * loop here, so none may pass it an empty buffer while more is wanted. Seekable streams are
 * measured first, others are read chunk by chunk.
 */
#include "Engine/IO/Stream.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <utility>

namespace Quill::Engine {

std::size_t Stream::Read(ByteSpan) {
    throw NotSupportedError("The stream cannot be read.");
}

void Stream::Write(ByteView) {
    throw NotSupportedError("The stream cannot be written.");
}

std::int64_t Stream::Length() const {
    throw NotSupportedError("The stream does not know its length.");
}

std::int64_t Stream::Position() const {
    throw NotSupportedError("The stream does not know its position.");
}

void Stream::SetPosition(std::int64_t) {
    throw NotSupportedError("The stream cannot seek.");
}

std::int64_t Stream::Seek(std::int64_t offset, SeekOrigin origin) {
    if (origin != SeekOrigin::Begin) {
        offset += origin == SeekOrigin::Current ? Position() : Length();
    }
    SetPosition(offset);
    return offset;
}

// `Read` may return fewer bytes than asked for before the end, so it is repeated; a result shorter
// than the buffer means that the stream ended.
std::size_t Stream::Fill(ByteSpan buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const std::size_t count = Read(buffer.subspan(filled));
        if (count == 0) {
            break;
        }
        filled += count;
    }
    return filled;
}

int Stream::ReadByte() {
    std::uint8_t value = 0;
    // A byte comes back as 0 to 255, so -1 cannot be mistaken for one.
    return Read({&value, 1}) == 1 ? value : -1;
}

void Stream::WriteByte(std::uint8_t value) {
    Write({&value, 1});
}

Bytes Stream::ReadToEnd(std::size_t chunkSize) {
    Bytes bytes;
    if (CanSeek()) {
        // A position past the end makes the difference negative, which the cast would turn into a
        // huge size.
        bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(Length() - Position(), 0)));
        // Cuts off the unread tail if the stream ended sooner than its length said.
        bytes.resize(Fill(bytes));
        return bytes;
    }
    Bytes chunk(chunkSize);
    while (const std::size_t count = Read(chunk)) {
        Append(bytes, ByteView(chunk).first(count));
    }
    return bytes;
}

bool Stream::TryReadToEnd(std::size_t limit, Bytes& bytes, std::size_t chunkSize) {
    bytes.clear();
    if (CanSeek()) {
        // The limit is capped before the cast, as a larger one would turn negative and refuse
        // everything.
        if (Length() - Position() > static_cast<std::int64_t>(std::min<std::size_t>(limit, INT64_MAX))) {
            return false;
        }
        bytes = ReadToEnd(chunkSize);
        // Checked again because `ReadToEnd` asks for the length anew, and it may have grown since.
        return bytes.size() <= limit;
    }
    // One byte past the limit tells a stream that holds more from one that ends there.
    const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
    Bytes chunk(std::min(chunkSize, most));
    while (const std::size_t count = Read(chunk)) {
        Append(bytes, ByteView(chunk).first(count));
        if (bytes.size() > limit) {
            return false;
        }
        // With a limit of 10 and chunks of 8, a first read of 8 leaves a chunk of 3: reading all 3
        // makes 11 and fails. The chunk cannot shrink to nothing before the limit is passed.
        chunk.resize(std::min(chunk.size(), most - bytes.size()));
    }
    return true;
}

void Stream::CopyTo(Stream& destination, std::size_t chunkSize) {
    Bytes chunk(chunkSize);
    while (const std::size_t count = Read(chunk)) {
        destination.Write(ByteView(chunk).first(count));
    }
}

void Stream::RequireOpen(bool isOpen) {
    if (!isOpen) {
        throw InvalidOperationError("The stream is closed.");
    }
}

void Stream::RequireNotBeforeStart(std::int64_t position) {
    if (position < 0) {
        throw BeforeStreamStartError("Cannot seek before the start of the stream.");
    }
}

void CloseQuietly(Stream& stream) noexcept {
    try {
        stream.Close();
    } catch (...) {
        // The stream is closed all the same, and the caller already has a failure to report.
    }
}

MemoryStream::MemoryStream(Bytes bytes) : _bytes(std::move(bytes)) {}

std::size_t MemoryStream::Read(ByteSpan buffer) {
    RequireOpen(_isOpen);
    // The position may lie past the end; clamping it leaves an empty rest, so the read returns 0.
    const ByteView rest = ByteView(_bytes).subspan(std::min(_position, _bytes.size()));
    const std::size_t count = std::min(buffer.size(), rest.size());
    std::copy_n(rest.begin(), count, buffer.begin());
    _position += count;
    return count;
}

void MemoryStream::Write(ByteView bytes) {
    RequireOpen(_isOpen);
    // Fills the gap when the position is past the end, so that the subtraction below cannot wrap.
    _bytes.resize(std::max(_bytes.size(), _position));
    const std::size_t overwritten = std::min(bytes.size(), _bytes.size() - _position);
    std::copy_n(bytes.begin(), overwritten, ByteSpan(_bytes).subspan(_position).begin());
    // What does not fit over existing bytes extends the stream: 4 bytes written at position 3 of 5
    // replace 2 and append 2, making 7.
    Append(_bytes, bytes.subspan(overwritten));
    _position += bytes.size();
}

std::int64_t MemoryStream::Length() const {
    RequireOpen(_isOpen);
    return std::ssize(_bytes);
}

std::int64_t MemoryStream::Position() const {
    RequireOpen(_isOpen);
    return static_cast<std::int64_t>(_position);
}

void MemoryStream::SetPosition(std::int64_t value) {
    RequireOpen(_isOpen);
    RequireNotBeforeStart(value);
    _position = static_cast<std::size_t>(value);
}

} // namespace Quill::Engine
