/*
 * Switches the venue figures of a continent between locked and open, and puts a chapter's resource
 * icon into the UI. The continent does its part when told that its assets are bound, by setting
 * the first five venues. The icon part stands apart from it: it turns a type name into a
 * definition of the chapter visited last, takes the reward icon from the default skin and
 * instantiates it, and ends without an icon if a link in that chain is absent.
 */
#include "FW2/Core/Hub/Overworld/VenueController.h"

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

namespace {

constexpr const char* LockedLayer = "locked";
/// The look of `TestContinent` needs this many venues.
constexpr std::size_t TestVenueCount = 5;

// Names must match exactly, including lower case. An unknown or empty name gives null, which the
// caller takes as no icon to show.
Ref<RuntimeDefinition> FindChapterResource(const ChapterConfig& chapter, const std::string& resourceType) {
    if (resourceType == "appetizer") {
        return chapter.Appetizer();
    }
    if (resourceType == "fame") {
        return chapter.Fame();
    }
    if (resourceType == "coin") {
        return chapter.Coin();
    }
    if (resourceType == "mana") {
        return chapter.Mana();
    }
    if (resourceType == "key") {
        return chapter.UnlockKey();
    }
    return nullptr;
}

} // namespace

QUILL_REGISTER(VenueController, BaseBehaviour);
QUILL_REGISTER(ContinentController, BaseBehaviour);
QUILL_REGISTER(ChapterBasedResourceUIAssetInstantiator, BaseBehaviour);

void VenueController::Describe(TypeBuilder<VenueController>& type) {
    type.Field<&VenueController::_layeredAnimation>("layeredAnimation")
        .Field<&VenueController::_lockedAnimations>("lockedAnimations")
        .Method<&VenueController::SetVenueLocked>("SetVenueLocked");
}

// The "locked" layer and the listed layers trade places. With "idle" and "smoke" listed, locking
// plays "locked" and removes those two, and opening removes "locked" and plays them.
void VenueController::SetVenueLocked(bool locked) {
    if (!_layeredAnimation) {
        return;
    }
    if (locked) {
        _layeredAnimation->PlayAnimation(LockedLayer);
        for (const std::string& layer : _lockedAnimations) {
            _layeredAnimation->RemoveAnimationLayer(layer);
        }
        return;
    }
    _layeredAnimation->RemoveAnimationLayer(LockedLayer);
    for (const std::string& layer : _lockedAnimations) {
        _layeredAnimation->PlayAnimation(layer);
    }
}

void ContinentController::Describe(TypeBuilder<ContinentController>& type) {
    type.Field<&ContinentController::_venues>("venues").Method<&ContinentController::OnAssetsBinded>("OnAssetsBinded");
}

void ContinentController::OnAssetsBinded() {
    TestContinent();
}

void ContinentController::TestContinent() {
    // The size is checked before the loop, so the indices 0 to 4 are in range. A shorter list
    // changes no venue at all.
    if (_venues.size() < TestVenueCount) {
        Log::Error("The continent lists fewer than 5 venues.");
        return;
    }
    for (std::size_t i = 0; i < TestVenueCount; ++i) {
        // An empty slot keeps its index: if slot 0 is empty, no venue is opened, and slots 1 to 4
        // are still locked. Venues past the fifth are not touched.
        if (_venues[i]) {
            _venues[i]->SetVenueLocked(i != 0);
        }
    }
}

void ChapterBasedResourceUIAssetInstantiator::Describe(TypeBuilder<ChapterBasedResourceUIAssetInstantiator>& type) {
    type.Field<&ChapterBasedResourceUIAssetInstantiator::_resourceType>("resourceType")
        .Field<&ChapterBasedResourceUIAssetInstantiator::_resourceRoot>("resourceRoot")
        .Field<&ChapterBasedResourceUIAssetInstantiator::_instantiateOnAwake>("instantiateOnAwake")
        .Method<&ChapterBasedResourceUIAssetInstantiator::FindAndInstantiateResource>("FindAndInstantiateResource");
}

void ChapterBasedResourceUIAssetInstantiator::OnAwake() {
    if (_instantiateOnAwake) {
        // The task is not awaited, so OnAwake can return before the icon is there.
        FindAndInstantiateResource();
    }
}

Task<> ChapterBasedResourceUIAssetInstantiator::FindAndInstantiateResource() {
    Ref<IChapterDefinition> chapter;
    if (!GameSessionUtility::GetLastVisitedChapterDefinition(chapter) || !chapter->Config()) {
        co_return;
    }
    const Ref<RuntimeDefinition> resource = FindChapterResource(*chapter->Config(), _resourceType);
    // An absent resource, config or skin carries through as null to the single test below.
    const Ref<ResourceConfig> config = resource ? resource->UntypedConfig().As<ResourceConfig>() : nullptr;
    const auto skin = config ? config->GetDefaultSkin() : nullptr;
    AssetReference icon;
    // The order matters: the lookup fills `icon`, and only then is it asked whether it is set.
    if (!skin || !skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon) || !icon.IsSet()) {
        co_return;
    }
    co_await LoadResourceAsset(icon);
}

Task<> ChapterBasedResourceUIAssetInstantiator::LoadResourceAsset(AssetReference asset) {
    // The root is optional; without one the icon goes under this object.
    const Handle<SceneObject> parent = _resourceRoot ? _resourceRoot->GetObject() : GetObject();
    const AssetOperationOf<SceneObject> operation = asset.InstantiateAsync({.parent = parent});
    // Attached before the await, so the release does not depend on code that runs after the load.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> instance = co_await operation;
    (void)instance;
}

} // namespace Quill::FW2
