#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"

#include <string>

namespace Quill::FW2 {

/// The window of a patron's skin that the player has just been given: the patron in that skin, by the skin's name.
class PatronSkinUnlockWindow final : public LevelUpWindow {
public:
    static void Describe(TypeBuilder<PatronSkinUnlockWindow>& type);

    PatronSkinUnlockWindow();
    ~PatronSkinUnlockWindow() override;

    /// For a `PatronSkinUnlockSequence`. A skin without a figure leaves the figure and the name as they were.
    Task<> InitializeData(CharacterSequence sequence, Action<> callback);
    void SetPatronName(const LocalizedString& name);
    void ResetState();

private:
    Handle<SceneObject> _unlockBanner;
    Event<LocalizedString> _onPatronName;
    Handle<SceneObject> _mmfFeedback;
    Ref<FW2::PatronDefinition> _patronDefinition;
    std::string _patronSkinkey;
};

/// The window of a worker's skin that the player has just been given.
class WorkerSkinUnlockWindow final : public LevelUpWindow {
public:
    static void Describe(TypeBuilder<WorkerSkinUnlockWindow>& type);

    WorkerSkinUnlockWindow();
    ~WorkerSkinUnlockWindow() override;

    /// For a `WorkerSkinUnlockSequence`. A skin without a figure leaves the figure and the name as they were.
    Task<> InitializeData(CharacterSequence sequence, Action<> callback);
    void SetWorkerName(const LocalizedString& name);
    void ResetState();

private:
    Handle<SceneObject> _unlockBanner;
    Event<LocalizedString> _onWorkerName;
    Handle<SceneObject> _mmfFeedback;
    Ref<FW2::WorkerDefinition> _workerDefinition;
    std::string _workerSkinkey;
};

} // namespace Quill::FW2
