/*
 * Fills the profile button with the player's name, title, level, experience, avatar and badge. The
 * first enabling initialises the catalogues, shows the profile and subscribes to profile changes,
 * which refresh the display from then on. SetDataValues sets the level, experience and maximum
 * that the later experience methods build on; when an addition reaches the maximum, a handler is
 * armed that turns the bar over once it stops rising. Pictures load asynchronously, so a load can
 * finish after a newer one has started or after the button is gone, and ShowIcon settles both
 * cases.
 */
#include "FW2/Core/Hub/Overworld/OverworldProfileButton.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/ExperienceBar.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(OverworldProfileButton, BaseBehaviour);

namespace {

/// Badge pictures are drawn for a larger frame than the button's.
constexpr float BadgeIconScale = 12.65f;

/// The picture of a profile item: the reward icon of its default skin, or of its first skin without a default.
bool TryGetIcon(const ProfileItemConfig& config, AssetReference& icon) {
    const Ref<ISkinConfig> skin = config.GetDefaultOrFirstSkin();
    // An entry that exists but holds no asset counts as no picture, so callers never try to spawn
    // an unset reference.
    return skin && skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon) && icon.IsSet();
}

void InitializeIfNeeded(const Ref<IInitializable>& catalog) {
    if (catalog && !catalog->IsInitialized()) {
        catalog->Initialize();
    }
}

} // namespace

void OverworldProfileButton::Describe(TypeBuilder<OverworldProfileButton>& type) {
    type.Field<&OverworldProfileButton::_avatarIconParent>("avatarIconParent")
        .Field<&OverworldProfileButton::_badgeIconParent>("badgeIconParent")
        .Field<&OverworldProfileButton::_playerName>("playerName")
        .Field<&OverworldProfileButton::_playerTitle>("playerTitle")
        .Field<&OverworldProfileButton::_currentLevel>("currentLevel")
        .Field<&OverworldProfileButton::_xpProgressText>("xpProgressText")
        .Field<&OverworldProfileButton::_notif>("notif")
        .Field<&OverworldProfileButton::_progressBar>("progressBar")
        .Field<&OverworldProfileButton::_onEnableSetupXP>("onEnableSetupXP")
        .Method<&OverworldProfileButton::Initialize>("Initialize")
        .Method<&OverworldProfileButton::UpdateDisplayData>("UpdateDisplayData")
        .Method<&OverworldProfileButton::AddLevelXP>("AddLevelXP")
        .Method<&OverworldProfileButton::CalculateXPToAdd>("CalculateXPToAdd")
        .Method<&OverworldProfileButton::AddCalculatedLevelXP>("AddCalculatedLevelXP");
}

void OverworldProfileButton::OnEnable() {
    Initialize();
}

// Both sources can outlive the button, so their subscriptions end with it.
void OverworldProfileButton::OnDestroy() {
    _onBarFullDisposable.Dispose();
    _avatarDisposable.Dispose();
}

Ref<IPlayerSaveData> OverworldProfileButton::PlayerSaveData() {
    // Looked up on every use: a change of slot replaces the record.
    try {
        // The error thrown when the record cannot be had becomes null, so callers have a single
        // case to test.
        _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    } catch (const InvalidOperationError&) {
        _playerSaveData = nullptr;
    }
    return _playerSaveData;
}

Ref<IGameConfig> OverworldProfileButton::GameConfig() {
    // Kept once found, unlike the player's record; a failed lookup is tried again on the next use.
    if (!_gameConfig) {
        try {
            _gameConfig = GameSessionUtility::GetGameConfig();
        } catch (const InvalidOperationError&) {
            _gameConfig = nullptr;
        }
    }
    return _gameConfig;
}

void OverworldProfileButton::Initialize() {
    if (_initialized) {
        return;
    }
    // Set before the work, so this runs once per button even if it ends with the placeholder
    // values below. Later enablings return above, and further changes come through
    // UpdateDisplayData.
    _initialized = true;
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (gameConfig) {
        // The catalogues come before ShowProfile and LoadSelectedAvatar, which look up the
        // equipped badge, title and avatar in them.
        InitializeIfNeeded(gameConfig->Content()->Avatars());
        InitializeIfNeeded(gameConfig->Content()->Badges());
        InitializeIfNeeded(gameConfig->Content()->Titles());
    }
    const Ref<IPlayerSaveData> playerData = PlayerSaveData();
    if (!playerData || !gameConfig) {
        Log::Info("PlayerSaveData != null && GameConfig != null ----> setting debug values");
        ShowLevel(1);
        SetDataValues(1, 0, 1);
        return;
    }
    ShowProfile();
    if (!playerData->Profile()->EquippedAvatar().empty()) {
        // Written directly and not through SetEquippedAvatar, which would skip the load if the
        // name were already the one held. The first load has to happen in either case.
        _equippedAvatarName = playerData->Profile()->EquippedAvatar();
    }
    static_cast<void>(LoadSelectedAvatar());
    if (!_avatarDisposable.IsActive()) {
        _avatarDisposable =
            playerData->Profile()->PropertyChanged().Subscribe(this, &OverworldProfileButton::OnPropertyChanged);
    }
}

