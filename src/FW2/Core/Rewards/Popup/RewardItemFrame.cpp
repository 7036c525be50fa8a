/*
 * Fills one reward frame with the text and icon that suit its kind of reward, and drives the
 * skeleton animations of the reward chest. Initialize makes the frame transparent, sets its labels
 * at once and starts loading the icon, which arrives later through SpawnIcon. A counter shared by
 * the two tells a late load that a newer one has been asked for. The frame becomes visible through
 * one of the intro methods or SetToStatic. The chest animator works apart from the frame and plays
 * everything on a single animation track.
 */
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(RewardItemFrame, BaseBehaviour);
QUILL_REGISTER(RewardChestAnimator, BaseBehaviour);

namespace {

/// "3x", and "1x" for a single one, which is a figure like any other; none has no number to show.
std::string TimesText(float amount) {
    // Anything below one gives an empty string, 0.5 as well as 0, and so clears the label.
    return amount >= 1.0f ? AmountText::Figure(amount, AmountText::AmountForm::Times) : std::string();
}

void SetText(const Handle<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace

void RewardItemFrame::Describe(TypeBuilder<RewardItemFrame>& type) {
    using Self = RewardItemFrame;
    type.Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_rewardName>("rewardName")
        .Field<&Self::_rewardNumber>("rewardNumber")
        .Field<&Self::_rewardTooltip>("rewardTooltip")
        .Field<&Self::_rewardButton>("rewardButton")
        .Field<&Self::_rewardIconParent>("rewardIconParent")
        .Field<&Self::_patronBackground>("patronBackground")
        .Field<&Self::_overlay>("overlay")
        .Field<&Self::_playerIntro>("playerIntro")
        .Field<&Self::_playerIntroChest>("playerIntroChest")
        .Field<&Self::_playerSide>("playerSide")
        .Field<&Self::_onShowUnmaxedDuplicatePatron>("onShowUnmaxedDuplicatePatron")
        .Method<&Self::PlayIntroAnimation>("PlayIntroAnimation")
        .Method<&Self::PlayIntroChestAnimation>("PlayIntroChestAnimation")
        .Method<&Self::PlaySideAnimation>("PlaySideAnimation")
        .Method<&Self::SetToStatic>("SetToStatic")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void RewardItemFrame::Initialize(const Ref<IRewardable>& reward, float amount, const Handle<IUIResolver>& resolver,
                                 bool isDuplicatePatronReward) {
    // A null resolver leaves the one from an earlier call in place. The registration check keeps a
    // frame that is initialized again from adding the same resolver twice.
    if (resolver) {
        _resolver = resolver;
        if (_rewardButton && !_rewardButton->OnClick().IsRegisteredResolver(resolver)) {
            _rewardButton->OnClick().AddResolver(resolver);
        }
    }
    // Hides the frame through its alpha alone; the object stays active, so its labels and icon can
    // be prepared meanwhile.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }

    std::string name;
    if (const Ref<IHasLocalizedNames> named = reward.As<IHasLocalizedNames>()) {
        if (!named->FullName().IsEmpty()) {
            name = named->FullName().GetLocalizedString();
        }
        // A frame whose name label starts empty prefers the short name.
        if (_rewardName && _rewardName->GetText().empty() && !named->ShortName().IsEmpty()) {
            name = named->ShortName().GetLocalizedString();
        }
    }

    // These casts choose the text. A timed power-up is tested first and wins over the other kinds.
    const Ref<TimedPowerUpConfig> timed = reward.As<TimedPowerUpConfig>();
    const Ref<FriendshipTokenConfig> token = reward.As<FriendshipTokenConfig>();
    const bool isResource = static_cast<bool>(reward.As<ResourceConfig>());
    // Both labels are hidden first, so a frame that is used again does not keep the label of its
    // former reward.
    SetShown(_rewardName, false);
    SetShown(_rewardNumber, false);
    if ((isResource || token) && !timed) {
        SetShown(_rewardNumber, true);
    } else {
        SetShown(_rewardName, true);
    }

    if (timed) {
        // A duration of 15 and the name "Mixer" read "15m Mixer".
        SetText(_rewardName, Format("{0}m {1}", timed->Duration(), name));
    } else if (isResource) {
        SetText(_rewardNumber, TimesText(amount));
    } else if (token) {
        // Here the passed amount is not used: the number comes from the token's starting quantity,
        // so 10 reads "10x". Without a patron token the quantity is 0 and the label is empty.
        const int tokens = token->PatronToken() ? token->PatronToken()->StartingQuantity() : 0;
        SetText(_rewardNumber, TimesText(static_cast<float>(tokens)));
    } else {
        SetShown(_rewardName, true);
        SetText(_rewardName, name);
    }
    SetText(_rewardTooltip, name);

    const Ref<ISkinnableConfig> skinnable = reward.As<ISkinnableConfig>();
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultSkin() : nullptr;
    // A reward without a skin keeps the text set above and simply gets no icon.
    if (!skin) {
        return;
    }
    // The results of the lookups below are not checked one by one; IsSet decides at the end
    // whether there is anything to spawn.
    AssetReference icon;
    if (reward.Is<PatronConfig>()) {
        if (isDuplicatePatronReward) {
            // The caller gives the tokens that the claim gave her, which her gauge may have held to fewer than a
            // duplicate brings.
            SetText(_rewardNumber, TimesText(amount));
            _onShowUnmaxedDuplicatePatron.Raise();
        }
        if (_patronBackground) {
            _patronBackground->SetActive(true);
        }
        skin->TryGetAssetForType(Constants::PatronAssetType::Portrait, icon);
    } else if (reward.Is<PowerUpConfig>()) {
        skin->TryGetAssetForType(Constants::PowerUpAssetType::ChestRewardIcon, icon);
    } else {
        skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon);
    }
    if (icon.IsSet()) {
        // Raising the counter first makes every earlier load outdated. The task is not awaited, so
        // Initialize returns before the icon exists.
        static_cast<void>(SpawnIcon(icon, ++_latestSpawn));
    }
}

// The parameters are taken by value because they must outlive the caller: Initialize and its local
// icon are gone by the time the load ends.
Task<> RewardItemFrame::SpawnIcon(AssetReference icon, int spawn) {
    const AssetOperationOf<SceneObject> loading =
        icon.InstantiateAsync({.parent = _rewardIconParent ? _rewardIconParent->GetObject() : GetObject()});
    // Arranged before the wait, so that the release also covers an instance destroyed below as
    // outdated.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> spawned = co_await loading;
    // If loads 1 and 2 overlap and 1 ends last, it finds the counter at 2 and destroys its own
    // instance instead of replacing the newer icon.
    if (!IsAlive() || spawn != _latestSpawn) {
        Destroy(spawned);
        co_return;
    }
    _spawnObj = spawned;
    if (spawned) {
        // Sets the icon to its parent's origin at normal scale, whatever placement the asset was
        // saved with.
        spawned->GetTransform()->SetLocalScale(Vec3(1.0f));
        spawned->GetTransform()->SetLocalPosition(Vec3(0.0f));
    }
}

void RewardItemFrame::PlayIntroAnimation() {
    // The alpha is set here and not left to the player, so the frame appears even when no intro is
    // assigned.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    if (_playerIntro) {
        _playerIntro->Play();
    }
}

void RewardItemFrame::PlayIntroChestAnimation() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    if (_playerIntroChest) {
        _playerIntroChest->Play();
    }
}

