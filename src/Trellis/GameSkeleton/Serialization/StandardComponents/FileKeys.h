#pragma once

#include "Trellis/Fwd.h"

#include <string>
#include <vector>

/// Under the `StreamId` strategies a file's keys are named after its path, so a copy of the file is unreadable until
/// they follow it. Where there is no such key nothing happens. A failure of the key store is thrown.
namespace Quill::Trellis::FileKeys {

/// The names of the keys of either kind named after the path, for a file job to read them ahead
/// (`SecurePrefs::KeysReadAhead`).
std::vector<std::string> KeyNamesAfter(const std::string& path);
/// Whether the key store holds a key named after the path, of either kind.
bool HasKeyNamedAfter(const std::string& path);
void CopyDecryptionKey(const std::string& fromPath, const std::string& toPath);
void CopyValidationKey(const std::string& fromPath, const std::string& toPath);

} // namespace Quill::Trellis::FileKeys
