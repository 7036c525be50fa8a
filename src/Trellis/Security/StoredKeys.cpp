#include "Trellis/Security/StoredKeys.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/KeyStore.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Utilities/StringUtils.h"

namespace Quill::Trellis {

std::optional<Bytes> StoredKeys::Find(const std::string& name) {
    if (!SecurePrefs::HasKey(name)) {
        return std::nullopt;
    }
    std::string text;
    try {
        text = SecurePrefs::GetString(name);
    } catch (const CryptographicError& error) {
        // The key store's own words do not say which of its values it was.
        throw CryptographicError(
            Format("The key \"{0}\" cannot be read ({1})", name, StringUtils::WithoutFullStop(error.what())));
    }
    return Cryptography::FromBase64(text);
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
        // Damaged, or sealed by a master key that is gone: nothing reads it now, and leaving it in place would make
        // every later save fail as well. It is kept beside, since a master key that was lost may yet be found.
        Log::Warning(Format("{0}, so it is kept aside and a new one takes its place.",
                            StringUtils::WithoutFullStop(error.what())));
        SecurePrefs::SetKeyAside(name);
    }
    return stored ? *stored : Create(name, size);
}

} // namespace Quill::Trellis
