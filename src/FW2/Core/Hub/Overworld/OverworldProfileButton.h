#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::Engine {
class LocalizedText;
class ProgressBar;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The overworld's profile button: the player's name, title, avatar and badge, level and experience bar. It levels the
/// player up as far as the experience allows, and can animate experience gained since it was last shown.
class OverworldProfileButton final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverworldProfileButton>& type);

    /// Once per component: the whole display, then following the profile's changes.
    void Initialize();
    void UpdateDisplayData();
    void SetDataValues(int level, int currentXp, int maxXP);
    /// Animates the bar by that much experience; a filled bar turns the level on when it stops.
    void AddLevelXP(int addedLevel);
    void CalculateXPToAdd();
    void AddCalculatedLevelXP();

    const std::string& EquippedAvatar() const { return _equippedAvatarName; }
    /// Loads the avatar when the key is another one.
    void SetEquippedAvatar(const std::string& avatar);
    Task<> LoadSelectedAvatar();
    Task<> LoadSelectedBadge(Ref<PlayerBadgeConfig> badge);

    int CurrentLevelNumber() const { return _currentLevelNumber; }
    int CurrentXP() const { return _currentXP; }
    int MaxXP() const { return _maxXP; }
    float RemainingXPToAdd() const { return _remainingXPToAdd; }
    const Handle<SceneObject>& AvatarIcon() const { return _avatarIcon; }
    const Handle<SceneObject>& BadgeIcon() const { return _badgeIcon; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<IPlayerSaveData> PlayerSaveData();
    Ref<IGameConfig> GameConfig();
    void ShowProfile();
    void SetUpLevelAndExperience(const Ref<IPlayerSaveData>& playerData, const Ref<IGameConfig>& gameConfig);
    void ArmBarFull();
    void OnBarFull();
    void OnPropertyChanged(const Handle<Object>& sender, const std::string& propertyName);
    void ShowLevel(int level);
    /// Makes the icon under its parent, or under this object, in place of the one that `place` holds. Empty when it
    /// did not load or this button went meanwhile.
    Task<Handle<SceneObject>> ShowIcon(AssetReference icon, Handle<SceneObject> parent,
                                       Handle<SceneObject> OverworldProfileButton::* place);

    Handle<SceneObject> _avatarIconParent;
    Handle<SceneObject> _badgeIconParent;
    Handle<SceneObject> _avatarIcon;
    Handle<SceneObject> _badgeIcon;
    Handle<Text> _playerName;
    Handle<LocalizedText> _playerTitle;
    Handle<Text> _currentLevel;
    Handle<Text> _xpProgressText;
    Handle<SceneObject> _notif;
    Handle<ProgressBar> _progressBar;
    bool _onEnableSetupXP = true;
    Ref<IPlayerSaveData> _playerSaveData;
    Ref<IGameConfig> _gameConfig;
    Subscription _onBarFullDisposable;
    Subscription _avatarDisposable;
    int _currentLevelNumber = 0;
    int _currentXP = 0;
    int _maxXP = 0;
    float _remainingXPToAdd = 0.0f;
    bool _initialized = false;
    std::string _equippedAvatarName;
};

} // namespace Quill::FW2
