/*
 * Looks up the appetizer of the last visited chapter and uses its default skin twice: the reward
 * icon is spawned under a root, and the animated asset goes to a resource animator. The spawned
 * instance is owned here and released when it is replaced or when the component is destroyed.
 */
#include "FW2/Core/Widgets/Animation/AppetizerAssetViewController.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

namespace Quill::FW2 {

QUILL_REGISTER(AppetizerAssetViewController, Component);

void AppetizerAssetViewController::Describe(TypeBuilder<AppetizerAssetViewController>& type) {
    type.Field<&AppetizerAssetViewController::_spawnRoot>("spawnRoot")
        .Field<&AppetizerAssetViewController::_resourceAnimator>("resourceAnimator")
        .Field<&AppetizerAssetViewController::_appetizerAnimatorId>("appetizerAnimatorId")
        .Method<&AppetizerAssetViewController::ApplyForCurrentChapter>("ApplyForCurrentChapter");
}

void AppetizerAssetViewController::ApplyForCurrentChapter() {
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // Season and chapter must both be found, although only the chapter is read further on.
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) || !chapter->Config()) {
        return;
    }
    const Ref<AppetizerDefinition> appetizer = chapter->Config()->Appetizer();
    const Ref<AppetizerConfig> config = appetizer ? appetizer->Config() : nullptr;
    const auto skin = config ? config->GetDefaultSkin() : nullptr;
    if (!skin) {
        return;
    }
    AssetReference view;
    AssetReference flier;
    // The two assets are handled independently, so a skin or scene that lacks one can still use
    // the other.
    if (skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, view) && view.IsSet() && _spawnRoot) {
        SpawnView(view);
    }
    if (skin->TryGetAssetForType(Constants::ResourceAssetType::Animated, flier) && flier.IsSet() && _resourceAnimator) {
        _resourceAnimator->AssignResource(_appetizerAnimatorId, flier);
    }
}

// The reference is taken by value because the caller's local is gone once the spawn suspends.
Task<> AppetizerAssetViewController::SpawnView(AssetReference view) {
    if (_spawnedInstance) {
        // The old instance is released and forgotten before the wait, so OnDestroy cannot release
        // it a second time.
        AssetOperation::ReleaseInstance(std::exchange(_spawnedInstance, nullptr));
    }
    const Handle<SceneObject> spawned = co_await view.InstantiateAsync({.parent = _spawnRoot->GetObject()});
    // The component may have been destroyed during the wait. OnDestroy has then already run, so
    // the late instance must be released here.
    if (!IsAlive()) {
        if (spawned) {
            AssetOperation::ReleaseInstance(spawned);
        }
        co_return;
    }
    _spawnedInstance = spawned;
}

void AppetizerAssetViewController::OnDestroy() {
    if (_spawnedInstance) {
        AssetOperation::ReleaseInstance(_spawnedInstance);
    }
}

} // namespace Quill::FW2
