/*
 * Builds the calendar's cards from asset templates and plays the effects of a claim on them. The
 * container loads an instance, takes its card component and has it fill in its texts and icon; day
 * cards are kept by zero-based day index, the larger card on its own. A claim marks both cards,
 * and the larger one can fly icons through its resource animator. That animator is addressed by a
 * key stored while the icon is assigned, so the icon must be set up before any fliers or listeners
 * are.
 */
#include "FW2/Core/Rewards/DailyLogin/DailyRewardsContainer.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(DailyLoginRewardsCardItemContainerView, BaseBehaviour);
QUILL_REGISTER(DailyRewardsContainer, BaseBehaviour);

void DailyLoginRewardsCardItemContainerView::Describe(TypeBuilder<DailyLoginRewardsCardItemContainerView>& type) {
    using Self = DailyLoginRewardsCardItemContainerView;
    type.Field<&Self::_card>("card")
        .Field<&Self::_minuteValue>("minuteValue")
        .Field<&Self::_dayCounter>("dayCounter")
        .Field<&Self::_rewardValue>("rewardValue")
        .Field<&Self::_rewardName>("rewardName")
        .Field<&Self::_claimOverlay>("claimOverlay")
        .Field<&Self::_popMMF>("popMMF")
        .Field<&Self::_resourceAnimator>("resourceAnimator")
        .Method<&Self::PopClaim>("PopClaim");
}

void DailyLoginRewardsCardItemContainerView::OnAwake() {
    // An assigned card view is kept; otherwise the one on the same object is used. If neither
    // exists, icons are not loaded, but the texts still work.
    if (!_card) {
        _card = GetComponent<CardItemContainerView>();
    }
}

// Takes the day number as shown, counted from 1. The variable alone does not redraw the text, so
// the string is refreshed after it.
void DailyLoginRewardsCardItemContainerView::DayUpdate(int currentDay) {
    if (_dayCounter) {
        _dayCounter->StringReference().SetVariable(DAY_NUMBER, currentDay);
        _dayCounter->RefreshString();
    }
}

void DailyLoginRewardsCardItemContainerView::CheckConfig(const Ref<IRewardDefinition>& reward) {
    const Ref<IRewardConfig> config = reward->UntypedConfig().As<IRewardConfig>();
    if (_rewardName) {
        // A reward without a config or a localized name clears the text, so the template's
        // placeholder does not stay on the card.
        _rewardName->SetText(config ? config->LocalizedContentName().value_or(std::string()) : std::string());
    }
    // Infinite mana is measured by how long it lasts, so its duration is shown in place of a
    // quantity. A fraction is cut off, 30.9 becoming 30, and missing content gives 0.
    if (const Ref<InfiniteManaRewardConfig> mana = config.As<InfiniteManaRewardConfig>()) {
        const Ref<InfiniteManaConfig> content = mana->Content().As<InfiniteManaConfig>();
        UpdateValues(content ? TruncateToInt(content->Duration()) : 0, true);
        return;
    }
    if (config.Is<FriendshipTokenRewardConfig>()) {
        // A token reward's name is the number of patron tokens that it gives.
        int tokens = 0;
        TryParse(config->DisplayName(), tokens);
        UpdateValues(tokens, false);
        return;
    }
    // The other rewards show their configured quantity. The amount really granted reaches the card
    // later, as the value that PopClaim passes to the fliers.
    UpdateValues(reward->Quantity(), false);
}

void DailyLoginRewardsCardItemContainerView::UpdateValues(int value, bool areMinutes) {
    if (_rewardValue) {
        _rewardValue->SetText(AmountText::Figure(value));
    }
    // Both texts receive the number, and the toggle then decides which is seen. With 30 and true,
    // the minutes text shows and the plain amount is hidden; with false it is the other way round.
    ToggleMinutes(value, areMinutes);
}

// Changes the plain amount only and leaves the choice between amount and minutes as CheckConfig
// made it.
void DailyLoginRewardsCardItemContainerView::UpdateVariantValues(int value) {
    if (_rewardValue) {
        _rewardValue->SetText(AmountText::Figure(value));
    }
}

void DailyLoginRewardsCardItemContainerView::ToggleMinutes(int minuteCount, bool areMinutes) {
    if (_minuteValue) {
        _minuteValue->StringReference().SetVariable(MINUTE_VALUE, minuteCount);
        _minuteValue->RefreshString();
        _minuteValue->GetObject()->SetActive(areMinutes);
    }
    if (_rewardValue) {
        _rewardValue->GetObject()->SetActive(!areMinutes);
    }
}

