#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// The compression stage of the file pipeline. The stream that it returns owns the one that it was given.
class IStreamCompressor : public virtual Object {
public:
    virtual Ref<Stream> Compress(Ref<Stream> stream) = 0;
    virtual Ref<Stream> Decompress(Ref<Stream> stream) = 0;

    Task<Ref<Stream>> CompressAsync(Ref<Stream> stream, CancellationToken token = {});
    Task<Ref<Stream>> DecompressAsync(Ref<Stream> stream, CancellationToken token = {});
};

using StreamCompressor = IStreamCompressor;

/// gzip (RFC 1952) at the default level.
class GZipStreamCompressor final : public StreamCompressor {
public:
    Ref<Stream> Compress(Ref<Stream> stream) override;
    Ref<Stream> Decompress(Ref<Stream> stream) override;
};

/// Raw deflate (RFC 1951) at the default level.
class DeflateStreamCompressor final : public StreamCompressor {
public:
    Ref<Stream> Compress(Ref<Stream> stream) override;
    Ref<Stream> Decompress(Ref<Stream> stream) override;
};

} // namespace Quill::Trellis