// Unlike the two intros, this does not touch the frame's alpha itself.
void RewardItemFrame::PlaySideAnimation() {
    if (_playerSide) {
        _playerSide->Play();
    }
}

void RewardItemFrame::SetToStatic() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    if (_overlay) {
        _overlay->SetActive(false);
    }
}

// Does nothing without a resolver from Initialize. The resolver is the one passed there, not the
// frame, though the routine runs on the frame.
void RewardItemFrame::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (_resolver && click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(_resolver, click));
    }
}

void RewardChestAnimator::Describe(TypeBuilder<RewardChestAnimator>& type) {
    type.Field<&RewardChestAnimator::_appear>("appear")
        .Field<&RewardChestAnimator::_skeleton>("skeleton")
        .Method<&RewardChestAnimator::SetSkin>("SetSkin")
        .Method<&RewardChestAnimator::InitializeLoop>("InitializeLoop")
        .Method<&RewardChestAnimator::TapSequence>("TapSequence")
        .Method<&RewardChestAnimator::Bounce>("Bounce");
}

void RewardChestAnimator::SetSkin(const std::string& skinName) {
    if (_skeleton) {
        // The match is on a part of the name: "chest_lock" becomes "level_list", while "wood" is
        // passed on unchanged.
        _skeleton->SetSkinName(skinName.find("lock") != std::string::npos ? "level_list" : skinName);
    }
}

void RewardChestAnimator::InitializeLoop() {
    if (_appear) {
        _appear->Play();
    }
    // Loops on track 0 until TapSequence or Bounce sets another animation on that track.
    if (const Ref<AnimationTracks> tracks = _skeleton ? _skeleton->Tracks() : nullptr) {
        tracks->SetAnimation(0, "shake_idle", true);
    }
}

void RewardChestAnimator::TapSequence(bool hadBackground) {
    const Ref<AnimationTracks> tracks = _skeleton ? _skeleton->Tracks() : nullptr;
    if (!tracks) {
        return;
    }
    // The jump replaces the idle loop at once; the drop and the opening are queued behind it on
    // the same track, so their order here is the order of play.
    tracks->SetAnimation(0, "jump", false);
    tracks->QueueAnimation(0, "drop", false, 0.15f);
    tracks->QueueAnimation(0, hadBackground ? "open_1" : "open_2_BGrays", false, 0.0f);
}

void RewardChestAnimator::Bounce() {
    // Uses track 0 too, without looping, so the pulse takes the place of what is playing there.
    if (const Ref<AnimationTracks> tracks = _skeleton ? _skeleton->Tracks() : nullptr) {
        tracks->SetAnimation(0, "pulse", false);
    }
}

} // namespace Quill::FW2
