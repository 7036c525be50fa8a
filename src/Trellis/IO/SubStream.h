#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Fwd.h"

#include <cstdint>

namespace Quill::Trellis {

/// A read-only window over part of another stream, such as a file without its hash trailer.
///
/// It keeps a position of its own and never closes the inner stream; closing the window itself does nothing, so the
/// hash can still be computed through it after the layers above have been closed.
class SubStream final : public Stream {
public:
    /// The offsets count the inner stream's bytes before and after the window, which then stays where it is.
    SubStream(Ref<Stream> innerStream, std::int64_t startOffset, std::int64_t endOffset);

    bool CanRead() const override { return _innerStream->CanRead(); }
    bool CanSeek() const override { return _innerStream->CanSeek(); }
    std::size_t Read(ByteSpan buffer) override;
    void Flush() override { _innerStream->Flush(); }
    std::int64_t Length() const override { return _endPosition - _startPosition; }
    /// Starts where the inner stream stood, which may be beyond the window's end.
    std::int64_t Position() const override { return _innerPosition - _startPosition; }
    void SetPosition(std::int64_t value) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

private:
    std::int64_t PositionOf(SeekOrigin origin) const;

    Ref<Stream> _innerStream;
    std::int64_t _startPosition = 0;
    std::int64_t _endPosition = 0;
    std::int64_t _innerPosition = 0;
};

} // namespace Quill::Trellis
