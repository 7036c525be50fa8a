#pragma once

#include "Trellis/Core/GlobalAsset.h"

#include <string>

namespace Quill::Trellis {

/// The optional settings of `SecurePrefs`, which reports them but always files its values by the defaults.
class SecurePrefsSettings final : public GlobalAsset<SecurePrefsSettings> {
public:
    static constexpr const char* ASSET_PATH = "Resources/SecurePrefsSettings";
    static constexpr const char* DEFAULT_KEYS_SUBPATH = "Keys";
    static constexpr const char* DEFAULT_KEYS_FILEXT = ".key";

    static void Describe(TypeBuilder<SecurePrefsSettings>& type);

    bool AutoSave = false;
    std::string KeysDirectoryName = DEFAULT_KEYS_SUBPATH;
    std::string KeysFileExtension = DEFAULT_KEYS_FILEXT;
};

} // namespace Quill::Trellis
