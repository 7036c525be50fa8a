#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Roster/CharacterCardCellContainer.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class WorkerProficiencyGauge;

/// One worker's card in the roster: portrait, short name, mana cost, level and proficiency gauge, and a "new" marker.
/// It greys itself while the worker is not acquired, and a tap opens the worker's detail window.
class WorkerCardCellContainer final : public CharacterCardCellContainer {
public:
    static void Describe(TypeBuilder<WorkerCardCellContainer>& type);

    Ref<IWorkerDefinition> WorkerDefinition() const;
    Ref<IWorkerSaveData> WorkerData() const;
    const Handle<WorkerProficiencyGauge>& ProficiencyGauge() const { return _proficiencyGauge; }
    int WorkerLevel() const { return _workerLevel; }
    int WorkerMana() const { return _workerMana; }
    int WorkerPP() const { return _workerPP; }
    int WorkerPPToNextLevel() const { return _workerPPToNextLevel; }

    void OnShow() override;

    Task<> SetWorkerCell(Ref<CharacterCardCell> cell);
    void SetWorkerName(const LocalizedString& name);
    void SetWorkerMana(int mana);
    void SetWorkerLevel(int level);
    void SetProficiencyOwned();
    void SetLockState(bool unlocked);
    void ApplyLock();
    // As named by the templates that bind them: "unlock" greys the card and "lock" lights it.
    void UnlockWorker();
    void LockWorker();

    void OnClick(const Click& click);
    void ToggleTooltip();

private:
    Task<> BindCell(Ref<CharacterCardCell> cell) override { return SetWorkerCell(std::move(cell)); }
    void ShowRecordLevel() override;
    void ShowNewPortrait() override { ApplyLock(); }

    Task<> OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click) override;
    void SetNewMarker(float alpha);

    Handle<SceneObject> _detailWindowTemplate;
    Handle<LocalizedText> _nameObject;
    Handle<SceneObject> _portraitGlowUnlocked;
    Handle<SceneObject> _portraitGlowLocked;
    Handle<Image> _frameObject;
    Handle<SceneObject> _manaBubble;
    Handle<Text> _manaCostText;
    Handle<WorkerProficiencyGauge> _proficiencyGauge;
    Handle<Image> _lockIconObject;
    Event<LocalizedString> _onToggleTooltip;
    LocalizedString _unlockCriteriaString;
    LocalizedString _workerNameKeyShort;
    int _workerMana = 0;
    int _workerLevel = 0;
    int _workerPP = 0;
    int _workerPPToNextLevel = 0;
};

} // namespace Quill::FW2
