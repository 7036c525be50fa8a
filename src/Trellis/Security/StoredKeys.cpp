#include "Trellis/Security/StoredKeys.h"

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
    const std::optional<Bytes> stored = Find(name);
    return stored ? *stored : Create(name, size);
}

} // namespace Quill::Trellis
