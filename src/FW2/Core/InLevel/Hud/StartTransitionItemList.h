#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Data/Constants.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::Trellis {
class GameSceneController;
}

namespace Quill::FW2 {

class CardItemContainerView;
class FailConditionAssetReferences;
class GoalAssetReferenceList;
class ResourceAnimator;
class VenueGameplayOptions;

/// Readies the flights of the opening sign's icons into the display: the goal's to the goal bar, and each fail
/// condition's to its place on the fail strip. The flights themselves are started by the scene.
class StartTransitionFlier final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StartTransitionFlier>& type);

    void AssignFlier(Constants::GoalType goalType);
    void AssignFailFlier(const Handle<SceneObject>& failContainer, const Handle<Transform>& iconRoot,
                         Constants::FailFlags flag);
    void AssignFailFlag(Constants::FailFlags flags, const Handle<Transform>& target);
    void SetFailIconActive(bool active);
    /// An empty object that far above the reference, which it follows.
    Handle<Transform> CreateOffsetAnchor(const Handle<Transform>& reference, float offset);

private:
    Handle<ResourceAnimator> _resourceAnimator;
    Handle<GoalAssetReferenceList> _goalFlierAssetRefList;
    Handle<FailConditionAssetReferences> _failConditionFlierAssetRefs;

    OrderedMap<Constants::GoalType, AssetReference> _goalFlierAssetRefsDictionary;
    OrderedMap<Constants::FailFlags, Handle<SceneObject>> _failIconMap;
};

/// The cards of the opening sign: what the level's goal is, and each condition that loses it at once.
class StartTransitionItemList final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StartTransitionItemList>& type);

    void Initialize(const Handle<GameSceneController>& sceneController);
    /// Builds the cards once; a restarted level keeps them.
    void InitializeWithOptions(const Ref<VenueGameplayOptions>& options);
    Task<> InstantiateFailItemContainer(AssetReference icon, Constants::FailFlags failFlag, LocalizedString caption);
    /// The instance releases its asset when it is destroyed; none without a template.
    Task<Handle<SceneObject>> InstantiateAndAddReleaseInstance(AssetReference asset, Handle<Transform> parent);

private:
    Handle<CardItemContainerView> _goalItemContainerView;
    Handle<StartTransitionFlier> _transitionFlier;
    AssetReference _failItemContainerAssetRef;
    Handle<GoalAssetReferenceList> _goalAssetRefList;
    Handle<FailConditionAssetReferences> _failConditionAssetRefs;
    LocalizedString _angryPatronLocalizedString;
    LocalizedString _discardLocalizedString;
    LocalizedString _stolenCoinLocalizedString;
    LocalizedString _ruinLocalizedString;

    OrderedMap<Constants::GoalType, AssetReference> _goalAssetRefsDictionary;
    bool _initialized = false;
};

} // namespace Quill::FW2
