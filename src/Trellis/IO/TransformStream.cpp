/*
 * Passes bytes through a transform on their way to or from an inner stream. Reading pulls in a
 * chunk at a time and hands out its result in pieces, while writing transforms and passes on at
 * once. The transform also serves as the sign of being open: Close takes it away, and the other
 * operations check for it first.
 */
#include "Trellis/IO/TransformStream.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <utility>

namespace Quill::Trellis {

namespace {

constexpr std::size_t TransformChunkSize = 32 * 1024;

} // namespace

TransformStream::TransformStream(Ref<Stream> inner, Direction direction, std::unique_ptr<IByteTransform> transform)
    : _inner(std::move(inner)), _direction(direction), _transform(std::move(transform)) {
    if (!_inner) {
        throw ArgumentError("There is no stream to wrap.");
    }
    if (!(direction == Direction::Read ? _inner->CanRead() : _inner->CanWrite())) {
        throw ArgumentError("The stream to wrap does not go in the needed direction.");
    }
}

std::size_t TransformStream::Read(ByteSpan buffer) {
    RequireOpen(_transform != nullptr);
    if (!CanRead()) {
        return Stream::Read(buffer);
    }
    // A chunk may complete no output, as when a cipher holds back a block. Returning 0 then would
    // look like the end of the stream.
    while (_unread.empty() && !_hasInputEnded) {
        TransformNextChunk();
    }
    const std::size_t count = std::min(buffer.size(), _unread.size());
    std::copy_n(_unread.begin(), count, buffer.begin());
    _unread = _unread.subspan(count);
    return count;
}

void TransformStream::Write(ByteView bytes) {
    RequireOpen(_transform != nullptr);
    if (!CanWrite()) {
        Stream::Write(bytes);
    }
    while (!bytes.empty()) {
        const ByteView chunk = bytes.first(std::min(bytes.size(), TransformChunkSize));
        _output.clear();
        _transform->Transform(chunk, _output);
        _inner->Write(_output);
        bytes = bytes.subspan(chunk.size());
    }
}

void TransformStream::Flush() {
    RequireOpen(_transform != nullptr);
    _inner->Flush();
}

void TransformStream::Close() {
    // Taken out before anything can throw, so the stream counts as closed even if finishing fails,
    // and a second Close does nothing.
    const std::unique_ptr<IByteTransform> transform = std::move(_transform);
    if (transform == nullptr) {
        return;
    }
    CloseAfter(*_inner, [&] {
        // Only a writer has bytes left to send; a reader finishes its transform when its input
        // runs out.
        if (_direction == Direction::Write) {
            _output.clear();
            transform->Finish(_output);
            _inner->Write(_output);
        }
    });
}

// Call it only when _unread is empty, because that view points into _output, which is cleared and
// refilled here.
void TransformStream::TransformNextChunk() {
    _input.resize(TransformChunkSize);
    const std::size_t count = _inner->Read(_input);
    _output.clear();
    if (count == 0) {
        _transform->Finish(_output);
        _hasInputEnded = true;
    } else {
        _transform->Transform(ByteView(_input).first(count), _output);
    }
    _unread = _output;
}

} // namespace Quill::Trellis
