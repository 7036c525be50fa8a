#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

class AsyncRuntimeAssetLoadAwaiter;
class GameConfigProvider;
class PlayerAvatarItemDataProvider;
class PlayerBadgeItemDataProvider;
class PlayerSaveDataProvider;
class PlayerTitleItemDataProvider;
class ProfileAvatarEditPanel;
class ProfileBadgeEditPanel;
class ProfileLevelDetailsPanel;
class ProfileNameEditPanel;
class ProfileSceneController;
class ProfileStatItem;
class ProfileStatProgressionPanel;
class ProfileTitleEditPanel;

/// The profile tab: one small panel per shown value, each following one of the profile's streams.
class ProfileDetailsTabView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ProfileDetailsTabView>& type);

    void SetLevelDetailsObservables(const Observable<int>& onLevelUp, const Observable<int>& onCurrentXPChanged,
                                    const Observable<int>& onRequiredXPChanged);
    void SetNameChangeObservables(const Observable<std::string>& onNameChanged);
    void SetAvatarChangeObservables(const Observable<Ref<IPlayerAvatarData>>& onAvatarChanged);
    void SetBadgeChangeObservables(const Observable<Ref<IPlayerBadgeData>>& onBadgeChanged);
    void SetTitleChangeObservables(const Observable<Ref<IPlayerTitleData>>& onTitleChanged);

private:
    Handle<ProfileAvatarEditPanel> _profileAvatarEditPanel;
    Handle<ProfileBadgeEditPanel> _profileBadgeEditPanel;
    Handle<ProfileLevelDetailsPanel> _profileLevelDetailsPanel;
    Handle<ProfileNameEditPanel> _profileNameEditPanel;
    Handle<ProfileTitleEditPanel> _profileTitleEditPanel;
    Handle<ProfileStatProgressionPanel> _profileStatProgressionPanel;
};

/// The player's profile: level and experience, nickname, the equipped avatar, badge and title, six statistics, and
/// the epics on a second tab. Every shown value goes out on a stream that the panels, the pickers and the level
/// details window follow.
///
/// Opening it gives a player without avatars the starting one and levels the player up as far as the saved experience
/// allows, without granting level rewards; neither is saved then. It saves as it closes only when the avatar, badge or
/// title changed or an epic was claimed during the visit.
class ProfileUIView final : public UICanvasView, public virtual IUIResolver {
public:
    /// Every player owns it: a save without avatars is given it on the first visit.
    static constexpr std::string_view StartingAvatarKey = "hoodedhero";
    /// How long the close animation plays before the screen goes.
    static constexpr float CloseAnimationSeconds = 0.21f;

    static void Describe(TypeBuilder<ProfileUIView>& type);

    /// The screen's scene has initialised: keeps its options and fills the screen.
    void OnGameSceneInitialized(const Ref<ProfileSceneOptions>& options);
    void SetOptions(const Ref<ProfileSceneOptions>& options) { _options = options; }
    void Initialize();
    void UpdateProfileStats();
    /// Adds that much experience, then levels up as far as it allows and tells the level streams.
    void IncreaseXPAndInvoke(int xpAmount);

    void UpdateEquipAvatar();
    void UpdateEquipBadge();
    void UpdateEquipTitle();
    void UpdatePreviousEquipAvatar();
    void UpdatePreviousEquipBadge();
    void UpdatePreviousEquipTitle();
    /// Only ever turns saving on exit on.
    void TriggerSaveOnExit(bool enable) { _triggerSaveOnExit = _triggerSaveOnExit || enable; }
    bool WillSaveOnExit() const { return _triggerSaveOnExit; }

