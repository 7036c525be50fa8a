#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>

/// The art of the skin a character wears, for the screens that show a patron or a worker as the player dressed them.
namespace Quill::FW2::CharacterSkins {

/// The asset of the skin the patron wears, or else of its default skin; none when that skin lacks one.
std::optional<AssetReference> PatronAsset(const Ref<PatronConfig>& config, const Ref<IPatronSaveData>& data,
                                          Constants::PatronAssetType assetType);
std::optional<AssetReference> WorkerAsset(const Ref<WorkerConfig>& config, const Ref<IWorkerSaveData>& data,
                                          Constants::WorkerAssetType assetType);

} // namespace Quill::FW2::CharacterSkins