// Works in steps that each may end it early: content, a supported kind, a skin, then an icon.
// Whichever is missing, the card keeps the icon it had and the animator is not set up.
void DailyLoginRewardsCardItemContainerView::AssignDailyRewardConfig(const Ref<IRewardConfig>& config, bool isVariant) {
    const Ref<IRewardable> content = config ? config->Content() : nullptr;
    if (!content) {
        return;
    }
    const Ref<ISkinnableConfig> skinnable = content.As<ISkinnableConfig>();
    const bool isResourceIcon =
        content.Is<ResourceConfig>() || content.Is<ChestConfig>() || content.Is<FriendshipTokenConfig>();
    const bool isPowerUpIcon = content.Is<PowerUpConfig>();
    // Content has to be skinnable and also of a kind whose asset type is known below. A skinnable
    // item of another kind gets no icon.
    if (!skinnable || (!isResourceIcon && !isPowerUpIcon)) {
        return;
    }
    const Ref<ISkinConfig> skin = skinnable->GetDefaultOrFirstSkin();
    if (!skin) {
        return;
    }
    AssetReference icon;
    // Resources, chests and friendship tokens share one asset type for their daily icon, while
    // power-ups have their own, so the lookup has to follow the kind.
    if (isResourceIcon) {
        skin->TryGetAssetForType(Constants::ResourceAssetType::DailyRewardIcon, icon);
    } else {
        skin->TryGetAssetForType(Constants::PowerUpAssetType::DailyRewardIcon, icon);
    }
    if (!icon.IsSet()) {
        return;
    }
    if (_card) {
        _card->LoadIconAsset(icon);
    }
    // Ordinary day cards stop at the icon. Only the larger card prepares its animator, which is
    // why the container sends fliers through that one.
    if (isVariant && _resourceAnimator) {
        _resourceAnimator->AssignResource(config->Key(), icon);
        // The later animator calls use this lower-case form, so a key such as Gem_A is addressed
        // as gem_a. It has to be stored before SpawnFliers or a listener method is called.
        _animatorKey = ToLower(config->Key());
        _resourceAnimator->SetActive(true);
    }
}

void DailyLoginRewardsCardItemContainerView::PopClaim() {
    if (_claimOverlay) {
        // The overlay is also the record of the claim, since IsClaimed reads whether it is active.
        // A card without an overlay never reports itself as claimed.
        _claimOverlay->SetActive(true);
    }
    if (_popMMF) {
        _popMMF->Play();
    }
}

bool DailyLoginRewardsCardItemContainerView::IsClaimed() const {
    return _claimOverlay && _claimOverlay->IsActiveSelf();
}

void DailyLoginRewardsCardItemContainerView::SpawnFliers(int value) {
    if (_resourceAnimator) {
        // The amount is set before the spawn, so that the icons start with the value of this
        // claim.
        _resourceAnimator->SetAmountToAnimate(_animatorKey, value);
        _resourceAnimator->SpawnResource(_animatorKey);
    }
}

void DailyLoginRewardsCardItemContainerView::AssignStartAnimateValueListener(const Action<float>& action) {
    if (_resourceAnimator) {
        _resourceAnimator->AddOnStartAnimateValue(_animatorKey, this, action);
    }
}

// Despite its name it closes nothing by itself: it registers the action to run when the last
// flying icon reaches its target.
void DailyLoginRewardsCardItemContainerView::ClosePopUp(const Action<Handle<SceneObject>>& action) {
    if (_resourceAnimator) {
        _resourceAnimator->AddOnLastResourceReachTargetListener(_animatorKey, this, action);
    }
}

void DailyLoginRewardsCardItemContainerView::AssignOnFirstResourceReach(const Action<Handle<SceneObject>>& action) {
    // The counterpart of ClosePopUp for the first icon to arrive. Without an animator the action
    // is dropped and will not be called.
    if (_resourceAnimator) {
        _resourceAnimator->AddOnFirstResourceReachTargetListener(_animatorKey, this, action);
    }
}

void DailyRewardsContainer::Describe(TypeBuilder<DailyRewardsContainer>& type) {
    using Self = DailyRewardsContainer;
    type.Field<&Self::_dailyRewardVariantTransform>("dailyRewardVariantTransform")
        .Field<&Self::_dailyRewardsTemplate>("dailyRewardsTemplate")
        .Field<&Self::_dailyRewardVariant>("dailyRewardVariant")
        .Field<&Self::_loginMMFPlayer>("loginMMFPlayer")
        .Method<&Self::FeedbackWrapper>("FeedbackWrapper")
        .Method<&Self::OnStartAnimateValue>("OnStartAnimateValue")
        .Method<&Self::OnFirstResourceReached>("OnFirstResourceReached")
        .Method<&Self::ClosePopUp>("ClosePopUp");
}

// The reward is taken by value because this is a coroutine: it must own its reference while the
// load is pending. The day number is not used for the variant, which shows no day set from here.
Task<> DailyRewardsContainer::Initialize(Ref<IRewardDefinition> reward, int dayCount, bool isVariant) {
    if (isVariant) {
        co_await InstantiateVariant(reward, _dailyRewardVariant);
    } else {
        co_await InstantiateItem(reward, _dailyRewardsTemplate, dayCount);
    }
}

