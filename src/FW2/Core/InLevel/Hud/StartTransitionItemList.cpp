/*
 * Fills the opening sign with a goal card and one card for each fail condition of the level, and
 * registers the matching flier icons with a ResourceAnimator. StartTransitionItemList reads the
 * level variant once, sets up the goal card directly, and loads each fail card in a task of its
 * own. When a fail card is ready, it is passed to StartTransitionFlier, which looks up the spot
 * its icon flies from and remembers the icon so that it can be switched on or off. The goal's
 * flier needs no card and is assigned straight from the goal type.
 */
#include "FW2/Core/InLevel/Hud/StartTransitionItemList.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"

#include <array>

namespace Quill::FW2 {

QUILL_REGISTER(StartTransitionFlier, BaseBehaviour);
QUILL_REGISTER(StartTransitionItemList, BaseBehaviour);

namespace {

using Constants::FailFlags;

// These names also serve as the resource ids given to the animator, so a renamed enumerator
// changes its id as well.
template <class E>
std::string NameOf(E value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

// Tests for a shared bit, so a combined value answers true for each flag it contains. Asking for
// None gives false.
bool Has(FailFlags flags, FailFlags flag) {
    return (flags & flag) != FailFlags::None;
}

} // namespace

void StartTransitionFlier::Describe(TypeBuilder<StartTransitionFlier>& type) {
    using Self = StartTransitionFlier;
    type.Field<&Self::_resourceAnimator>("resourceAnimator")
        .Field<&Self::_goalFlierAssetRefList>("goalFlierAssetRefList")
        .Field<&Self::_failConditionFlierAssetRefs>("failConditionFlierAssetRefs")
        .Method<&Self::SetFailIconActive>("SetFailIconActive");
}

void StartTransitionFlier::AssignFlier(Constants::GoalType goalType) {
    // The table is read again on each call. Without a list it is empty, so the lookup fails and
    // ends in the warning below.
    _goalFlierAssetRefsDictionary = _goalFlierAssetRefList ? _goalFlierAssetRefList->GetDictionary()
                                                           : OrderedMap<Constants::GoalType, AssetReference>();
    const AssetReference* flier = _goalFlierAssetRefsDictionary.Find(goalType);
    if (!flier) {
        Log::Warning(Format("[StartTransitionFlier] No flier found for GoalType: {0}", NameOf(goalType)));
        return;
    }
    if (_resourceAnimator) {
        _resourceAnimator->AssignResource(NameOf(goalType), *flier);
    }
}

// Links one fail card to its flight. The first child named "IconTarget" becomes the origin; if
// there is none, an empty handle is passed on as the origin.
void StartTransitionFlier::AssignFailFlier(const Handle<SceneObject>& failContainer, const Handle<Transform>& iconRoot,
                                           FailFlags flag) {
    Handle<Transform> target;
    if (failContainer) {
        for (const Handle<SceneObject>& child : failContainer->Children()) {
            if (child->Name() == "IconTarget") {
                target = child->GetTransform();
                break;
            }
        }
    }
    // The first icon recorded for a flag is kept. A later call with the same flag still updates
    // the origin below, but not the icon that SetFailIconActive switches.
    if (iconRoot && !_failIconMap.Contains(flag)) {
        _failIconMap.Add(flag, iconRoot->GetObject());
    }
    AssignFailFlag(flag, target);
}

void StartTransitionFlier::AssignFailFlag(FailFlags flags, const Handle<Transform>& target) {
    if (!_resourceAnimator || !_failConditionFlierAssetRefs) {
        return;
    }
    // The argument may combine several flags; each one found gets its own resource, and they all
    // share the same target. A flag outside this list is ignored, so a new fail condition has to
    // be added here.
    for (const FailFlags flag :
         {FailFlags::AngryPatron, FailFlags::DiscardedItem, FailFlags::RuinedItem, FailFlags::StolenCoins}) {
        if (!Has(flags, flag)) {
            continue;
        }
        const std::string id = NameOf(flag);
        _resourceAnimator->AssignResource(id, *_failConditionFlierAssetRefs->For(flag));
        // The origin is stored under the same id as the resource, which ties the two together in
        // the animator.
        _resourceAnimator->SetOriginTransform(id, target);
    }
}

void StartTransitionFlier::SetFailIconActive(bool active) {
    // Only icons recorded so far are switched. A card that finishes loading after this call isn't
    // affected by it.
    for (const auto& [flag, icon] : _failIconMap) {
        if (icon) {
            icon->SetActive(active);
        }
    }
}

Handle<Transform> StartTransitionFlier::CreateOffsetAnchor(const Handle<Transform>& reference, float offset) {
    const Handle<SceneObject> anchor = SceneObject::Create("OffsetOrigin_" + reference->GetObject()->Name());
    const Handle<Transform> transform = anchor->GetTransform();
    // The offset goes along the world's y axis: a reference at (2, 3, 0) with an offset of 1.5
    // puts the anchor at (2, 4.5, 0). The position is set before parenting, and
    // Keep::WorldPlacement preserves it, so the parent's own rotation and scale don't shift the
    // anchor.
    transform->SetPosition(reference->Position() + Vec3(0.0f, offset, 0.0f));
    anchor->SetParent(reference->GetObject(), Keep::WorldPlacement);
    return transform;
}

void StartTransitionItemList::Describe(TypeBuilder<StartTransitionItemList>& type) {
    using Self = StartTransitionItemList;
    type.Field<&Self::_goalItemContainerView>("goalItemContainerView")
        .Field<&Self::_transitionFlier>("transitionFlier")
        .Field<&Self::_failItemContainerAssetRef>("failItemContainerAssetRef")
        .Field<&Self::_goalAssetRefList>("goalAssetRefList")
        .Field<&Self::_failConditionAssetRefs>("failConditionAssetRefs")
        .Field<&Self::_angryPatronLocalizedString>("angryPatronLocalizedString")
        .Field<&Self::_discardLocalizedString>("discardLocalizedString")
        .Field<&Self::_stolenCoinLocalizedString>("stolenCoinLocalizedString")
        .Field<&Self::_ruinLocalizedString>("ruinLocalizedString")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::InitializeWithOptions>("InitializeWithOptions");
}

void StartTransitionItemList::Initialize(const Handle<GameSceneController>& sceneController) {
    const Handle<VenueGameplaySceneController> gameplayScene = sceneController.As<VenueGameplaySceneController>();
    if (gameplayScene) {
        InitializeWithOptions(gameplayScene->GetOptions());
    }
}

void StartTransitionItemList::InitializeWithOptions(const Ref<VenueGameplayOptions>& options) {
    if (_initialized || !options || !options->LevelVariant()) {
        return;
    }
    // Set only after the checks, so a call that comes before the options or the variant exist
    // doesn't use up the single build.
    _initialized = true;
    const Ref<ILevelVariant>& variant = options->LevelVariant();
    if (_goalAssetRefList) {
        _goalAssetRefsDictionary = _goalAssetRefList->GetDictionary();
    }
    // Icon and figure go together: a goal type that has no icon in the table leaves the goal
    // card's text untouched too.
    if (const AssetReference* icon = _goalAssetRefsDictionary.Find(variant->GoalType());
        icon && _goalItemContainerView) {
        _goalItemContainerView->LoadIconAsset(*icon);
        _goalItemContainerView->SetText(AmountText::Figure(variant->GoalValue()));
    }
    // Pairs each flag with its caption and sets the order in which the cards are requested. The
    // pointers refer to members, so no caption is copied until a card needs it.
    const std::array<std::pair<FailFlags, const LocalizedString*>, 4> cards{{
        {FailFlags::AngryPatron, &_angryPatronLocalizedString},
        {FailFlags::DiscardedItem, &_discardLocalizedString},
        {FailFlags::StolenCoins, &_stolenCoinLocalizedString},
        {FailFlags::RuinedItem, &_ruinLocalizedString},
    }};
    for (const auto& [flag, caption] : cards) {
        if (Has(variant->FailFlags(), flag)) {
            const AssetReference* icon = _failConditionAssetRefs ? _failConditionAssetRefs->For(flag) : nullptr;
            // A condition without an icon still gets a card, with an unset reference that the task
            // skips. Nothing here waits for the card, so the goal's flier may be assigned before
            // the fail cards are ready.
            InstantiateFailItemContainer(icon ? *icon : AssetReference(), flag, *caption);
        }
    }
    if (_transitionFlier) {
        _transitionFlier->AssignFlier(variant->GoalType());
    }
}

// The icon and caption are taken by value so that the coroutine owns them while it is suspended.
Task<> StartTransitionItemList::InstantiateFailItemContainer(AssetReference icon, FailFlags failFlag,
                                                             LocalizedString caption) {
    const Handle<SceneObject> card = co_await InstantiateAndAddReleaseInstance(_failItemContainerAssetRef, nullptr);
    // The sign may be destroyed while the card is loading, so this check has to come before any
    // member is used again.
    if (!card || !IsAlive()) {
        co_return;
    }
    const Handle<CardItemContainerView> view = card->GetComponent<CardItemContainerView>();
    if (!view) {
        co_return;
    }
    if (icon.IsSet()) {
        view->LoadIconAsset(icon);
    }
    if (!caption.IsEmpty()) {
        view->SetLocalizedString(caption);
    }
    // The card is switched on only after its icon and caption have been handed over.
    card->SetActive(true);
    if (_transitionFlier) {
        _transitionFlier->AssignFailFlier(card, view->GetIconRoot(), failFlag);
    }
}

Task<Handle<SceneObject>> StartTransitionItemList::InstantiateAndAddReleaseInstance(AssetReference asset,
                                                                                    Handle<Transform> parent) {
    // An unset asset gives a null object, which the caller treats as no card. Without a parent,
    // the instance goes under this component's own object.
    if (!asset.IsSet()) {
        co_return nullptr;
    }
    co_return co_await asset.InstantiateAsync({.parent = parent ? parent->GetObject() : GetObject()});
}

} // namespace Quill::FW2
