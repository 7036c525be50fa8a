/*
 * Picks the skin to draw for a patron or a worker from its config and save record, and finds the
 * asset of a given type on that skin. Two templates hold the shared logic and the public functions
 * bind them to the patron or worker types, so both kinds follow the same fallback. The lookup by
 * worn key stands apart: it goes through the key alone and skips that fallback.
 */
#include "FW2/Core/Roster/CharacterSkins.h"

#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"

#include <string>

namespace Quill::FW2 {

namespace {

template <class TConfig, class TData>
Ref<ISkinConfig> ShownSkin(const Ref<TConfig>& config, const Ref<TData>& data) {
    if (!config) {
        return nullptr;
    }
    Ref<ISkinConfig> worn;
    // A missing record and a record with no equipped skin both end in the default skin, so callers
    // may pass a null record.
    if (data && data->TryGetEquippedSkin(config, worn)) {
        return worn;
    }
    return config->GetDefaultSkin();
}

// Wraps the enum value in the AssetType template, so one body serves patrons and workers. A null
// skin and a skin without the asset both give nullopt.
template <class TAssetType>
std::optional<AssetReference> AssetOf(const Ref<ISkinConfig>& skin, TAssetType assetType) {
    AssetReference reference;
    if (!skin || !skin->TryGetAssetForType(Constants::AssetType<TAssetType>(assetType), reference)) {
        return std::nullopt;
    }
    return reference;
}

} // namespace

Ref<ISkinConfig> CharacterSkins::PatronSkin(const Ref<PatronConfig>& config, const Ref<IPatronSaveData>& data) {
    return ShownSkin(config, data);
}

Ref<ISkinConfig> CharacterSkins::WorkerSkin(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data) {
    return ShownSkin(config, data);
}

std::optional<AssetReference> CharacterSkins::PatronAsset(const Ref<PatronConfig>& config,
                                                          const Ref<IPatronSaveData>& data,
                                                          Constants::PatronAssetType assetType) {
    return AssetOf(PatronSkin(config, data), assetType);
}

std::optional<AssetReference> CharacterSkins::WorkerAsset(const Ref<WorkerConfig>& config,
                                                          const Ref<IWorkerSaveData>& data,
                                                          Constants::WorkerAssetType assetType) {
    return AssetOf(WorkerSkin(config, data), assetType);
}

Ref<ISkinConfig> CharacterSkins::WorkerSkinByWornKey(const Ref<WorkerConfig>& config,
                                                     const Ref<IWorkerSaveData>& data) {
    std::string skinKey = "default";
    Ref<WorkerSkinData> worn;
    // All three tests must hold before the key is replaced; otherwise it stays "default".
    if (data && data->TryGetEquippedSkin(worn) && worn) {
        skinKey = worn->Key();
    }
    Ref<ISkinConfig> skin;
    if (!config || !config->TryGetSkin(skinKey, skin)) {
        return nullptr;
    }
    return skin;
}

} // namespace Quill::FW2
