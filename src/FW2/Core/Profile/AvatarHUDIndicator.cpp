/*
 * Keeps the HUD's portrait, level and experience bar in step with the player's save. Enabling the
 * indicator sets it up once and then refreshes it; after that, changes to the profile refresh it
 * through `OnPropertyChanged`. The bar works on cached numbers (`_currentLevelNumber`,
 * `_currentXP`, `_maxXP`), which can lag behind the save on purpose so that a gain can be
 * animated: `_remainingXPToAdd` is prepared first and added by a later call. The second class,
 * `AvatarInstantiator`, loads an avatar's icon on request, by key or by definition.
 */
#include "FW2/Core/Profile/AvatarHUDIndicator.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Profile/ProfileItemIcons.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/ExperienceBar.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarHUDIndicator, UIProgressableResource);
QUILL_REGISTER(AvatarView, BaseBehaviour);
QUILL_REGISTER(AvatarInstantiator, DynamicRuntimeInstantiator<AvatarView>);

void AvatarHUDIndicator::Describe(TypeBuilder<AvatarHUDIndicator>& type) {
    using Self = AvatarHUDIndicator;
    type.Field<&Self::_avatarIconParent>("avatarIconParent")
        .Field<&Self::_currentLevel>("currentLevel")
        .Field<&Self::_progressBar>("progressBar")
        .Field<&Self::_onEnableSetupXP>("onEnableSetupXP")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::UpdateDisplayData>("UpdateDisplayData")
        .Method<&Self::AddLevelXP>("AddLevelXP")
        .Method<&Self::CalculateXPToAdd>("CalculateXPToAdd")
        .Method<&Self::AddCalculatedLevelXP>("AddCalculatedLevelXP")
        .Method<&Self::OnBarFull>("OnBarFull")
        .Method<&Self::PrepareTargetAddValue>("PrepareTargetAddValue")
        .Method<&Self::OnStartAnimateValue>("OnStartAnimateValue");
}

void AvatarHUDIndicator::OnEnable() {
    UIProgressableResource::OnEnable();
    Initialize();
    // Runs on every enable, whereas `Initialize` does its work on the first one.
    UpdateDisplayData();
}

void AvatarHUDIndicator::OnDestroy() {
    DisposeListeners();
    UIProgressableResource::OnDestroy();
}

Ref<IPlayerSaveData> AvatarHUDIndicator::PlayerSaveData() {
    return _session.PlayerSaveData();
}

Ref<IGameConfig> AvatarHUDIndicator::GameConfig() {
    return _session.GameConfig();
}

void AvatarHUDIndicator::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    const Ref<IGameConfig> config = GameConfig();
    // The avatar definitions have to be ready before `LoadSelectedAvatar` looks one up further
    // down.
    if (config && !config->Content()->Avatars()->IsInitialized()) {
        config->Content()->Avatars()->Initialize();
    }
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    if (!save || !config) {
        Log::Info("PlayerSaveData != null && GameConfig != null ----> setting debug values");
        ShowLevel(1);
        // Level 1 with 0 of 1 experience: an empty bar.
        SetDataValues(1, 0, 1);
        return;
    }
    StartAtLevelOne(*save);
    if (const std::string avatar = ShownAvatar(*save); !avatar.empty()) {
        // Set directly, not through `SetEquippedAvatar`, because the load follows below in any
        // case. The refresh that comes next in `OnEnable` then finds the same name and does not
        // load the icon twice.
        _equippedAvatarName = avatar;
    }
    static_cast<void>(LoadSelectedAvatar());
    if (_avatarDisposable.IsActive()) {
        _avatarDisposable.Dispose();
        return;
    }
    _avatarDisposable = save->Profile()->PropertyChanged().Subscribe(this, &AvatarHUDIndicator::OnPropertyChanged);
}

void AvatarHUDIndicator::UpdateDisplayData() {
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    if (!save || !GameConfig()) {
        return;
    }
    StartAtLevelOne(*save);
    // An empty answer keeps the portrait as it is.
    if (const std::string avatar = ShownAvatar(*save); !avatar.empty()) {
        SetEquippedAvatar(avatar);
    }
}

// An equipped avatar wins. A player who owns avatars but has equipped none gets an empty string,
// which callers take as no change.
std::string AvatarHUDIndicator::ShownAvatar(const IPlayerSaveData& save) {
    if (!save.Profile()->EquippedAvatar().empty()) {
        return save.Profile()->EquippedAvatar();
    }
    // The profile gives a player who owns no avatar the starting one on the first visit; until then it is shown as
    // the player's already, so that the portrait does not change when the profile is opened.
    if (save.Inventory()->Avatars().empty()) {
        return std::string(ProfileUIView::StartingAvatarKey);
    }
    return {};
}

void AvatarHUDIndicator::StartAtLevelOne(IPlayerSaveData& save) {
    // Level 0 is corrected in the save itself, not just on the label.
    if (save.Level() == 0) {
        save.SetLevel(1);
    }
    if (_onEnableSetupXP) {
        SetUpLevelAndBar();
    }
}

