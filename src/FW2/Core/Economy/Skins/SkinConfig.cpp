/*
 * Looks up a skin's asset by role and binds the data that all authored skins share.
 */
#include "FW2/Core/Economy/Skins/SkinConfig.h"

namespace Quill::FW2 {

bool ISkinConfig::TryGetAssetForType(const IAssetType& assetType, AssetReference& reference) const {
    const AssetReference* found = FindAsset(assetType);
    // A miss resets the reference; a role listed with an unset asset also yields an unset one, but
    // returns true.
    reference = found ? *found : AssetReference();
    return found != nullptr;
}

void SkinConfigBase::Describe(TypeBuilder<SkinConfigBase>& type) {
    type.Base<NamedConfig>().Base<AcquisitionHintMixIn>().Base<TaggableMixin>().Field<&SkinConfigBase::_isDefault>(
        "isDefault");
}

} // namespace Quill::FW2
