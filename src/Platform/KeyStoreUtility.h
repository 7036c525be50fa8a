#pragma once

#include "Engine/IO/KeyStore.h"

namespace Quill::Platform {

/// Stands in for a device's key store with a random master key in the user folder, readable by its owner alone.
///
/// A protected value is a 12-byte nonce, the AES-256-GCM ciphertext and the 16-byte tag. The master key is made by the
/// first encryption and never replaced, not even when it is damaged: every save depends on it. It is kept twice, in
/// "master.key" and "master.key.copy", and a file of the two that is missing or damaged is made again from the other,
/// with a warning that names it.
class KeyStoreUtility final : public Engine::IKeyStore {
public:
    Engine::Bytes EncryptBytesWithAES(Engine::ByteView plain) override;
    Engine::Bytes DecryptBytesWithAES(Engine::ByteView protectedBytes) override;
};

} // namespace Quill::Platform
