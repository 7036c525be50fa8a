/*
 * Declares the reward list of the selected level: the panel answers a selection by copying a
 * loaded template per reward, and an item component on the copy shows the amount and icon.
 */
#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// One reward of the selected level's variant: the resource's icon and the amount.
class VenueLevelRewardItem final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VenueLevelRewardItem>& type);

    void UpdateContents(const Ref<IRewardConfig>& config, int amount);
    Task<> LoadIconAsset(AssetReference reference);

    const Ref<IRewardConfig>& RewardConfig() const { return _rewardConfig; }

private:
    Handle<SceneObject> _iconRoot;
    Handle<Text> _amountText;
    // Set only from a config whose content is a resource; otherwise it keeps its earlier value.
    Ref<IRewardConfig> _rewardConfig;
};

/// The coins, gems, mana and appetizers that the variant of the selected level pays.
class VenueLevelsRewardsPanel final : public VenueLevelsPanel {
public:
    static void Describe(TypeBuilder<VenueLevelsRewardsPanel>& type);

    void SetObservables(const VenueLevelDataStream& levelDataChanged);
    Task<> UpdateRewardsContent(Handle<VenueLevelCell> cell);

    const std::vector<Handle<SceneObject>>& InstantiatedRewardItems() const { return _instantiatedRewardItems; }

private:
    void OnDisable() override;
    void DisposeListeners() override { _venueLevelDataChanged.Dispose(); }

    Handle<SceneObject> _venueLevelRewardItemRoot;
    AssetReference _rewardItemAssetRef;
    Subscription _venueLevelDataChanged;
    // Holds the template's load from the first request until OnDisable releases it.
    std::optional<AssetOperationOf<SceneObject>> _rewardItemHandle;
    Handle<SceneObject> _rewardItemTemplate;
    // Objects created by the last update; the next update destroys them, OnDisable does not.
    std::vector<Handle<SceneObject>> _instantiatedRewardItems;
    // Separate from the template because a load that yields null also counts as done: no retry
    // happens until OnDisable clears the flag.
    bool _isRewardItemLoaded = false;
};

} // namespace Quill::FW2
