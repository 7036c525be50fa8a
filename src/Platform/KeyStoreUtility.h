#pragma once

#include "Engine/IO/KeyStore.h"

#include <mutex>
#include <vector>

namespace Quill::Platform {

/// Stands in for a device's key store with a random master key in the user folder, readable by its owner alone.
///
/// A protected value is a 12-byte nonce, the AES-256-GCM ciphertext and the 16-byte tag. The master key is made by the
/// first encryption and never replaced, not even when it is damaged: every save depends on it. It is kept twice, in
/// "master.key" and "master.key.copy". Once a start, at its first use, a file of the two that holds no key, whatever
/// stands in its place, is made again from the other, with a warning that names it; a repair that cannot be written
/// is said and tried again at the next start, and never fails a read. A file that the system will not let be read
/// now is neither made again nor taken for lost: the other serves, and where neither holds a key the failure of the
/// system is thrown, never a lost key. Two files that hold different keys are both tried, and neither is taken for
/// damage until the store keeps a value that one of them opens.
class KeyStoreUtility final : public Engine::IKeyStore {
public:
    Engine::Bytes EncryptBytesWithAES(Engine::ByteView plain) override;
    Engine::Bytes DecryptBytesWithAES(Engine::ByteView protectedBytes) override;
    void KeepMasterKeyOf(Engine::ByteView protectedBytes) override;

private:
    /// The keys of the two files, each once, the file's first.
    std::vector<Engine::Bytes> ReadMasterKeys();
    Engine::Bytes MakeMasterKeyIfNeeded();

    /// Values are opened on the worker thread as well.
    std::mutex _mutex;
    bool _isLookedOver = false;
};

} // namespace Quill::Platform
