/*
 * Keeps the selected art resolution in the stored settings and tells listeners when it changes.
 * Initialization picks a resolution from the weighted configs only if none is stored, so an
 * earlier choice survives later starts. The evaluator reads the selection through the registered
 * manager and subscribes to its changes on the way.
 */
#include "Trellis/AssetManagement/AssetManager.h"

#include "Engine/IO/Settings.h"

namespace Quill::Trellis {

QUILL_REGISTER(EvaluatedAssetResolutionConfig, EvaluatedPropertyConfig<int>);
QUILL_REGISTER(AssetManager, GameSubsystem<AssetManager>);
QUILL_REGISTER(AssetResolutionEvaluator, IntComparisonEvaluator);

void EvaluatedAssetResolutionConfig::Describe(TypeBuilder<EvaluatedAssetResolutionConfig>& type) {
    type.Field<&EvaluatedAssetResolutionConfig::property>("resolution");
}

void AssetManager::Describe(TypeBuilder<AssetManager>& type) {
    type.Field<&AssetManager::_onAssetResolutionChanged>("onAssetResolutionChanged")
        .Field<&AssetManager::_assetResolutions>("assetResolutions")
        .Field<&AssetManager::_debugResolution>("debugResolution")
        .Method<&AssetManager::SetDebugResolution>("SetDebugResolution")
        .Tagged<&AssetManager::InitializeAssetManager>("InitializeAssetManager", InitializeMethodAttribute);
}

const AssetResolution* AssetManager::GetAssetResolution() const {
    return AssetResolution::FromResolution(Global<Settings>().GetInt(ASSET_RESOLUTION_KEY));
}

void AssetManager::SetResolution(int resolution, bool save) {
    Settings& settings = Global<Settings>();
    // The old value must be read before the write. The new number serves as the default, so a
    // first selection compares equal and raises no event.
    const bool hasChanged = settings.GetInt(ASSET_RESOLUTION_KEY, resolution) != resolution;
    settings.SetInt(ASSET_RESOLUTION_KEY, resolution);
    if (save) {
        settings.Flush();
    }
    // Listeners are told last, so they already read the new number from the settings.
    if (hasChanged) {
        _onAssetResolutionChanged.Raise(resolution);
    }
}

void AssetManager::InitializeAssetManager() {
    if (!Global<Settings>().HasKey(ASSET_RESOLUTION_KEY)) {
        SetResolution(ChooseResolution(), true);
    }
    SetInitialized();
}

// Only a weight above the best so far wins: with weights 3, 5 and 5 the second config is taken,
// and a weight of 0 or less never counts. When no config wins, the result is -1, for which
// `GetAssetResolution` finds no entry.
int AssetManager::ChooseResolution() const {
    int best = AssetResolution::Invalid.resolution;
    int bestWeight = 0;
    for (const Ref<EvaluatedAssetResolutionConfig>& config : _assetResolutions) {
        const int weight = config->Evaluate() ? config->evaluator->GetWeight() : 0;
        if (weight > bestWeight) {
            best = config->Resolution();
            bestWeight = weight;
        }
    }
    return best;
}

int AssetResolutionEvaluator::GetPropertyValue() {
    const Handle<AssetManager> manager = AssetManager::FindRegisteredInstance();
    // Subscribes on the first reading that finds a manager, and again on a reading after
    // `OnDisable` has disposed of the subscription.
    if (manager && !_handle.IsActive()) {
        _handle = manager->OnAssetResolutionChangedAsObservable().Subscribe(
            this, &AssetResolutionEvaluator::OnAssetResolutionChanged);
    }
    const AssetResolution* selected = manager ? manager->GetAssetResolution() : nullptr;
    return (selected ? *selected : AssetResolution::UHD2160p).resolution;
}

} // namespace Quill::Trellis
