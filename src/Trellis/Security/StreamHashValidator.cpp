/*
 * Runs the synchronous EmbedHash and ExtractHash as coroutines, which check for cancellation once,
 * before they touch the stream.
 */
#include "Trellis/Security/StreamHashValidator.h"

namespace Quill::Trellis {

Task<Ref<SubStream>> IStreamHashValidator::EmbedHashAsync(Ref<Stream> stream, std::string id, CancellationToken token) {
    token.ThrowIfCanceled();
    co_return EmbedHash(stream, id);
}

Task<IStreamHashValidator::HashedContent> IStreamHashValidator::ExtractHashAsync(Ref<Stream> stream,
                                                                                 CancellationToken token) {
    token.ThrowIfCanceled();
    // The buffer's size tells ExtractHash how many bytes to take off, so it must be set
    // beforehand.
    Bytes hash(static_cast<std::size_t>(GetHashLength()));
    const Ref<SubStream> content = ExtractHash(stream, hash);
    co_return HashedContent{content, std::move(hash)};
}

} // namespace Quill::Trellis
