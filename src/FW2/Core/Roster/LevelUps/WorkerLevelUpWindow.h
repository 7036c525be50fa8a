#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"
#include "FW2/Core/Roster/LevelUps/ProfessionScaleOverride.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

class LevelIcon;

/// The window of a worker's level-up or of a worker joining the staff: name, tags, the ability with its value before
/// and after, and the level badge.
class WorkerLevelUpWindow final : public LevelUpWindow {
public:
    static void Describe(TypeBuilder<WorkerLevelUpWindow>& type);

    WorkerLevelUpWindow();
    ~WorkerLevelUpWindow() override;

    /// For a `WorkerLevelUpSequence` or a `WorkerUnlockSequence`. Without save data or a record of the worker the
    /// window keeps what it showed, and `callback` does not run.
    Task<> InitializeData(CharacterSequence sequence, Action<> callback);

    /// A name or tag that is absent leaves its label's event unraised.
    void SetWorkerName(const std::optional<LocalizedString>& name);
    void SetWorkerTags(const std::optional<LocalizedString>& race, const std::optional<LocalizedString>& gender,
                       const std::optional<LocalizedString>& profession);
    Task<> SetWorkerAbility(int level, Ref<WorkerConfig> config);
    void ApplyProfessionScale(const Ref<WorkerConfig>& workerConfig);
    void ReleaseAbilityInstance();
    void ResetState();

private:
    /// The ability's description, with its value when it has no short text of its own.
    void SetAbilityDescription(const Ref<AbilityConfig>& ability, float value);

    Handle<SceneObject> _workerAbilityParent;
    Handle<SceneObject> _workerAbilityInstance;
    Handle<SceneObject> _abilityDescription;
    Handle<SceneObject> _abilityShortDescription;
    Handle<LevelIcon> _levelIcon;
    Handle<SceneObject> _levelUpBanner;
    Handle<SceneObject> _unlockBanner;
    Event<LocalizedString> _onWorkerName;
    Event<LocalizedString> _onWorkerRace;
    Event<LocalizedString> _onWorkerProfession;
    Event<LocalizedString> _onWorkerGender;
    Event<LocalizedString> _onAbilityName;
    Event<LocalizedString> _onAbilityDescription;
    Event<LocalizedString> _onAbilityShortDescription;
    Handle<SceneObject> _mmfFeedback;
    std::vector<ProfessionScaleOverride> _professionScaleOverrides;
    std::optional<AssetReference> _workerAbilityAssetReference;
    Ref<FW2::WorkerDefinition> _workerDefinition;
};

} // namespace Quill::FW2
