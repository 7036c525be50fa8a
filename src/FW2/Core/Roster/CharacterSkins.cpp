#include "FW2/Core/Roster/CharacterSkins.h"

#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"

namespace Quill::FW2 {

namespace {

template <class TAssetType>
std::optional<AssetReference> ShownSkinAsset(const Ref<ISkinnableConfig>& config, const Ref<ISkinConfig>& worn,
                                             TAssetType assetType) {
    const Ref<ISkinConfig> skin = worn ? worn : (config ? config->GetDefaultSkin() : nullptr);
    AssetReference reference;
    if (!skin || !skin->TryGetAssetForType(Constants::AssetType<TAssetType>(assetType), reference)) {
        return std::nullopt;
    }
    return reference;
}

} // namespace

std::optional<AssetReference> CharacterSkins::PatronAsset(const Ref<PatronConfig>& config,
                                                          const Ref<IPatronSaveData>& data,
                                                          Constants::PatronAssetType assetType) {
    Ref<ISkinConfig> worn;
    if (data && config) {
        data->TryGetEquippedSkin(config, worn);
    }
    return ShownSkinAsset(config, worn, assetType);
}

std::optional<AssetReference> CharacterSkins::WorkerAsset(const Ref<WorkerConfig>& config,
                                                          const Ref<IWorkerSaveData>& data,
                                                          Constants::WorkerAssetType assetType) {
    Ref<ISkinConfig> worn;
    if (data && config) {
        data->TryGetEquippedSkin(config, worn);
    }
    return ShownSkinAsset(config, worn, assetType);
}

} // namespace Quill::FW2
