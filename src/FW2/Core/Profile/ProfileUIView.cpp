/*
 * Fills the profile screen from the player's save and keeps its panels current through event
 * streams. Initialize prepares the item providers, brings the save into a usable state, connects
 * the tab's panels and only then raises the values, because the panels must be listening first.
 * Later changes go out through the UpdateEquip methods and IncreaseXPAndInvoke on the same
 * streams. Closing runs through UnloadThroughDismiss to OnDismiss, where a flag collected during
 * the visit decides whether the game is saved.
 */
#include "FW2/Core/Profile/ProfileUIView.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/SessionProviders.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Data/Loading/AsyncRuntimeAssetLoadAwaiter.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Profile/ProfileItemPanels.h"
#include "FW2/Core/Profile/ProfileItemProviders.h"
#include "FW2/Core/Profile/ProfileStats.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProfileDetailsTabView, UICanvasView);
QUILL_REGISTER(ProfileUIView, UICanvasView);

void ProfileDetailsTabView::Describe(TypeBuilder<ProfileDetailsTabView>& type) {
    using Self = ProfileDetailsTabView;
    type.Field<&Self::_profileAvatarEditPanel>("profileAvatarEditPanel")
        .Field<&Self::_profileBadgeEditPanel>("profileBadgeEditPanel")
        .Field<&Self::_profileLevelDetailsPanel>("profileLevelDetailsPanel")
        .Field<&Self::_profileNameEditPanel>("profileNameEditPanel")
        .Field<&Self::_profileTitleEditPanel>("profileTitleEditPanel")
        .Field<&Self::_profileStatProgressionPanel>("profileStatProgressionPanel");
}

// All three streams are Observable<int>, so swapped arguments would compile unnoticed; the order
// is level, current, required. As in the other setters, a panel that isn't assigned is skipped and
// the rest of the tab still works.
void ProfileDetailsTabView::SetLevelDetailsObservables(const Observable<int>& onLevelUp,
                                                       const Observable<int>& onCurrentXPChanged,
                                                       const Observable<int>& onRequiredXPChanged) {
    if (_profileLevelDetailsPanel) {
        _profileLevelDetailsPanel->SetObservables(onLevelUp, onCurrentXPChanged, onRequiredXPChanged);
    }
}

void ProfileDetailsTabView::SetNameChangeObservables(const Observable<std::string>& onNameChanged) {
    if (_profileNameEditPanel) {
        _profileNameEditPanel->SetObservables(onNameChanged);
    }
}

void ProfileDetailsTabView::SetAvatarChangeObservables(const Observable<Ref<IPlayerAvatarData>>& onAvatarChanged) {
    if (_profileAvatarEditPanel) {
        _profileAvatarEditPanel->SetObservables(onAvatarChanged);
    }
}

void ProfileDetailsTabView::SetBadgeChangeObservables(const Observable<Ref<IPlayerBadgeData>>& onBadgeChanged) {
    if (_profileBadgeEditPanel) {
        _profileBadgeEditPanel->SetObservables(onBadgeChanged);
    }
}

void ProfileDetailsTabView::SetTitleChangeObservables(const Observable<Ref<IPlayerTitleData>>& onTitleChanged) {
    if (_profileTitleEditPanel) {
        _profileTitleEditPanel->SetObservables(onTitleChanged);
    }
}

