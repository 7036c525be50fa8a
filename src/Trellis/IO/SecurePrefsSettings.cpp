/*
 * Registers the settings asset under its base type, and ties its asset path and its fields to the
 * names by which they are described.
 */
#include "Trellis/IO/SecurePrefsSettings.h"

namespace Quill::Trellis {

QUILL_REGISTER(SecurePrefsSettings, GlobalAssetBase);

void SecurePrefsSettings::Describe(TypeBuilder<SecurePrefsSettings>& type) {
    type.Attribute(GlobalAssetAttribute(ASSET_PATH))
        .Field<&SecurePrefsSettings::AutoSave>("autoSave")
        .Field<&SecurePrefsSettings::KeysDirectoryName>("keysDirectoryName")
        .Field<&SecurePrefsSettings::KeysFileExtension>("keysFileExtension");
}

} // namespace Quill::Trellis
