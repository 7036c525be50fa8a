#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Widgets/Resources/UIProgressableResource.h"

#include <string>

namespace Quill::Engine {
class ProgressBar;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The player's equipped avatar, level and experience bar, on the screens between levels and on the results. A
/// refresh levels the player up in memory as far as the experience allows, without granting the levels' rewards; an
/// experience reward flying in animates the bar, and a full bar turns the level on.
///
/// After a full bar it no longer follows the profile's changes, though a refresh when it is enabled again still runs.
class AvatarHUDIndicator final : public UIProgressableResource {
public:
    static void Describe(TypeBuilder<AvatarHUDIndicator>& type);

    const std::string& EquippedAvatar() const { return _equippedAvatarName; }
    /// Reloads the picture only for another key.
    void SetEquippedAvatar(const std::string& avatar);

    /// Once for the component's life.
    void Initialize();
    void UpdateDisplayData();
    void SetDataValues(int level, int currentXp, int maxXP);
    /// Animates the bar by that much experience; a bar that fills turns the level on when it stops.
    void AddLevelXP(int addedLevel);
    void CalculateXPToAdd();
    void AddCalculatedLevelXP();
    void OnBarFull();
    Task<> LoadSelectedAvatar();
    void DisposeListeners();

    /// Shows the bar as it was before an experience reward of that much.
    void PrepareTargetAddValue(int xpDeducted) override;
    void OnStartAnimateValue(float duration) override;

    int CurrentLevelNumber() const { return _currentLevelNumber; }
    int CurrentXP() const { return _currentXP; }
    int MaxXP() const { return _maxXP; }
    float RemainingXPToAdd() const { return _remainingXPToAdd; }
    const Handle<SceneObject>& AvatarIcon() const { return _avatarIcon; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<IPlayerSaveData> PlayerSaveData();
    Ref<IGameConfig> GameConfig();
    /// A save that has never levelled starts at level 1; the bar then follows it when it is set up on enabling.
    void StartAtLevelOne(IPlayerSaveData& save);
    /// The equipped avatar; for a player who owns none yet, the one the profile gives on the first visit.
    static std::string ShownAvatar(const IPlayerSaveData& save);
    void SetUpLevelAndBar();
    void ShowLevel(int level);
    void MoveBarTo(float experience);
    /// A bar that the gain fills turns the level on when it stops.
    void ArmBarFull();
    void OnPropertyChanged(const Handle<Object>& sender, const std::string& propertyName);

    Handle<SceneObject> _avatarIconParent;
    Handle<SceneObject> _avatarIcon;
    Handle<Text> _currentLevel;
    Handle<ProgressBar> _progressBar;
    bool _onEnableSetupXP = true;
    std::string _equippedAvatarName;
    GameSessionCache _session{GameSessionCache::WithoutService::AnswersNone};
    Subscription _onBarFullDisposable;
    int _currentLevelNumber = 0;
    int _currentXP = 0;
    int _maxXP = 0;
    float _remainingXPToAdd = 0.0f;
    bool _initialized = false;
    Subscription _avatarDisposable;
};

/// Marks the root of an instantiated avatar picture.
class AvatarView final : public BaseBehaviour {};

/// Shows an avatar's picture, by key or definition, in place of the one before; asking again for the avatar shown
/// loads nothing.
class AvatarInstantiator final : public DynamicRuntimeInstantiator<AvatarView> {
public:
    static void Describe(TypeBuilder<AvatarInstantiator>& type);

    void LoadAvatar(const std::string& avatarKey);
    void LoadAvatar(const Ref<IPlayerAvatarDefinition>& avatarDefinition);
    const Handle<AvatarView>& CurrentAvatarView() const { return _avatarView; }

protected:
    void OnInstantiated(const Handle<AvatarView>& instance) override;

private:
    std::string _avatarKey;
    Handle<AvatarView> _avatarView;
};

} // namespace Quill::FW2
