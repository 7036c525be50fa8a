#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// The encryption stage of the file pipeline. The stream that it returns owns the one that it was given.
///
/// `id` names the stream, so that a key can be kept for it; the pipeline passes the file's path.
class IStreamEncryptor : public virtual Object {
public:
    static constexpr const char* DefaultStreamId = "default_stream";

    /// May write a header to the stream at once.
    virtual Ref<Stream> Encrypt(Ref<Stream> stream, const std::string& id = DefaultStreamId) = 0;
    virtual Ref<Stream> Decrypt(Ref<Stream> stream, const std::string& id = DefaultStreamId) = 0;
    /// The names in `SecurePrefs` of the keys that encrypting or decrypting the stream reads, so that a file job can
    /// read them ahead; none where the key lies elsewhere.
    virtual std::vector<std::string> StoredKeyNames(const std::string& id) {
        static_cast<void>(id);
        return {};
    }

    Task<Ref<Stream>> EncryptAsync(Ref<Stream> stream, std::string id = DefaultStreamId, CancellationToken token = {});
    Task<Ref<Stream>> DecryptAsync(Ref<Stream> stream, std::string id = DefaultStreamId, CancellationToken token = {});
};

using StreamEncryptor = IStreamEncryptor;

} // namespace Quill::Trellis
