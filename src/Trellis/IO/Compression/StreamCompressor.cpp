/*
 * Makes gzip and raw deflate streams by wrapping the given stream in a zlib one of the matching
 * framing; the awaitable forms call the blocking ones in place.
 */
#include "Trellis/IO/Compression/StreamCompressor.h"

#include "Trellis/IO/Compression/ZlibStreams.h"

namespace Quill::Trellis {

Task<Ref<Stream>> IStreamCompressor::CompressAsync(Ref<Stream> stream, CancellationToken token) {
    // The token is looked at once, before the stream is wrapped; it is not handed on, so canceling
    // it later does not stop the returned stream.
    token.ThrowIfCanceled();
    co_return Compress(stream);
}

Task<Ref<Stream>> IStreamCompressor::DecompressAsync(Ref<Stream> stream, CancellationToken token) {
    token.ThrowIfCanceled();
    co_return Decompress(stream);
}

Ref<Stream> GZipStreamCompressor::Compress(Ref<Stream> stream) {
    return CreateDeflatingStream(stream, ZlibFraming::GZip);
}

Ref<Stream> GZipStreamCompressor::Decompress(Ref<Stream> stream) {
    return CreateInflatingStream(stream, ZlibFraming::GZip);
}

Ref<Stream> DeflateStreamCompressor::Compress(Ref<Stream> stream) {
    return CreateDeflatingStream(stream, ZlibFraming::RawDeflate);
}

Ref<Stream> DeflateStreamCompressor::Decompress(Ref<Stream> stream) {
    return CreateInflatingStream(stream, ZlibFraming::RawDeflate);
}

} // namespace Quill::Trellis
