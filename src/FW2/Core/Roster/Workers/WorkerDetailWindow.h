#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Event.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindow.h"
#include "FW2/Core/Roster/LevelUps/ProfessionScaleOverride.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class PatronWorkerGameDataProvider;
class ResourceIndicator;
class TemporaryAbilityCatalog;
class TooltipSource;
class WorkerProficiencyGauge;

/// The detail window of one worker: its tags, where it works with a tooltip, its mana cost, its proficiency towards the
/// next level, its first ability with that ability's value at the worker's level, and its skins with the balance that
/// buys them.
///
/// The window starts fully transparent; its template makes it visible once it is shown.
class WorkerDetailWindow final : public DetailWindow {
public:
    static void Describe(TypeBuilder<WorkerDetailWindow>& type);

    WorkerDetailWindow();
    ~WorkerDetailWindow() override;

    using DetailWindow::Initialize;
    /// Fills the window for a card's worker. A config of another kind leaves it empty.
    Task<> Initialize(Ref<FW2::WorkerDefinition> definition, Ref<WorkerSaveData> data);
    /// For a key that the catalog lacks the window keeps an empty definition and shows nothing of it.
    Task<> Initialize(std::string characterKey, Handle<PatronWorkerGameDataProvider> gameDataProvider,
                      std::string detailWindowKey, bool disableCustomization) override;

    const Ref<FW2::WorkerDefinition>& CurrentWorker() const { return _workerDefinition; }
    const Ref<IWorkerSaveData>& CurrentWorkerData() const { return _workerData; }
    Ref<IPlayerSaveData> PlayerData() const;
    Ref<IGameConfig> GameConfig() const;
    bool IsAcquired() const;
    int WorkerPP() const { return _workerPP; }
    int WorkerPPToNextLevel() const { return _workerPPToNextLevel; }
    const AssetReference& SkinViewReference() const { return skinViewReference; }

    void ShowSkinResourceIndicator();
    void HideSkinResourceIndicator();
    void SetGemDisplay(bool animate);
    void SetMedalDisplay(bool animate);
    void SetTags();
    void ResizeLabel(const Handle<SceneObject>& label);
    Task<> SetAbilities();
    void ApplyProfessionScale(const Ref<WorkerConfig>& config);
    void SetMana(int manaCost);
    void SetLocation(const LocalizedString& location);
    void SetProficiency();
    void DisplayLocationTooltip();
    void ReleasePerkInstance();

private:
    void BeginInitialize();
    void FindWorker(const std::string& characterKey, const Handle<PatronWorkerGameDataProvider>& gameDataProvider);
    void ShowAbilityDescriptions(const WorkerAbilityConfig& ability, int level);
    Task<> LoadAbilityIcon(Ref<WorkerAbilityConfig> ability);
    Ref<WorkerConfig> Config() const;
    void ReleaseAbilityIcon();

    Handle<PatronWorkerGameDataProvider> _gameDataProvider;
    Ref<IWorkerSaveData> _workerData;
    Ref<FW2::WorkerDefinition> _workerDefinition;
    int _level = 0;
    int _mana = 0;
    int _workerPP = 0;
    int _workerPPToNextLevel = 0;
    AssetReference skinViewReference;
    LocalizedString _workerAbilityNameKey;
    LocalizedString _workerAbilityDescriptionKey;
    LocalizedString _workerLocationNameKey;
    std::vector<std::string> _genericWorkerKeys;
    LocalizedString _genericLocation;
    LocalizedString _specificLocation;
    std::string _locationTooltipArgumentKey;
    std::vector<ProfessionScaleOverride> _professionScaleOverrides;
    Handle<LocalizedText> _workerTagGender;
    Handle<LocalizedText> _workerTagRace;
    Handle<LocalizedText> _workerTagProfession;
    Handle<SceneObject> _manaObject;
    Handle<Text> _manaText;
    Handle<WorkerProficiencyGauge> _workerPPGauge;
    Handle<LocalizedText> _locationText;
    Handle<TooltipSource> _locationTooltip;
    Handle<Text> _locationTooltipText;
    Handle<SceneObject> _abilityContainer;
    Handle<LocalizedText> _abilityName;
    Handle<LocalizedText> _abilityDescription;
    Handle<LocalizedText> _abilityDescriptionSecond;
    AssetReference _workerAbilityAssetReference;
    Handle<SceneObject> _workerAbilityInstance;
    Handle<Transform> _workerAbilityParent;
    Handle<CanvasGroup> _canvasGroup;
    Handle<SceneObject> _levelUpWindows;
    Handle<SceneObject> _tagsObject;
    Handle<TemporaryAbilityCatalog> _abilityCatalog;
    Handle<ResourceIndicator> _medalIndicator;
    Handle<ResourceIndicator> _gemIndicator;
    Event<> _disableCustomization;
};

} // namespace Quill::FW2
