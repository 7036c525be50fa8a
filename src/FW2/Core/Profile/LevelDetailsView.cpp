/*
 * Fills the level window from four streams of the profile view: level, current experience,
 * required experience and level rewards. The first three write straight into their widgets, while
 * a rewards value makes RebuildRewardRow read the config and save afresh and start a separate icon
 * load for each reward. Finished icons and their quantity labels collect in _rewardObjects, which
 * the next rebuild destroys. Dispose ends all four subscriptions, and runs before new ones are
 * made, on presenting and on destruction.
 */
#include "FW2/Core/Profile/LevelDetailsView.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelDetailsView, UICanvasView);

namespace {

/// How the row finds a reward's icon.
enum class IconLookup {
    /// Another kind of content, which has no icon.
    None,
    /// The icon, which may be unset.
    Found,
    /// A kind that should have skins has none: the row ends here.
    NoSkin,
};

IconLookup FindRewardIcon(const Ref<IRewardable>& content, AssetReference& icon) {
    // Power-ups are told apart from the other kinds because their skins keep the reward icon under
    // a different asset type.
    const bool isPowerUp = content.Is<PowerUpConfig>();
    const bool hasRewardIcon = content.Is<ResourceConfig>() || content.Is<ChestConfig>() ||
                               content.Is<PlayerBadgeConfig>() || content.Is<PlayerAvatarConfig>() ||
                               content.Is<PlayerTitleConfig>() || content.Is<FriendshipTokenConfig>();
    if (!isPowerUp && !hasRewardIcon) {
        return IconLookup::None;
    }
    const Ref<ISkinnableConfig> skinnable = content.As<ISkinnableConfig>();
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultOrFirstSkin() : nullptr;
    // Content that cannot have skins and content whose skin list yields nothing both arrive here
    // as a null skin.
    if (!skin) {
        return IconLookup::NoSkin;
    }
    // The results of both lookups are ignored, so Found promises only that a skin exists. If it
    // lacks the icon, the reference stays as the caller passed it, and LoadAssetReference returns
    // early on an unset one.
    if (isPowerUp) {
        skin->TryGetAssetForType(Constants::PowerUpAssetType::ChestRewardIcon, icon);
    } else {
        skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon);
    }
    return IconLookup::Found;
}

} // namespace

void LevelDetailsView::Describe(TypeBuilder<LevelDetailsView>& type) {
    using Self = LevelDetailsView;
    type.Field<&Self::_levelProgressBar>("levelProgressBar")
        .Field<&Self::_currentLevel>("currentLevel")
        .Field<&Self::_rewardParent>("rewardParent")
        .Field<&Self::_rewardAmountText>("rewardAmountText")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_loader>("loader")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::SetFrameScaleTo0>("SetFrameScaleTo0");
}

void LevelDetailsView::OnAwake() {
    UICanvasView::OnAwake();
    ProfileWindows::StartHidden(_canvasGroup, _loader);
}

void LevelDetailsView::OnDestroy() {
    Dispose();
    if (_obj) {
        AssetOperation::ReleaseInstance(_obj);
    }
    UICanvasView::OnDestroy();
}

void LevelDetailsView::SetOptionsData(const Handle<SceneObject>& parent, const Handle<IUIResolver>& resolver,
                                      const Handle<ProfileUIView>& profileController) {
    _parent = parent;
    _resolver = resolver;
    // Without a profile view only the parent and resolver change; subscriptions made earlier stay
    // in force.
    if (profileController) {
        SetObservables(
            profileController->OnLevelChangedAsObservable(), profileController->OnCurrentXPChangedAsObservable(),
            profileController->OnRequiredChangedAsObservable(), profileController->OnLevelRewardChangedAsObservable());
    }
}

void LevelDetailsView::SetObservables(const Observable<int>& onLevelUp, const Observable<int>& onCurrentXPChanged,
                                      const Observable<int>& onRequiredXPChanged,
                                      const Observable<RewardList>& onLevelRewardChanged) {
    Dispose();
    _onLevelUp = onLevelUp.Subscribe(this, [this](int level) {
        if (_currentLevel) {
            _currentLevel->SetText(std::to_string(level));
        }
    });
    _onRequiredXPChanged = onRequiredXPChanged.Subscribe(this, [this](int required) {
        if (_levelProgressBar) {
            _levelProgressBar->SetMaxValue(required);
        }
    });
    // Current experience is the bar's min value and required experience its max: 30 of 100 arrives
    // as SetMinValue(30) and SetMaxValue(100), in whichever order the streams deliver them.
    _onCurrentXPChanged = onCurrentXPChanged.Subscribe(this, [this](int current) {
        if (_levelProgressBar) {
            _levelProgressBar->SetMinValue(current);
        }
    });
    _onLevelReward = onLevelRewardChanged.Subscribe(this, [this] { RebuildRewardRow(); });
}