void OverworldProfileButton::UpdateDisplayData() {
    const Ref<IPlayerSaveData> playerData = PlayerSaveData();
    if (!playerData || !GameConfig()) {
        return;
    }
    ShowProfile();
    if (!playerData->Profile()->EquippedAvatar().empty()) {
        SetEquippedAvatar(playerData->Profile()->EquippedAvatar());
    }
}

// Callers must have checked that both the player's record and the game config exist; neither is
// tested again here.
void OverworldProfileButton::ShowProfile() {
    const Ref<IPlayerSaveData> playerData = PlayerSaveData();
    const Ref<IGameConfig> gameConfig = GameConfig();
    // Levels count from 1. A record still at 0 is raised in the save data itself, not just on the
    // label.
    if (playerData->Level() == 0) {
        playerData->SetLevel(1);
    }
    if (_onEnableSetupXP) {
        SetUpLevelAndExperience(playerData, gameConfig);
    }
    const Ref<IPlayerProfileData>& profile = playerData->Profile();
    if (!profile->Nickname().empty() && _playerName) {
        // The label holds the name alone, so it shows it as typed, tags and all.
        _playerName->SetRichText(false);
        _playerName->SetText(profile->Nickname());
    }
    if (!profile->EquippedBadge().empty()) {
        Ref<PlayerBadgeDefinition> badge;
        if (gameConfig->Content()->Badges()->TryGetDefinition(profile->EquippedBadge(), badge)) {
            static_cast<void>(LoadSelectedBadge(badge->Config()));
        }
    }
    if (!profile->EquippedTitle().empty() && _playerTitle) {
        Ref<PlayerTitleDefinition> title;
        if (gameConfig->Content()->Titles()->TryGetDefinition(profile->EquippedTitle(), title) && title->Config()) {
            _playerTitle->SetStringReference(title->Config()->FullName());
        }
    }
}

void OverworldProfileButton::SetUpLevelAndExperience(const Ref<IPlayerSaveData>& playerData,
                                                     const Ref<IGameConfig>& gameConfig) {
    ShowLevel(playerData->Level());
    // The shared level-up grants each level's rewards, which a level-up of the display's own would lose.
    ProgressDataUtility::TryLevelUpPlayer();
    const Ref<GameProgressionConfig> progression = gameConfig->Progression();
    int required = 0;
    // Called for the experience that the next level requires; the answer whether the player can
    // level up is not used.
    playerData->CanLevelUp(progression, required);
    if (required < 1) {
        // The top of the level table: the player's own level, with an empty bar.
        SetDataValues(playerData->Level(), 0, 1);
    } else {
        const int experience = playerData->Inventory()->CountResource(progression->PlayerXP());
        SetDataValues(playerData->Level(), experience, required);
    }
    // Adds nothing, but runs the check for a full bar: experience that already meets the
    // requirement, such as 120 of 120, arms the turnover here.
    AddLevelXP(0);
}

void OverworldProfileButton::ShowLevel(int level) {
    ExperienceBar::ShowLevel(_currentLevel, level);
}

void OverworldProfileButton::SetDataValues(int level, int currentXp, int maxXP) {
    _currentLevelNumber = level;
    _currentXP = currentXp;
    _maxXP = maxXP;
    ShowLevel(level);
    if (_xpProgressText) {
        _xpProgressText->SetText(
            AmountText::WithIcon(AmountText::CountedByKey("xp").Get(), AmountText::Ratio(currentXp, maxXP)));
    }
    if (_progressBar) {
        // Sets the bar's progress directly, whereas the methods that add experience use MoveTo.
        _progressBar->SetProgress(ExperienceBar::Fraction(static_cast<float>(currentXp), maxXP));
    }
}

// The argument is an amount of experience, despite its name. From 80 of 100, adding 30 sends the
// bar towards 110 of 100, stores 110 and arms the turnover; adding 10 stores 90 and arms nothing.
void OverworldProfileButton::AddLevelXP(int addedLevel) {
    if (_progressBar) {
        _progressBar->MoveTo(ExperienceBar::Fraction(static_cast<float>(_currentXP + addedLevel), _maxXP));
    }
    _currentXP += addedLevel;
    if (_currentXP >= _maxXP) {
        ArmBarFull();
    }
}

void OverworldProfileButton::CalculateXPToAdd() {
    const Ref<IPlayerSaveData> playerData = PlayerSaveData();
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (!playerData || !gameConfig) {
        _remainingXPToAdd = 0.0f;
        return;
    }
    const int experience = playerData->Inventory()->CountResource(gameConfig->Progression()->PlayerXP());
    const float remaining = static_cast<float>(experience - _currentXP);
    // The difference between what the player owns and what is shown: 130 owned and 100 shown leave
    // 30. Less than one point, including a negative difference after experience was spent, counts
    // as 0.
    _remainingXPToAdd = remaining < 1.0f ? 0.0f : remaining;
}