void ProfileUIView::Describe(TypeBuilder<ProfileUIView>& type) {
    using Self = ProfileUIView;
    type.Field<&Self::_visibilityGroup>("visibilityGroup")
        .Field<&Self::_assetAwaiter>("assetAwaiter")
        .Field<&Self::_gameConfigProvider>("gameConfigProvider")
        .Field<&Self::_playerSaveDataProvider>("playerSaveDataProvider")
        .Field<&Self::_playerAvatarDataProvider>("playerAvatarDataProvider")
        .Field<&Self::_playerBadgeDataProvider>("playerBadgeDataProvider")
        .Field<&Self::_playerTitleDataProvider>("playerTitleDataProvider")
        .Field<&Self::_profileDetailsTabView>("profileDetailsTabView")
        .Field<&Self::_epicsDetailsTabView>("epicsDetailsTabView")
        .Field<&Self::_gameCenterButton>("gameCenterButton")
        .Field<&Self::_frameCanvasGroup>("frameCanvasGroup")
        .Field<&Self::_profilePanel>("profilePanel")
        .Field<&Self::_epicsPanel>("epicsPanel")
        .Field<&Self::_activeProfileButton>("activeProfileButton")
        .Field<&Self::_activeEpicsButton>("activeEpicsButton")
        .Field<&Self::_profileNotif>("profileNotif")
        .Field<&Self::_epicsNotif>("epicsNotif")
        .Field<&Self::_profileSceneController>("profileSceneController")
        .Field<&Self::_defaultAvatarKey>("defaultAvatarKey")
        .Field<&Self::_starCollectedStat>("starCollectedStat")
        .Field<&Self::_patronsUnlockedStat>("patronsUnlockedStat")
        .Field<&Self::_workersUnlockedStat>("workersUnlockedStat")
        .Field<&Self::_questCompletedStat>("questCompletedStat")
        .Field<&Self::_upgradesPurchasedStat>("upgradesPurchasedStat")
        .Field<&Self::_venuesCompletedStat>("venuesCompletedStat")
        .Method<&Self::OnGameSceneInitialized>("OnGameSceneInitialized")
        .Method<&Self::SetOptions>("SetOptions")
        .Method<&Self::IncreaseXPAndInvoke>("IncreaseXPAndInvoke")
        .Method<&Self::TriggerSaveOnExit>("TriggerSaveOnExit")
        .Method<&Self::OnProfileClick>("OnProfileClick")
        .Method<&Self::OnEpicsClick>("OnEpicsClick")
        .Method<&Self::CheckProfileNotifications>("CheckProfileNotifications")
        .Method<&Self::CheckEpicsNotifications>("CheckEpicsNotifications")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::ResolveEvent>("ResolveEvent")
        .Method<&Self::DisableAfterAnim>("DisableAfterAnim")
        .Method<&Self::UnloadThroughDismiss>("UnloadThroughDismiss");
}

void ProfileUIView::OnAwake() {
    UICanvasView::OnAwake();
    // Content fades the frame in once the screen is filled.
    if (_frameCanvasGroup) {
        _frameCanvasGroup->SetAlpha(0.0f);
    }
}

void ProfileUIView::OnEnable() {
    UICanvasView::OnEnable();
    // One lambda serves all four events, since it matters only that something changed. Nothing
    // here lowers the flag again, so it outlasts a disable and re-enable of the view.
    const auto arm = [this] { _triggerSaveOnExit = true; };
    _saveTriggerDisposable += GameSessionEventBroadcaster::Subscribe<IOnTitleChangedEventData>(this, arm);
    _saveTriggerDisposable += GameSessionEventBroadcaster::Subscribe<IOnBadgeChangedEventData>(this, arm);
    _saveTriggerDisposable += GameSessionEventBroadcaster::Subscribe<IOnAvatarChangedEventData>(this, arm);
    _saveTriggerDisposable += GameSessionEventBroadcaster::Subscribe<IOnEpicClaimedEventData>(this, arm);
}

void ProfileUIView::OnDisable() {
    // Drops the subscriptions made in OnEnable; without this, each further enable would add a
    // second set.
    Dispose();
    UICanvasView::OnDisable();
}

// The session cache is built with AnswersNone, and the methods below use the result without a null
// check. They therefore rely on HasBoth having been tested first, either by themselves or, for the
// private helpers, by Initialize.
Ref<IPlayerSaveData> ProfileUIView::PlayerSaveData() {
    return _session.PlayerSaveData();
}

Ref<IGameConfig> ProfileUIView::GameConfig() {
    return _session.GameConfig();
}

void ProfileUIView::OnGameSceneInitialized(const Ref<ProfileSceneOptions>& options) {
    // A null argument keeps options given earlier through SetOptions, and the screen is filled
    // either way.
    if (options) {
        _options = options;
    }
    Initialize();
}

