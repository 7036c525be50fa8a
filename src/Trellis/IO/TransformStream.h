#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Fwd.h"

#include <memory>

namespace Quill::Trellis {

/// Turns one run of bytes into another, piece by piece: a cipher or a codec, in one direction.
class IByteTransform {
public:
    virtual ~IByteTransform() = default;

    /// Appends to the output whatever this input completes.
    virtual void Transform(ByteView input, Bytes& output) = 0;
    /// The input has ended: appends what was held back, or throws if it ended too soon.
    virtual void Finish(Bytes& output) = 0;
};

/// One layer of the file pipeline: transforms what is written through it, or what is read through it.
///
/// It owns the stream beneath. Closing it writes the transform's last bytes and then closes that stream.
class TransformStream final : public Stream {
public:
    enum class Direction { Read, Write };

    /// Refuses an absent stream, and one that cannot go in that direction.
    TransformStream(Ref<Stream> inner, Direction direction, std::unique_ptr<IByteTransform> transform);

    bool CanRead() const override { return _transform != nullptr && _direction == Direction::Read; }
    bool CanWrite() const override { return _transform != nullptr && _direction == Direction::Write; }
    std::size_t Read(ByteSpan buffer) override;
    void Write(ByteView bytes) override;
    void Flush() override;
    void Close() override;

private:
    void TransformNextChunk();

    Ref<Stream> _inner;
    Direction _direction;
    /// Empty once the stream is closed.
    std::unique_ptr<IByteTransform> _transform;
    Bytes _input;
    Bytes _output;
    /// When reading: the part of _output that nobody has taken yet.
    ByteView _unread;
    bool _hasInputEnded = false;
};

} // namespace Quill::Trellis