// Works with the amount that CalculateXPToAdd stored, so that has to run before each call.
void OverworldProfileButton::AddCalculatedLevelXP() {
    UpdateDisplayData();
    if (_progressBar) {
        _progressBar->MoveTo(ExperienceBar::Fraction(_remainingXPToAdd + static_cast<float>(_currentXP), _maxXP));
    }
    _currentXP += static_cast<int>(_remainingXPToAdd);
    if (_currentXP >= _maxXP) {
        ArmBarFull();
    }
}

void OverworldProfileButton::ArmBarFull() {
    if (!_progressBar) {
        return;
    }
    // Drops an earlier subscription first, so that arming twice before the bar stops still turns
    // it over once.
    _onBarFullDisposable.Dispose();
    _onBarFullDisposable = _progressBar->OnIncreaseStopped().Subscribe(this, &OverworldProfileButton::OnBarFull);
}

void OverworldProfileButton::OnBarFull() {
    // A button at level 4 turns over to 5. The stored level number stays 4 until SetDataValues
    // writes it again.
    ExperienceBar::TurnOver(_currentLevel, _progressBar, _currentLevelNumber + 1);
    _onBarFullDisposable.Dispose();
    _avatarDisposable.Dispose();
}

void OverworldProfileButton::OnPropertyChanged(const Handle<Object>& /*sender*/, const std::string& propertyName) {
    UpdateDisplayData();
    const Ref<IPlayerSaveData> playerData = PlayerSaveData();
    if (propertyName == "EquippedAvatar" && playerData) {
        // UpdateDisplayData has usually applied a non-empty name by now, and this call then
        // returns at the comparison. It still matters for a name that was emptied, which
        // UpdateDisplayData passes over.
        SetEquippedAvatar(playerData->Profile()->EquippedAvatar());
    }
}

void OverworldProfileButton::SetEquippedAvatar(const std::string& avatar) {
    // Every profile change ends up here, so without this check a new nickname would also destroy
    // and reload the avatar.
    if (avatar == _equippedAvatarName) {
        return;
    }
    _equippedAvatarName = avatar;
    static_cast<void>(LoadSelectedAvatar());
}

Task<> OverworldProfileButton::LoadSelectedAvatar() {
    const Ref<IGameConfig> gameConfig = GameConfig();
    Ref<PlayerAvatarDefinition> avatar;
    // An unknown avatar returns before the old picture is removed, so that one stays. A known
    // avatar without a picture gets past this point and leaves the place empty.
    if (!gameConfig || !gameConfig->Content()->Avatars()->TryGetDefinition(_equippedAvatarName, avatar)) {
        co_return;
    }
    Log::Info("LoadSelectedAvatar avatar Key: " + avatar->Key());
    if (_avatarIcon) {
        Destroy(std::exchange(_avatarIcon, {}));
    }
    AssetReference icon;
    const Ref<PlayerAvatarConfig> config = avatar->Config();
    if (!config || config->Skins().empty() || !TryGetIcon(*config, icon)) {
        co_return;
    }
    co_await ShowIcon(icon, _avatarIconParent, &OverworldProfileButton::_avatarIcon);
}

// The config is taken by value because this is a coroutine: the copy lives in its frame, while the
// caller's local is gone once the caller returns.
Task<> OverworldProfileButton::LoadSelectedBadge(Ref<PlayerBadgeConfig> badge) {
    if (_badgeIcon) {
        Destroy(std::exchange(_badgeIcon, {}));
    }
    AssetReference icon;
    if (!badge || badge->Skins().empty() || !TryGetIcon(*badge, icon)) {
        co_return;
    }
    const Handle<SceneObject> shown = co_await ShowIcon(icon, _badgeIconParent, &OverworldProfileButton::_badgeIcon);
    // Null when nothing was spawned or the button went away during the load, and then there is
    // nothing to scale.
    if (shown) {
        shown->GetTransform()->SetLocalScale(Vec3(BadgeIconScale));
    }
}

// One routine serves avatar and badge: the pointer to member says which handle to fill, and it is
// followed only after the wait, so it sees what another load has put there meanwhile. Without a
// parent the picture hangs on the button's own object.
Task<Handle<SceneObject>> OverworldProfileButton::ShowIcon(AssetReference icon, Handle<SceneObject> parent,
                                                           Handle<SceneObject> OverworldProfileButton::* place) {
    const AssetOperationOf<SceneObject> loading = icon.InstantiateAsync({.parent = parent ? parent : GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> spawned = co_await loading;
    if (!spawned) {
        co_return nullptr;
    }
    // The button can be destroyed while the load runs. The check comes before the handle is
    // touched, and the spawned object, which no one would then own, is destroyed.
    if (!IsAlive()) {
        Destroy(spawned);
        co_return nullptr;
    }
    // Of two loads in flight the later one shows.
    if (this->*place) {
        Destroy(this->*place);
    }
    this->*place = spawned;
    co_return spawned;
}

} // namespace Quill::FW2
