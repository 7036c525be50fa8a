/*
 * Wraps the synchronous Encrypt and Decrypt in coroutines that look at the token once, before the
 * work, so a later cancellation does not interrupt it.
 */
#include "Trellis/Security/StreamEncryptor.h"

namespace Quill::Trellis {

Task<Ref<Stream>> IStreamEncryptor::EncryptAsync(Ref<Stream> stream, std::string id, CancellationToken token) {
    token.ThrowIfCanceled();
    co_return Encrypt(stream, id);
}

Task<Ref<Stream>> IStreamEncryptor::DecryptAsync(Ref<Stream> stream, std::string id, CancellationToken token) {
    token.ThrowIfCanceled();
    co_return Decrypt(stream, id);
}

} // namespace Quill::Trellis
