#include "Trellis/Security/StoredKeys.h"

#include "Engine/Core/Log.h"
#include "Engine/IO/KeyStore.h"
#include "Engine/Text/Format.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/Cryptography.h"

namespace Quill::Trellis {

std::optional<Bytes> StoredKeys::Find(const std::string& name) {
    if (!SecurePrefs::HasKey(name)) {
        return std::nullopt;
    }
    return Cryptography::FromBase64(SecurePrefs::GetString(name));
}

Bytes StoredKeys::Create(const std::string& name, std::size_t size) {
    Bytes key = Cryptography::RandomBytes(size);
    SecurePrefs::SetString(name, Cryptography::ToBase64(key));
    return key;
}

Bytes StoredKeys::FindOrCreate(const std::string& name, std::size_t size) {
    std::optional<Bytes> stored;
    try {
        stored = Find(name);
    } catch (const CryptographicError& error) {
        // Damaged, or sealed by a master key that is gone: nothing will read it again, and keeping it would make
        // every later save fail as well. What was sealed with it was lost with it.
        Log::Warning(
            Format("The key \"{0}\" can no longer be read, so a new one takes its place. {1}", name, error.what()));
    }
    return stored ? *stored : Create(name, size);
}

} // namespace Quill::Trellis
