#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>

/// The art of the skin a character wears, for the screens that show a patron or a worker as the player dressed them.
namespace Quill::FW2::CharacterSkins {

/// The skin the character wears, or else its default skin; none without a config.
Ref<ISkinConfig> PatronSkin(const Ref<PatronConfig>& config, const Ref<IPatronSaveData>& data);
Ref<ISkinConfig> WorkerSkin(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data);

/// The asset of the skin the patron wears, or else of its default skin; none when that skin lacks one.
std::optional<AssetReference> PatronAsset(const Ref<PatronConfig>& config, const Ref<IPatronSaveData>& data,
                                          Constants::PatronAssetType assetType);
std::optional<AssetReference> WorkerAsset(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data,
                                          Constants::WorkerAssetType assetType);

/// The config's skin keyed as the one the worker wears, or "default" when it wears none; none when the config has no
/// skin of that key. The worker's slots and cards go by the key: a skin the config dropped shows nothing, not the
/// default.
Ref<ISkinConfig> WorkerSkinByWornKey(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data);

} // namespace Quill::FW2::CharacterSkins
