#pragma once

#include "Trellis/AssetManagement/AssetResolution.h"
#include "Trellis/Core/Evaluator.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// Proposes a resolution for the devices on which its evaluator holds.
class EvaluatedAssetResolutionConfig final : public EvaluatedPropertyConfig<int> {
public:
    static void Describe(TypeBuilder<EvaluatedAssetResolutionConfig>& type);

    int Resolution() const { return property; }
};

/// Chooses the resolution of the art at the first start, and keeps it in the stored settings.
class AssetManager final : public GameSubsystem<AssetManager> {
public:
    static constexpr std::string_view ASSET_RESOLUTION_KEY = "AssetManager_SelectedAssetResolution";

    static void Describe(TypeBuilder<AssetManager>& type);

    /// `Universal` while nothing is stored; null when the stored number names no resolution.
    const AssetResolution* GetAssetResolution() const;

    /// With `save`, the settings are written at once.
    void SetResolution(int resolution, bool save);
    void SetResolution(const AssetResolution& assetResolution, bool save) {
        SetResolution(assetResolution.resolution, save);
    }
    void SetDebugResolution() { SetResolution(_debugResolution, false); }

    /// The first selection is no change.
    Observable<int> OnAssetResolutionChangedAsObservable() const { return _onAssetResolutionChanged; }

private:
    void InitializeAssetManager();
    int ChooseResolution() const;

    Event<int> _onAssetResolutionChanged;
    std::vector<Ref<EvaluatedAssetResolutionConfig>> _assetResolutions;
    int _debugResolution = 0;
};

/// Compares the number of the selected resolution, or 2160 when there is none.
class AssetResolutionEvaluator : public IntComparisonEvaluator {
protected:
    int GetPropertyValue() override;
    /// For subclasses; heard from the first reading on.
    virtual void OnAssetResolutionChanged(int /*resolution*/) {}
    void OnDisable() override { _handle.Dispose(); }

private:
    Subscription _handle;
};

} // namespace Quill::Trellis
