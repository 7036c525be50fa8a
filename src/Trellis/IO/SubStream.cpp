/*
 * Serves reads from a fixed range of another stream. The constructor settles the range in the
 * inner stream's coordinates, and the window's own position is kept in them too, so callers'
 * values are shifted by the range's start on the way in and out.
 */
#include "Trellis/IO/SubStream.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <utility>

namespace Quill::Trellis {

SubStream::SubStream(Ref<Stream> innerStream, std::int64_t startOffset, std::int64_t endOffset)
    : _innerStream(std::move(innerStream)) {
    if (!_innerStream) {
        throw ArgumentError("innerStream");
    }
    if (startOffset < 0 || endOffset < 0) {
        throw ArgumentError("Offset values cannot be negative.");
    }
    _startPosition = startOffset;
    // Measured once: an inner length of 100 with offsets 10 and 32 gives an end of 68, so the
    // window covers bytes 10 to 67.
    _endPosition = _innerStream->Length() - endOffset;
    _innerPosition = std::max(_innerStream->Position(), _startPosition);
    if (_endPosition < _startPosition) {
        throw ArgumentError("Positions are out of range.");
    }
}

std::size_t SubStream::Read(ByteSpan buffer) {
    if (_innerPosition >= _endPosition) {
        return 0;
    }
    const auto bytesLeft = static_cast<std::size_t>(_endPosition - _innerPosition);
    // Whoever else uses the inner stream may have moved it since the last read, so it is put back
    // first.
    _innerStream->SetPosition(_innerPosition);
    const std::size_t count = _innerStream->Read(buffer.first(std::min(buffer.size(), bytesLeft)));
    _innerPosition += static_cast<std::int64_t>(count);
    return count;
}

void SubStream::SetPosition(std::int64_t value) {
    if (value < 0 || value > Length()) {
        throw OutOfRangeError("Position is out of range.");
    }
    _innerPosition = _startPosition + value;
}

std::int64_t SubStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t base = PositionOf(origin);
    // Compared before anything is added, so that a huge offset is refused rather than overflowing
    // in the sum.
    if (offset < -base || offset > Length() - base) {
        throw OutOfRangeError("Seek position is out of range.");
    }
    SetPosition(base + offset);
    return Position();
}

std::int64_t SubStream::PositionOf(SeekOrigin origin) const {
    switch (origin) {
    case SeekOrigin::Begin:
        return 0;
    case SeekOrigin::Current:
        return Position();
    case SeekOrigin::End:
        return Length();
    }
    throw ArgumentError("Invalid seek origin.");
}

} // namespace Quill::Trellis