void LevelDetailsView::Dispose() {
    _onCurrentXPChanged.Dispose();
    _onRequiredXPChanged.Dispose();
    _onLevelUp.Dispose();
    _onLevelReward.Dispose();
}

void LevelDetailsView::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion,
                                 const UIOptions& options) {
    // Ends whatever was followed before presenting. Values already written to the widgets stay,
    // and later changes reach them only after another SetObservables.
    Dispose();
    UICanvasView::OnPresent(sender, completion, options);
}

void LevelDetailsView::RebuildRewardRow() {
    // The exchange empties the member before anything is destroyed, so it never holds handles to
    // the old row. Objects that are already gone are skipped.
    for (const Handle<SceneObject>& shown : std::exchange(_rewardObjects, {})) {
        if (shown) {
            Destroy(shown);
        }
    }
    // This text is a template: it stays hidden itself, and LoadAssetReference shows active copies
    // of it.
    if (_rewardAmountText) {
        _rewardAmountText->GetObject()->SetActive(false);
    }
    Ref<IGameConfig> config;
    Ref<IPlayerSaveData> save;
    // The old row has been cleared by now, so without a config or save the row is left empty.
    if (!GameSessionUtility::GetAndInitialize(config, save) || !config || !save) {
        return;
    }
    RewardList rewards;
    // The rewards shown are those of the level after the saved one: at level 4, the rewards for 5.
    // If the lookup adds none, the loop starts no loads.
    config->Progression()->TryGetPlayerLevelRewards(save->Level() + 1, rewards);
    for (const Ref<IRewardDefinition>& reward : rewards) {
        AssetReference icon;
        const IconLookup lookup = FindRewardIcon(reward->Config() ? reward->Config()->Content() : nullptr, icon);
        // This ends the row instead of skipping one reward: if the second of three has no skin,
        // only the first is loaded. Content of another kind does not stop it; its icon stays
        // unset, and the loop moves on.
        if (lookup == IconLookup::NoSkin) {
            break;
        }
        // The load is not awaited, so the loop does not wait for one icon before going on to the
        // next reward.
        static_cast<void>(LoadAssetReference(icon, reward));
    }
}

// Both parameters are taken by value because the coroutine can outlive the caller's loop
// variables; references to them would dangle after the first wait.
Task<> LevelDetailsView::LoadAssetReference(AssetReference asset, Ref<IRewardDefinition> reward) {
    // A reward without an icon shows nothing.
    if (!asset.IsSet()) {
        co_return;
    }
    const AssetOperationOf<SceneObject> loading = asset.InstantiateAsync({.parent = _rewardParent});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> icon = co_await loading;
    if (!icon) {
        co_return;
    }
    // The window may have been destroyed during the wait. The icon then has no row to join and
    // would not be cleaned up by a later rebuild, so it is destroyed here before any member is
    // touched.
    if (!IsAlive()) {
        Destroy(icon);
        co_return;
    }
    _obj = icon;
    _rewardObjects.push_back(icon);
    const int quantity = reward->Quantity();
    // A single item shows its icon alone; a quantity of 5 goes on to get a label.
    if (quantity <= 1 || !_rewardAmountText) {
        co_return;
    }
    if (const Handle<RectTransform> rectangle = icon->GetRectTransform()) {
        // This pivot is the middle of the right edge, so the icon extends to the left of its
        // position. Icons without a label keep their own pivot.
        rectangle->SetPivot(Vec2(1.0f, 0.5f));
    }
    // The figure is written to the template first so that the copy carries it. No wait lies
    // between the two steps, and copies made earlier keep their own text.
    _rewardAmountText->SetText(AmountText::Figure(quantity));
    const Handle<SceneObject> label = Instantiate(_rewardAmountText->GetObject(), {.parent = _rewardParent});
    // The template is inactive, so its copy has to be switched on. It joins the same list as the
    // icon so that the next rebuild removes both.
    label->SetActive(true);
    _rewardObjects.push_back(label);
}

void LevelDetailsView::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    // A null or unresolvable click starts no routine, so it does not close the window.
    if (e && e->IsResolvable()) {
        StartRoutine(ProfileWindows::ResolveAfterFrame(_resolver, this, e, GetObject()));
    }
}

void LevelDetailsView::SetFrameScaleTo0() {
    ProfileWindows::SetFrameScaleTo0(_canvasGroup);
}

} // namespace Quill::FW2
