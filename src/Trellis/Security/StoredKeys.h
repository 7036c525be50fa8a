#pragma once

#include "Engine/IO/Bytes.h"
#include "Trellis/Fwd.h"

#include <optional>
#include <string>

namespace Quill::Trellis {

/// The keys of the encryptor and the validator, which lie in `SecurePrefs` as Base64 text.
namespace StoredKeys {

std::optional<Bytes> Find(const std::string& name);
/// Stores a new random key, in place of any earlier one.
Bytes Create(const std::string& name, std::size_t size);
/// The stored key, or a new one where none is stored or the stored one can no longer be read; that one is kept aside.
Bytes FindOrCreate(const std::string& name, std::size_t size);

} // namespace StoredKeys

} // namespace Quill::Trellis