    void OnProfileClick();
    void OnEpicsClick();
    void CheckProfileNotifications() {}
    void CheckEpicsNotifications() {}
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);
    void ResolveEvent();
    void DisableAfterAnim(const Ref<UIButtonClickEvent>& e);
    /// Acts once: dismisses the screen through whoever presented it, or by itself.
    void UnloadThroughDismiss();

    Observable<std::string> OnNameChangedAsObservable() const { return _onNameChanged; }
    /// What the name chooser sends the nickname on.
    const Event<std::string>& NameChangedSubject() const { return _onNameChanged; }
    Observable<Ref<IPlayerAvatarData>> OnAvatarChangedAsObservable() const { return _onAvatarChanged; }
    Observable<Ref<IPlayerAvatarData>> OnPreviousAvatarAsObservable() const { return _onPreviousAvatar; }
    Observable<Ref<IPlayerBadgeData>> OnBadgeChangedAsObservable() const { return _onBadgeChanged; }
    Observable<Ref<IPlayerBadgeData>> OnPreviousBadgeAsObservable() const { return _onPreviousBadge; }
    Observable<Ref<IPlayerTitleData>> OnTitleChangedAsObservable() const { return _onTitleChanged; }
    Observable<Ref<IPlayerTitleData>> OnPreviousTitleAsObservable() const { return _onPreviousTitle; }
    Observable<int> OnLevelChangedAsObservable() const { return _onLevelUp; }
    Observable<int> OnCurrentXPChangedAsObservable() const { return _onCurrentXPChanged; }
    Observable<int> OnRequiredChangedAsObservable() const { return _onRequiredXPChanged; }
    Observable<RewardList> OnLevelRewardChangedAsObservable() const { return _onLevelReward; }

    Ref<IPlayerSaveData> PlayerSaveData();
    Ref<IGameConfig> GameConfig();
    const Ref<ProfileSceneOptions>& Options() const { return _options; }
    const Handle<PlayerAvatarItemDataProvider>& AvatarDataProvider() const { return _playerAvatarDataProvider; }
    const Handle<PlayerBadgeItemDataProvider>& BadgeDataProvider() const { return _playerBadgeDataProvider; }
    const Handle<PlayerTitleItemDataProvider>& TitleDataProvider() const { return _playerTitleDataProvider; }

    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Dispose() { _saveTriggerDisposable.Clear(); }
    void GrantStartingAvatar();
    void WirePanels();
    void PushEquipment();
    Routine DisableAfterAnimRoutine(Ref<UIButtonClickEvent> e);

    Handle<CanvasGroup> _visibilityGroup;
    Handle<AsyncRuntimeAssetLoadAwaiter> _assetAwaiter;
    Handle<GameConfigProvider> _gameConfigProvider;
    Handle<PlayerSaveDataProvider> _playerSaveDataProvider;
    Handle<PlayerAvatarItemDataProvider> _playerAvatarDataProvider;
    Handle<PlayerBadgeItemDataProvider> _playerBadgeDataProvider;
    Handle<PlayerTitleItemDataProvider> _playerTitleDataProvider;
    Handle<ProfileDetailsTabView> _profileDetailsTabView;
    Handle<UIView> _epicsDetailsTabView;
    Handle<SceneObject> _gameCenterButton;
    Handle<CanvasGroup> _frameCanvasGroup;
    Handle<SceneObject> _profilePanel;
    Handle<SceneObject> _epicsPanel;
    Handle<SceneObject> _activeProfileButton;
    Handle<SceneObject> _activeEpicsButton;
    Handle<SceneObject> _profileNotif;
    Handle<SceneObject> _epicsNotif;
    Handle<ProfileSceneController> _profileSceneController;
    std::string _defaultAvatarKey;
    Handle<ProfileStatItem> _starCollectedStat;
    Handle<ProfileStatItem> _patronsUnlockedStat;
    Handle<ProfileStatItem> _workersUnlockedStat;
    Handle<ProfileStatItem> _questCompletedStat;
    Handle<ProfileStatItem> _upgradesPurchasedStat;
    Handle<ProfileStatItem> _venuesCompletedStat;

    GameSessionCache _session{GameSessionCache::WithoutService::AnswersNone};
    Ref<ProfileSceneOptions> _options;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Event<std::string> _onNameChanged;
    Event<Ref<IPlayerAvatarData>> _onAvatarChanged;
    Event<Ref<IPlayerAvatarData>> _onPreviousAvatar;
    Event<Ref<IPlayerBadgeData>> _onBadgeChanged;
    Event<Ref<IPlayerBadgeData>> _onPreviousBadge;
    Event<Ref<IPlayerTitleData>> _onTitleChanged;
    Event<Ref<IPlayerTitleData>> _onPreviousTitle;
    Event<int> _onLevelUp;
    Event<int> _onCurrentXPChanged;
    Event<int> _onRequiredXPChanged;
    Event<RewardList> _onLevelReward;
    Subscriptions _saveTriggerDisposable;
    bool _triggerSaveOnExit = false;
    bool _closed = false;
};

} // namespace Quill::FW2
