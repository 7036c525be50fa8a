#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/IO/Stream.h"
#include "Trellis/IO/SubStream.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// The integrity stage of the file pipeline: appends a hash to a finished file, and takes it off again to check it.
///
/// `id` names the stream, so that a key can be kept for it; the pipeline passes the file's path.
class IStreamHashValidator : public virtual Object {
public:
    static constexpr const char* DefaultStreamId = "default_stream";

    /// A file's content and the trailer that was found behind it.
    struct HashedContent {
        Ref<SubStream> content;
        Bytes hash;
    };

    virtual int GetHashLength() = 0;
    /// The hash of the whole stream, whose position stays as it is.
    virtual Bytes GenerateHash(Stream& stream, const std::string& id = DefaultStreamId) = 0;
    /// Appends the hash, and returns a window over all that lies before it.
    virtual Ref<SubStream> EmbedHash(Ref<Stream> stream, const std::string& id = DefaultStreamId) = 0;
    virtual bool ValidateHash(Stream& stream, ByteView hash, const std::string& id = DefaultStreamId) = 0;
    /// The names in `SecurePrefs` of the keys that hashing the stream reads, so that a file job can read them ahead;
    /// none where the key lies elsewhere.
    virtual std::vector<std::string> StoredKeyNames(const std::string& id) {
        static_cast<void>(id);
        return {};
    }
    /// Fills `hash` from the end of the stream, and returns a window over all that lies before it.
    virtual Ref<SubStream> ExtractHash(Ref<Stream> stream, ByteSpan hash) = 0;

    Task<Ref<SubStream>> EmbedHashAsync(Ref<Stream> stream, std::string id = DefaultStreamId,
                                        CancellationToken token = {});
    /// Extracts `GetHashLength()` bytes.
    Task<HashedContent> ExtractHashAsync(Ref<Stream> stream, CancellationToken token = {});
};

using StreamHashValidator = IStreamHashValidator;

} // namespace Quill::Trellis