void ProfileUIView::Initialize() {
    if (_playerAvatarDataProvider) {
        _playerAvatarDataProvider->Initialize();
    }
    if (_playerBadgeDataProvider) {
        _playerBadgeDataProvider->Initialize();
    }
    if (_playerTitleDataProvider) {
        _playerTitleDataProvider->Initialize();
    }
    // The providers are initialised even when the save or the config is missing; everything after
    // this point needs both.
    if (!_session.HasBoth()) {
        return;
    }
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    Ref<CountableResourceData> experience;
    // Called for its effect on the inventory, to have an experience entry there before it is
    // counted; neither the result nor the returned entry is used.
    save->Inventory()->TryAddResource(GameConfig()->Progression()->PlayerXP(), experience);
    // Levels count from 1, so a save at level 0 is lifted before the level catch-up and the reward
    // lookup read it.
    if (save->Level() == 0) {
        save->SetLevel(1);
    }
    // The order matters from here: the starting avatar must be equipped before PushEquipment sends
    // the equipped one, and WirePanels must come before both PushEquipment and
    // IncreaseXPAndInvoke, or the panels would miss the first values.
    GrantStartingAvatar();
    WirePanels();
    PushEquipment();
    UpdateProfileStats();
    IncreaseXPAndInvoke(0);
}

void ProfileUIView::GrantStartingAvatar() {
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    // Owning a single avatar is enough to skip the grant, whether or not one is equipped.
    if (!save->Inventory()->Avatars().empty()) {
        return;
    }
    Ref<PlayerAvatarDefinition> definition;
    // If the config has no definition for the key, the player stays without an avatar and the
    // screen opens all the same.
    if (!GameConfig()->Content()->Avatars()->TryGetDefinition(StartingAvatarKey, definition)) {
        return;
    }
    Ref<IPlayerAvatarData> avatar;
    save->Inventory()->TryAcquireAvatar(definition, &IAcquisitionChannel::Default, avatar);
    // Equipping needs the avatar entry that the acquisition has just filled in.
    save->TryEquipAvatar(definition, avatar);
    if (_playerAvatarDataProvider) {
        // The provider was initialised before the grant, so it has to read the inventory again to
        // know the new avatar.
        _playerAvatarDataProvider->Reload();
    }
}

void ProfileUIView::WirePanels() {
    if (!_profileDetailsTabView) {
        return;
    }
    _profileDetailsTabView->SetLevelDetailsObservables(OnLevelChangedAsObservable(), OnCurrentXPChangedAsObservable(),
                                                       OnRequiredChangedAsObservable());
    _profileDetailsTabView->SetNameChangeObservables(OnNameChangedAsObservable());
    _profileDetailsTabView->SetAvatarChangeObservables(OnAvatarChangedAsObservable());
    _profileDetailsTabView->SetBadgeChangeObservables(OnBadgeChangedAsObservable());
    _profileDetailsTabView->SetTitleChangeObservables(OnTitleChangedAsObservable());
}

// Sends the present state once to the panels just wired. A missing provider silences only its own
// stream; the nickname comes straight from the save and is always sent.
void ProfileUIView::PushEquipment() {
    UpdateEquipAvatar();
    UpdateEquipBadge();
    UpdateEquipTitle();
    _onNameChanged.Raise(PlayerSaveData()->Profile()->Nickname());
}

// Serves both as the way to add experience and, with 0, as a plain refresh of the level streams.
// Without a save and a config it raises nothing.
void ProfileUIView::IncreaseXPAndInvoke(int xpAmount) {
    if (!_session.HasBoth()) {
        return;
    }
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    const Ref<GameProgressionConfig> progression = GameConfig()->Progression();
    if (xpAmount != 0) {
        save->Inventory()->ModifyResource(progression->PlayerXP(), xpAmount);
    }
    // Has to run after the experience is added and before the level is read, since it may raise
    // the level. It also returns the experience required, which is sent below.
    const int required = ProfileWindows::CatchUpLevels(*save, progression);
    RewardList rewards;
    // Looks up the rewards of the level reached, not of those passed on the way: going from 4 to 6
    // in one call raises the level stream once, with 6, and the rewards of 6. They are only
    // announced here, not granted.
    progression->TryGetPlayerLevelRewards(save->Level(), rewards);
    _onLevelUp.Raise(save->Level());
    _onRequiredXPChanged.Raise(required);
    // Sent after the level and the requirement, so a listener that redraws on the current count
    // already has the other two. The count is read anew, after the catch-up.
    _onCurrentXPChanged.Raise(save->Inventory()->CountResource(progression->PlayerXP()));
    _onLevelReward.Raise(rewards);
}

