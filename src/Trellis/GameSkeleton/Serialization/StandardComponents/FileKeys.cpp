/*
 * Copies and looks up the keys stored in SecurePrefs under names made from a file's path, one for
 * decryption and one for validation.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileKeys.h"

#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"

namespace Quill::Trellis::FileKeys {

namespace {

// The key stays under its old name as well, so the file can be read at either path. Without a key
// at fromName, whatever toName holds is left alone.
void CopyKey(const std::string& fromName, const std::string& toName) {
    if (SecurePrefs::HasKey(fromName)) {
        SecurePrefs::SetString(toName, SecurePrefs::GetString(fromName));
    }
}

} // namespace

std::vector<std::string> KeyNamesAfter(const std::string& path) {
    return {AESStreamEncryptor::KeyName(path), HMACStreamHashValidator::KeyName(path)};
}

bool HasKeyNamedAfter(const std::string& path) {
    // One key of either kind is enough; the second name is looked up only if the first has none.
    return SecurePrefs::HasKey(AESStreamEncryptor::KeyName(path)) ||
           SecurePrefs::HasKey(HMACStreamHashValidator::KeyName(path));
}

void CopyDecryptionKey(const std::string& fromPath, const std::string& toPath) {
    CopyKey(AESStreamEncryptor::KeyName(fromPath), AESStreamEncryptor::KeyName(toPath));
}

void CopyValidationKey(const std::string& fromPath, const std::string& toPath) {
    CopyKey(HMACStreamHashValidator::KeyName(fromPath), HMACStreamHashValidator::KeyName(toPath));
}

} // namespace Quill::Trellis::FileKeys