// Does not check for a save or config; both paths that lead here through `StartAtLevelOne` have
// done so.
void AvatarHUDIndicator::SetUpLevelAndBar() {
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    const Ref<GameProgressionConfig> progression = GameConfig()->Progression();
    ShowLevel(save->Level());
    // Comes before the experience is counted and the level is read again, so the bar shows the
    // save as this call leaves it.
    const int required = ProfileWindows::CatchUpLevels(*save, progression);
    const int experience = save->Inventory()->CountResource(progression->PlayerXP());
    // With no requirement to measure against, the bar shows 0 of 1, which also keeps the maximum
    // above zero.
    if (required < 1) {
        SetDataValues(save->Level(), 0, 1);
    } else {
        SetDataValues(save->Level(), experience, required);
    }
    // Adds nothing, but arms the bar-full listener if the experience already meets the maximum.
    AddLevelXP(0);
}

void AvatarHUDIndicator::ShowLevel(int level) {
    ExperienceBar::ShowLevel(_currentLevel, level);
}

// Replaces all three cached numbers and sets the bar at once; `MoveBarTo` is the way to animate
// it.
void AvatarHUDIndicator::SetDataValues(int level, int currentXp, int maxXP) {
    _currentLevelNumber = level;
    _currentXP = currentXp;
    _maxXP = maxXP;
    ShowLevel(level);
    if (_progressBar) {
        _progressBar->SetProgress(ExperienceBar::Fraction(static_cast<float>(currentXp), maxXP));
    }
}

// Measures against the cached maximum, so `SetDataValues` has to have set the right level's
// maximum before.
void AvatarHUDIndicator::MoveBarTo(float experience) {
    if (_progressBar) {
        _progressBar->MoveTo(ExperienceBar::Fraction(experience, _maxXP));
    }
}

// The argument is an amount of experience, not of levels. The bar's goal is worked out before the
// cached value grows; in the other order the gain would count twice. From 40 of 100, adding 25
// moves the bar to 65 and stores 65.
void AvatarHUDIndicator::AddLevelXP(int addedLevel) {
    MoveBarTo(static_cast<float>(addedLevel + _currentXP));
    _currentXP += addedLevel;
    ArmBarFull();
}

void AvatarHUDIndicator::ArmBarFull() {
    if (_currentXP < _maxXP || !_progressBar) {
        return;
    }
    // Drops an earlier subscription first, so that arming twice does not turn the level over twice
    // for one stop.
    _onBarFullDisposable.Dispose();
    _onBarFullDisposable = _progressBar->OnIncreaseStopped().Subscribe(this, &AvatarHUDIndicator::OnBarFull);
}

void AvatarHUDIndicator::CalculateXPToAdd() {
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    const Ref<IGameConfig> config = GameConfig();
    if (!save || !config) {
        _remainingXPToAdd = 0.0f;
        return;
    }
    const float remaining =
        static_cast<float>(save->Inventory()->CountResource(config->Progression()->PlayerXP()) - _currentXP);
    // A save that holds no more than the bar shows gives 0, so the bar is never sent backwards:
    // 130 in the save against 100 shown leaves 30, and 90 against 100 leaves 0.
    _remainingXPToAdd = remaining < 1.0f ? 0.0f : remaining;
}

// Adds what is in `_remainingXPToAdd`, so `CalculateXPToAdd` has to run before it.
void AvatarHUDIndicator::AddCalculatedLevelXP() {
    UpdateDisplayData();
    MoveBarTo(_remainingXPToAdd + static_cast<float>(_currentXP));
    _currentXP += static_cast<int>(_remainingXPToAdd);
    ArmBarFull();
}

// Winds the bar back to where it stood before a gain that the save already holds, ready for
// `OnStartAnimateValue` to play it. Say the save has level 5 with 30 experience, the gain was 50,
// and level 4 needs 100: `before` is -20, so the bar shows level 4 at 80 of 100. Adding the 50
// then passes the maximum and arms the turn to level 5.
void AvatarHUDIndicator::PrepareTargetAddValue(int xpDeducted) {
    if (!_session.HasBoth()) {
        return;
    }
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    const Ref<GameProgressionConfig> progression = GameConfig()->Progression();
    ShowLevel(save->Level());
    const int experience = save->Inventory()->CountResource(progression->PlayerXP());
    _remainingXPToAdd = static_cast<float>(xpDeducted);
    const int before = experience - xpDeducted;
    // Steps back one level at most, and not below level 1.
    const int level = before < 0 && save->Level() > 1 ? save->Level() - 1 : save->Level();
    int maximum = 0;
    progression->TryGetRequiredPlayerXP(level, level + 1, maximum);
    SetDataValues(level, before < 0 ? before + maximum : before, maximum);
}