void ProfileUIView::UpdateEquipAvatar() {
    if (_playerAvatarDataProvider) {
        _onAvatarChanged.Raise(_playerAvatarDataProvider->GetEquippedAvatar());
    }
}

void ProfileUIView::UpdateEquipBadge() {
    if (_playerBadgeDataProvider) {
        _onBadgeChanged.Raise(_playerBadgeDataProvider->GetEquippedBadge());
    }
}

void ProfileUIView::UpdateEquipTitle() {
    if (_playerTitleDataProvider) {
        _onTitleChanged.Raise(_playerTitleDataProvider->GetEquippedTitle());
    }
}

// Sends whatever is equipped at the moment of the call, just as UpdateEquipAvatar does, only on
// another stream. To announce the old avatar it must therefore be called before the new one is
// equipped, and UpdateEquipAvatar afterwards. The badge and title versions work the same way.
void ProfileUIView::UpdatePreviousEquipAvatar() {
    if (_playerAvatarDataProvider) {
        _onPreviousAvatar.Raise(_playerAvatarDataProvider->GetEquippedAvatar());
    }
}

void ProfileUIView::UpdatePreviousEquipBadge() {
    if (_playerBadgeDataProvider) {
        _onPreviousBadge.Raise(_playerBadgeDataProvider->GetEquippedBadge());
    }
}

void ProfileUIView::UpdatePreviousEquipTitle() {
    if (_playerTitleDataProvider) {
        _onPreviousTitle.Raise(_playerTitleDataProvider->GetEquippedTitle());
    }
}

void ProfileUIView::OnProfileClick() {
    // Mirrors OnEpicsClick: what one shows, the other hides, so an object added to one list
    // belongs in the opposite list of the other. The game center button goes with the epics tab.
    // Showing comes first, so there is no moment with both panels off, and unassigned objects are
    // skipped.
    for (const Handle<SceneObject>& shown : {_profilePanel, _activeProfileButton}) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    for (const Handle<SceneObject>& hidden : {_epicsPanel, _activeEpicsButton, _gameCenterButton}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
}

void ProfileUIView::OnEpicsClick() {
    for (const Handle<SceneObject>& shown : {_epicsPanel, _activeEpicsButton, _gameCenterButton}) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    for (const Handle<SceneObject>& hidden : {_profilePanel, _activeProfileButton}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
}

void ProfileUIView::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

void ProfileUIView::ResolveEvent() {
    if (_resolvableEvent) {
        // The exchange empties the field before the routine starts, so a second call finds nothing
        // and the same event isn't resolved twice.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, std::exchange(_resolvableEvent, nullptr)));
    }
}

void ProfileUIView::DisableAfterAnim(const Ref<UIButtonClickEvent>& e) {
    StartRoutine(DisableAfterAnimRoutine(e));
}

// Takes the event by value, because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine ProfileUIView::DisableAfterAnimRoutine(Ref<UIButtonClickEvent> e) {
    co_await WaitSeconds(CloseAnimationSeconds);
    // Checked after the animation rather than before it, as the event's state may have changed
    // during the wait. An event that is null or no longer resolvable skips the extra frame, but
    // the screen still closes.
    if (e && e->IsResolvable()) {
        co_await NextFrame();
        Resolve(e);
    }
    UnloadThroughDismiss();
    // Deactivation comes last, after the event has been answered and the dismissal sent; it also
    // leads to OnDisable, which drops the save triggers.
    GetObject()->SetActive(false);
}

void ProfileUIView::UnloadThroughDismiss() {
    if (_closed) {
        return;
    }
    // Set before dismissing, so that a call arriving during the dismissal returns at once.
    _closed = true;
    if (IsPresented()) {
        PresentingView()->Dismiss(this, {}, {});
    } else {
        Dismiss(this, {}, {});
    }
}

void ProfileUIView::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                              const UIOptions& options) {
    UICanvasView::OnDismiss(sender, completion, options);
    if (_triggerSaveOnExit) {
        // Starts the save without waiting for it, so closing isn't held up and the outcome isn't
        // looked at here.
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
    // The screen's controller unloads the scene as the view is dismissed.
}

} // namespace Quill::FW2