Task<> DailyRewardsContainer::InstantiateItem(Ref<IRewardDefinition> reward, AssetReference templateReference,
                                              int dayCount) {
    const Handle<Card> card = co_await LoadCard(templateReference, GetObject());
    // On a failed load the day's place stays empty, and the claim methods skip it.
    if (!card) {
        co_return;
    }
    card->DayUpdate(dayCount);
    card->CheckConfig(reward);
    card->AssignDailyRewardConfig(reward->UntypedConfig().As<IRewardConfig>(), false);
    // Each card takes its own day's place, whatever order the loads finish in.
    const size_t index = static_cast<size_t>(std::max(0, dayCount - 1));
    // If day 5 loads first, its index is 4 and the list grows to five places, the first four empty
    // until their own cards arrive.
    if (_dailyRewardsContainers.size() <= index) {
        _dailyRewardsContainers.resize(index + 1);
    }
    _dailyRewardsContainers[index] = card;
    card->GetObject()->SetSiblingIndex(static_cast<int>(index));
}

Task<Handle<DailyRewardsContainer::Card>> DailyRewardsContainer::LoadCard(AssetReference templateReference,
                                                                          Handle<SceneObject> parent) {
    const AssetOperationOf<SceneObject> loading = templateReference.InstantiateAsync({.parent = parent});
    // The release is tied to the load before the wait, so it is already arranged if the container
    // is destroyed while the asset is loading.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> item = co_await loading;
    // The container may be gone after the wait. Returning null here covers its callers too, as
    // they touch their members only when they get a card.
    if (!IsAlive() || !item) {
        co_return nullptr;
    }
    co_return item->GetComponent<Card>();
}

Task<> DailyRewardsContainer::InstantiateVariant(Ref<IRewardDefinition> reward, AssetReference templateReference) {
    // Without a dedicated place the larger card goes under the container itself.
    // DailyRewardVariantTransform makes the same choice, so effects start where the card is.
    const Handle<SceneObject> parent = _dailyRewardVariantTransform ? _dailyRewardVariantTransform : GetObject();
    const Handle<Card> card = co_await LoadCard(templateReference, parent);
    if (!card) {
        co_return;
    }
    card->CheckConfig(reward);
    card->AssignDailyRewardConfig(reward->UntypedConfig().As<IRewardConfig>(), true);
    // Stored last, once the texts, icon and animator key are ready, so a claim cannot reach a card
    // that is half set up.
    _currentRewardContainer = card;
}

void DailyRewardsContainer::PopClaim(int index, int value, bool skipSpawnFlier) {
    // An index out of range or an empty place is passed over, and the larger card below still gets
    // its feedback.
    if (index >= 0 && index < std::ssize(_dailyRewardsContainers) && _dailyRewardsContainers[index]) {
        _dailyRewardsContainers[index]->PopClaim();
    }
    if (!_currentRewardContainer) {
        return;
    }
    _currentRewardContainer->PopClaim();
    // Callers skip the fliers when they animate the reward in another way, as the view does for
    // gems. Otherwise the login feedback plays when the last icon has landed.
    if (!skipSpawnFlier) {
        _currentRewardContainer->SpawnFliers(value);
        _currentRewardContainer->ClosePopUp(
            WhileAlive(this, [this](const Handle<SceneObject>& icon) { FeedbackWrapper(icon); }));
    }
}

// Marks the day card alone. Earlier days have no larger card, so touching the current one here
// would show today's reward as claimed.
void DailyRewardsContainer::PopClaimPast(int index) {
    if (index >= 0 && index < std::ssize(_dailyRewardsContainers) && _dailyRewardsContainers[index]) {
        _dailyRewardsContainers[index]->PopClaim();
    }
}

void DailyRewardsContainer::AssignCurrentIndicator(const Handle<ResourceIndicator>& indicator) {
    _currentActiveIndicator = indicator;
    // The listener goes on the larger card's animator, so that card must exist by now. If it does
    // not, only the indicator is remembered.
    if (_currentRewardContainer) {
        _currentRewardContainer->AssignOnFirstResourceReach(
            WhileAlive(this, [this](const Handle<SceneObject>& icon) { OnFirstResourceReached(icon); }));
    }
}

// The icon is accepted so that the method fits the animator's callbacks, but it is not used, and
// callers may pass null.
void DailyRewardsContainer::FeedbackWrapper(const Handle<SceneObject>& /*icon*/) {
    if (_loginMMFPlayer) {
        _loginMMFPlayer->Play();
    }
}

Handle<Transform> DailyRewardsContainer::DailyRewardVariantTransform() const {
    return _dailyRewardVariantTransform ? _dailyRewardVariantTransform->GetTransform() : GetTransform();
}

void DailyRewardsContainer::ClosePopUp(const Ref<UIButtonClickEvent>& click) {
    if (_loginMMFPlayer) {
        _loginMMFPlayer->Play();
    }
    // The feedback plays with or without a click. Resolving is limited to a click that can still
    // be resolved, and is put off until after the frame.
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