void AvatarHUDIndicator::OnStartAnimateValue(float duration) {
    if (_progressBar) {
        // The duration is set before the move that it applies to starts.
        _progressBar->SetIncreaseDuration(duration);
    }
    AddLevelXP(static_cast<int>(_remainingXPToAdd));
}

void AvatarHUDIndicator::OnBarFull() {
    // Counts on from the cached level, not the save's, which may already be one ahead after
    // `PrepareTargetAddValue`.
    ExperienceBar::TurnOver(_currentLevel, _progressBar, _currentLevelNumber + 1);
    DisposeListeners();
}

void AvatarHUDIndicator::DisposeListeners() {
    _onBarFullDisposable.Dispose();
    _avatarDisposable.Dispose();
}

void AvatarHUDIndicator::OnPropertyChanged(const Handle<Object>& /*sender*/, const std::string& propertyName) {
    UpdateDisplayData();
    const Ref<IPlayerSaveData> save = PlayerSaveData();
    // If the refresh above has already taken over the new name, `SetEquippedAvatar` sees no
    // difference and does not load again.
    if (propertyName == "EquippedAvatar" && save) {
        SetEquippedAvatar(save->Profile()->EquippedAvatar());
    }
}

void AvatarHUDIndicator::SetEquippedAvatar(const std::string& avatar) {
    if (avatar == _equippedAvatarName) {
        return;
    }
    // The name has to be stored first, as `LoadSelectedAvatar` reads it from the field.
    _equippedAvatarName = avatar;
    static_cast<void>(LoadSelectedAvatar());
}

Task<> AvatarHUDIndicator::LoadSelectedAvatar() {
    const Ref<IGameConfig> config = GameConfig();
    Ref<PlayerAvatarDefinition> avatar;
    // An unknown key ends here, before the old icon is removed, so the portrait stays.
    if (!config || !config->Content()->Avatars()->TryGetDefinition(_equippedAvatarName, avatar)) {
        co_return;
    }
    Log::Info("LoadSelectedAvatar avatar Key: " + avatar->Key());
    if (_avatarIcon) {
        AssetOperation::ReleaseInstance(_avatarIcon);
        // Empties the field as it destroys the icon, so that nothing finds a dead icon there while
        // the new one loads.
        Destroy(std::exchange(_avatarIcon, {}));
    }
    AssetReference icon;
    if (!avatar->Config() || !ProfileItemIcons::TryGetIcon(*avatar->Config(), icon)) {
        // The old icon is gone by now: an avatar without an icon leaves the portrait empty.
        co_return;
    }
    const Handle<SceneObject> spawned =
        co_await ProfileItemIcons::Instantiate(icon, _avatarIconParent ? _avatarIconParent : GetObject());
    if (!spawned) {
        co_return;
    }
    // The indicator may have been destroyed during the wait. The new icon is not yet stored
    // anywhere, so it has to be destroyed here.
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    // Of two loads in flight the later one shows.
    if (_avatarIcon) {
        Destroy(_avatarIcon);
    }
    _avatarIcon = spawned;
}

void AvatarInstantiator::Describe(TypeBuilder<AvatarInstantiator>& type) {
    type.Method<static_cast<void (AvatarInstantiator::*)(const std::string&)>(&AvatarInstantiator::LoadAvatar)>(
            "LoadAvatar")
        .Method<static_cast<void (AvatarInstantiator::*)(const Ref<IPlayerAvatarDefinition>&)>(
            &AvatarInstantiator::LoadAvatar)>("LoadAvatar");
}

// Looks the key up in the running game's config and passes the definition on; without a game or
// for an unknown key, the icon stays as it is.
void AvatarInstantiator::LoadAvatar(const std::string& avatarKey) {
    Ref<IGameConfig> config;
    Ref<IPlayerSaveData> save;
    if (!GameSessionUtility::GetAndInitialize(config, save) || !config) {
        return;
    }
    Ref<PlayerAvatarDefinition> definition;
    if (config->Content()->Avatars()->TryGetDefinition(avatarKey, definition)) {
        LoadAvatar(definition);
    }
}

void AvatarInstantiator::LoadAvatar(const Ref<IPlayerAvatarDefinition>& avatarDefinition) {
    if (!avatarDefinition || avatarDefinition->Key() == _avatarKey) {
        return;
    }
    // Stored before the icon is looked for, so asking again for the same avatar ends above even if
    // it had no icon.
    _avatarKey = avatarDefinition->Key();
    AssetReference icon;
    if (avatarDefinition->Config() && ProfileItemIcons::TryGetIcon(*avatarDefinition->Config(), icon)) {
        LoadTemplate(icon);
    }
}

void AvatarInstantiator::OnInstantiated(const Handle<AvatarView>& instance) {
    // Stored before the base class handles the new instance, so the field is already set during
    // that call.
    _avatarView = instance;
    DynamicRuntimeInstantiator<AvatarView>::OnInstantiated(instance);
}

} // namespace Quill::FW2
